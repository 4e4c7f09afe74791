/*
 * Keeps spin box values consistent: the day is lowered to its month's length, an hour of 24 stands
 * only with zero minutes or wraps to 0:00, and a stored clock value is split into hours and
 * minutes.
 */
#include "core/tasks/control_rules.hpp"

#include <algorithm>

#include "core/astro/numbers.hpp"

namespace natlight {

int ClampDay(int day, int month, int year) {
  const int limit = DaysInMonth(month, year);
  return day > limit ? limit : day;
}

HourMinute AfterHourChange(HourMinute t, HourAt24 at24) {
  if (at24 == HourAt24::Stands) return AfterMinuteChange(t);
  if (t.hour >= 24) return {0, 0};
  return t;
}

HourMinute AfterMinuteChange(HourMinute t) {
  if (t.hour >= 24 && t.minute > 0) t.hour = 23;
  return t;
}

HourMinute PairOfStored(HourMin stored, HourAt24 at24) {
  HourMinute t;
  t.minute = static_cast<int>(std::clamp(Round(Frac(stored.value) * 100), 0.0, 59.0));
  // The minutes are settled first because they set the hour limit: with 30 minutes a whole-hour
  // part of 24 is held to 23.
  t.hour = static_cast<int>(std::clamp(Int(stored.value), 0.0, double(HourLimit(t.minute))));
  return AfterHourChange(t, at24);
}

std::string CapIlluminanceText(const std::string& text) {
  const auto lux = ReadNumber(text);
  // Exactly 2000 is kept as typed.
  if (lux && *lux > kMaxIlluminance) return "2000";
  return text;
}

}  // namespace natlight
