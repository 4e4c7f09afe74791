/*
 * Converts packed, fractional-hour and displayed clock times into whole-minute ClockMinute values,
 * and writes those values back as clock-face, short and field texts. ClockOfShown reads the "h.mm"
 * form that ClockFieldText writes, trimmed of its padding, for non-negative times under 100 hours.
 */
#include "core/astro/clock.hpp"

#include <cmath>

namespace natlight {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Two digits, with a leading zero.
void AppendTwo(std::string& out, std::int64_t n) {
  out += static_cast<char>('0' + n / 10);
  out += static_cast<char>('0' + n % 10);
}

}  // namespace

ClockMinute ClockOf(HourMin t) {
  // The hundredths as fixed notation rounds them, so the minute is the one
  // the packed value's text shows.
  const std::int64_t hundredths = std::llround(std::fabs(t.value) * 100.0);
  // 6.18 gives 618 hundredths, so 6*60+18 = 378 minutes; 5.75 gives 5*60+75 = 375, which is 06:15.
  const std::int64_t minutes = hundredths / 100 * 60 + hundredths % 100;
  // The sign was taken off before splitting, so -0.30 becomes -30 minutes rather than mixing a
  // negative hour with positive minutes.
  return ClockMinute::FromMinutes(t.value < 0 ? -minutes : minutes);
}

ClockMinute ClockCut(double hours) {
  // A NaN or infinity becomes the default value, 00:00.
  if (!std::isfinite(hours)) return {};
  // floor rather than truncation toward zero, so -0.1 minute lands on minute -1, which is 23:59 of
  // the day before.
  return ClockMinute::FromMinutes(Trunc(std::floor(hours * 60.0)));
}

std::optional<ClockMinute> ClockCut(const std::optional<double>& hours) {
  if (!hours) return std::nullopt;
  return ClockCut(*hours);
}

std::optional<ClockMinute> ShownEventClock(HourMin t) {
  if (!Happens(t)) return std::nullopt;
  return ClockOf(NeedsWrap(t) ? WrapEventTime(t) : t);
}

std::optional<ClockMinute> ClockOfShown(std::string_view shown) {
  while (!shown.empty() && shown.front() == ' ') shown.remove_prefix(1);
  while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
  const std::size_t point = shown.find('.');
  // A missing point gives npos and fails here; the point must follow one or two digits and be
  // followed by exactly two.
  if (point < 1 || point > 2 || shown.size() != point + 3) return std::nullopt;
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (i != point && !IsDigit(shown[i])) return std::nullopt;
  const int hours = point == 1 ? shown[0] - '0' : (shown[0] - '0') * 10 + (shown[1] - '0');
  // Minutes are not checked against 59: "6.75" is 6 hours and 75 minutes, 07:15.
  return ClockAt(hours, (shown[point + 1] - '0') * 10 + (shown[point + 2] - '0'));
}

std::string ClockFaceText(ClockMinute t) {
  // minuteOfDay folds whole days away, so 1500 minutes prints 01:00.
  const int m = t.minuteOfDay();
  std::string out;
  AppendTwo(out, m / 60);
  out += ':';
  AppendTwo(out, m % 60);
  return out;
}

std::string ClockFaceText(const std::optional<ClockMinute>& t) {
  return t ? ClockFaceText(*t) : std::string();
}

std::string ClockFaceTextAt24(ClockMinute t) {
  // Only exactly 1440 keeps "24:00"; 1441 still prints 00:01.
  return t.minutes() == kMinutesPerDay ? std::string("24:00") : ClockFaceText(t);
}

std::string ClockFaceTextAt24(const std::optional<ClockMinute>& t) {
  return t ? ClockFaceTextAt24(*t) : std::string();
}

std::string ClockShortText(ClockMinute t) {
  const int m = t.minuteOfDay();
  std::string out = std::to_string(m / 60) + ':';
  AppendTwo(out, m % 60);
  return out;
}

std::string ClockFieldText(ClockMinute t, int width) {
  const std::int64_t m = t.minutes() < 0 ? -t.minutes() : t.minutes();
  std::string out = t.minutes() < 0 ? "-" : "";
  out += std::to_string(m / 60) + '.';
  AppendTwo(out, m % 60);
  // Pads only; a text longer than width is not cut.
  if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
  return out;
}

}  // namespace natlight
