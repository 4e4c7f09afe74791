#include "core/text/messages.hpp"

namespace natlight {

namespace {
constexpr std::string_view kAttention = "Внимание";
constexpr std::string_view kNotNumber = "введено не число";
constexpr std::string_view kForbidden = "вводить запрещается";
}  // namespace

MessageText TextOf(Message message) {
  switch (message) {
    case Message::SouthLatitudeLimit: return {kAttention, {"Южную широту менее 70 гр", kForbidden}};
    case Message::IlluminanceTooLow:
      return {kAttention,
              {"Для расчета начала и конца", "телевизионного дня введите", "значение потребной освещен-",
               "  ности не менее 0.0005 лк"}};
    case Message::LatitudeOutOfRange: return {kAttention, {"Широту более 90 гр", kForbidden}};
    case Message::LongitudeOutOfRange: return {kAttention, {"Долготу более 180 гр", kForbidden}};
    case Message::LatitudeNotNumber: return {kAttention, {"В поле широты", kNotNumber}};
    case Message::LongitudeNotNumber: return {kAttention, {"В поле долготы", kNotNumber}};
    case Message::HeightNotNumber: return {kAttention, {"В поле высоты", kNotNumber}};
    case Message::CourseNotNumber: return {kAttention, {"В поле курса", kNotNumber}};
    case Message::IlluminanceNotNumber: return {kAttention, {"В поле освещенности", kNotNumber}};
    case Message::CellNotNumber: return {kAttention, {"%1", kNotNumber}};
    case Message::CellLatitudeOutOfRange: return {kAttention, {"%1", "широта более 90 гр"}};
    case Message::CellLongitudeOutOfRange: return {kAttention, {"%1", "долгота более 180 гр"}};
    case Message::SpeedNotPositive: return {kAttention, {"%1", "скорость должна быть > 0"}};
    case Message::RouteTooLong: return {kAttention, {"%1", "полет дольше 72 часов"}};
    case Message::DateNotInRealCalendar:
      return {kAttention, {"В точном расчете нет даты", "29 февраля 1900 и 2100 гг."}};
  }
  return {kAttention, {}};
}

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
}  // namespace

std::string MessageLine(Message message) {
  const MessageText text = TextOf(message);
  std::string out(text.title);
  out += ':';
  bool glued = false;  // previous line ended in a hyphen
  for (std::string_view raw : text.lines) {
    std::string_view line = Trim(raw);
    if (line.empty()) continue;
    if (glued) {
      out.pop_back();  // the hyphen
    } else {
      out += ' ';
    }
    out += line;
    glued = line.back() == '-';
  }
  return out;
}

}  // namespace natlight
