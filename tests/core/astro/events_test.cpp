#include "core/astro/events.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace natlight {
namespace {

std::string Shown(HourMin t) { return Happens(t) ? FormatFixed(t.value, 6, 2) : "  none"; }

TEST(Depressions, HeightExamples) {
  EXPECT_EQ(HorizonDip(0.0), 0.0);
  EXPECT_EQ(RiseDepression(0.0), 0.014835298);
  EXPECT_EQ(DarkDepression(0.0), 0.1047197551196274624);
  // The added constant steps from 0.014835298 to 0.02 at 2 km.
  EXPECT_NEAR(RiseDepression(1.999), 0.0398825925, 5e-11);
  EXPECT_NEAR(RiseDepression(2.0), 0.0450535570, 5e-11);
  EXPECT_NEAR(DarkDepression(10.0), 0.1279908118, 5e-11);  // 7°20'
}

// Places below sea level take the dip of sea level, never NaN.
TEST(Depressions, NegativeHeightIsSeaLevelDip) {
  for (double h : {-0.001, -0.4, -11.0}) {
    EXPECT_EQ(HorizonDip(h), 0.0) << h;
    EXPECT_EQ(RiseDepression(h), RiseDepression(0.0)) << h;
    EXPECT_FALSE(std::isnan(DarkDepression(h))) << h;
  }
  Ephemeris sun;
  const DayEvents below = SunEvents(DegMin(31.30), DegMin(35.30), -0.4, sun, 2);
  const DayEvents sea = SunEvents(DegMin(31.30), DegMin(35.30), 0.0, sun, 2);
  EXPECT_EQ(below.kind, EventKind::AllEvents);
  EXPECT_EQ(below.times.sunrise, sea.times.sunrise);
  EXPECT_EQ(below.times.sunset, sea.times.sunset);
  EXPECT_FALSE(std::isnan(below.times.dawn.value));
}

// Worked examples: RaOffset 0 (and longitude 0) unless given, latitude packed,
// height in km. Times as the windows show them (6:2), unwrapped.
TEST(SunEvents, WorkedExamples) {
  struct Case {
    double lat, lon, height, declination;
    int zone;
    EventKind kind;
    const char *sunrise, *sunset, *dawn, *darkness;
  };
  const Case cases[] = {
      {56.00, 0, 0, 0, 0, EventKind::AllEvents, "  5.53", " 18.06", "  5.16", " 18.43"},
      {56.00, 37.37, 0, 0, 3, EventKind::AllEvents, "  6.23", " 18.35", "  5.46", " 19.12"},
      {56.00, 37.37, 1, 0, 3, EventKind::AllEvents, "  6.16", " 18.42", "  5.45", " 19.13"},
      // Far east in zone 3: the morning times come out negative.
      {56.00, 170.00, 0, 0, 3, EventKind::AllEvents, " -2.26", "  9.46", " -3.03", " 10.23"},
      {70.00, 0, 0, 0.4090, 0, EventKind::PolarDay, "  none", "  none", "  none", "  none"},
      {65.00, 0, 0, 0.4090, 0, EventKind::WhiteNight, "  0.58", " 23.01", "  none", "  none"},
      {70.00, 0, 0, -0.4090, 0, EventKind::TwilightDay, "  none", "  none", "  9.56", " 14.03"},
      {80.00, 0, 0, -0.4090, 0, EventKind::PolarNight, "  none", "  none", "  none", "  none"},
      {89.00, 0, 0, -0.0524, 0, EventKind::TwilightDays, "  none", "  none", "  none", "  none"},
  };
  for (const Case& c : cases) {
    Ephemeris sun;
    sun.declination = c.declination;
    const DayEvents e = SunEvents(DegMin(c.lat), DegMin(c.lon), c.height, sun, c.zone);
    const std::string where = "lat " + std::to_string(c.lat) + " lon " + std::to_string(c.lon) + " h " +
                              std::to_string(c.height) + " decl " + std::to_string(c.declination);
    EXPECT_EQ(e.kind, c.kind) << where;
    EXPECT_EQ(Shown(e.times.sunrise), c.sunrise) << where;
    EXPECT_EQ(Shown(e.times.sunset), c.sunset) << where;
    EXPECT_EQ(Shown(e.times.dawn), c.dawn) << where;
    EXPECT_EQ(Shown(e.times.darkness), c.darkness) << where;
  }
}

// 24 September 1997 at 56.00 N 37.37 E, zone 3, height 0.
TEST(SunEvents, SeptemberExample) {
  const Ephemeris sun = SunEphemeris(DayMonth(24.09), 97, 0.0);
  const DayEvents e = SunEvents(DegMin(56.00), DegMin(37.37), 0.0, sun, 3);
  EXPECT_EQ(e.kind, EventKind::AllEvents);
  EXPECT_EQ(Shown(e.times.sunrise), "  6.18");
  EXPECT_EQ(Shown(e.times.sunset), " 18.22");
  EXPECT_EQ(Shown(e.times.dawn), "  5.41");
  EXPECT_EQ(Shown(e.times.darkness), " 18.59");
  EXPECT_EQ(e.times.At(EventPosition::Sunrise), e.times.sunrise);
  EXPECT_EQ(e.times.At(EventPosition::Darkness), e.times.darkness);
  EXPECT_FALSE(Happens(e.times.At(static_cast<EventPosition>(5))));
}

TEST(SunEvents, TimesAreTruncatedNotRounded) {
  // Equator, equinox, true horizon: hour angle π/2, so 6 h and 18 h but for
  // the cut factor 3.8197186 < 12/π: a hair under, and cut to 5.59, never 6.00.
  const Crossing c = CrossingTimes(DegMin(0.0), DegMin(0.0), Ephemeris{}, 0.0, 0);
  EXPECT_EQ(Shown(c.morning), "  5.59");
  EXPECT_EQ(Shown(c.evening), " 17.59");
}

TEST(SunEvents, BoundaryCountsAsCrossed) {
  const double sum = 0.5625;  // d + δ, exact in binary
  const double phi = kHalfPi - sum;
  EXPECT_TRUE(CrossesAltitude(phi, 0.5, 0.0625));
  EXPECT_FALSE(CrossesAltitude(std::nextafter(phi, 2.0), 0.5, 0.0625));
  EXPECT_TRUE(CrossesAltitude(-phi, -0.5, 0.0625));
}

// South of the equator the day is classified on the mirrored declination:
// the southern summer at 68° S is a polar day, not an invented sunrise.
TEST(SunEvents, SouthernPolarDaysAndNights) {
  struct Case {
    double lat, declination;
    EventKind kind;
  };
  const Case cases[] = {
      {-68.00, -0.4090, EventKind::PolarDay},   {-68.00, 0.4090, EventKind::TwilightDay},
      {-67.00, 0.4090, EventKind::AllEvents},  // 67° < 90° - 22.58°: a short day
      {-67.30, 0.4090, EventKind::TwilightDay}, {-65.00, -0.4090, EventKind::WhiteNight},
      {-69.59, 0.4090, EventKind::TwilightDay}, {-56.00, 0.4090, EventKind::AllEvents},
  };
  for (const Case& c : cases) {
    Ephemeris sun;
    sun.declination = c.declination;
    const DayEvents e = SunEvents(DegMin(c.lat), DegMin(0), 0, sun, 0);
    EXPECT_EQ(e.kind, c.kind) << "lat " << c.lat << " decl " << c.declination;
  }
}

// Mirroring place and season gives the same day: kind and every time.
TEST(SunEvents, SouthMirrorsNorth) {
  for (double lat : {0.30, 23.00, 45.15, 60.00, 65.00, 66.40, 68.00, 69.59}) {
    for (double decl : {-0.409, -0.2, -0.05, 0.0, 0.1, 0.3, 0.409}) {
      for (double height : {0.0, 1.0, 5.0}) {
        const Ephemeris north{0.01, decl};
        const Ephemeris south{0.01, -decl};
        const DayEvents n = SunEvents(DegMin(lat), DegMin(37.37), height, north, 3);
        const DayEvents s = SunEvents(DegMin(-lat), DegMin(37.37), height, south, 3);
        const std::string where = std::to_string(lat) + " " + std::to_string(decl);
        EXPECT_EQ(s.kind, n.kind) << where;
        for (EventPosition i : kEventPositions)
          EXPECT_EQ(Shown(s.times.At(i)), Shown(n.times.At(i)))
              << where << " position " << static_cast<int>(i);
      }
    }
  }
}

}  // namespace
}  // namespace natlight
