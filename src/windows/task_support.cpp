/*
 * Connects the point-task windows to the solving code. Check boxes convert to and from the
 * three-valued CheckState. A Refusal becomes an information box, and focus moves to the field it
 * concerns. Stored input lines are saved with an error box on failure, or loaded with the
 * first-opening rule. Raised frames are placed behind control groups. The functions share no state
 * with each other.
 */
#include "windows/task_support.hpp"

#include <QAbstractSpinBox>
#include <QFrame>
#include <QLineEdit>

#include "gui/controls.hpp"
#include "gui/message.hpp"
#include "windows/message_boxes.hpp"

namespace natlight {

// Any Qt state other than Checked or PartiallyChecked, Unchecked included, maps to
// CheckState::Unchecked.
CheckState stateOf(const gui::CheckBox* box) {
  switch (box->checkState()) {
    case Qt::Checked: return CheckState::Checked;
    case Qt::PartiallyChecked: return CheckState::Grayed;
    default: return CheckState::Unchecked;
  }
}

// Inverse of stateOf, so Grayed round-trips through PartiallyChecked.
void setState(gui::CheckBox* box, CheckState state) {
  box->setCheckState(state == CheckState::Checked  ? Qt::Checked
                     : state == CheckState::Grayed ? Qt::PartiallyChecked
                                                   : Qt::Unchecked);
}

void showRefusal(QWidget* owner, const Refusal& refusal) {
  const MessageText text = refusal.text();
  // Past the end of the text it yields an empty QString, so each box call gets all its arguments;
  // a one-line text passes line(1) empty.
  auto line = [&](std::size_t i) {
    return i < text.lines.size()
               ? QString::fromUtf8(text.lines[i].data(), static_cast<int>(text.lines[i].size()))
               : QString();
  };
  const QString title = QString::fromUtf8(text.title.data(), static_cast<int>(text.title.size()));
  // Three or more lines pick the four-line box; a three-line text gets an empty fourth line, and
  // lines past the fourth are dropped.
  if (text.lines.size() > 2)
    ShowInf1(owner, title, line(0), line(1), line(2), line(3));
  else
    ShowInf(owner, title, line(0), line(1));
}

void focusRefusedField(const Refusal& refusal, const RefusableFields& fields) {
  QWidget* field = nullptr;
  // Messages not listed leave field null, and the function returns without moving focus.
  switch (refusal.message) {
    case Message::DateNotInRealCalendar:
    case Message::MoonDateNotInRealCalendar: field = fields.date; break;
    case Message::LatitudeNotNumber:
    case Message::LatitudeOutOfRange:
    case Message::SouthLatitudeLimit: field = fields.latitude; break;
    case Message::LongitudeNotNumber:
    case Message::LongitudeOutOfRange: field = fields.longitude; break;
    case Message::HeightNotNumber:
    case Message::HeightOutOfRange: field = fields.height; break;
    case Message::CourseNotNumber:
    case Message::CourseOutOfRange: field = fields.course; break;
    case Message::IlluminanceNotNumber:
    case Message::IlluminanceTooLow: field = fields.illuminance; break;
    default: break;
  }
  if (!field) return;
  field->setFocus(Qt::OtherFocusReason);
  // Selecting the text lets the next keystroke replace the refused value.
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  // A spin box (the day) likewise, so that what is typed next replaces it.
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->selectAll();
}

bool saveTaskLines(QWidget* owner, const char* file, const std::vector<std::string>& lines) {
  const LinesStatus status = SaveLines(file, lines);
  if (status == LinesStatus::Ok) return true;
  // Any status but Ok builds the box from the task-inputs message naming the file, with the file's
  // status as the reason.
  gui::errorBox(owner, saveFailureText(MessageWith(Message::TaskInputsNotSaved, {file}), {{file, status}}));
  return false;
}

std::optional<LoadedLines> storedLinesToShow(const char* file, int lastPosition, bool first,
                                             StoredFileNotice& notice) {
  LoadedLines loaded = LoadLines(file, lastPosition);
  // Only the first opening records the load result in notice, whether or not it succeeded.
  if (first) notice.noteLoad(file, loaded);
  // On the first opening even a failed load is returned; later failures give nullopt so the caller
  // leaves its controls untouched.
  if (!loaded.ok() && !first) return std::nullopt;
  return loaded;
}

QFrame* raisedBevel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setFrameStyle(QFrame::Box | QFrame::Raised);
  f->setGeometry(x, y, w, h);
  // Moves the frame under the siblings already created so it does not cover their controls.
  f->lower();
  return f;
}

}  // namespace natlight
