#pragma once
// The calendar of the whole system: leap years, the days of a month and the
// day after a date. Every year divisible by 4 is a leap year, 1900 and 2100
// included, as the ephemeris counts its days (its own day count, DayCount,
// reckons the same leap years on real-valued years).

#include <string>

#include "core/astro/numbers.hpp"

namespace natlight {

// A date of a calendar as the answers and the real instants carry it.
struct CivilDate {
  int year = 2000;
  int month = 1;
  int day = 1;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// "1997-09-24": the one written form of a date in files for programs and in
// the messages that name a date.
std::string IsoDate(int year, int month, int day);
inline std::string IsoDate(CivilDate d) { return IsoDate(d.year, d.month, d.day); }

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
