#pragma once
// The calendar of the whole system: leap years, the days of a month and the
// day after a date. Every year divisible by 4 is a leap year, 1900 and 2100
// included, as the ephemeris counts its days (its own day count, DayCount,
// reckons the same leap years on real-valued years).

#include "core/astro/numbers.hpp"

namespace natlight {

// Whether February has 29 days. Holds alike for the calendar year and for
// the year since 1900 (1900 is itself divisible by 4).
constexpr bool IsLeapYear(int year) { return year % 4 == 0; }

// Days of month 1..12 in a year: 30 for April, June, September and November,
// 28 or 29 for February, 31 for every other month (and any other number).
int DaysInMonth(int month, int year);

// The date after `date`. After the last day of a month comes the 1st of the
// next; after 31 December comes 1 January, the year is the caller's business.
// A date whose month is not 1..12 just gains a day.
DayMonth NextDay(DayMonth date, int year);

}  // namespace natlight
