#include "core/astro/precise/solar_theory.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/astro/precise/fast_trig.hpp"
#include "core/astro/precise/sun_course.hpp"

namespace natlight::precise {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kHourAngle = std::numbers::pi / 12.0;  // radians per hour of time

double Hms(double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * kHourAngle; }
double Dms(double d, double m, double s) { return (d + m / 60.0 + s / 3600.0) * kDeg; }

TEST(Calendar, GregorianDates) {
  struct Case {
    int y, m, d;
    bool exists;
  };
  const Case cases[] = {
      {1900, 2, 28, true},  {1900, 2, 29, false}, {1904, 2, 29, true},  {2000, 2, 29, true},
      {2100, 2, 29, false}, {2100, 3, 1, true},   {1997, 4, 31, false}, {1997, 12, 31, true},
      {1997, 0, 10, false}, {1997, 13, 1, false}, {1997, 6, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsGregorianDate(c.y, c.m, c.d), c.exists) << c.y << "-" << c.m << "-" << c.d;
}

TEST(Calendar, DaysFromJ2000) {
  EXPECT_EQ(UtDaysAtDate(2000, 1, 1), -0.5);
  EXPECT_EQ(UtDaysAtDate(1987, 4, 10), 2446895.5 - 2451545.0);
  EXPECT_EQ(UtDaysAtDate(1900, 1, 1), 2415020.5 - 2451545.0);
  EXPECT_EQ(UtDaysAtDate(2100, 12, 31), 2488433.5 - 2451545.0);
  // 1900 and 2100 have 365 days, 2000 has 366.
  EXPECT_EQ(UtDaysAtDate(1900, 3, 1) - UtDaysAtDate(1900, 2, 28), 1.0);
  EXPECT_EQ(UtDaysAtDate(2000, 3, 1) - UtDaysAtDate(2000, 2, 28), 2.0);
  EXPECT_EQ(UtDaysAtDate(2100, 3, 1) - UtDaysAtDate(2100, 2, 28), 1.0);
}

// Values of the fits themselves, and no jump of more than 0.2 s where one
// piece hands over to the next.
TEST(DeltaT, PublishedValuesAndJoins) {
  EXPECT_NEAR(DeltaTSeconds(1900.0), -2.79, 1e-9);
  EXPECT_NEAR(DeltaTSeconds(1950.0), 29.07, 1e-9);
  EXPECT_NEAR(DeltaTSeconds(1975.0), 45.45, 1e-9);
  EXPECT_NEAR(DeltaTSeconds(2000.0), 63.86, 1e-9);
  EXPECT_NEAR(DeltaTSeconds(2010.0), 66.07, 0.1);  // observed
  EXPECT_NEAR(DeltaTSeconds(2018.0), 68.97, 0.1);
  EXPECT_NEAR(DeltaTSeconds(2118.0), -20.0 + 32.0 * 2.98 * 2.98, 1e-9);
  for (double y : {1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2018.0, 2118.0}) {
    EXPECT_NEAR(DeltaTSeconds(y - 1e-9), DeltaTSeconds(y), 0.2) << y;
  }
  // Growing smoothly after 2018: from the rate of 2008-2018 to the
  // parabola's, no year more than 2.5 s.
  for (double y = 2018.0; y < 2150.0; y += 1.0) {
    const double rate = DeltaTSeconds(y + 1.0) - DeltaTSeconds(y);
    EXPECT_GT(rate, 0.35) << y;
    EXPECT_LT(rate, 2.5) << y;
  }
}

// Meeus, Astronomical Algorithms, examples 12.a and 12.b.
TEST(SiderealTime, WorkedExamples) {
  const double d = UtDaysAtDate(1987, 4, 10);
  EXPECT_NEAR(MeanSiderealTime(d), Hms(13, 10, 46.3668), 1e-4 * kHourAngle / 3600.0);
  EXPECT_NEAR(MeanSiderealTime(d + (19 + 21 / 60.0) / 24.0), Hms(8, 34, 57.0896), 1e-4 * kHourAngle / 3600.0);
}

// Meeus example 22.a: 1987 April 10, 0 h TD.
TEST(Nutation, WorkedExample) {
  const double t = UtDaysAtDate(1987, 4, 10) / kDaysPerJulianCentury;
  const Nutation n = NutationAt(t);
  EXPECT_NEAR(n.longitude / kArcsecond, -3.788, 0.01);
  EXPECT_NEAR(n.obliquity / kArcsecond, 9.443, 0.01);
  EXPECT_NEAR(MeanObliquity(t), Dms(23, 26, 27.407), 0.001 * kArcsecond);
}

// Meeus example 25.b: 1992 October 13.0 TD with the full planetary series;
// the terms kept here agree within 1".
TEST(SunPlace, WorkedExample) {
  const double tt = UtDaysAtDate(1992, 10, 13);
  const EclipticSun sun = SunEcliptic(tt);
  EXPECT_NEAR(std::remainder(sun.longitude - Dms(199, 54, 21.818), 2 * std::numbers::pi), 0.0, kArcsecond);
  EXPECT_NEAR(sun.latitude / kArcsecond, 0.72, 0.5);
  EXPECT_NEAR(sun.distance, 0.99760775, 1e-4);  // it only scales the aberration
  EXPECT_NEAR(sun.obliquity, Dms(23, 26, 24.519), 0.05 * kArcsecond);
  const Equatorial eq = ToEquator(sun.longitude, sun.latitude, sun.obliquity);
  EXPECT_NEAR(eq.right_ascension, Hms(13, 13, 30.749), kArcsecond);
  EXPECT_NEAR(eq.declination, -Dms(7, 47, 1.74), kArcsecond);
  // The daily motion: about 0.9856°/day, more near perihelion (January).
  EXPECT_NEAR(sun.rate / kDeg, 0.9856, 0.035);
}

// Over a day the interpolated place keeps to the theory evaluated directly;
// the nutation's fortnightly term, held at noon's value, is the most of it.
TEST(SunDay, InterpolationKeepsToTheTheory) {
  for (double mid : {-36000.3, -12345.6, 0.2, 9000.7, 36400.1}) {
    const SunDay day(mid);
    for (double x = -0.75; x <= 0.75; x += 0.125) {
      const double ut = mid + x;
      const EclipticSun s = SunEcliptic(TtFromUt(ut));
      const Equatorial e = ToEquator(s.longitude, s.latitude, s.obliquity);
      EXPECT_NEAR(std::remainder(day.RightAscension(ut) - e.right_ascension, 2 * std::numbers::pi), 0.0,
                  0.15 * kArcsecond)
          << mid << " " << x;
      EXPECT_NEAR(day.Declination(ut), e.declination, 0.15 * kArcsecond) << mid << " " << x;
    }
  }
}

TEST(FastTrig, MatchesTheLibrary) {
  for (double x = -20000.0; x < 20000.0; x += 0.7123) {
    const SinCosPair p = SinCos(x);
    ASSERT_NEAR(p.sin, std::sin(x), 3e-16) << x;
    ASSERT_NEAR(p.cos, std::cos(x), 3e-16) << x;
  }
  for (double x :
       {0.0, std::numbers::pi / 4, std::numbers::pi / 2, std::numbers::pi, -std::numbers::pi / 2}) {
    EXPECT_NEAR(SinCos(x).sin, std::sin(x), 3e-16) << x;
    EXPECT_NEAR(SinCos(x).cos, std::cos(x), 3e-16) << x;
  }
}

}  // namespace
}  // namespace natlight::precise
