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
#include <optional>

#include "core/route/input_rules.hpp"
#include "core/route/solve.hpp"
#include "core/route/tables.hpp"
#include "core/store/line_records.hpp"
#include "gui/form.hpp"
#include "windows/route_import_dialog.hpp"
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

  // Takes `input` (the solved task with another take-off date and time)
  // into the controls as if typed, solves and stores it as "РЕШЕНИЕ" does,
  // without opening the results. Returns the refusal's words, empty when
  // the task was solved (a failed save is told in its own box).
  QString takeTask(const RouteInput& input);

  // The design's controls; tests find them by these names as well.
  // The design area, 806 wide, centred across the window at its top, 612
  // high or more for the grids.
  QWidget* Canvas;
  QFrame* Bevel1;                // frame around the heading
  QLabel* Label12;               // heading "ИСХОДНЫЕ ДАННЫЕ"
  QLabel* Label4;                // caption of the take-off time and date
  gui::SpinEdit* Tvzl_h;         // take-off hour
  gui::SpinEdit* Tvzl_m;         // take-off minute
  QLabel* Label25;               // take-off on the Moscow clock
  QLabel* Label26;               // take-off on the Greenwich clock
  gui::SpinEdit* Day;            // day of the flight
  gui::ComboList* ComboBoxNm;    // month of the flight (genitive)
  gui::SpinEdit* God;            // year of the flight
  QLabel* Label13;               // caption of the flight time to ИПМ
  gui::SpinEdit* Tipm_h;         // flight time to ИПМ, hours
  gui::SpinEdit* Tipm_m;         // flight time to ИПМ, minutes
  QLabel* Label16;               // caption of the flight time from the target to ИПОМ
  gui::SpinEdit* Tipom_h;        // target to ИПОМ, hours
  gui::SpinEdit* Tipom_m;        // target to ИПОМ, minutes
  QLabel* Label10;               // caption of the flight time from КПМ to landing
  gui::SpinEdit* Tkpm_h;         // КПМ to landing, hours
  gui::SpinEdit* Tkpm_m;         // КПМ to landing, minutes
  QLabel* Label1;                // caption of the airfield count
  gui::SpinEdit* N_a;            // airfield count (rows of Tabl1)
  QLabel* Label11;               // caption of the route point count
  gui::SpinEdit* N_ppm;          // route point count (rows of Tabl2 less take-off and landing)
  gui::CheckBox* perehod;        // summer time taken into account
  QLabel* Label2;                // caption of the zone list
  gui::ComboList* ComboBoxTime;  // zone of the times typed
  QLabel* Label7;                // caption of the height variant
  QPushButton* VariantBtn;       // height variant: at the ground or at flight height
  QLabel* Label9;                // caption of the airfield grid
  gui::StringGrid* Tabl1;        // airfield grid: take-off, landing, alternates
  QLabel* Label8;                // caption of the route grid
  gui::StringGrid* Tabl2;        // route grid: take-off, route points, landing
  QLabel* Label24;               // cities keeping the zone's time
  QPushButton* StartBtn;         // "РЕШЕНИЕ": solve, store, show results
  QPushButton* ExitBtn;          // "НАЗАД": back to the task menu
  // A flight plan of another program into the grids (route_import_dialog).
  QPushButton* ImportBtn;

  // The route task's title, the caption of both its windows.
  static QString taskCaption();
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
  void ImportBtnClick();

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

  // The constructor's steps, in order.
  void placeTimesAndDate();
  void placeCountsZoneAndVariant();
  void placeGrids();
  void placeButtons();
  void connectHandlers();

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
  // What the import dialog was last given when it was refused: it opens with
  // it again, so that a long route need not be typed anew.
  std::optional<ImportRequest> refusedImport_;
};

}  // namespace natlight
