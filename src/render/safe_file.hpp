#pragma once
// A file the rendering side writes (a printout, a chart, a table), in full
// or not at all: what is drawn collects in memory and is then written by the
// program's one routine for replacing files (ReplaceFile), under its rules.

#include <QBuffer>
#include <QByteArray>
#include <string>

#include "core/store/file_access.hpp"

namespace natlight::render {

class SafeFile {
 public:
  // `path` in the file system's own bytes, so that a name that is not UTF-8
  // keeps its bytes.
  explicit SafeFile(std::string path);
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Whether the target may be written; a refused one (a FIFO, a device, a
  // write-protected file, a link elsewhere) is refused at once, before
  // anything is drawn.
  StoreStatus open();
  // Where to write after open().
  QIODevice* device() { return &buffer_; }
  // Writes what was collected: Ok when the file is complete under its name.
  StoreStatus commit();
  // Or hands what was collected to a caller that writes it together with
  // other files (see ReplaceFiles).
  StoreStatus hold(std::string& bytes);
  // commit() when `held` is null, else hold(*held).
  StoreStatus finish(std::string* held) { return held ? hold(*held) : commit(); }

 private:
  std::string target_;
  QByteArray bytes_;
  QBuffer buffer_;
};

// "Не удалось записать файл PATH: why", for a status that is not Ok.
std::string fileNotWritten(const std::string& path, StoreStatus status);

}  // namespace natlight::render
