#include "core/tasks/control_rules.hpp"

#include "core/astro/numbers.hpp"

namespace natlight {

int ClampDay(int day, int month, int year) {
  const int limit = DaysInMonth(month, year);
  return day > limit ? limit : day;
}

HourMinute AfterHourChange(HourMinute t) {
  if (t.hour >= 24) return {0, 0};
  return t;
}

HourMinute AfterMinuteChange(HourMinute t) {
  if (t.hour >= 24 && t.minute > 0) t.hour = 23;
  return t;
}

std::string CapIlluminanceText(const std::string& text) {
  const auto lux = ReadNumber(text);
  if (lux && *lux > kMaxIlluminance) return "2000";
  return text;
}

}  // namespace natlight
