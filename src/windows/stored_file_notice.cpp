/*
 * Gathers problems with the stored files into one text, one per line, and shows it once in a
 * warning box that then forgets it; saveFailureText builds a save error that lists each failed
 * file with its reason.
 */
#include "windows/stored_file_notice.hpp"

#include <QString>
#include <utility>

#include "core/text/messages.hpp"
#include "gui/message.hpp"

namespace natlight {

// Empty problems are dropped; notes "a" then "b" give "a\nb".
void StoredFileNotice::note(const std::string& problem) {
  if (problem.empty()) return;
  if (!text_.empty()) text_ += '\n';
  text_ += problem;
}

void StoredFileNotice::noteLoad(const char* file, const LoadedLines& loaded) {
  // A missing file is not reported; only other load statuses add a problem.
  if (loaded.status != LinesStatus::Missing) note(LoadProblemText(file, loaded.status));
}

void StoredFileNotice::tell(QWidget* owner) {
  if (text_.empty()) return;
  // Forgotten first: the box closing activates the window again.
  const std::string problem = std::exchange(text_, {});
  const MessageText box = TextOf(Message::StoredInputsNotUsed);
  gui::messageBox(owner, gui::BoxIcon::Warning,
                  QString::fromUtf8(box.title.data(), qsizetype(box.title.size())),
                  QString::fromStdString(MessageWith(Message::StoredInputsNotUsed, {problem})));
}

// Each failed file adds a line "file: reason" after firstLine; an empty list returns firstLine
// alone.
QString saveFailureText(const std::string& firstLine,
                        const std::vector<std::pair<std::string, LinesStatus>>& failed) {
  std::string text = firstLine;
  for (const auto& [file, status] : failed) text += "\n" + file + ": " + SaveProblemReason(status);
  return QString::fromStdString(text);
}

}  // namespace natlight
