/*
 * Implements the shared base of the point-task windows. followDate keeps the date controls for
 * dateChanged and showDate, and every change of a date, zone or summer control calls the derived
 * clearResults. KeepShown guards raise keepShown_ while a refusal or save box is up, so
 * FormActivate skips loadStored when that box closes.
 */
#include "windows/point_task_form.hpp"

#include <QLabel>

#include "core/astro/calendar.hpp"
#include "gui/controls.hpp"
#include "windows/mode_mark.hpp"

namespace natlight {

PointTaskForm::PointTaskForm(QWidget* parent, int modeMarkRight) : gui::Form(parent) {
  ModeLabel = makeModeLabel(this, modeMarkRight, 4);
}

void PointTaskForm::setSolarMode(SolarMode mode) {
  // Only a real change of mode clears the results; setting the same mode again keeps them.
  if (mode != mode_) clearResults();
  mode_ = mode;
  showMode(ModeLabel, mode);
}

void PointTaskForm::FormActivate() {
  // Skipped under a KeepShown guard, so the typed inputs survive; notice_ is told either way.
  if (!keepShown_) loadStored(false);
  notice_.tell(this);
}

void PointTaskForm::followDate(const DateControls& date) {
  date_ = date;
  // A day change only clears results, because the day's bound depends on the month and year alone.
  connect(date.day, &QSpinBox::valueChanged, this, [this] { clearResults(); });
  connect(date.month, &gui::ComboList::userChanged, this, [this] { dateChanged(); });
  connect(date.year, &QSpinBox::valueChanged, this, [this] { dateChanged(); });
}

void PointTaskForm::dateChanged() {
  // ItemIndex is zero-based, so index 1 becomes month 2 for DaysInMonth.
  date_.day->setMaxValue(DaysInMonth(date_.month->ItemIndex() + 1, date_.year->Value()));
  clearResults();
}

// The month comes first, so the bound the year's handler sets on the way is
// the new month's.
void PointTaskForm::showDate(int day, int month, int year) {
  date_.month->setItemIndex(month - 1);
  date_.year->setValue(year);
  date_.day->setMaxValue(DaysInMonth(month, year));
  date_.day->setValue(day);
}

void PointTaskForm::followZone(gui::ComboList* zone, gui::CheckBox* summer) {
  connect(zone, &gui::ComboList::userChanged, this, [this, summer] {
    if (summer->isGrayed()) summer->setCheckState(Qt::Unchecked);
    clearResults();
  });
  connect(summer, &QCheckBox::stateChanged, this, [this] { clearResults(); });
}

void PointTaskForm::refuse(QWidget* owner, const Refusal& refusal, const RefusableFields& fields) {
  {
    // The braces end the guard before the focus moves, so it covers only the box's lifetime.
    const KeepShown keep(keepShown_);
    showRefusal(owner, refusal);
  }
  focusRefusedField(refusal, fields);
}

bool PointTaskForm::saveStored(const char* file, const std::vector<std::string>& lines) {
  // The guard spans the save, so closing a failure box raised inside saveTaskLines does not reload
  // the stored inputs.
  const KeepShown keep(keepShown_);
  return saveTaskLines(this, file, lines);
}

}  // namespace natlight
