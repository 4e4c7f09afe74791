#pragma once
// What the point-task windows share: the summer-time box state in the solves'
// terms, the refusal and save-failure boxes, the stored-lines round trip, and
// the raised frames behind groups of controls.

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/store/line_records.hpp"
#include "core/tasks/control_rules.hpp"
#include "core/tasks/solve_common.hpp"
#include "windows/stored_file_notice.hpp"

class QFrame;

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

// A point-task window's fields that a refusal can be about (null where the
// window has no such field).
struct RefusableFields {
  QWidget* date = nullptr;  // the day: a date the mode's calendar lacks
  QWidget* latitude = nullptr;
  QWidget* longitude = nullptr;
  QWidget* height = nullptr;
  QWidget* course = nullptr;
  QWidget* illuminance = nullptr;
};

// Puts the focus on the field the refusal is about, its text selected to be
// typed over.
void focusRefusedField(const Refusal& refusal, const RefusableFields& fields);

// Saves a task's stored inputs; a failure is reported in the message box
// with its reason (the old file stays whole). Returns whether the save
// succeeded.
bool saveTaskLines(QWidget* owner, const char* file, const std::vector<std::string>& lines);

// A task's stored inputs (positions 0..lastPosition) from the working folder,
// as a window takes them when it opens. A file that cannot be read counts the
// first time only (its reader then gives the design values, and `notice`
// keeps the problem to tell); later openings get nothing and leave the
// controls as they are, so what the user typed survives a box closing before
// anything was ever stored.
std::optional<LoadedLines> storedLinesToShow(const char* file, int lastPosition, bool first,
                                             StoredFileNotice& notice);

// Keeps the inputs shown while a box or window opened by a handler is up:
// the window's activation on its closing must not reload the stored inputs
// over what the user typed. Nests, so a box opened under another keeps it.
class KeepShown {
 public:
  explicit KeepShown(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~KeepShown() { flag_ = before_; }
  KeepShown(const KeepShown&) = delete;
  KeepShown& operator=(const KeepShown&) = delete;

 private:
  bool& flag_;
  bool before_;
};

// A raised frame behind a group of controls, below its siblings.
QFrame* raisedBevel(QWidget* parent, const char* name, int x, int y, int w, int h);

}  // namespace natlight
