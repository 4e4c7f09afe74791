#pragma once
// FIFOs for the tests of code that must refuse one instead of waiting on it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace natlight::testsupport {

// A FIFO made at `path`. Should the code under test open it and wait there
// for a writer, a watcher thread opens the writing end after `patience` and
// closes it again, so the reader meets the end of the file instead of hanging
// the test, and readerWaited() tells that it happened. The folder holding the
// FIFO removes it.
class Fifo {
 public:
  explicit Fifo(std::filesystem::path path,
                std::chrono::milliseconds patience = std::chrono::milliseconds(1000))
      : path_(std::move(path)), patience_(patience) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO: " + path_.string());
    watcher_ = std::thread([this] { watch(); });
  }
  ~Fifo() {
    stop_ = true;
    watcher_.join();
  }
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  const std::filesystem::path& path() const { return path_; }
  bool readerWaited() const { return waited_; }
  // Whether the name still holds a FIFO (nothing replaced it).
  bool stillThere() const {
    struct stat st {};
    return ::lstat(path_.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  }

 private:
  void watch() {
    const auto start = std::chrono::steady_clock::now();
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::chrono::steady_clock::now() - start < patience_) continue;
      // Succeeds only while someone holds the reading end open or waits for it.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        waited_ = true;
        ::close(fd);
      }
    }
  }

  std::filesystem::path path_;
  std::chrono::milliseconds patience_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> waited_{false};
  std::thread watcher_;
};

}  // namespace natlight::testsupport
