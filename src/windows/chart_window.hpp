#pragma once
// The chart window: the daylight chart of a place (a month, or the whole
// year of the same place at the flip of a switch) or the two charts of a
// flown route, in a resizable window with its own "ПЕЧАТЬ".

#include <QSize>
#include <memory>
#include <optional>
#include <string>

#include "core/charts/daylight.hpp"
#include "core/charts/route_chart.hpp"
#include "gui/form.hpp"

class QGraphicsView;
class QLabel;
class QPushButton;

namespace natlight {

namespace gui {
class RadioGroup;
}
namespace render {
class ChartPage;
}

class TChartForm : public gui::Form {
  Q_OBJECT
 public:
  explicit TChartForm(QWidget* parent = nullptr);
  ~TChartForm() override;

  // Shows the daylight chart of the month, or of the request's whole year;
  // the period switch then moves between the two.
  void showDaylight(const DaylightChartRequest& request, bool wholeYear = false);
  // Shows the sun along the route, the illuminance under it and the route
  // on a map below; `mode` is the one the route was solved in. The map
  // switch then redraws the track by state or by light.
  void showRoute(const RouteChartData& route, SolarMode mode = SolarMode::Design);

  // The page on screen (and on paper).
  render::ChartPage* page() const { return page_.get(); }

  QGraphicsView* ChartView;
  gui::RadioGroup* PeriodGroup;  // "Месяц" / "Год", daylight charts only
  gui::RadioGroup* MapGroup;     // the map's track by state or by light, route charts only
  QPushButton* PrnBtn;
  QPushButton* ExitBtn;
  QLabel* ModeLabel;  // shown for a chart of the precise mode

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void setPage(std::unique_ptr<render::ChartPage> page, bool landscape);
  void fitPage();
  // Shrinks and moves the window, frame included, into the screen's
  // working area.
  void fitScreen();
  void PeriodGroupClick(int index);
  void MapGroupClick(int index);
  void PrnBtnClick();

  std::unique_ptr<render::ChartPage> page_;
  std::optional<DaylightChartRequest> daylight_;
  std::optional<RouteChartData> route_;
  SolarMode routeMode_ = SolarMode::Design;
  bool landscape_ = true;
  // The size the window opens at when the screen has room for it.
  QSize preferred_;
  // Shown before the window manager told the frame: fitted again once it has.
  bool frameUnknown_ = false;
};

}  // namespace natlight
