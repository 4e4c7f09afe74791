/*
 * Supplies the calendar and time-scale steps that the precise sun needs: a Gregorian date check,
 * UT days from J2000 at a date's midnight, a decimal year, and ΔT, which TtFromUt adds to UT. ΔT
 * is a set of piecewise year polynomials, with the long-term parabola used outside 1860..2118.
 */
#include "core/astro/precise/time_scales.hpp"

#include <cstdint>

namespace natlight::precise {

namespace {

double Cube(double x) { return x * x * x; }

// The long-term parabola of Morrison and Stephenson and its rate per year.
double LongTermDeltaT(double year) {
  const double u = (year - 1820.0) * 0.01;
  return -20.0 + 32.0 * u * u;
}
// The derivative of LongTermDeltaT: 0.64·(year − 1820)/100 seconds per year, about 1.907 in 2118.
double LongTermDeltaTRate(double year) { return 0.64 * (year - 1820.0) * 0.01; }

// The quadratic fitted to the observed values 2005-2018.
double RecentDeltaT(double year) {
  const double t = year - 2005.0;
  return 64.69585714 + (0.21615934 + 0.00854396 * t) * t;
}

}  // namespace

// Centuries are leap years only when divisible by 400, so 1900-02-29 is refused while 2000-02-29
// is taken.
bool IsGregorianDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

double UtDaysAtDate(int year, int month, int day) {
  // Days from 1 March of year 0 of a proleptic Gregorian count, then from
  // 2000-01-01.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  // The adjustment for negative years makes the division round down.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = month > 2 ? month - 3 : month + 9;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Trace for 2000-01-01: y = 1999, era 4, yoe 399, doy 306, doe 146037, days 0; the −0.5 puts
  // midnight half a day before J2000 noon.
  const std::int64_t days = era * 146097 + doe - 730425;  // 730425: 2000-01-01
  return static_cast<double>(days) - 0.5;
}

// Adds 0.5 so that day counts start from 2000-01-01 midnight, and uses the mean Gregorian year of
// 365.2425 days.
double DecimalYear(double ut_days) { return 2000.0 + (ut_days + 0.5) / 365.2425; }

double DeltaTSeconds(double y) {
  if (y < 1860.0) return LongTermDeltaT(y);
  if (y < 1900.0) {
    const double t = y - 1860.0;
    return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
  }
  if (y < 1920.0) {
    const double t = y - 1900.0;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - 0.000197 * t)));
  }
  if (y < 1941.0) {
    const double t = y - 1920.0;
    return 21.20 + t * (0.84493 + t * (-0.076100 + 0.0020936 * t));
  }
  if (y < 1961.0) {
    const double t = y - 1950.0;
    return 29.07 + 0.407 * t - t * t / 233.0 + Cube(t) / 2547.0;
  }
  if (y < 1986.0) {
    const double t = y - 1975.0;
    return 45.45 + 1.067 * t - t * t / 260.0 - Cube(t) / 718.0;
  }
  if (y < 2005.0) {
    const double t = y - 2000.0;
    return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + 0.00002373599 * t))));
  }
  // At 2018 this fit gives about 68.95 s, which is the Hermite segment's starting value.
  if (y < 2018.0) return RecentDeltaT(y);
  if (y < 2118.0) {
    // Cubic Hermite from 2018 (value of the fit, mean rate 2008-2018) to the
    // parabola in 2118 (its value and rate).
    constexpr double kY0 = 2018.0, kY1 = 2118.0, kSpan = kY1 - kY0;
    // Matching value and rate at both ends keeps ΔT and its slope continuous at 2018 and 2118; the
    // parabola gives about 264 s in 2118.
    const double p0 = RecentDeltaT(kY0), m0 = 0.351;
    const double p1 = LongTermDeltaT(kY1), m1 = LongTermDeltaTRate(kY1);
    const double s = (y - kY0) / kSpan;
    const double s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * kSpan * m0 + (-2 * s3 + 3 * s2) * p1 +
           (s3 - s2) * kSpan * m1;
  }
  return LongTermDeltaT(y);
}

// ΔT in seconds becomes days; 69 s adds about 0.0008 day.
double TtFromUt(double ut_days) { return ut_days + DeltaTSeconds(DecimalYear(ut_days)) / 86400.0; }

}  // namespace natlight::precise
