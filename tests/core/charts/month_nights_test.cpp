// The nights of a month as chart data: samples from noon to noon, their
// light classes, and the moon's events placed on the night they fall in.

#include "core/charts/month_nights.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace natlight {
namespace {

const MoonSite kMoscow{DegMin(56.00), DegMin(37.37), 0.0};
const MoonSite kMurmansk{DegMin(69.00), DegMin(33.00), 0.0};

// The sample nearest a clock hour 12..36.
std::size_t At(const MonthNight& night, double clock) {
  const auto it = std::min_element(night.clock.begin(), night.clock.end(), [&](double a, double b) {
    return std::fabs(a - clock) < std::fabs(b - clock);
  });
  return static_cast<std::size_t>(it - night.clock.begin());
}

bool Near(const std::vector<double>& hours, double want) {
  return std::any_of(hours.begin(), hours.end(), [&](double h) { return std::fabs(h - want) < 1.0 / 60; });
}

// January 2024 at Moscow: new moon on the 11th, full moon on the 25th.
TEST(MonthNights, FullMoonNightBrighterThanNewMoonNight) {
  const MonthNightsData data = MonthNights(SolarMode::Design, kMoscow, 2024, 1, 3, SkyCondition::Clear);
  ASSERT_EQ(data.nights.size(), 31u);
  for (const MonthNight& n : data.nights) {
    ASSERT_EQ(n.clock.size(), 145u) << n.day;  // every 10 minutes, both noons included
    ASSERT_EQ(n.lux.size(), n.clock.size());
    ASSERT_EQ(n.classes.size(), n.clock.size());
    EXPECT_DOUBLE_EQ(n.clock.front(), 12.0);
    EXPECT_DOUBLE_EQ(n.clock.back(), 36.0);
    for (std::size_t i = 0; i < n.lux.size(); ++i) EXPECT_EQ(n.classes[i], IlluminanceClassOf(n.lux[i]));
  }
  const MonthNight& newMoon = data.nights[10];
  const MonthNight& fullMoon = data.nights[24];
  ASSERT_EQ(newMoon.day, 11);
  ASSERT_EQ(fullMoon.day, 25);
  const std::size_t midnight = At(fullMoon, 24.0);
  EXPECT_GT(fullMoon.lux[midnight], 50 * newMoon.lux[midnight]);
  EXPECT_EQ(newMoon.classes[midnight], IlluminanceClass::Dark);
  EXPECT_GE(fullMoon.classes[midnight], IlluminanceClass::QuarterMoon);
  // Noon is day on both.
  EXPECT_EQ(fullMoon.classes.front(), IlluminanceClass::Day);
  EXPECT_EQ(newMoon.classes.back(), IlluminanceClass::Day);
}

// Events before noon belong to the night before: the moonset at 11:54 on
// the 3rd is on the night of the 2nd, at 35:54; none is placed outside the
// night.
TEST(MonthNights, MoonEventsOnTheNightTheyFallIn) {
  const MonthNightsData data = MonthNights(SolarMode::Design, kMoscow, 2024, 1, 3, SkyCondition::Clear);
  EXPECT_TRUE(Near(data.nights[1].moonsets, 35.9)) << data.nights[1].moonsets.size();
  EXPECT_FALSE(Near(data.nights[2].moonsets, 11.9));
  std::size_t events = 0;
  for (const MonthNight& n : data.nights)
    for (const auto* hours : {&n.moonrises, &n.moonsets})
      for (double h : *hours) {
        EXPECT_GE(h, 12.0) << n.day;
        EXPECT_LT(h, 36.0) << n.day;
        ++events;
      }
  // About one rising and one setting a day.
  EXPECT_GT(events, 55u);
  EXPECT_LT(events, 64u);

  // The last night of the year takes the morning of 1 January of the next.
  const MonthNightsData december = MonthNights(SolarMode::Design, kMoscow, 2024, 12, 3, SkyCondition::Clear);
  const MoonDayEvents newYear = MoonDayAt(kMoscow, CivilDate{2025, 1, 1}, 3);
  const MonthNight& last = december.nights.back();
  ASSERT_EQ(last.day, 31);
  // A young moon: it rises that morning, after new moon on 30 December.
  ASSERT_TRUE(newYear.moonrise && *newYear.moonrise < 12);
  EXPECT_TRUE(Near(last.moonrises, *newYear.moonrise + 24));
}

// The polar night at 69° N: around the solstice the sun never lights a day,
// noon is twilight; in September noon is day.
TEST(MonthNights, PolarNightHasNoDay) {
  const MonthNightsData december =
      MonthNights(SolarMode::Design, kMurmansk, 2024, 12, 3, SkyCondition::Clear);
  for (int day : {15, 20, 25}) {
    const MonthNight& n = december.nights[static_cast<std::size_t>(day - 1)];
    EXPECT_EQ(std::count(n.classes.begin(), n.classes.end(), IlluminanceClass::Day), 0) << day;
    EXPECT_EQ(n.classes.front(), IlluminanceClass::Twilight) << day;
  }
  const MonthNightsData september =
      MonthNights(SolarMode::Design, kMurmansk, 2024, 9, 3, SkyCondition::Clear);
  EXPECT_EQ(september.nights[14].classes.front(), IlluminanceClass::Day);
}

TEST(MonthNights, CaptionNamesPlaceMonthAndZone) {
  MonthNightsData data;
  data.year = 2024;
  data.month = 1;
  const DaylightCaption c = MakeMonthNightsCaption("МОСКВА", kMoscow, "Московское", true, data);
  EXPECT_EQ(c.title, "Освещенность ночей месяца: МОСКВА");
  EXPECT_EQ(c.subtitle, "январь 2024 г.; 56°00′ с.ш., 37°37′ в.д.");
  EXPECT_EQ(c.clock, "Время, ч: Московское, летнее время");
  EXPECT_EQ(MakeMonthNightsCaption("", kMoscow, "Московское", false, data).title,
            "Освещенность ночей месяца");
}

// The precise mode's nights say so after the place, as every chart of that
// mode does; the mode comes with the data it was computed in.
TEST(MonthNights, PreciseNightsAreMarkedInTheSubtitle) {
  const MonthNightsData data = MonthNights(SolarMode::Precise, kMoscow, 2024, 2, 3, SkyCondition::Clear, 720);
  EXPECT_EQ(data.mode, SolarMode::Precise);
  EXPECT_EQ(MakeMonthNightsCaption("", kMoscow, "Московское", false, data).subtitle,
            "февраль 2024 г.; 56°00′ с.ш., 37°37′ в.д., точный расчёт");
}

}  // namespace
}  // namespace natlight
