/*
 * Writes dates as ISO text and moves a packed day.month value to the next day, using the header's
 * every-fourth-year leap rule.
 */
#include "core/astro/calendar.hpp"

namespace natlight {

std::string IsoDate(int year, int month, int day) {
  return FormatInt(year, 4) + '-' + (month < 10 ? "0" : "") + std::to_string(month) + '-' +
         (day < 10 ? "0" : "") + std::to_string(day);
}

int DaysInMonth(int month, int year) {
  switch (month) {
    case 2: return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
  }
}

DayMonth NextDay(DayMonth date, int year) {
  const double next = date.value + 1;
  const int month = static_cast<int>(Round(Frac(next) * 100));
  // The month sits in the hundredths: 30.04 becomes 31.04, month 4, and 31 exceeds 30, so 1.05
  // comes back.
  if (month < 1 || month > 12 || Int(next) <= DaysInMonth(month, year)) return DayMonth(next);
  return DayMonth(month == 12 ? 1.01 : 1 + (month + 1) * 0.01);
}

}  // namespace natlight
