#pragma once
// What the point-task windows share: the summer-time box state in the solves'
// terms, the refusal and save-failure boxes, and the stored-lines round trip.

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "store/line_records.hpp"
#include "tasks/solve/control_rules.hpp"
#include "tasks/solve/solve_common.hpp"

namespace natlight {

namespace gui {
class CheckBox;
}

CheckState stateOf(const gui::CheckBox* box);
void setState(gui::CheckBox* box, CheckState state);

inline std::string toStd(const QString& s) { return s.toStdString(); }
inline QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// The warning box of a refused input (two-line or four-line box by its text).
void showRefusal(QWidget* owner, const Refusal& refusal);

// Saves a task's stored inputs; a failure is reported in the message box
// (the old file stays whole). Returns whether the save succeeded.
bool saveTaskLines(QWidget* owner, const char* file, const std::vector<std::string>& lines);

// Reads a task's stored inputs (positions 0..lastPosition) from the working folder.
LoadedLines loadTaskLines(const char* file, int lastPosition);

}  // namespace natlight
