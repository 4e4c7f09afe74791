/*
 * Tests the numeric helpers of the astro core: rounding and truncation, the packed degree.minute,
 * hour.minute and day.month encodings, the angle routines, fixed-width formatting and the reading
 * of typed numbers with their range checks. Most tests are tables of inputs with expected outputs,
 * and each failure names its input. In a packed value the hundredths are minutes, so 12.42 means
 * 12 h 42 min, and the tests decode such values into hours or degrees. FormatFixed is checked
 * against printf's digits and at the exact ties where the two differ.
 */
#include "core/astro/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace natlight {
namespace {

TEST(Rounding, IntFracTruncTowardZero) {
  EXPECT_EQ(Int(2.7), 2.0);
  EXPECT_EQ(Int(-2.7), -2.0);
  EXPECT_NEAR(Frac(-2.7), -0.7, 1e-15);
  EXPECT_EQ(Trunc(-2.7), -2);
  // Out-of-range values saturate at the int64 limit and NaN gives 0.
  EXPECT_EQ(Trunc(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Trunc(std::nan("")), 0);
}

TEST(Rounding, RoundHalfToEven) {
  struct Case {
    double x, want;
  };
  const Case cases[] = {
      {2.5, 2}, {3.5, 4},    {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999999999999996, 2},
      {2.6, 3}, {-0.4, -0.0}};
  for (const Case& c : cases) EXPECT_EQ(Round(c.x), c.want) << "x = " << c.x;
}

// Worked examples of the packed encodings.
TEST(Packed, DecodeAnglesTimesDates) {
  // The sign covers the whole value: -138.23 is -(138 + 23/60) = -138.38333.
  EXPECT_NEAR(DegMinToDegrees(DegMin(-138.23)), -138.383333333, 1e-9);
  EXPECT_NEAR(DegMinToDegrees(DegMin(56.75)), 57.25, 1e-12);  // 75 minutes taken as they are
  // 12.42 decodes as 12 + 42/60 = 12.7 hours.
  EXPECT_NEAR(HourMinToHours(HourMin(12.42)), 12.7, 1e-12);
  EXPECT_EQ(DayOf(DayMonth(24.09)), 24);
  EXPECT_EQ(MonthOf(DayMonth(24.09)), 9);
  EXPECT_EQ(MonthOf(DayMonth(31.12)), 12);
  EXPECT_EQ(MonthOf(MakeDayMonth(1, 1)), 1);
  // Packing is hours plus minutes times 0.01, so the same expression is compared exactly.
  EXPECT_EQ(MakeHourMin(15, 48).value, 15 + 48 * 0.01);
}

// Event times are cut to whole minutes, never rounded up.
TEST(Packed, HoursToHourMinTruncates) {
  struct Case {
    double hours, want;
  };
  // -0.5 h is minus 30 minutes, packed -0.30; 6.99 h is 6 h 59.4 min, cut to 6.59.
  const Case cases[] = {{6.99, 6.59}, {-0.5, -0.30}, {5.9999, 5.59}, {0.0, 0.0}, {23.999, 23.59}};
  for (const Case& c : cases) EXPECT_NEAR(HoursToHourMin(c.hours).value, c.want, 1e-12) << c.hours << " h";
}

TEST(AngleRoutines, ArcSinClampsAtOne) {
  // Arguments past ±1 give the stored half pi instead of NaN.
  EXPECT_EQ(ArcSin(1.0000001), kStoredHalfPi);
  EXPECT_EQ(ArcSin(1.0), kStoredHalfPi);
  EXPECT_EQ(ArcSin(-1.0), -kStoredHalfPi);
  EXPECT_EQ(ArcSin(-7.0), -kStoredHalfPi);
  EXPECT_NEAR(ArcSin(0.5), kPi / 6, 1e-15);
  EXPECT_EQ(ArcSin(0.0), 0.0);
}

TEST(AngleRoutines, Sign) {
  EXPECT_EQ(Sign(0.0), 0);
  EXPECT_EQ(Sign(-0.0), 0);
  EXPECT_EQ(Sign(-0.001), -1);
  EXPECT_EQ(Sign(1e-300), 1);
}

TEST(AngleRoutines, DegMinToRadUsesItsOwnFactor) {
  // -0.30 is minus 30 minutes, that is -0.5° times the factor.
  EXPECT_NEAR(DegMinToRad(DegMin(-0.30)), -0.0087266462599690, 1e-16);
  EXPECT_NEAR(DegMinToRad(DegMin(56.30)), 56.5 * kDegToRad, 1e-15);
  // The factor is 1/57.2957795131, not π/180: the two differ in the 12th digit.
  EXPECT_EQ(DegMinToRad(DegMin(90.0)), 90.0 * kDegToRad);
  // Because of its own factor, the result for 90° differs from kHalfPi.
  EXPECT_NE(DegMinToRad(DegMin(90.0)), kHalfPi);
}

TEST(AngleRoutines, FullAngleQuadrants) {
  struct Case {
    double y, x, want;
    const char* why;
  };
  // Results lie in 0..2π; the fourth-quadrant case is 2π minus atan(0.5) = 2π - 0.4636.
  const Case cases[] = {
      {0.0, 5.0, kPi, "y exactly 0 gives pi even for x > 0"},
      {0.0, -5.0, kPi, "y exactly 0, x < 0"},
      {1.0, 0.0, kPi / 2, "x = 0"},
      {-1.0, 0.0000005, 3 * kPi / 2, "|x| <= 1e-6 is taken as 0"},
      {-0.5, 1.0, kTwoPi - 0.4636476090008061, "fourth quadrant"},
      {1.0, 1.0, kPi / 4, "first quadrant"},
      {1.0, -1.0, 3 * kPi / 4, "second quadrant"},
      {-1.0, -1.0, 5 * kPi / 4, "third quadrant"},
  };
  for (const Case& c : cases) EXPECT_NEAR(FullAngle(c.y, c.x), c.want, 1e-12) << c.why;
  EXPECT_EQ(FullAngle(1.0, 0.0), kPi / 2);  // exact, no atan involved
}

TEST(AngleRoutines, WrapEventTimeMovesOneDay) {
  struct Case {
    double t, want;
  };
  // Wrapping works in minutes, not decimals: -2.26 is 2 h 26 min before midnight, so 24:00 - 2:26
  // = 21.34.
  const Case cases[] = {{24.00, 0.00}, {-0.05, 23.55}, {-1.30, 22.30},
                        {25.10, 1.10}, {-2.26, 21.34}, {24.59, 0.59}};
  for (const Case& c : cases) {
    const HourMin got = WrapEventTime(HourMin(c.t));
    EXPECT_NEAR(got.value, c.want, 1e-9) << c.t;
    // Comparing the two-decimal text also catches a packed value whose float noise shows as a
    // wrong minute.
    EXPECT_EQ(FormatFixed(got.value, 6, 2), FormatFixed(c.want, 6, 2)) << c.t;
  }
  EXPECT_TRUE(NeedsWrap(HourMin(-0.01)));
  EXPECT_TRUE(NeedsWrap(HourMin(24.01)));
  // Exactly 0.0 and 24.0 are left as they are; only values outside that range wrap.
  EXPECT_FALSE(NeedsWrap(HourMin(24.0)));
  EXPECT_FALSE(NeedsWrap(HourMin(0.0)));
}

// Fixed notation rounds the exact binary value, a true tie away from zero.
TEST(FixedNotation, Table) {
  struct Case {
    double x;
    int w, d;
    const char* want;
    const char* why;
  };
  // The width is a minimum and longer text is never cut (12345.7 in width 3); ties are judged on
  // the exact binary value.
  const Case cases[] = {
      {24.09, 5, 2, "24.09", "date"},
      {1.01, 5, 2, " 1.01", "padded"},
      {-50, 6, 0, "   -50", "integer, no point"},
      {1997, 4, 0, "1997", "exact width"},
      {3, 2, 0, " 3", ""},
      {359.5, 6, 0, "   360", "exact half away from zero"},
      {-0.5, 6, 0, "    -1", "negative half away from zero"},
      {0.5, 1, 0, "1", "printf would give 0"},
      {2.5, 1, 0, "3", "printf would give 2"},
      {0.125, 4, 2, "0.13", "exact tie, printf would give 0.12"},
      {-0.125, 5, 2, "-0.13", ""},
      {0.25, 3, 1, "0.3", ""},
      {99.75, 4, 1, "99.8", ""},
      {9.5, 2, 0, "10", "tie with carry"},
      {9.96, 4, 1, "10.0", "carry into a new digit"},
      {0.15, 3, 1, "0.1", "0.15 is 0.1499999... in binary: not a tie"},
      {2.675, 4, 2, "2.67", "2.67499999... in binary"},
      {1.005, 4, 2, "1.00", "1.00499999... in binary"},
      {0.35, 3, 1, "0.3", ""},
      {12345.678, 3, 1, "12345.7", "longer than the width"},
      {-0.04, 6, 1, "  -0.0", "a negative value keeps its sign"},
      {-0.0, 4, 1, " 0.0", "negative zero is zero"},
      {0.0, 6, 2, "  0.00", ""},
      {19.39, 4, 1, "19.4", ""},
      {236, 4, 0, " 236", ""},
      {1e20, 0, 0, "100000000000000000000", ""},
      {0.30000000000000004, 6, 2, "  0.30", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFixed(c.x, c.w, c.d), c.want) << c.x << " as " << c.w << ":" << c.d << " " << c.why;
}

TEST(FixedNotation, NonFiniteDoesNotFail) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5, 1), "  Inf");
  EXPECT_EQ(FormatFixed(std::nan(""), 5, 1), "  NaN");
  // The smallest denormal rounds to 0.00, and the output runs past width 1.
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::denorm_min(), 1, 2), "0.00");
  // The largest double has 309 integer digits, plus the minus sign, and no point with 0 decimals:
  // 310 characters.
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::max(), 0, 0).size(), 310u);
}

