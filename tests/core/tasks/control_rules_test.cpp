// Window control rules shared by the windows and the command line.

#include "core/tasks/control_rules.hpp"

#include <gtest/gtest.h>

namespace natlight {
namespace {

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
