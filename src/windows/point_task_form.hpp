#pragma once
// The skeleton of the point-task windows (daily events, month table, sun
// position, and every later window that solves for a date at a place): the
// mode's mark, the stored inputs taken again on every activation but not
// behind the window's own boxes, the refusal box with the refused field
// focused, the save of the inputs, and the date and zone controls' rules.
//
// A window derives from it, places its controls, hands the base the ones the
// shared rules work on (followDate, followZone), and says what clearing its
// results and loading its stored inputs mean:
//
//   class TAstroForm7 : public PointTaskForm {
//     void clearResults() override;            // every change of an input
//     void loadStored(bool creating) override; // creation and activation
//   };
//   followDate({Day, ComboBoxNm, God});        // in the constructor
//   if (const Refusal* r = RefusalOf(solved)) return refuse(Resch, *r, {.date = Day, ...});
//   saveStored(kDayFile, DayLines(in));

#include <string>
#include <vector>

#include "core/astro/solar_mode.hpp"
#include "core/tasks/solve_common.hpp"
#include "gui/form.hpp"
#include "windows/stored_file_notice.hpp"
#include "windows/task_support.hpp"

class QLabel;

namespace natlight {

namespace gui {
class CheckBox;
class ComboList;
class SpinEdit;
}  // namespace gui

class PointTaskForm : public gui::Form {
  Q_OBJECT
 public:
  // The solar mode of the solves; a change clears the results shown.
  void setSolarMode(SolarMode mode);
  SolarMode solarMode() const { return mode_; }
  QLabel* ModeLabel = nullptr;  // "ТОЧНЫЙ РАСЧЕТ", shown in the precise mode

 protected:
  // `modeMarkRight`: the right end of the mode's mark, near the window's
  // top right corner.
  PointTaskForm(QWidget* parent, int modeMarkRight);

  // The results shown are no longer those of the inputs.
  virtual void clearResults() = 0;
  // Shows the stored inputs: at creation (told problems kept for the
  // opening) or on a later activation (nothing when they cannot be used).
  virtual void loadStored(bool creating) = 0;

  // Every activation takes the stored inputs again, so that what is shown is
  // what the next solve uses; but not behind the window's own boxes, whose
  // closing leaves the inputs as typed.
  void FormActivate() override;

  // The day, month list and year spin edit: the day's bound follows the
  // month and the year, and a change of any of them clears the results.
  struct DateControls {
    gui::SpinEdit* day = nullptr;
    gui::ComboList* month = nullptr;
    gui::SpinEdit* year = nullptr;
  };
  void followDate(const DateControls& date);
  // Shows a date, the day within its month's bound.
  void showDate(int day, int month, int year);
  // The zone list and the summer-time box: a change of the zone leaves a
  // grayed box unchecked (it keeps the summer flag in force); a change of
  // either clears the results.
  void followZone(gui::ComboList* zone, gui::CheckBox* summer);

  // The warning box of a refused input; the inputs stay as typed and the
  // refused field takes the focus.
  void refuse(QWidget* owner, const Refusal& refusal, const RefusableFields& fields);
  // Stores the inputs solved; a failure is told (the box keeps the inputs
  // shown). Returns whether the save succeeded.
  bool saveStored(const char* file, const std::vector<std::string>& lines);

  // Set while a box or window opened by the window is up (KeepShown).
  bool keepShown_ = false;
  StoredFileNotice notice_;  // a stored file that could not be used, told on opening

 private:
  void dateChanged();

  SolarMode mode_ = SolarMode::Design;
  DateControls date_;
};

}  // namespace natlight
