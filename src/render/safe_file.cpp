#include "render/safe_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace natlight::render {
namespace {

// The folder part of a path ("." for a bare name) and the name in it.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

SafeFile::SafeFile(std::string path) : target_(std::move(path)) {}

SafeFile::~SafeFile() {
  if (file_.isOpen()) file_.close();
  if (fd_ >= 0) close(fd_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

bool SafeFile::open() {
  if (target_.empty()) return false;
  struct stat st {};
  const bool exists = stat(target_.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
  } else {
    // A link to a file is followed, so that the link stays a link.
    struct stat lst {};
    if (lstat(target_.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
      if (char* real = realpath(target_.c_str(), nullptr)) {
        target_ = real;
        free(real);
      }
    }
    std::string pattern = FolderOf(target_) + "/." + NameOf(target_) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return false;
    temp_ = name.data();
    if (fchmod(fd_, exists ? (st.st_mode & 07777) : NewFileMode()) != 0) return false;
  }
  if (fd_ < 0) return false;
  return file_.open(fd_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
}

bool SafeFile::commit() {
  if (fd_ < 0 || !file_.isOpen()) return false;
  bool ok = file_.flush() && file_.error() == QFileDevice::NoError;
  file_.close();
  if (!temp_.empty()) ok = fsync(fd_) == 0 && ok;
  ok = close(fd_) == 0 && ok;
  fd_ = -1;
  if (!ok) return false;
  if (temp_.empty()) return true;
  if (rename(temp_.c_str(), target_.c_str()) != 0) return false;
  temp_.clear();
  // The new name itself reaches the disk with its folder.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

}  // namespace natlight::render
