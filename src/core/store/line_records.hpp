#pragma once
// The small text files in which each task keeps its inputs: one short string
// per line, code page 1251 with CR LF on disk, UTF-8 in memory.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/file_access.hpp"

namespace natlight {

// A stored line holds at most this many characters (code page 1251 bytes).
inline constexpr std::size_t kLineRecordLength = 20;
// Positions 0..499: the capacity of one file.
inline constexpr int kMaxLinePosition = 499;

// How a load or save ended (file_access.hpp).
using LinesStatus = StoreStatus;

// A text cut to the first kLineRecordLength characters (FirstChars), as
// writers store an edit field's text.
std::string CutLineRecord(std::string_view utf8);

// Writes lines[0..size-1], each followed by CR LF, replacing `file` as a whole
// through ReplaceFile: a failed or refused save leaves the old file as it was,
// and only a regular file (or a link to one in the same folder) is replaced.
// Characters the code page lacks are written as '?'; CR, LF and character 26
// inside a line are written as blanks so that the line stays one line.
LinesStatus SaveLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Several files of lines, as SaveLines writes each, replaced all or none
// (ReplaceFiles); the outcome names the file that was refused or not written.
struct LinesOfFile {
  std::filesystem::path file;
  const std::vector<std::string>& lines;
};
ReplaceOutcome SaveLinesTogether(std::initializer_list<LinesOfFile> files);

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
// the file. Positions past the end of the file are empty strings. Only a
// regular file is read (OpenRegularFile): the status tells a missing file
// from one that cannot be read and from a folder, FIFO or device.
LoadedLines LoadLines(const std::filesystem::path& file, int n);

}  // namespace natlight
