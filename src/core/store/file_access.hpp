#pragma once
// Opening and replacing the program's stored files (the task files and
// Wait.dat) so that a wrong name can neither hang the program nor damage
// anything but the file meant.
//
// Reading follows links and takes only a regular file: a folder, FIFO,
// device or socket of that name (or a link to one) is refused at once,
// without waiting on it.
//
// Replacing writes a temporary file beside the target and renames it over
// the target, so the old file stays whole until the new one is complete.
// What is replaced:
//   - a regular file, or no file yet (it is created);
//   - a link whose target, all links followed, is a regular file in the same
//     folder as the link: the target is replaced in that folder and the link
//     stays, so a user may point astr2.dat at one of several stored routes;
//   - nothing else. A link to a file in another folder (a subfolder
//     included), a link to anything but a regular file, a link that leads
//     nowhere, and a folder, FIFO, device or socket of that name are refused
//     and left as they are. Run by root in a user's folder, the program thus
//     never writes where a planted link points.
// A replaced file keeps its permissions (and, where allowed, its owner); a
// new one gets the usual permissions of the umask. A file with other hard
// links is replaced under this name only; the other names keep the old text.

#include <filesystem>
#include <string>
#include <string_view>

namespace natlight {

enum class StoreStatus {
  Ok,
  Missing,        // load: no file of that name
  CannotOpen,     // load: the name exists but cannot be opened (no access, a
                  // link that leads nowhere); save: the file cannot be
                  // created in its folder
  NotRegular,     // a folder, FIFO, device or socket, or a link to one or to
                  // nothing: never read, never replaced
  LinkElsewhere,  // save: a link to a regular file in another folder
  ReadFailed,     // an error while reading an opened file
  WriteFailed,    // an error while writing; the old file is left whole
  TooManyLines,   // more than 500 positions asked for
};

// An open file descriptor, closed when the object goes.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

struct OpenedFile {
  StoreStatus status = StoreStatus::Ok;
  FileHandle file;  // open for reading when status is Ok
};

// Opens `file` for reading when it is (or a link leads to) a regular file.
OpenedFile OpenRegularFile(const std::filesystem::path& file);

// Reads up to `buffer_size` bytes, retrying when interrupted: the count,
// 0 at the end of the file, -1 on an error.
long ReadSome(const FileHandle& file, char* buffer, std::size_t buffer_size);

// Replaces `file` with `bytes` as the header comment says.
StoreStatus ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Which file a save of `file` would replace, as the header comment says:
// `file` itself (there or not yet), or the regular file a link in the same
// folder leads to. For a caller that renames its own temporary files into
// place, e.g. to write two files or neither; any status but Ok is a refusal.
StoreStatus ReplaceTarget(const std::filesystem::path& file, std::filesystem::path& target);

// A load's problem worded for the user: the file is missing, cannot be read,
// is not a regular file, or (status Ok) its line `bad_line` (0-based) is
// missing or not usable. Empty when there is nothing to tell.
std::string LoadProblemText(const std::filesystem::path& file, StoreStatus status, int bad_line = -1);

// Why a save did not replace its file, as a phrase to follow the file's name
// ("astr1.dat: ..."). Empty for Ok.
std::string SaveProblemReason(StoreStatus status);

}  // namespace natlight
