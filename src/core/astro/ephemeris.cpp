#include "core/astro/ephemeris.hpp"

#include <cmath>

namespace natlight {

double DayCount(DayMonth date, YearSince1900 year) {
  const double d = Int(date.value);
  const double month = Round(Frac(date.value) * 100.0);
  const double a = year * 365.0 + Int(year * 0.25);
  // Int((Int(M/8) + M)/2): the 31-day months before month M.
  const double b = Int((Int(month * 0.125) + month) * 0.5) + a;
  // 1 in a year divisible by 4, 2 otherwise.
  const double leap = 2.0 - Int(1.0 - (year * 0.25 - Int(year * 0.25)));
  // Int((M + 7)/10) is 1 from March on: February's shortfall.
  return ((b - Int((month + 7.0) * 0.1) * leap) + (month - 1.0) * 30.0) + d + 0.5;
}

Ephemeris SunEphemeris(DayMonth date, YearSince1900 year, DayFraction day_fraction) {
  return SunEphemerisOfDay(DayCount(date, year), day_fraction);
}

Ephemeris SunEphemerisOfDay(double day_count, DayFraction day_fraction) {
  const double t = (day_fraction + day_count) * (1.0 / 36525.0);  // centuries

  const double e = 0.01675104 - ((0.003014354 * t + 1.0) * 0.0000418) * t;
  const double obliquity =
      0.40931974 - ((((1.0 - 0.30677966 * t) * 0.00012594727) * t + 1.0) * 0.00022711096) * t;
  // Only the revolutions are reduced; L is not brought into a fixed interval.
  const double revolutions = 100.00213 * t;
  const double mean_longitude =
      (revolutions - Int(revolutions)) * kTwoPi + (-1.4015573) + (0.0000052796207 * t) * t;
  // 2π minus the longitude of perigee.
  const double perigee =
      1.3749558 - ((((0.0073664824 * t + 1.0) * 0.00026320764) * t + 1.0) * 0.030005264) * t;

  const double centre = std::sin(mean_longitude + perigee) * (e * 2.0);
  const double half = std::sin(obliquity * 0.5);
  const double r = half * half;

  Ephemeris out;
  out.ra_offset = centre - std::sin(mean_longitude * 2.0) * r;
  const double right_ascension = out.ra_offset + mean_longitude;
  out.declination = std::atan(std::sin(obliquity) * std::sin(right_ascension) / std::cos(obliquity));
  return out;
}

}  // namespace natlight
