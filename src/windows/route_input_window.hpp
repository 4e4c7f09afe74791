#pragma once
// The route task's input window: take-off time and date, the three timed
// legs, zone and summer time, the airfield grid and the route grid. Its solve
// button hands everything to the route core, stores the inputs in astr1.dat
// and astr2.dat and opens the results window.
//
// The window computes nothing itself: it reads its controls and grids into the
// core's input, shows the core's refusals in the warning box, and keeps the
// route task's values and tables (RouteModule) that the results window shows.

#include <QString>
#include <QStringList>

#include "core/route/solve.hpp"
#include "core/route/tables.hpp"
#include "gui/form.hpp"

class QFrame;
class QLabel;
class QPushButton;

namespace natlight {

namespace gui {
class CheckBox;
class ComboList;
class SpinEdit;
class StringGrid;
}  // namespace gui

class TAstroForm6;

class TAstroForm5 : public gui::Form {
  Q_OBJECT
 public:
  explicit TAstroForm5(QWidget* parent = nullptr);

  // The results window the solve opens (it reads Route() and the controls).
  void setResultsWindow(TAstroForm6* results) { results_ = results; }

  // The route task's working values (kept in step with the controls) and the
  // tables of the last solve.
  const RouteModule& Route() const { return route_; }
  // The astr2.dat lines of the last solve (the results window takes the
  // airfields' names and places from them).
  const std::vector<std::string>& StoredGridLines() const { return gridLines_; }

  // Everything the window holds, as the route core takes it.
  RouteInput CurrentInput() const;

  // The design's controls; tests find them by these names as well.
  QWidget* Canvas;  // the design area, 806 x 612, centred in the maximized window
  QFrame* Bevel1;
  QLabel* Label12;
  QLabel* Label4;
  gui::SpinEdit* Tvzl_h;
  gui::SpinEdit* Tvzl_m;
  QLabel* Label25;
  QLabel* Label26;
  gui::SpinEdit* Day;
  gui::ComboList* ComboBoxNm;
  gui::SpinEdit* God;
  QLabel* Label13;
  gui::SpinEdit* Tipm_h;
  gui::SpinEdit* Tipm_m;
  QLabel* Label16;
  gui::SpinEdit* Tipom_h;
  gui::SpinEdit* Tipom_m;
  QLabel* Label10;
  gui::SpinEdit* Tkpm_h;
  gui::SpinEdit* Tkpm_m;
  QLabel* Label1;
  gui::SpinEdit* N_a;
  QLabel* Label11;
  gui::SpinEdit* N_ppm;
  gui::CheckBox* perehod;
  QLabel* Label2;
  gui::ComboList* ComboBoxTime;
  QLabel* Label7;
  QPushButton* VariantBtn;
  QLabel* Label9;
  gui::StringGrid* Tabl1;
  QLabel* Label8;
  gui::StringGrid* Tabl2;
  QLabel* Label24;
  QPushButton* StartBtn;
  QPushButton* ExitBtn;

  // The two captions of VariantBtn (ground surface / flight height).
  static QString groundCaption();
  static QString flightHeightCaption();

 protected:
  void FormCreate() override;
  void FormActivate() override;

 private:
  // One of the four times: a pair of spin edits and where its value goes.
  enum class Pair { Tvzl, Tipm, Tipom, Tkpm };
  void PairChange(Pair pair, bool hoursChanged);
  gui::SpinEdit* hoursOf(Pair pair) const;
  gui::SpinEdit* minutesOf(Pair pair) const;

  void DayChange();
  void ComboBoxNmChange();
  void GodChange();
  void N_aChange();
  void N_ppmChange();
  void perehodClick();
  void ComboBoxTimeChange();
  void VariantBtnClick();
  void StartBtnClick();
  void ExitBtnClick();

  void setDayBound();
  void refreshClockLabels();
  void refreshZoneCities();
  void setVariantCaption();
  void numberRows(gui::StringGrid* grid, int lastRow);

  void applyInput(const RouteInput& input, bool designCaption);
  void setPair(Pair pair, const HourMinPair& value);
  void saveInputs(const RouteSolution& solution);

  RouteModule route_;
  std::vector<std::string> gridLines_;
  // The settings lines of the last solve when they could not be stored.
  std::vector<std::string> unsavedSettings_;
  TAstroForm6* results_ = nullptr;
};

}  // namespace natlight
