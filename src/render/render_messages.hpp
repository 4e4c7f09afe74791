#pragma once
// The printing's and the charts' own failures, told in the system's error
// box or on the command line (no title); %1 names the file or printer, %2
// the reason.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/messages.hpp"

namespace natlight::render {

enum class RenderMessage {
  PrinterNotStarted,
  PrintNotFinished,
  ChartNotDrawn,
};

MessageText TextOf(RenderMessage message);

inline std::string MessageWith(RenderMessage message, std::initializer_list<std::string_view> values = {}) {
  return JoinedWith(TextOf(message), values);
}

}  // namespace natlight::render
