#include "core/store/line_records.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "core/text/cp1251.hpp"
#include "core/text/utf8.hpp"

namespace natlight {

namespace {

constexpr char kEndOfFile = 26;
// A task file is a few hundred bytes; reading stops after this much so that
// a wrong path (a device, a huge file) cannot hang a window.
constexpr std::size_t kReadLimit = 16u << 20;

bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string CutLineRecord(std::string_view utf8) { return FirstChars(utf8, kLineRecordLength); }

LinesStatus SaveLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  if (lines.size() > static_cast<std::size_t>(kMaxLinePosition) + 1) return LinesStatus::TooManyLines;

  std::string content;
  content.reserve(lines.size() * (kLineRecordLength + 2));
  for (const std::string& line : lines) {
    std::string bytes = Utf8ToCp1251(line);
    for (char& c : bytes)
      if (c == '\r' || c == '\n' || c == kEndOfFile) c = ' ';
    content += bytes;
    content += "\r\n";
  }

  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return LinesStatus::CannotOpen;

  struct stat old {};
  const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);

  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(pattern.c_str());
    return LinesStatus::WriteFailed;
  }
  if (::rename(pattern.c_str(), file.c_str()) != 0) {
    ::unlink(pattern.c_str());
    return LinesStatus::CannotOpen;
  }
  return LinesStatus::Ok;
}

LoadedLines LoadLines(const std::filesystem::path& file, int n) {
  LoadedLines result;
  if (n > kMaxLinePosition) {
    result.status = LinesStatus::TooManyLines;
    return result;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) {
    result.status = LinesStatus::CannotOpen;
    return result;
  }
  const std::size_t wanted = n < 0 ? 0 : static_cast<std::size_t>(n) + 1;
  std::vector<std::string> lines;
  lines.reserve(wanted);

  std::string current;
  bool after_cr = false;
  std::size_t total = 0;
  char buffer[4096];
  bool done = wanted == 0;
  while (!done) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, in.get());
    if (got == 0) break;
    total += got;
    for (std::size_t i = 0; i < got && !done; ++i) {
      const char c = buffer[i];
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
      if (current.size() < kLineRecordLength) current += c;
    }
    if (total >= kReadLimit) break;
  }
  if (std::ferror(in.get())) {
    result.status = LinesStatus::ReadFailed;
    return result;
  }
  if (lines.size() < wanted && !current.empty()) lines.push_back(Cp1251ToUtf8(current));
  result.lines_in_file = lines.size();
  lines.resize(wanted);
  result.lines = std::move(lines);
  return result;
}

}  // namespace natlight
