#include "core/astro/sun_position.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/astro/zones.hpp"

namespace natlight {
namespace {

// 24.09.1997, 15.48 zone time in zone 3, 56.00 N 37.37 E, course 150.
TEST(SunPosition, SeptemberExample) {
  const double lmt = ZoneTimeToLocalMean(DegMin(37.37), HourMin(15.48), 3);
  const DayFraction f = LocalMeanToDayFraction(lmt);
  const Ephemeris e = SunEphemeris(DayMonth(24.09), 97, f);
  const SunPlace p = SunPosition(f, e, DegMin(56.00));
  EXPECT_NEAR(p.altitude, 19.39, 1e-9);  // h = 19.3445
  EXPECT_EQ(p.azimuth, 236.0);
  EXPECT_EQ(CourseAngle(p.azimuth, 150), 86.0);
  EXPECT_EQ(FormatFixed(p.altitude, 4, 1), "19.4");
  EXPECT_EQ(FormatFixed(p.azimuth, 4, 0), " 236");
}

TEST(SunPosition, ShownAltitudeTruncatesHundredthsAndAddsHalfTenth) {
  struct Case {
    double h, want;
  };
  const Case cases[] = {{19.3445, 19.39}, {30.456, 30.50}, {-5.456, -5.40}, {0.0, 0.05}};
  for (const Case& c : cases) EXPECT_NEAR(ShownAltitude(c.h), c.want, 1e-12) << c.h;
}

// With the sun in the zenith the clamp returns π/2 held to 40 bits, and
// 1.5707963267941523 · 57.3 = 90.0066, so the altitude is 90.05. (Taking the
// full π/2 as 90.0226 would give 90.07; the routine's own steps give 90.05.)
TEST(SunPosition, ZenithFollowsTheClamp) {
  const Ephemeris e{};  // equinox, local noon on the equator: s = 1 exactly
  const SunPlace p = SunPosition(0.5, e, DegMin(0.0));
  EXPECT_NEAR(p.altitude, 90.05, 1e-9);
}

// East component exactly zero (hour angle 0): FullAngle gives π, so 180 even
// where the sun stands due north of the place.
TEST(SunPosition, NoonAzimuthIs180EvenNorthOfPlace) {
  Ephemeris e;
  e.ra_offset = 0.0;
  e.declination = 0.4;
  const SunPlace north = SunPosition(0.5, e, DegMin(10.0));  // sun due north
  EXPECT_EQ(north.azimuth, 180.0);
  e.declination = -0.4;
  const SunPlace south = SunPosition(0.5, e, DegMin(56.0));
  EXPECT_EQ(south.azimuth, 180.0);
}

// Just west of north A·57.3 reaches 360 (2π·57.3 = 360.02): 360, not 0.
TEST(SunPosition, AzimuthJustWestOfNorthIs360) {
  Ephemeris e;
  e.ra_offset = 0.0;
  e.declination = 0.4;
  const SunPlace p = SunPosition(0.5 + 1e-6, e, DegMin(10.0));
  EXPECT_EQ(p.azimuth, 360.0);
}

// The angle routine is a parameter: one that maps y = 0 to 2π changes the
// noon azimuth only.
TEST(SunPosition, AngleRoutineIsUsedForAzimuth) {
  const AngleRoutine two_pi_at_zero = [](double y, double x) {
    return y == 0.0 ? 6.283185307176609 : FullAngle(y, x);
  };
  Ephemeris e;
  e.declination = -0.2;
  const SunPlace noon = SunPosition(0.5, e, DegMin(56.0), two_pi_at_zero);
  EXPECT_EQ(noon.azimuth, 360.0);
  const SunPlace later = SunPosition(0.6, e, DegMin(56.0), two_pi_at_zero);
  EXPECT_EQ(later.azimuth, SunPosition(0.6, e, DegMin(56.0)).azimuth);
  EXPECT_EQ(later.altitude, SunPosition(0.6, e, DegMin(56.0)).altitude);
}

TEST(SunPosition, CourseAngleIsNotReduced) {
  EXPECT_EQ(CourseAngle(100, 150), -50.0);
  EXPECT_EQ(CourseAngle(350, 10), 340.0);
}

}  // namespace
}  // namespace natlight
