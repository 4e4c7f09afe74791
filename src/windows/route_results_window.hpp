#pragma once
// The route task's results window: the header (take-off time and date, clock
// and season), the airfield table and the route table. It computes nothing:
// each activation copies the route core's texts for the input window's last
// solve into its labels and grids. "ПЕЧАТЬ" prints both tables with the
// header of the input solved, "СОХРАНИТЬ" saves them as CSV or PDF, "ГРАФИК"
// shows the sun along the route, the illuminance and the route on a map,
// "ОКНА ВЫЛЕТА" the take-off times of a span of dates that give the flight
// the light it needs; "НАЗАД" returns to the input window. Under the buttons, the darkest moment
// of the flight.

#include <memory>

#include "core/route/solve.hpp"
#include "gui/form.hpp"
#include "print/route_printout.hpp"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace natlight {

namespace gui {
class GridStretch;
class StringGrid;
}  // namespace gui

class TAstroForm5;
class TChartForm;
class TScanForm;

class TAstroForm6 : public gui::Form {
  Q_OBJECT
 public:
  // input: the window whose last solve this window shows and prints.
  explicit TAstroForm6(TAstroForm5* input, QWidget* parent = nullptr);
  ~TAstroForm6() override;
  TAstroForm5& input() const { return *input_; }

  QLabel* Label10;         // title of the header
  QLabel* Label11;         // header: take-off at … h … min
  QLabel* Label12;         // header: take-off hour
  QLabel* Label13;         // header: take-off minute
  QLabel* Label14;         // header: day
  QLabel* Label15;         // header: month
  QLabel* Label16;         // header: year
  QLabel* Label17;         // "года" after the year
  QLabel* Label18;         // "время" before the zone
  QLabel* Label19;         // header: zone
  QLabel* Label20;         // header: season
  QFrame* Bevel1;          // frame around the airfield table
  QLabel* Label9;          // caption of the airfield table
  gui::StringGrid* Tabl1;  // events at the airfields
  QFrame* Bevel2;          // frame around the route table
  QLabel* Label8;          // caption of the route table
  gui::StringGrid* Tabl2;  // light along the route, row per point or event
  QPushButton* ExitBtn;    // "НАЗАД": back to the input window
  QPushButton* GraphBtn;   // "ГРАФИК": the charts of the route
  QPushButton* ScanBtn;    // "ОКНА ВЫЛЕТА": the take-off windows of the route
  QPushButton* PrnBtn;     // "ПЕЧАТЬ": print both tables
  QPushButton* SaveBtn;    // "СОХРАНИТЬ": the tables as CSV or PDF
  QLabel* ModeLabel;       // shown when the route was solved in the precise mode
  // The least illuminance of the flight, its clock time and place, under
  // the buttons; read only.
  QLabel* LightLabel;
  QLineEdit* LightEdit;

 protected:
  void FormCreate() override;
  void FormActivate() override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void PrnBtnClick();
  void SaveBtnClick();
  void GraphBtnClick();
  void ScanBtnClick();
  void ExitBtnClick();
  void fitToTables();
  print::RoutePrintout printout() const;

  TAstroForm5* input_;
  RouteResultsView view_;        // what the labels and grids show
  TChartForm* chart_ = nullptr;  // made on the first "ГРАФИК"
  TScanForm* scan_ = nullptr;    // made on the first "ОКНА ВЫЛЕТА"
  std::unique_ptr<gui::GridStretch> stretch_;
  bool opened_ = false;  // shown since the last activation
};

}  // namespace natlight
