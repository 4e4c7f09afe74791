#pragma once
// Opening and replacing files so that a wrong name can neither hang the
// program nor damage anything but the file meant. Every file the program
// writes (the task files, Wait.dat, the route's pair, printouts, charts and
// CSV tables) is written by ReplaceFiles, under these rules:
//
// Reading follows links and takes only a regular file: a folder, FIFO,
// device or socket of that name (or a link to one) is refused at once,
// without waiting on it.
//
// Replacing writes a temporary file beside the target and renames it over
// the target, so the old file stays whole until the new one is complete.
//   - What is replaced: a regular file, or no file yet (it is created); a
//     link whose target, all links followed, is a regular file in the same
//     folder as the link (the target is replaced in that folder and the link
//     stays, so a user may point astr2.dat at one of several stored routes).
//   - What is refused and left as it is, at once and without waiting on it:
//     a folder, FIFO, device or socket of that name; a link to a file in
//     another folder (a subfolder included), to anything but a regular file,
//     or to nothing. Run by root in a user's folder, the program thus never
//     writes where a planted link points.
//   - A file whose mode forbids writing is refused. A user's own right to
//     write decides; for root, who may write anything, a file with no write
//     bit at all (0444) is refused all the same.
//   - A replaced file keeps its mode and, where allowed, its owner; a new
//     one gets the usual permissions of the umask. A file with other hard
//     links is replaced under this name only.
//   - Several files are replaced all or none: each is written in full first,
//     and should one of the renames fail the files already renamed get their
//     earlier text back.
//   - The temporary name is ".NAME.XXXXXX" in the target's folder, or, where
//     that would exceed the longest name the folder accepts, a cut of NAME
//     with a hash of the whole name, so that any name the folder takes can
//     be written.
//   - Temporary files of the same target left by a save that was killed are
//     removed by the next save of that file. A save holds a lock on its
//     temporary files, so the ones of a save still running are left alone.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace natlight {

enum class StoreStatus {
  Ok,
  Missing,         // load: no file of that name
  CannotOpen,      // load: the name exists but cannot be opened (no access, a
                   // link that leads nowhere); save: the file cannot be
                   // created in its folder
  NotRegular,      // a folder, FIFO, device or socket, or a link to one or to
                   // nothing: never read, never replaced
  LinkElsewhere,   // save: a link to a regular file in another folder
  ReadFailed,      // an error while reading an opened file
  WriteFailed,     // an error while writing; the old file is left whole
  WriteProtected,  // save: the file's mode forbids writing it
  TooManyLines,    // line records only (line_records.hpp): more than 500 lines
                   // to save, or a position past 499 asked for
  NotOfThePair,    // load: one of two files saved together, read with the
                   // other of another save (as while a save renames them)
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

// One file of a save and its new content.
struct NewContent {
  std::filesystem::path file;
  std::string_view bytes;
};

struct ReplaceOutcome {
  StoreStatus status = StoreStatus::Ok;
  std::size_t failed = 0;  // which of the files was refused or not written
  bool ok() const { return status == StoreStatus::Ok; }
};

// Replaces every file with its content, all or none, as the header says.
ReplaceOutcome ReplaceFiles(std::span<const NewContent> files);

// Replaces one file with `bytes`.
StoreStatus ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Whether a save of `file` would be refused, without writing anything: for a
// caller that refuses before it does a long work whose result goes there.
StoreStatus CheckReplace(const std::filesystem::path& file);

// A load's problem worded for the user: the file is missing, cannot be read,
// is not a regular file, or (status Ok) its line `bad_line` (0-based) is
// missing or not usable. Empty when there is nothing to tell.
std::string LoadProblemText(const std::filesystem::path& file, StoreStatus status, int bad_line = -1);

// Why a save did not replace its file, as a phrase to follow the file's name
// ("astr1.dat: ..."). Empty for Ok.
std::string SaveProblemReason(StoreStatus status);

}  // namespace natlight