// Values whose digits outrun the short path's buffer give printf's digits.
TEST(FixedNotation, LongValuesAsPrintfGivesThem) {
  for (const double x : {1e70, -3.5e150, std::numeric_limits<double>::max()}) {
    char want[400];
    std::snprintf(want, sizeof want, "%.2f", x);
    EXPECT_EQ(FormatFixed(x, 0, 2), want) << x;
  }
}

TEST(FixedNotation, Integers) {
  EXPECT_EQ(FormatInt(1997, 4), "1997");
  EXPECT_EQ(FormatInt(3, 2), " 3");
  EXPECT_EQ(FormatInt(-50, 6), "   -50");
  EXPECT_EQ(FormatInt(12345, 2), "12345");
}

TEST(ReadingNumbers, Accepted) {
  struct Case {
    const char* text;
    double want;
  };
  // Blank text reads as 0, a comma serves as the decimal point, and underflow gives a zero that
  // keeps its sign.
  const Case cases[] = {
      {"56.30", 56.30},  {" 10000 ", 10000}, {"", 0},        {"   ", 0},         {"-138.23", -138.23},
      {"+5", 5},         {"56,30", 56.30},   {"-0,5", -0.5}, {"1e3", 1000},      {"1.5E-2", 0.015},
      {".5", 0.5},       {"5.", 5},          {"\t7\t", 7},   {"0.0005", 0.0005}, {"1e-400", 0},
      {"-1e-400", -0.0}, {"000012", 12},     {"1e+2", 100},  {"0e99999", 0},
  };
  for (const Case& c : cases) {
    const auto got = ReadNumber(c.text);
    ASSERT_TRUE(got.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*got, c.want) << '"' << c.text << '"';
  }
}

