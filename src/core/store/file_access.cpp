#include "core/store/file_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>

#include "core/text/messages.hpp"

namespace natlight {

namespace fs = std::filesystem;

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

OpenedFile OpenRegularFile(const fs::path& file) {
  OpenedFile out;
  // Looked at before it is opened, so that a device is never opened at all
  // (opening some has effects of its own).
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    const int why = errno;
    struct stat link {};
    const bool name_exists = ::lstat(file.c_str(), &link) == 0;  // a link that leads nowhere
    out.status =
        (why == ENOENT || why == ENOTDIR) && !name_exists ? StoreStatus::Missing : StoreStatus::CannotOpen;
    return out;
  }
  if (!S_ISREG(st.st_mode)) {
    out.status = StoreStatus::NotRegular;
    return out;
  }
  // The name may have been replaced since: O_NONBLOCK keeps a FIFO put there
  // from blocking the open, and the open file is checked again.
  FileHandle f(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!f) {
    out.status = StoreStatus::CannotOpen;
    return out;
  }
  if (::fstat(f.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
    out.status = StoreStatus::NotRegular;
    return out;
  }
  out.file = std::move(f);
  return out;
}

long ReadSome(const FileHandle& file, char* buffer, std::size_t buffer_size) {
  for (;;) {
    const ssize_t n = ::read(file.fd(), buffer, buffer_size);
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

namespace {

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A new file ".<name>.XXXXXX" in the folder `dir`, never an existing name
// or a link.
FileHandle CreateTemporary(int dir, const std::string& name, std::string& temp_name) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_name = "." + name + ".";
    for (int i = 0; i < 6; ++i) temp_name += kLetters[pick(random)];
    FileHandle f(
        ::openat(dir, temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (f || errno != EEXIST) return f;
  }
  return FileHandle();
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where a save of `file` goes, as the header comment says: the folder
// (held open in `dir`, so that it cannot be swapped for another between
// these checks and the rename), the name in it whose file is replaced, that
// file's state and whether there is one.
StoreStatus FindTarget(const fs::path& file, fs::path& folder, FileHandle& dir, std::string& target,
                       struct stat& old, bool& replacing) {
  const std::string name = file.filename().string();
  if (name.empty() || name == "." || name == "..") return StoreStatus::NotRegular;
  folder = file.parent_path();
  if (folder.empty()) folder = ".";
  dir = FileHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return StoreStatus::CannotOpen;

  target = name;
  replacing = true;
  if (::fstatat(dir.fd(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return StoreStatus::CannotOpen;
    replacing = false;
  } else if (S_ISLNK(old.st_mode)) {
    char* resolved = ::realpath((folder / name).c_str(), nullptr);
    if (!resolved) return StoreStatus::NotRegular;  // leads nowhere, or in a circle
    const fs::path real(resolved);
    std::free(resolved);
    struct stat real_folder {
    }, held_folder{};
    if (::stat(real.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return StoreStatus::NotRegular;
    if (::stat(real.parent_path().c_str(), &real_folder) != 0 || ::fstat(dir.fd(), &held_folder) != 0 ||
        !SameFile(real_folder, held_folder))
      return StoreStatus::LinkElsewhere;
    target = real.filename().string();
  } else if (!S_ISREG(old.st_mode)) {
    return StoreStatus::NotRegular;
  }
  return StoreStatus::Ok;
}

}  // namespace

StoreStatus ReplaceFile(const fs::path& file, std::string_view bytes) {
  fs::path folder;
  FileHandle dir;
  std::string target;
  struct stat old {};
  bool replacing = false;
  if (const StoreStatus found = FindTarget(file, folder, dir, target, old, replacing);
      found != StoreStatus::Ok)
    return found;

  std::string temp_name;
  FileHandle temp = CreateTemporary(dir.fd(), target, temp_name);
  if (!temp) return StoreStatus::CannotOpen;
  if (replacing) {
    ::fchmod(temp.fd(), old.st_mode & 07777);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] const int kept_owner = ::fchown(temp.fd(), old.st_uid, old.st_gid);
    }
  }
  const bool written = WriteAll(temp.fd(), bytes) && ::fsync(temp.fd()) == 0;
  const bool closed = ::close(temp.release()) == 0;
  if (!written || !closed) {
    ::unlinkat(dir.fd(), temp_name.c_str(), 0);
    return StoreStatus::WriteFailed;
  }
  // The rename replaces the name itself: should a link or a FIFO have been
  // put there meanwhile, it is that entry that goes, never what it points to.
  if (::renameat(dir.fd(), temp_name.c_str(), dir.fd(), target.c_str()) != 0) {
    ::unlinkat(dir.fd(), temp_name.c_str(), 0);
    return StoreStatus::CannotOpen;
  }
  return StoreStatus::Ok;
}

StoreStatus ReplaceTarget(const fs::path& file, fs::path& target) {
  fs::path folder;
  FileHandle dir;
  std::string name;
  struct stat old {};
  bool replacing = false;
  const StoreStatus found = FindTarget(file, folder, dir, name, old, replacing);
  if (found == StoreStatus::Ok) target = folder / name;
  return found;
}

std::string LoadProblemText(const fs::path& file, StoreStatus status, int bad_line) {
  const std::string name = file.string();
  switch (status) {
    case StoreStatus::Ok:
      if (bad_line < 0) return {};
      return MessageWith(Message::StoredFileLineBroken, {name, std::to_string(bad_line + 1)});
    case StoreStatus::Missing: return MessageWith(Message::StoredFileMissing, {name});
    case StoreStatus::NotRegular: return MessageWith(Message::StoredFileNotRegular, {name});
    case StoreStatus::ReadFailed: return MessageWith(Message::StoredFileReadFailed, {name});
    case StoreStatus::CannotOpen:
    case StoreStatus::LinkElsewhere:
    case StoreStatus::WriteFailed:
    case StoreStatus::TooManyLines: break;
  }
  return MessageWith(Message::StoredFileUnreadable, {name});
}

std::string SaveProblemReason(StoreStatus status) {
  switch (status) {
    case StoreStatus::Ok: return {};
    case StoreStatus::NotRegular: return MessageWith(Message::SaveNotRegular);
    case StoreStatus::LinkElsewhere: return MessageWith(Message::SaveLinkElsewhere);
    case StoreStatus::WriteFailed:
    case StoreStatus::ReadFailed: return MessageWith(Message::SaveWriteFailed);
    case StoreStatus::TooManyLines: return MessageWith(Message::SaveTooManyLines);
    case StoreStatus::Missing:
    case StoreStatus::CannotOpen: break;
  }
  return MessageWith(Message::SaveNotCreated);
}

}  // namespace natlight
