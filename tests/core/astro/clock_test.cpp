// The clock minute: made from typed and packed times, from instants and from
// shown texts, and written as the answers write it.

#include "core/astro/clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace natlight {
namespace {

TEST(Clock, DayAndMinuteOfDay) {
  struct Case {
    std::int64_t minutes, day;
    int minute_of_day;
  };
  const Case cases[] = {{0, 0, 0},      {1439, 0, 1439}, {1440, 1, 0},      {2159, 1, 719},
                        {-1, -1, 1439}, {-1440, -1, 0},  {-1441, -2, 1439}, {2880, 2, 0}};
  for (const Case& c : cases) {
    const ClockMinute t = ClockMinute::FromMinutes(c.minutes);
    EXPECT_EQ(t.day(), c.day) << c.minutes;
    EXPECT_EQ(t.minuteOfDay(), c.minute_of_day) << c.minutes;
  }
  EXPECT_EQ(ClockAt(16, 20) + 1, ClockAt(16, 21));
  EXPECT_EQ(ClockAt(23, 59) + 1, ClockAt(24, 0));
  EXPECT_LT(ClockAt(12, 0), ClockAt(36, 0));
}

// A packed time is the minute its two decimals show, whatever the binary
// error of hours + minutes/100; the design's event times are built so.
TEST(Clock, PackedTimesAtTheMinuteTheyShow) {
  struct Case {
    double packed;
    std::int64_t minutes;
  };
  const Case cases[] = {{6.18, 378},   {16.20, 980}, {0.0, 0},     {23.59, 1439}, {24.00, 1440},
                        {25.10, 1510}, {-0.30, -30}, {-1.30, -90}, {1.40, 100}};
  for (const Case& c : cases) EXPECT_EQ(ClockOf(HourMin(c.packed)).minutes(), c.minutes) << c.packed;
  for (int m = 0; m <= 1440; ++m) {
    const HourMin packed = MakeHourMin(m / 60, m % 60);
    EXPECT_EQ(ClockOf(packed), ClockAt(m / 60, m % 60)) << m;
    // The design's text of the packed value is the minute's h.mm text.
    EXPECT_EQ(ClockFieldText(ClockOf(packed), 6), FormatFixed(packed.value, 6, 2)) << m;
    // Hours cut to the minute in the packed form and as an instant agree.
    const double hours = (m + 0.5) / 60.0;
    EXPECT_EQ(ClockOf(HoursToHourMin(hours)), ClockCut(hours)) << m;
  }
}

// An instant is cut down to the minute that holds it, also across midnight;
// one that is not finite gives no garbage.
TEST(Clock, InstantsCutDown) {
  EXPECT_EQ(ClockCut(23.0 + 59.9 / 60.0), ClockAt(23, 59));
  EXPECT_EQ(ClockCut(6.999), ClockAt(6, 59));
  EXPECT_EQ(ClockCut(12.5), ClockAt(12, 30));
  EXPECT_EQ(ClockCut(25.25), ClockAt(25, 15));
  EXPECT_EQ(ClockCut(-0.1 / 60.0).minutes(), -1);
  EXPECT_EQ(ClockCut(std::numeric_limits<double>::quiet_NaN()), ClockAt(0, 0));
  EXPECT_EQ(ClockCut(std::optional<double>()), std::nullopt);
  EXPECT_EQ(ClockCut(std::optional<double>(1.5)), ClockAt(1, 30));
}

// The windows show an event outside 0..24 moved by a day, and a time of
// exactly 24 hours as 24.00; a script gets the clock face.
TEST(Clock, EventTimesAsShown) {
  struct Case {
    double packed;
    const char* face;
    const char* at24;
  };
  const Case cases[] = {
      {6.18, "06:18", "06:18"},  {0.0, "00:00", "00:00"},   {23.59, "23:59", "23:59"},
      {24.0, "00:00", "24:00"},  {24.01, "00:01", "00:01"}, {25.10, "01:10", "01:10"},
      {-0.01, "23:59", "23:59"}, {-1.30, "22:30", "22:30"}, {kNoEvent, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClockFaceText(ShownEventClock(HourMin(c.packed))), c.face) << c.packed;
    EXPECT_EQ(ClockFaceTextAt24(ShownEventClock(HourMin(c.packed))), c.at24) << c.packed;
  }
}

TEST(Clock, ShownTexts) {
  struct Case {
    const char* shown;
    const char* face;  // "" for no time
  };
  const Case cases[] = {
      {"    5.34", "05:34"},
      {" 16.20", "16:20"},
      {"0.00", "00:00"},
      {"23.59", "23:59"},
      {" 24.00", "00:00"},  // a time cut to the minute that reaches the end of the day
      // No time: blanks, halves of the words of a kind of day, other numbers.
      {"        ", ""},
      {"", ""},
      {" сумереч", ""},
      {"ный день", ""},
      {"полярный", ""},
      {"  -4.2", ""},
      {"5.3", ""},
      {"123.45", ""},
      {"5:34", ""},
      {"  5.34 x", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClockFaceText(ClockOfShown(c.shown)), c.face) << '"' << c.shown << '"';
  EXPECT_EQ(ClockOfShown(" 24.00"), ClockAt(24, 0));
}

TEST(Clock, Texts) {
  struct Case {
    std::int64_t minutes;
    const char* face;
    const char* at24;
    const char* short_text;
    const char* field;  // width 6
  };
  const Case cases[] = {
      {0, "00:00", "00:00", "0:00", "  0.00"},      {378, "06:18", "06:18", "6:18", "  6.18"},
      {980, "16:20", "16:20", "16:20", " 16.20"},   {1439, "23:59", "23:59", "23:59", " 23.59"},
      {1440, "00:00", "24:00", "0:00", " 24.00"},   {1510, "01:10", "01:10", "1:10", " 25.10"},
      {2159, "11:59", "11:59", "11:59", " 35.59"},  {-30, "23:30", "23:30", "23:30", " -0.30"},
      {-1441, "23:59", "23:59", "23:59", "-24.01"},
  };
  for (const Case& c : cases) {
    const ClockMinute t = ClockMinute::FromMinutes(c.minutes);
    EXPECT_EQ(ClockFaceText(t), c.face) << c.minutes;
    EXPECT_EQ(ClockFaceTextAt24(t), c.at24) << c.minutes;
    EXPECT_EQ(ClockShortText(t), c.short_text) << c.minutes;
    EXPECT_EQ(ClockFieldText(t, 6), c.field) << c.minutes;
  }
  EXPECT_EQ(ClockFieldText(ClockAt(6, 18), 0), "6.18");
  EXPECT_EQ(ClockFaceText(std::optional<ClockMinute>()), "");
}

}  // namespace
}  // namespace natlight
