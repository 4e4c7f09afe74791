#include "core/export/typed_values.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "core/export/csv.hpp"

namespace natlight {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "24:05" -> "00:05": the hours of a clock text brought into 0..23.
std::string OnClockFace(std::string clock) {
  if (clock.size() == 5 && clock.compare(0, 2, "24") == 0) clock.replace(0, 2, "00");
  return clock;
}

}  // namespace

std::string ClockOfDay(HourMin t) { return OnClockFace(ClockOfEvent(t)); }

std::string ClockOfDayFromShown(std::string_view shown) { return OnClockFace(ClockFromShown(shown)); }

std::string_view KindId(EventKind kind) {
  switch (kind) {
    case EventKind::AllEvents: return "all_events";
    case EventKind::TwilightDay: return "twilight_day";
    case EventKind::PolarDay: return "polar_day";
    case EventKind::TwilightDays: return "twilight_all_day";
    case EventKind::WhiteNight: return "white_night";
    case EventKind::PolarNight: return "polar_night";
  }
  return "all_events";
}

std::string_view VerdictId(TvVerdict verdict) {
  switch (verdict) {
    case TvVerdict::Compute: return "compute";
    case TvVerdict::Impossible: return "impossible";
    case TvVerdict::RoundTheClock: return "round_the_clock";
    case TvVerdict::TooBright: return "too_bright";
  }
  return "compute";
}

std::string_view StateId(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kStates{{
      {"Ночь", "night"},
      {"Рассвет", "dawn"},
      {"Сумерки", "twilight"},
      {"Восход", "sunrise"},
      {"День", "day"},
      {"Заход", "sunset"},
      {"Темнота", "darkness"},
  }};
  const std::string_view w = TrimBlanks(word);
  for (const auto& [name, id] : kStates)
    if (name == w) return id;
  return {};
}

std::string NumberLiteral(std::string_view shown) {
  const std::string_view t = TrimBlanks(shown);
  std::size_t i = t.starts_with('-') ? 1 : 0;
  const std::size_t digits = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  if (i == digits) return {};
  if (i < t.size() && t[i] == '.') {
    const std::size_t point = ++i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i == point) return {};
  }
  if (i != t.size()) return {};
  if (t.starts_with('-') && t.find_first_not_of("-0.") == std::string_view::npos)
    return std::string(t.substr(1));
  return std::string(t);
}

std::string DegreesLiteral(DegMin a) {
  std::string s = NumberLiteral(FormatFixed(DegMinToDegrees(a), 0, 4));
  while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

std::string ValueLiteral(double x) {
  if (x == 0) return "0";
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
  return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string Words(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : TrimBlanks(text)) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

}  // namespace natlight
