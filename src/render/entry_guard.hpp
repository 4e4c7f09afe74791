#pragma once
// The guard around each entry of the printing library, so that no exception
// crosses into the program that loaded it.

#include <exception>
#include <string>

#include "core/text/messages.hpp"
#include "render/render_messages.hpp"

namespace natlight::render {

// `write(path, args..., held)`, whose result is an empty text on success or
// the failure; an exception that escapes it becomes the file's failure with
// its reason.
template <auto write, typename... Args>
std::string guarded(const std::string& path, const Args&... args, std::string* held) noexcept {
  try {
    try {
      return write(path, args..., held);
    } catch (const std::exception& e) {
      return natlight::MessageWith(Message::FileNotWritten, {path}) + ": " + e.what();
    } catch (...) {
      return natlight::MessageWith(Message::FileNotWritten, {path});
    }
  } catch (...) {
    // Not even the text could be made: memory ran out. A text this short is
    // made without any.
    return "out of memory";
  }
}

}  // namespace natlight::render
