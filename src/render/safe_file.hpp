#pragma once
// A file written in full or not at all. The data go to a temporary file
// beside the target, which takes the target's name only once everything
// written has reached the disk; a failed write leaves no broken file and an
// earlier file at that name as it was. A target that exists and is no
// regular file (a device such as /dev/stdout, a pipe) is written directly,
// and its write errors are reported all the same.

#include <QFile>
#include <string>

namespace natlight::render {

class SafeFile {
 public:
  // `path` in the file system's own bytes, so that a name that is not UTF-8
  // keeps its bytes.
  explicit SafeFile(std::string path);
  ~SafeFile();
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Opens for writing; false when the place cannot be written to.
  bool open();
  // Where to write after open().
  QIODevice* device() { return &file_; }
  // Ends the write: true when every byte reached the disk and the file is in
  // place under its name.
  bool commit();

 private:
  std::string target_;
  std::string temp_;  // the temporary file; empty when the target is written directly
  int fd_ = -1;
  QFile file_;
};

}  // namespace natlight::render
