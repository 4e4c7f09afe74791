#include "core/astro/illumination.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/astro/solar_mode.hpp"

namespace natlight {
namespace {

constexpr CoverPair kNoSnowClear{0, 0};  // c1
constexpr CoverPair kSnowMiddle{1, 2};   // c8
constexpr CoverPair kNoSnowLowSc{0, 3};  // c4
constexpr CoverPair kNoSnowNimbo{0, 4};  // c5

TEST(IlluminanceTable, ColumnsOfThePairs) {
  EXPECT_EQ(IlluminanceColumn({0, 0}), 1);
  EXPECT_EQ(IlluminanceColumn({0, 4}), 5);
  EXPECT_EQ(IlluminanceColumn({1, 0}), 6);
  EXPECT_EQ(IlluminanceColumn({1, 2}), 8);
  EXPECT_EQ(IlluminanceColumn({1, 5}), 9);
  EXPECT_EQ(IlluminanceColumn({1, 6}), 10);
  for (CoverPair none : {CoverPair{0, 5}, CoverPair{0, 6}, CoverPair{1, 3}, CoverPair{1, 4}, CoverPair{2, 0},
                         CoverPair{0, 7}, CoverPair{-1, 0}})
    EXPECT_FALSE(IlluminanceColumn(none)) << none.ground_cover << "/" << none.cloud_kind;
  // Corners of the table and the +5° values.
  EXPECT_EQ(Illuminance(1, 1), 651);
  EXPECT_EQ(Illuminance(34, 6), 0.0012);
  EXPECT_EQ(Illuminance(18, 1), 0.2);
  EXPECT_EQ(Illuminance(34, 10), 0.0008);
  EXPECT_EQ(IlluminanceAt5(7), 5000);
}

TEST(IlluminanceTable, PairsAreMovedAsTheWindowsMoveThem) {
  EXPECT_EQ(KeepCoveredPair({0, 5}), (CoverPair{0, 3}));
  EXPECT_EQ(KeepCoveredPair({0, 6}), (CoverPair{0, 3}));
  EXPECT_EQ(KeepCoveredPair({1, 3}), (CoverPair{1, 5}));
  EXPECT_EQ(KeepCoveredPair({1, 4}), (CoverPair{1, 5}));
  EXPECT_EQ(KeepCoveredPair({1, 6}), (CoverPair{1, 6}));
  EXPECT_EQ(KeepCoveredPair({0, 2}), (CoverPair{0, 2}));
}

TEST(RequiredDepression, WorkedExamples) {
  struct Case {
    double lux;
    CoverPair pair;
    double want;
    const char* why;
  };
  const Case cases[] = {
      {0.2, kNoSnowClear, 8.5, "row 18 holds 0.2, row 19 is the first below"},
      {10, kSnowMiddle, 4.9181818181818, "row 11 (9.1) the first below"},
      {651, kNoSnowClear, 0.0, "row 1 not below, row 2 is"},
      {1000, kNoSnowClear, -0.6124956125, "above the 0 row: towards +5 degrees"},
      {350, kNoSnowLowSc, -0.125, "row 1 already below although row 2 holds 389"},
      {300, kNoSnowLowSc, 1.0121951219512, "rows 1-3 not below, row 4 is"},
      {2000, kNoSnowNimbo, -5.0, "the +5 degree value itself"},
      {3500, kNoSnowClear, -5.0, ""},
      // No row below E: the deepest row.
      {0.0006, kNoSnowClear, 16.5, "equal to the smallest value"},
      {0.000499, {1, 0}, 16.5, "the window's lower limit, c6"},
      {0.0005, {1, 6}, 16.5, "c10"},
  };
  for (const Case& c : cases) {
    const auto got = RequiredDepression(c.lux, c.pair);
    ASSERT_TRUE(got.has_value()) << c.lux << " lux: " << c.why;
    EXPECT_NEAR(*got, c.want, 1e-9) << c.lux << " lux: " << c.why;
  }
  EXPECT_FALSE(RequiredDepression(3500.1, kNoSnowClear).has_value());
  EXPECT_FALSE(RequiredDepression(2000.1, kNoSnowNimbo).has_value());
  // c5's smallest value is 0.0003: the lower limit finds a row there.
  EXPECT_LT(*RequiredDepression(0.000499, kNoSnowNimbo), 16.5);
  // A pair without a column is taken as the windows move it.
  EXPECT_EQ(RequiredDepression(10, {1, 4}), RequiredDepression(10, {1, 5}));
}

TEST(TvDayDecision, Rules) {
  struct Case {
    EventKind kind;
    double h;
    TvVerdict want;
  };
  const Case cases[] = {
      {EventKind::AllEvents, 3.0, TvVerdict::Compute},
      {EventKind::AllEvents, -10.0, TvVerdict::Compute},
      {EventKind::PolarDay, -8.5, TvVerdict::RoundTheClock},
      {EventKind::PolarDay, 0.61, TvVerdict::Compute},
      {EventKind::PolarDay, -0.85, TvVerdict::RoundTheClock},
      {EventKind::TwilightDays, -0.85, TvVerdict::Compute},
      {EventKind::TwilightDays, -0.84, TvVerdict::Impossible},
      {EventKind::TwilightDays, -6.0, TvVerdict::RoundTheClock},
      {EventKind::TwilightDays, -5.99, TvVerdict::Compute},
      {EventKind::PolarNight, -6.0, TvVerdict::Compute},
      {EventKind::PolarNight, -5.99, TvVerdict::Impossible},
      {EventKind::TwilightDay, -0.85, TvVerdict::Compute},
      {EventKind::TwilightDay, -0.5, TvVerdict::Impossible},
      {EventKind::WhiteNight, -5.99, TvVerdict::Compute},
      {EventKind::WhiteNight, -6.0, TvVerdict::RoundTheClock},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TvDayDecision(c.kind, c.h), c.want) << "kind " << static_cast<int>(c.kind) << " h " << c.h;
}

// 24 September 1997 at 56.00 N 37.37 E in zone 3: the true horizon is crossed
// at 6.24 and 18.16 (sunrise 6.18, sunset 18.22); 0.85° above it at 6.31 and 18.10.
TEST(AltitudeCrossing, SeptemberExample) {
  const Ephemeris sun = SunEphemeris(DayMonth(24.09), 97, 0.0);
  struct Case {
    double d;
    const char *start, *end;
  };
  const Case cases[] = {{0.0, "  6.24", " 18.16"},
                        {-0.85, "  6.31", " 18.10"},
                        {8.5, "  5.23", " 19.17"}};  // 0.2 lux, no snow, cloudless
  for (const Case& c : cases) {
    const TvDay tv = AltitudeCrossing(DegMin(56.00), DegMin(37.37), 0.0, c.d, sun, 3);
    EXPECT_EQ(tv.verdict, TvVerdict::Compute) << c.d;
    EXPECT_EQ(FormatFixed(tv.start.value, 6, 2), c.start) << c.d;
    EXPECT_EQ(FormatFixed(tv.end.value, 6, 2), c.end) << c.d;
  }
}

// Height enters through the dip of the horizon only: no refraction constant.
TEST(AltitudeCrossing, HeightAddsOnlyTheDip) {
  const Ephemeris sun = SunEphemeris(DayMonth(24.09), 97, 0.0);
  const double dip_deg = HorizonDip(1.0) / kDegToRad;
  const TvDay high = AltitudeCrossing(DegMin(56.00), DegMin(37.37), 1.0, 2.0, sun, 3);
  const TvDay low = AltitudeCrossing(DegMin(56.00), DegMin(37.37), 0.0, 2.0 + dip_deg, sun, 3);
  EXPECT_EQ(high.start, low.start);
  EXPECT_EQ(high.end, low.end);
}

// A polar day at 70° N on 21 June: the decision says compute for +0.61°, but
// the sun never sinks to it. The formal times (2.18, 22.44) are not a
// television day: the verdict is round the clock.
TEST(AltitudeCrossing, SunNeverReachesTheAltitude) {
  const Ephemeris sun = SunEphemeris(DayMonth(21.06), 97, 0.0);
  const DayEvents day = SunEvents(DegMin(70.00), DegMin(37.37), 0.0, sun, 3);
  ASSERT_EQ(day.kind, EventKind::PolarDay);
  const double d = *RequiredDepression(1000, kNoSnowClear);
  ASSERT_EQ(TvDayDecision(day.kind, -d), TvVerdict::Compute);
  const TvDay tv = AltitudeCrossing(DegMin(70.00), DegMin(37.37), 0.0, d, sun, 3);
  EXPECT_LT(tv.cosine, -1.0);
  EXPECT_EQ(tv.verdict, TvVerdict::RoundTheClock);
  EXPECT_EQ(FormatFixed(tv.start.value, 6, 2), "  2.18");
  EXPECT_EQ(FormatFixed(tv.end.value, 6, 2), " 22.44");

  // Polar night at 80° N on 22 December: deep twilight is never reached.
  const Ephemeris winter = SunEphemeris(DayMonth(22.12), 97, 0.0);
  const TvDay dark = AltitudeCrossing(DegMin(80.00), DegMin(37.37), 0.0, 2.0, winter, 3);
  EXPECT_GT(dark.cosine, 1.0);
  EXPECT_EQ(dark.verdict, TvVerdict::Impossible);
}

// The television day's order of decisions, which the day task and the
// daylight chart share: too bright first, then (design mode only) the kind of
// day, and only then a search for the crossings.
TEST(TelevisionDay, DecidesBeforeSeekingCrossings) {
  struct Case {
    SolarMode mode;
    EventKind kind;
    double lux;
    TvVerdict want;
    bool crossingSought;
  };
  const Case cases[] = {
      {SolarMode::Design, EventKind::AllEvents, 3500.1, TvVerdict::TooBright, false},
      {SolarMode::Precise, EventKind::AllEvents, 3500.1, TvVerdict::TooBright, false},
      // 100 lux asks for an altitude above -6°: a polar night never gets there.
      {SolarMode::Design, EventKind::PolarNight, 100, TvVerdict::Impossible, false},
      {SolarMode::Design, EventKind::PolarDay, 0.2, TvVerdict::RoundTheClock, false},
      {SolarMode::Design, EventKind::AllEvents, 0.2, TvVerdict::Compute, true},
      // The precise mode follows the sun's real course, whatever the kind.
      {SolarMode::Precise, EventKind::PolarNight, 100, TvVerdict::Compute, true},
  };
  for (const Case& c : cases) {
    std::optional<double> sought;
    const TvDay got = TelevisionDayIn(c.mode, c.kind, c.lux, kNoSnowClear, [&](double depression) {
      sought = depression;
      return TvDay{TvVerdict::Compute, HourMin(6.10), HourMin(18.20)};
    });
    const std::string label = "kind " + std::to_string(static_cast<int>(c.kind)) + ", " +
                              std::to_string(c.lux) + " lux, mode " +
                              std::to_string(static_cast<int>(c.mode));
    EXPECT_EQ(got.verdict, c.want) << label;
    EXPECT_EQ(sought.has_value(), c.crossingSought) << label;
    if (sought) {
      EXPECT_EQ(*sought, *RequiredDepression(c.lux, kNoSnowClear)) << label;
      EXPECT_EQ(got.start.value, 6.10) << label;
    }
  }
}

}  // namespace
}  // namespace natlight