TEST(ReadingNumbers, Refused) {
  // Refused are overflow to infinity, nan and inf words, two separators, an Arabic-Indic digit,
  // inner spaces and a trailing unit.
  const char* cases[] = {"abc",   "1e999", "-1e999", "nan",  "NaN", "inf",   "-Infinity", "1,5,3", "1.5,3",
                         "1,5.3", "5 6",   "--5",    "+-5",  "+",   "-",     ".",         "e5",    "1e",
                         "1e+",   "0x10",  "12a",    "1 e5", "٣",   "1.2.3", "56.30гр"};
  for (const char* text : cases) EXPECT_FALSE(ReadNumber(text).has_value()) << '"' << text << '"';
}

TEST(ReadingNumbers, RangeChecksOnTypedNumber) {
  // Both range bounds are inclusive; SouthOfLatitudeLimit holds only strictly south of -70.
  EXPECT_TRUE(LatitudeInRange(90.00));
  EXPECT_FALSE(LatitudeInRange(90.01));
  EXPECT_TRUE(LatitudeInRange(-70.0));
  EXPECT_TRUE(LongitudeInRange(180.0));
  EXPECT_TRUE(LongitudeInRange(-180.0));
  EXPECT_FALSE(LongitudeInRange(180.01));
  EXPECT_FALSE(LongitudeInRange(-180.01));
  EXPECT_FALSE(SouthOfLatitudeLimit(-70.0));
  EXPECT_TRUE(SouthOfLatitudeLimit(-70.01));
}

}  // namespace
}  // namespace natlight
