/*
 * Collects a file's bytes in memory and puts them in place only at the end. open checks the target
 * first, commit replaces the file with everything written, and hold hands the bytes to the caller
 * instead.
 */
#include "render/safe_file.hpp"

#include "core/text/messages.hpp"
#include "render/render_messages.hpp"

namespace natlight::render {

SafeFile::SafeFile(std::string path) : target_(std::move(path)), buffer_(&bytes_) {}

StoreStatus SafeFile::open() {
  // An empty path is refused before any check.
  if (target_.empty()) return StoreStatus::CannotOpen;
  const StoreStatus status = CheckReplace(target_);
  if (status != StoreStatus::Ok) return status;
  // The buffer writes into bytes_, so nothing touches the target while drawing goes on.
  return buffer_.open(QIODevice::WriteOnly) ? StoreStatus::Ok : StoreStatus::WriteFailed;
}

StoreStatus SafeFile::commit() {
  // Only a file that was opened can be committed. Otherwise the result is WriteFailed and the
  // target is left as it was.
  if (!buffer_.isOpen()) return StoreStatus::WriteFailed;
  buffer_.close();
  return ReplaceFile(target_, std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())));
}

// Like commit, but the bytes are copied into `bytes` and no file is written.
StoreStatus SafeFile::hold(std::string& bytes) {
  if (!buffer_.isOpen()) return StoreStatus::WriteFailed;
  buffer_.close();
  bytes.assign(bytes_.constData(), static_cast<std::size_t>(bytes_.size()));
  return StoreStatus::Ok;
}

// The file-not-written message for the path, followed by the reason for the status.
std::string fileNotWritten(const std::string& path, StoreStatus status) {
  return natlight::MessageWith(Message::FileNotWritten, {path}) + ": " + SaveProblemReason(status);
}

}  // namespace natlight::render
