#include "core/store/file_access.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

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

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

constexpr char kTempLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempTail = 6;

// The temporary names of `target` are this followed by six letters: ".NAME."
// when that fits the folder's longest name, else a cut of NAME and a hash of
// the whole name (FNV-1a), ".CUT~HHHHHHHH.".
std::string TempStem(int dir, const std::string& target) {
  long longest = ::fpathconf(dir, _PC_NAME_MAX);
  if (longest <= 0) longest = 255;
  const std::size_t most = static_cast<std::size_t>(longest);
  if (target.size() + 2 + kTempTail <= most) return "." + target + ".";
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : target) hash = (hash ^ c) * 16777619u;
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
  // "." CUT "~" eight hex digits "." and the tail.
  const std::size_t around = 11 + kTempTail;
  const std::size_t keep = most > around ? most - around : 1;
  return "." + target.substr(0, std::min(keep, target.size())) + "~" + hex + ".";
}

bool IsTempOf(const std::string& name, const std::string& stem) {
  if (name.size() != stem.size() + kTempTail || name.compare(0, stem.size(), stem) != 0) return false;
  for (std::size_t i = stem.size(); i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Removes the temporary files of `stem` that no running save holds: their
// lock is free only when the save that made them has ended without removing
// them (it was killed).
void RemoveStaleTemporaries(int dir, const std::string& stem) {
  const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (!entries) {
    ::close(listing);
    return;
  }
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(entries))
    if (IsTempOf(e->d_name, stem)) stale.emplace_back(e->d_name);
  ::closedir(entries);
  for (const std::string& name : stale) {
    FileHandle f(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat held {
    }, named{};
    if (!f || ::fstat(f.fd(), &held) != 0 || !S_ISREG(held.st_mode)) continue;
    if (::flock(f.fd(), LOCK_EX | LOCK_NB) != 0) continue;
    // Removed while locked: a save that made it a moment ago sees so when
    // it gets its lock, and makes another.
    if (::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
      ::unlinkat(dir, name.c_str(), 0);
  }
}

std::string RandomTempName(const std::string& stem) {
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kTempLetters - 2);
  std::string name = stem;
  for (std::size_t i = 0; i < kTempTail; ++i) name += kTempLetters[pick(random)];
  return name;
}

// A new locked file of a temporary name of `stem` in the folder `dir`, never
// an existing name or a link.
FileHandle CreateTemporary(int dir, const std::string& stem, std::string& temp_name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_name = RandomTempName(stem);
    FileHandle f(::openat(dir, temp_name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!f) {
      if (errno == EEXIST) continue;
      break;
    }
    struct stat st {};
    while (::flock(f.fd(), LOCK_EX) != 0 && errno == EINTR) {
    }
    if (::fstat(f.fd(), &st) == 0 && st.st_nlink > 0) return f;
  }
  temp_name.clear();
  return FileHandle();
}

// Whether the mode of the regular file `st` forbids writing it, as the
// header says.
bool WriteForbidden(int dir, const std::string& name, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & 0222) == 0;
  return ::faccessat(dir, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Where a save of one file goes, as the header comment says.
struct Target {
  fs::path folder;
  FileHandle dir;    // held open, so that it cannot be swapped for another
                     // between the checks and the rename
  std::string name;  // the name in it whose file is replaced
  struct stat old {};
  bool replacing = false;  // whether there is a file to replace
};

StoreStatus FindTarget(const fs::path& file, Target& t) {
  const std::string name = file.filename().string();
  if (name.empty() || name == "." || name == "..") return StoreStatus::NotRegular;
  t.folder = file.parent_path();
  if (t.folder.empty()) t.folder = ".";
  t.dir = FileHandle(::open(t.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!t.dir) return StoreStatus::CannotOpen;

  t.name = name;
  t.replacing = true;
  if (::fstatat(t.dir.fd(), name.c_str(), &t.old, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return StoreStatus::CannotOpen;
    t.replacing = false;
    return StoreStatus::Ok;
  }
  if (S_ISLNK(t.old.st_mode)) {
    char* resolved = ::realpath((t.folder / name).c_str(), nullptr);
    if (!resolved) return StoreStatus::NotRegular;  // leads nowhere, or in a circle
    const fs::path real(resolved);
    std::free(resolved);
    struct stat real_folder {
    }, held_folder{};
    if (::stat(real.c_str(), &t.old) != 0 || !S_ISREG(t.old.st_mode)) return StoreStatus::NotRegular;
    if (::stat(real.parent_path().c_str(), &real_folder) != 0 || ::fstat(t.dir.fd(), &held_folder) != 0 ||
        !SameFile(real_folder, held_folder))
      return StoreStatus::LinkElsewhere;
    t.name = real.filename().string();
  } else if (!S_ISREG(t.old.st_mode)) {
    return StoreStatus::NotRegular;
  }
  if (WriteForbidden(t.dir.fd(), t.name, t.old)) return StoreStatus::WriteProtected;
  return StoreStatus::Ok;
}

// One file of a save on its way: its target, its new text under a temporary
// name, and, while several files are renamed, its earlier text under another.
struct Pending {
  Target target;
  std::string stem;
  std::string temp_name;
  FileHandle temp;  // held (and locked) until the save ends
  std::string backup_name;
  FileHandle backup;
};

void RemoveName(const Target& t, std::string& name) {
  if (!name.empty()) ::unlinkat(t.dir.fd(), name.c_str(), 0);
  name.clear();
}

StoreStatus WriteTemporary(Pending& p, std::string_view bytes) {
  const Target& t = p.target;
  p.stem = TempStem(t.dir.fd(), t.name);
  RemoveStaleTemporaries(t.dir.fd(), p.stem);
  p.temp = CreateTemporary(t.dir.fd(), p.stem, p.temp_name);
  if (!p.temp) return StoreStatus::CannotOpen;
  if (t.replacing) {
    ::fchmod(p.temp.fd(), t.old.st_mode & 07777);
    if (t.old.st_uid != ::geteuid() || t.old.st_gid != ::getegid()) {
      [[maybe_unused]] const int kept_owner = ::fchown(p.temp.fd(), t.old.st_uid, t.old.st_gid);
      // A change of owner may clear the set-id bits; the mode is set again.
      ::fchmod(p.temp.fd(), t.old.st_mode & 07777);
    }
  }
  if (!WriteAll(p.temp.fd(), bytes) || ::fsync(p.temp.fd()) != 0) return StoreStatus::WriteFailed;
  return StoreStatus::Ok;
}

// A second name for the file to be replaced, so that it can come back should
// a later file of the same save fail. The file is locked before it gets that
// name, so that no other save takes it for a stale temporary.
bool KeepEarlier(Pending& p) {
  const Target& t = p.target;
  if (!t.replacing) return true;
  p.backup = FileHandle(::openat(t.dir.fd(), t.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!p.backup || ::flock(p.backup.fd(), LOCK_EX | LOCK_NB) != 0) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = RandomTempName(p.stem);
    if (::linkat(t.dir.fd(), t.name.c_str(), t.dir.fd(), name.c_str(), 0) == 0) {
      p.backup_name = name;
      return true;
    }
    if (errno != EEXIST) break;
  }
  return false;
}

}  // namespace

ReplaceOutcome ReplaceFiles(std::span<const NewContent> files) {
  std::vector<Pending> pending(files.size());
  auto cleanUp = [&] {
    for (Pending& p : pending) {
      RemoveName(p.target, p.temp_name);
      RemoveName(p.target, p.backup_name);
    }
  };
  for (std::size_t i = 0; i < files.size(); ++i)
    if (const StoreStatus found = FindTarget(files[i].file, pending[i].target); found != StoreStatus::Ok)
      return {found, i};
  for (std::size_t i = 0; i < files.size(); ++i)
    if (const StoreStatus written = WriteTemporary(pending[i], files[i].bytes); written != StoreStatus::Ok) {
      cleanUp();
      return {written, i};
    }
  if (files.size() > 1)
    for (std::size_t i = 0; i < files.size(); ++i)
      if (!KeepEarlier(pending[i])) {
        cleanUp();
        return {StoreStatus::WriteFailed, i};
      }
  // The rename replaces the name itself: should a link or a FIFO have been
  // put there meanwhile, it is that entry that goes, never what it points to.
  for (std::size_t i = 0; i < files.size(); ++i) {
    Pending& p = pending[i];
    const int dir = p.target.dir.fd();
    if (::renameat(dir, p.temp_name.c_str(), dir, p.target.name.c_str()) == 0) {
      p.temp_name.clear();
      continue;
    }
    for (std::size_t j = 0; j < i; ++j) {
      Pending& back = pending[j];
      const int back_dir = back.target.dir.fd();
      if (back.target.replacing) {
        if (::renameat(back_dir, back.backup_name.c_str(), back_dir, back.target.name.c_str()) == 0)
          back.backup_name.clear();
      } else {
        ::unlinkat(back_dir, back.target.name.c_str(), 0);
      }
    }
    cleanUp();
    return {StoreStatus::CannotOpen, i};
  }
  cleanUp();
  // The new names reach the disk with their folders.
  for (const Pending& p : pending) ::fsync(p.target.dir.fd());
  return {};
}

StoreStatus ReplaceFile(const fs::path& file, std::string_view bytes) {
  const NewContent one{file, bytes};
  return ReplaceFiles(std::span(&one, 1)).status;
}

StoreStatus CheckReplace(const fs::path& file) {
  Target target;
  return FindTarget(file, target);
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
    case StoreStatus::NotOfThePair: return MessageWith(Message::StoredFileNotOfThePair, {name});
    case StoreStatus::CannotOpen:
    case StoreStatus::LinkElsewhere:
    case StoreStatus::WriteFailed:
    case StoreStatus::WriteProtected:
    case StoreStatus::TooManyLines: break;
  }
  return MessageWith(Message::StoredFileUnreadable, {name});
}

std::string SaveProblemReason(StoreStatus status) {
  switch (status) {
    case StoreStatus::Ok: return {};
    case StoreStatus::NotRegular: return MessageWith(Message::SaveNotRegular);
    case StoreStatus::LinkElsewhere: return MessageWith(Message::SaveLinkElsewhere);
    case StoreStatus::WriteProtected: return MessageWith(Message::SaveWriteProtected);
    case StoreStatus::WriteFailed:
    case StoreStatus::ReadFailed: return MessageWith(Message::SaveWriteFailed);
    case StoreStatus::TooManyLines: return MessageWith(Message::SaveTooManyLines);
    case StoreStatus::Missing:
    case StoreStatus::NotOfThePair:
    case StoreStatus::CannotOpen: break;
  }
  return MessageWith(Message::SaveNotCreated);
}

}  // namespace natlight
