// Window control rules shared by the windows and the command line.

#include "core/tasks/control_rules.hpp"

#include <gtest/gtest.h>

namespace natlight {
namespace {

TEST(DayLimit, MonthsAndLeapYears) {
  struct Case {
    int month, year, limit;
  };
  // Every year divisible by 4 has 29 February, 1900 and 2100 included,
  // because the ephemeris counts those years as leap years too.
  const Case cases[] = {
      {2, 1997, 28}, {2, 1996, 29}, {2, 2000, 29},  {2, 1900, 29},  {2, 2100, 29},
      {4, 1997, 30}, {6, 1997, 30}, {9, 1997, 30},  {11, 1997, 30}, {1, 1997, 31},
      {3, 1997, 31}, {8, 1997, 31}, {12, 2100, 31},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DayLimit(c.month, c.year), c.limit) << "month " << c.month << " of " << c.year;
}

TEST(DayLimit, DayLoweredOnlyWhenAboveTheLimit) {
  EXPECT_EQ(ClampDay(31, 9, 1997), 30);
  EXPECT_EQ(ClampDay(30, 2, 1996), 29);
  EXPECT_EQ(ClampDay(29, 2, 1997), 28);
  EXPECT_EQ(ClampDay(12, 2, 1997), 12);
}

// The hour box reaches 24 only while the minutes are 0, and then wraps to
// 0:00; with minutes above 0 it stops at 23.
TEST(HourMinute, HourAndMinuteBoxes) {
  EXPECT_EQ(HourLimit(0), 24);
  EXPECT_EQ(HourLimit(1), 23);

  const HourMinute stepped = AfterHourChange({24, 0});
  EXPECT_EQ(stepped.hour, 0);
  EXPECT_EQ(stepped.minute, 0);
  const HourMinute kept = AfterHourChange({23, 0});
  EXPECT_EQ(kept.hour, 23);

  const HourMinute lowered = AfterMinuteChange({24, 5});
  EXPECT_EQ(lowered.hour, 23);
  EXPECT_EQ(lowered.minute, 5);
  const HourMinute untouched = AfterMinuteChange({24, 0});
  EXPECT_EQ(untouched.hour, 24);
}

TEST(Illuminance, CappedAt2000) {
  EXPECT_EQ(CapIlluminanceText("2500"), "2000");
  EXPECT_EQ(CapIlluminanceText("2000.01"), "2000");
  EXPECT_EQ(CapIlluminanceText("2000"), "2000");
  EXPECT_EQ(CapIlluminanceText("0.2"), "0.2");
  EXPECT_EQ(CapIlluminanceText("abc"), "abc");  // refused later, by the solve
}

}  // namespace
}  // namespace natlight
