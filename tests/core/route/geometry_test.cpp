// Great-circle kit: worked values (hand calculation from the formulas, and
// the Moscow-St Petersburg leg of the flight-planning examples).
#include "core/route/geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace natlight {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(RouteGeometry, RouteFullAngleSendsEveryZeroYToTwoPi) {
  struct Case {
    double y, x, want;
  };
  const Case cases[] = {
      {0, 5, 6.283185307176609},  // FullAngle would give π here
      {0, -5, 6.283185307176609},
      {0, 0, 6.283185307176609},
      {1, 0, kPi / 2},
      {-1, 0.0000005, 3 * kPi / 2},
      {-0.5, 1, 2 * kPi - 0.4636476090008061},
      {1, -1, 3 * kPi / 4},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RouteFullAngle(c.y, c.x), c.want, 1e-12) << "y=" << c.y << " x=" << c.x;
}

TEST(RouteGeometry, ArcCosIncludingRoundedArgumentsBeyondOne) {
  EXPECT_EQ(ArcCos(0), 1.5707963267941523);
  EXPECT_EQ(ArcCos(1), 0.0);
  EXPECT_DOUBLE_EQ(ArcCos(-1), kPi);
  EXPECT_NEAR(ArcCos(0.5), kPi / 3, 1e-15);
  EXPECT_NEAR(ArcCos(1 + 1e-15), 0.0, 1e-7);  // no NaN just above 1
  EXPECT_NEAR(ArcCos(-1 - 1e-15), kPi, 1e-7);
}

TEST(RouteGeometry, SphereLatitudeAndRadToDegMin) {
  EXPECT_NEAR(SphereLatitude(0.7853981634), 0.7828796634, 1e-10);
  EXPECT_EQ(SphereLatitude(0), 0.0);
  struct Case {
    double rad, want;
  };
  const Case cases[] = {
      {1, 57.17},
      {-1, -57.17},
      {0.5, 28.38},
      {0, 0},
      // 30°59.9999' truncates to 30.59, never rounds up to 31.00.
      {(30 + 59.9999 / 60) * kPi / 180, 30.59},
  };
  for (const Case& c : cases) EXPECT_NEAR(RadToDegMin(c.rad).value, c.want, 1e-9) << "rad=" << c.rad;
}

TEST(RouteGeometry, LegDistanceLengthsAndCourses) {
  struct Case {
    double lat1, lon1, lat2, lon2, km;
    int course;
  };
  const Case cases[] = {
      {0.00, 0.00, 0.00, 1.00, 111.195, 90},
      {56.00, 37.00, 57.00, 37.00, 111.414, 360},  // due north: 360, not 0
      {57.00, 37.00, 56.00, 37.00, 111.414, 180},
      {55.45, 37.37, 59.57, 30.19, 637.246, 320},  // Moscow to St Petersburg
      {59.57, 30.19, 55.45, 37.37, 637.246, 134},
      {10.00, 20.00, 10.00, 20.00, 0.0, 180},      // one point: a meridian leg "south"
      {0.00, 179.30, 0.00, -179.30, 111.195, 90},  // eastward over the date line
  };
  for (const Case& c : cases) {
    const LegMeasure m = LegDistance(DegMin(c.lat1), DegMin(c.lon1), DegMin(c.lat2), DegMin(c.lon2));
    EXPECT_NEAR(m.length_km, c.km, 5e-4) << c.lat1 << "," << c.lon1 << " -> " << c.lat2 << "," << c.lon2;
    EXPECT_EQ(m.course_deg, c.course) << c.lat1 << "," << c.lon1 << " -> " << c.lat2 << "," << c.lon2;
  }
}

TEST(RouteGeometry, PointAlongLegPlacesAndCourse) {
  struct Case {
    double lat1, lon1, lat2, lon2, s, lat, lon;
    int course;
  };
  const Case cases[] = {
      {55.45, 37.37, 59.57, 30.19, 100, 56.26, 36.34, 320},
      {55.45, 37.37, 59.57, 30.19, 300, 57.47, 34.22, 320},
      // The latitude correction is not the inverse of the reduction: one
      // minute short of the start at s = 0. The degree factor is a little
      // below π/180, so a longitude of a whole minute comes back a hair
      // below it and shows the minute before (37.37 as 37.36, 37.00 as 36.59).
      {55.45, 37.37, 59.57, 30.19, 0, 55.44, 37.36, 320},
      {57.00, 37.00, 56.00, 37.00, 50, 56.33, 36.59, 180},
      {56.00, 37.00, 57.00, 37.00, 0, 55.59, 36.59, 360},
  };
  for (const Case& c : cases) {
    const LegPlace p = PointAlongLeg(DegMin(c.lat1), DegMin(c.lon1), DegMin(c.lat2), DegMin(c.lon2), c.s);
    EXPECT_NEAR(RadToDegMin(p.latitude_rad).value, c.lat, 1e-9) << "s=" << c.s;
    EXPECT_NEAR(RadToDegMin(p.longitude_rad).value, c.lon, 1e-9) << "s=" << c.s;
    EXPECT_EQ(p.course_deg, c.course) << "s=" << c.s;
  }
}

TEST(RouteGeometry, MeridianLegFoldsOverThePole) {
  // 89.00 N northward along 10 E for 300 km: past the pole the latitude
  // comes back down instead of exceeding 90 degrees.
  const LegPlace p = PointAlongLeg(DegMin(89.00), DegMin(10.00), DegMin(89.30), DegMin(10.00), 300);
  EXPECT_LT(p.latitude_rad, kPi / 2);
  EXPECT_GT(RadToDegMin(p.latitude_rad).value, 88.0);
  EXPECT_EQ(p.course_deg, 360);
}

TEST(RouteGeometry, LongLegEastwardStaysOnTheGreatCircle) {
  // A leg over 90 degrees of longitude eastward: the place near the far end
  // lies close to the end point, the longitude difference having turned back
  // past the leg's highest latitude.
  const DegMin lat1(50.00), lon1(10.00), lat2(50.00), lon2(130.00);
  const LegMeasure m = LegDistance(lat1, lon1, lat2, lon2);
  const LegPlace end = PointAlongLeg(lat1, lon1, lat2, lon2, m.length_km);
  EXPECT_NEAR(RadToDegMin(end.longitude_rad).value, 130.0, 1.0);
  EXPECT_NEAR(RadToDegMin(end.latitude_rad).value, 50.0, 1.0);
  for (double s = 0; s <= m.length_km; s += m.length_km / 16) {
    const LegPlace p = PointAlongLeg(lat1, lon1, lat2, lon2, s);
    EXPECT_TRUE(std::isfinite(p.latitude_rad) && std::isfinite(p.longitude_rad)) << "s=" << s;
    EXPECT_GE(p.latitude_rad, 50.0 * kPi / 180 - 0.02) << "s=" << s;
  }
}

}  // namespace
}  // namespace natlight
