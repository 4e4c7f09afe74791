#pragma once
// The route task's input window: take-off time and date, the three timed
// legs, zone and summer time, the airfield grid and the route grid. Its solve
// button hands everything to the route core, stores the inputs in astr1.dat
// and astr2.dat and opens the results window.
//
// The window computes nothing itself: its controls are the task's state. It
// reads them (CurrentInput) whenever it needs the state, asks the route core
// what a change or a solve gives, and shows the answer. Of the last solve it
// keeps what the results window shows: the solution and the input solved.

#include <QString>
#include <memory>

#include "core/route/input_rules.hpp"
#include "core/route/solve.hpp"
#include "core/route/tables.hpp"
#include "core/store/line_records.hpp"
#include "gui/form.hpp"
#include "windows/stored_file_notice.hpp"

class QFrame;
class QLabel;
class QPushButton;

namespace natlight {

namespace gui {
class CheckBox;
class ComboList;
class GridStretch;
class SpinEdit;
class StringGrid;
}  // namespace gui

class TAstroForm6;

class TAstroForm5 : public gui::Form {
  Q_OBJECT
 public:
  explicit TAstroForm5(QWidget* parent = nullptr);
  ~TAstroForm5() override;

  // The solar mode of the solves; a change leaves the last solve to the results window.
  void setSolarMode(SolarMode mode);
  SolarMode solarMode() const { return mode_; }
  QLabel* ModeLabel;  // shown in the precise mode

  // The results window the solve opens (it reads LastSolution(),
  // SolvedInput()).
  void setResultsWindow(TAstroForm6* results) { results_ = results; }

  // The last successful solve: the route task's values and tables, and the
  // lines it stored (the results window takes the airfields' names and places
  // from its astr2.dat lines).
  const RouteSolution& LastSolution() const { return solution_; }
  const RouteModule& Route() const { return solution_.module; }
  // The input that solve took.
  const RouteInput& SolvedInput() const { return solvedInput_; }

  // Everything the window holds, as the route core takes it.
  RouteInput CurrentInput() const;

  // The design's controls; tests find them by these names as well.
  QWidget* Canvas;  // the design area, 806 wide, centred across the window at its top, 612 high or more for
                    // the grids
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
  void resizeEvent(QResizeEvent* e) override;

 private:
  SolarMode mode_ = SolarMode::Design;
  gui::SpinEdit* hoursOf(RoutePair pair) const;
  gui::SpinEdit* minutesOf(RoutePair pair) const;
  void PairChange(RoutePair pair, bool hoursChanged);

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

  Summer summerShown() const;
  void setDayBound();
  void refreshClockLabels();
  void refreshZoneCities();
  void setVariantCaption();

  void showInput(const RouteInput& input, bool designCaption);
  void showStoredSettings(const RouteInput& input);
  void takeStoredSettings();
  QString takeChangedTask(const RouteInputBuild& build);
  void setPair(RoutePair pair, const HourMinute& value);
  void saveInputs();
  void layOutGrids();
  void focusRefusedCell(const RouteRefusal& refusal);

  // The state of VariantBtn: which height the route is worked out for.
  HeightMode heightVariant_ = HeightMode::Ground;
  RouteSolution solution_;
  RouteInput solvedInput_;
  // The last solve's settings could not be stored: they stand in for the
  // settings file until a later solve stores its own.
  bool settingsUnsaved_ = false;
  // The refusal box is open: its closing leaves the controls as typed.
  bool keepShown_ = false;
  // The two stored files as this window last read or wrote them: a
  // difference on activation means another program replaced them.
  struct StoredPair {
    LoadedLines settings, grids;
    static StoredPair read();
    bool operator==(const StoredPair& other) const;
  };
  StoredPair seen_;
  // Whether the stored files hold this window's task (read at creation,
  // stored by a solve, or taken whole on activation): activation takes the
  // stored settings only then.
  bool storedIsOurs_ = true;
  TAstroForm6* results_ = nullptr;
  // Stored files that could not be used, told once when the window opens.
  StoredFileNotice notice_;
  std::unique_ptr<gui::GridStretch> stretch_;
};

}  // namespace natlight
