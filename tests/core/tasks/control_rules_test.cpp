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

// The hour box reaches 24 only while the minutes are 0; stepped to 24 it
// wraps to 0:00 or stands there, as the pair's kind says. With minutes
// above 0 it stops at 23.
TEST(HourMinute, HourAndMinuteBoxes) {
  EXPECT_EQ(HourLimit(0), 24);
  EXPECT_EQ(HourLimit(1), 23);

  using enum HourAt24;
  struct Case {
    HourMinute shown;
    bool hour_box;  // which box changed
    HourAt24 at24;
    HourMinute want;
  };
  const Case cases[] = {
      {{24, 0}, true, WrapsToZero, {0, 0}},   {{24, 0}, true, Stands, {24, 0}},
      {{23, 0}, true, WrapsToZero, {23, 0}},  {{23, 0}, true, Stands, {23, 0}},
      {{24, 5}, false, WrapsToZero, {23, 5}}, {{24, 5}, false, Stands, {23, 5}},
      {{24, 0}, false, WrapsToZero, {24, 0}}, {{12, 30}, false, Stands, {12, 30}},
  };
  for (const Case& c : cases) {
    const HourMinute got = c.hour_box ? AfterHourChange(c.shown, c.at24) : AfterMinuteChange(c.shown);
    EXPECT_EQ(got, c.want) << c.shown.hour << ":" << c.shown.minute << (c.hour_box ? " hour" : " minute");
  }
}

// A stored time shown in its pair: minutes rounded (an exact half to even)
// and held to 0..59, hours held within the limit the minutes allow; 24.00
// wraps or stands.
TEST(HourMinute, StoredTimeInThePair) {
  using enum HourAt24;
  struct Case {
    double stored;
    HourAt24 at24;
    HourMinute want;
  };
  const Case cases[] = {
      {12.42, WrapsToZero, {12, 42}}, {24.00, WrapsToZero, {0, 0}}, {24.00, Stands, {24, 0}},
      {23.59, Stands, {23, 59}},      {12.75, Stands, {12, 59}},    {25.30, Stands, {23, 30}},
      {-1.20, WrapsToZero, {0, 0}},   {0.005, Stands, {0, 0}},      {5.065, Stands, {5, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(PairOfStored(HourMin(c.stored), c.at24), c.want) << c.stored;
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
