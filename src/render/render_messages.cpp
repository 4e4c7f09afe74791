/*
 * Gives each render message its text for the message table. The %1 and %2 places are filled in by
 * MessageWith.
 */
#include "render/render_messages.hpp"

namespace natlight::render {

MessageText TextOf(RenderMessage message) {
  switch (message) {
    case RenderMessage::PrinterNotStarted: return {{}, {"Не удалось начать печать на принтере %1"}};
    case RenderMessage::PrintNotFinished: return {{}, {"Печать не завершена"}};

    case RenderMessage::ChartNotDrawn: return {{}, {"Не удалось построить график %1: %2"}};
  }
  // Reached only for a value outside the enum, and gives an empty text.
  return {};
}

}  // namespace natlight::render
