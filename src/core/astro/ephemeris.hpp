#pragma once
// The sun's right-ascension offset and declination for a date and time of day,
// from Newcomb's elements of the sun for the epoch 1900 with first-order
// corrections.

#include "core/astro/numbers.hpp"

namespace natlight {

// Outputs of SunEphemeris, both in radians.
struct Ephemeris {
  // Right ascension minus mean longitude: enters the hour angle as the
  // equation of time with the opposite sign.
  double ra_offset = 0.0;
  // Declination, north positive.
  double declination = 0.0;
};

// Days from the origin of the count (1 January 1900 gives 1.5). Every year
// whose number minus 1900 is divisible by 4 counts as a leap year (1900 and
// 2100 included); a month number of 0 is used without correction.
double DayCount(DayMonth date, YearSince1900 year);

// date: day and month; year: calendar year - 1900; day_fraction: local mean
// time / 24 (0 for the daily and monthly tasks). The reduction to the
// equator uses sin²(ε/2) and the mean longitude, as the tables were made.
Ephemeris SunEphemeris(DayMonth date, YearSince1900 year, DayFraction day_fraction);
// The same from the date's DayCount, for a caller that keeps it per date.
Ephemeris SunEphemerisOfDay(double day_count, DayFraction day_fraction);

}  // namespace natlight
