#pragma once
// The small text files in which each task keeps its inputs: one short string
// per line, code page 1251 with CR LF on disk, UTF-8 in memory.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace natlight {

// A stored line holds at most this many characters (code page 1251 bytes).
inline constexpr std::size_t kLineRecordLength = 20;
// Positions 0..499: the capacity of one file.
inline constexpr int kMaxLinePosition = 499;

enum class LinesStatus {
  Ok,
  CannotOpen,    // load: no such file or no access; save: cannot create
  ReadFailed,    // an error while reading an opened file
  WriteFailed,   // an error while writing; the old file is left whole
  TooManyLines,  // more than 500 positions asked for
};

// A text cut to the first kLineRecordLength characters (FirstChars), as
// writers store an edit field's text.
std::string CutLineRecord(std::string_view utf8);

// Writes lines[0..size-1], each followed by CR LF, replacing `file` as a whole:
// a temporary file in the same folder is written and then renamed over it,
// so a failed save leaves the old file as it was. Characters the code page
// lacks are written as '?'; CR, LF and character 26 inside a line are
// written as blanks so that the line stays one line.
LinesStatus SaveLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

struct LoadedLines {
  LinesStatus status = LinesStatus::Ok;
  // Positions 0..n when status is Ok, empty otherwise.
  std::vector<std::string> lines;
  // How many of those positions the file itself held; the rest lay past its
  // end and read as empty. Lets a reader tell a short file from empty lines.
  std::size_t lines_in_file = 0;
  bool ok() const { return status == LinesStatus::Ok; }
};

// Reads positions 0..n (n <= 499; n < 0 reads nothing). A line ends at CR LF,
// a lone CR or a lone LF; only its first 20 bytes are kept; character 26 ends
// the file. Positions past the end of the file are empty strings.
LoadedLines LoadLines(const std::filesystem::path& file, int n);

}  // namespace natlight
