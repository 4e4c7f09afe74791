// The one calendar: leap years, days of a month, the next day.
#include "core/astro/calendar.hpp"

#include <gtest/gtest.h>

#include "core/astro/ephemeris.hpp"
#include "core/astro/solar_mode.hpp"

namespace natlight {
namespace {

TEST(Calendar, DaysInMonthsAndLeapYears) {
  struct Case {
    int month, year, days;
  };
  // Every year divisible by 4 has 29 February, 1900 and 2100 included,
  // because the ephemeris counts those years as leap years too.
  const Case cases[] = {
      {2, 1997, 28}, {2, 1996, 29}, {2, 2000, 29},  {2, 1900, 29},  {2, 2100, 29},
      {4, 1997, 30}, {6, 1997, 30}, {9, 1997, 30},  {11, 1997, 30}, {1, 1997, 31},
      {3, 1997, 31}, {8, 1997, 31}, {12, 2100, 31}, {2, 96, 29},    {2, 97, 28},  // years since 1900 alike
  };
  for (const Case& c : cases)
    EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << "month " << c.month << " of " << c.year;
}

// The ephemeris keeps its own day count, a formula on real years; over the
// years the windows take, its February is the calendar's.
TEST(Calendar, EphemerisCountsTheSameLeapYears) {
  for (int year = 1900; year <= 2100; ++year) {
    const double since = year - 1900;
    const double february = DayCount(DayMonth(1.03), since) - DayCount(DayMonth(1.02), since);
    EXPECT_EQ(february, DaysInMonth(2, year)) << year;
  }
}

TEST(Calendar, NextDayRunsOverMonthAndYearEnds) {
  struct Case {
    double date;
    int year;
    double want;
  };
  const Case cases[] = {
      {28.02, 96, 29.02}, {28.02, 97, 1.03},   {29.02, 96, 1.03},
      {28.02, 0, 29.02},  {28.02, 200, 29.02},  // 2100 counts as divisible by 4
      {30.04, 97, 1.05},  {31.01, 97, 1.02},   {30.01, 97, 31.01},
      {31.05, 97, 1.06},  {30.06, 97, 1.07},   {31.07, 97, 1.08},
      {31.08, 97, 1.09},  {30.09, 97, 1.10},   {31.10, 97, 1.11},
      {30.11, 97, 1.12},  {30.12, 97, 31.12},  {31.12, 97, 1.01},  // the year is not changed
      {31.13, 97, 32.13},                                          // no such month: just one day on
  };
  for (const Case& c : cases)
    EXPECT_NEAR(NextDay(DayMonth(c.date), c.year).value, c.want, 1e-9) << c.date << " y" << c.year;
}

// The next civil date: over the month's and the year's end in both modes'
// calendars; they differ only on 28/29 February of 1900 and 2100, and the
// real calendar takes the design's 29 February there as past the month's end.
TEST(Calendar, NextCivilDateInEitherCalendar) {
  struct Case {
    CivilDate date;
    CivilDate design, precise;
  };
  const Case cases[] = {
      {{2024, 1, 31}, {2024, 2, 1}, {2024, 2, 1}},      {{2024, 2, 28}, {2024, 2, 29}, {2024, 2, 29}},
      {{2024, 2, 29}, {2024, 3, 1}, {2024, 3, 1}},      {{2023, 2, 28}, {2023, 3, 1}, {2023, 3, 1}},
      {{2000, 2, 28}, {2000, 2, 29}, {2000, 2, 29}},    {{1900, 2, 28}, {1900, 2, 29}, {1900, 3, 1}},
      {{2100, 2, 28}, {2100, 2, 29}, {2100, 3, 1}},     {{2100, 2, 29}, {2100, 3, 1}, {2100, 3, 1}},
      {{2024, 4, 30}, {2024, 5, 1}, {2024, 5, 1}},      {{2024, 4, 29}, {2024, 4, 30}, {2024, 4, 30}},
      {{2024, 12, 31}, {2025, 1, 1}, {2025, 1, 1}},     {{2099, 12, 31}, {2100, 1, 1}, {2100, 1, 1}},
      {{2024, 12, 30}, {2024, 12, 31}, {2024, 12, 31}},
  };
  for (const Case& c : cases) {
    const std::string at = IsoDate(c.date);
    EXPECT_EQ(NextDateIn(SolarMode::Design, c.date), c.design) << at;
    EXPECT_EQ(NextDateIn(SolarMode::Precise, c.date), c.precise) << at;
  }
  // A whole year day by day agrees with the packed dates' next day in the
  // mode's calendar.
  for (const SolarMode mode : {SolarMode::Design, SolarMode::Precise})
    for (const int year : {1900, 2023, 2024}) {
      CivilDate d{year, 1, 1};
      for (int n = 0; n < 366 && d.year == year; ++n) {
        const CivilDate next = NextDateIn(mode, d);
        const DayMonth packed = NextDayIn(mode, MakeDayMonth(d.day, d.month), year - 1900);
        EXPECT_EQ(next.day, DayOf(packed)) << IsoDate(d);
        EXPECT_EQ(next.month, MonthOf(packed)) << IsoDate(d);
        d = next;
      }
    }
}

TEST(Calendar, IsoDateHasFixedWidths) {
  EXPECT_EQ(IsoDate(CivilDate{1997, 9, 24}), "1997-09-24");
  EXPECT_EQ(IsoDate(CivilDate{2024, 12, 1}), "2024-12-01");
  EXPECT_EQ(IsoDate(1899, 1, 31), "1899-01-31");
}

}  // namespace
}  // namespace natlight
