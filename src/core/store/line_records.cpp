/*
 * Converts lists of short UTF-8 strings to code page 1251 files with CR LF line ends, and back.
 * Saving builds the bytes of every file first and only then hands them all to ReplaceFiles, so a
 * list that is too long stops the save before any file is touched. Loading opens the file through
 * OpenRegularFile, reads it in 4096-byte blocks with ReadSome, and splits it into lines until it
 * has enough positions or meets character 26, the end of the file or the read limit.
 */
#include "core/store/line_records.hpp"

#include <optional>

#include "core/text/cp1251.hpp"
#include "core/text/utf8.hpp"

namespace natlight {

namespace {

constexpr char kEndOfFile = 26;
// A task file is a few hundred bytes; reading stops after this much so that
// a wrong file (a huge one) cannot hold a window up.
constexpr std::size_t kReadLimit = 16u << 20;

}  // namespace

std::string CutLineRecord(std::string_view utf8) { return FirstChars(utf8, kLineRecordLength); }

namespace {

// The bytes of a file of `lines`, or nothing when there are too many.
std::optional<std::string> LinesContent(const std::vector<std::string>& lines) {
  // At most kMaxLinePosition + 1 = 500 lines fit; a list of 501 is refused.
  if (lines.size() > static_cast<std::size_t>(kMaxLinePosition) + 1) return std::nullopt;
  std::string content;
  content.reserve(lines.size() * (kLineRecordLength + 2));
  for (const std::string& line : lines) {
    std::string bytes = Utf8ToCp1251(line);
    for (char& c : bytes)
      if (c == '\r' || c == '\n' || c == kEndOfFile) c = ' ';
    content += bytes;
    content += "\r\n";
  }
  return content;
}

}  // namespace

LinesStatus SaveLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  return SaveLinesTogether({{file, lines}}).status;
}

ReplaceOutcome SaveLinesTogether(std::initializer_list<LinesOfFile> files) {
  std::vector<std::string> contents;
  std::vector<NewContent> news;
  contents.reserve(files.size());
  for (const LinesOfFile& f : files) {
    std::optional<std::string> content = LinesContent(f.lines);
    // Every earlier file has been pushed already, so the count is this file's index: a third file
    // that is too long gives failed = 2.
    if (!content) return {LinesStatus::TooManyLines, contents.size()};
    contents.push_back(std::move(*content));
  }
  std::size_t i = 0;
  // The views point into `contents`, which gets no more elements from here on, so they stay valid
  // through ReplaceFiles.
  for (const LinesOfFile& f : files) news.push_back({f.file, contents[i++]});
  return ReplaceFiles(news);
}

LoadedLines LoadLines(const std::filesystem::path& file, int n) {
  LoadedLines result;
  if (n > kMaxLinePosition) {
    result.status = LinesStatus::TooManyLines;
    return result;
  }
  const OpenedFile in = OpenRegularFile(file);
  if (in.status != LinesStatus::Ok) {
    result.status = in.status;
    return result;
  }
  // n = 3 wants four positions; a negative n wants none and ends the loop before any read.
  const std::size_t wanted = n < 0 ? 0 : static_cast<std::size_t>(n) + 1;
  std::vector<std::string> lines;
  lines.reserve(wanted);

  std::string current;
  bool after_cr = false;
  std::size_t total = 0;
  char buffer[4096];
  bool done = wanted == 0;
  while (!done) {
    const long count = ReadSome(in.file, buffer, sizeof buffer);
    if (count < 0) {
      result.status = LinesStatus::ReadFailed;
      return result;
    }
    if (count == 0) break;
    const std::size_t got = static_cast<std::size_t>(count);
    total += got;
    for (std::size_t i = 0; i < got && !done; ++i) {
      const char c = buffer[i];
      // A LF right after a CR, even one at the start of the next block, is skipped so that CR LF
      // ends only one line.
      if (after_cr) {
        after_cr = false;
        if (c == '\n') continue;
      }
      if (c == kEndOfFile) {
        done = true;
        break;
      }
      if (c == '\r' || c == '\n') {
        lines.push_back(Cp1251ToUtf8(current));
        current.clear();
        after_cr = c == '\r';
        done = lines.size() == wanted;
        continue;
      }
      // Bytes past the 20th are dropped, but the line runs on until its own end.
      if (current.size() < kLineRecordLength) current += c;
    }
    if (total >= kReadLimit) break;
  }
  // A last line with no line end is kept only when it is not empty, so a file ending in CR LF
  // gains no empty line.
  if (lines.size() < wanted && !current.empty()) lines.push_back(Cp1251ToUtf8(current));
  result.lines_in_file = lines.size();
  // Pads with empty strings: n = 4 on a two-line file gives five lines with lines_in_file 2.
  lines.resize(wanted);
  result.lines = std::move(lines);
  return result;
}

}  // namespace natlight
