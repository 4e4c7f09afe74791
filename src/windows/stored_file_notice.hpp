#pragma once
// What the windows tell of their stored files: inputs that could not be
// used, and saves that left a file as it was.

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "core/store/line_records.hpp"

class QWidget;

namespace natlight {

// Stored inputs a window could not use (a file that is there but cannot be
// read, or a malformed one), told once in a box when the window is next
// opened: the windows load their files when the program creates them, and a
// box then would speak of a window not yet in view.
class StoredFileNotice {
 public:
  // Keeps a problem's text (LoadProblemText); an empty text is nothing to tell.
  void note(const std::string& problem);
  // Keeps the problem of a load, if any; a missing file (the first start)
  // is not one.
  void noteLoad(const char* file, const LoadedLines& loaded);
  // Shows what was kept, once, and forgets it.
  void tell(QWidget* owner);

 private:
  std::string text_;
};

// A failed save's box: its first line names the files, then a line per file
// tells why it was left as it was.
QString saveFailureText(const std::string& firstLine,
                        const std::vector<std::pair<std::string, LinesStatus>>& failed);

}  // namespace natlight
