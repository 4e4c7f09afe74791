// Numbers as text: the digits people read, the digits programs read, and the
// same digits whatever locale the process runs in.

#include "core/astro/number_text.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace natlight {
namespace {

TEST(ReadableNumbers, SignificantDigitsWithoutExponent) {
  struct Case {
    double x;
    int digits;
    const char* want;
  };
  const Case cases[] = {
      {4180.3, 3, "4180"},
      {0.0022, 2, "0.0022"},
      {0.15, 3, "0.15"},
      {0.00052, 3, "0.00052"},
      {278.24, 3, "278"},
      {1.5, 3, "1.5"},
      {2.0, 3, "2"},
      {41830.0, 3, "41 800"},
      {1e6, 1, "1 000 000"},
      {1e-4, 1, "0.0001"},
      {1e-3, 1, "0.001"},
      {1.0, 1, "1"},
      {1000.0, 1, "1000"},
      {10000.0, 1, "10 000"},
      {-0.25, 2, "-0.25"},
      {0.0, 3, "0"},
      {-0.0, 3, "0"},
      {9.996, 3, "10"},
      {99960.0, 3, "100 000"},
      {1.5e-7, 2, "0.00000015"},
      {123456.7, 4, "123 500"},
      {1234.5, 6, "1234.5"},
      {0.125, 2, "0.12"},  // an exact half goes to the even digit
      {0.375, 2, "0.38"},
      {128800.0, 4, "128 800"},
      {-41800.0, 3, "-41 800"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadableText(c.x, c.digits), c.want) << c.x << " to " << c.digits;
  EXPECT_EQ(ReadableText(std::nan(""), 3), "-");
  EXPECT_EQ(ReadableText(std::numeric_limits<double>::infinity(), 3), "-");
}

// The digits of the files are C's "%.<n>g" in the C locale, and the
// shortest form reads back as the same value.
TEST(FileNumbers, AsTheCLocaleWritesThem) {
  const double values[] = {0.0,   -0.0,  4180.3,  0.0022,    278.24, 128765.0, 1e-5,     0.000123456,
                           -12.5, 0.125, 99995.0, 1.2345e15, 5e-324, 1e300,    2.0 / 3.0};
  for (double x : values)
    for (int digits : {1, 3, 4, 6, 17}) {
      char want[64];
      std::snprintf(want, sizeof want, "%.*g", digits, x);
      EXPECT_EQ(SignificantText(x, digits), want) << x << " to " << digits;
    }
  for (double x : values) EXPECT_EQ(std::strtod(ShortestText(x).c_str(), nullptr), x) << ShortestText(x);
  EXPECT_EQ(ShortestText(0.2), "0.2");
  EXPECT_EQ(SignificantText(std::nan(""), 4), "nan");
  EXPECT_EQ(SignificantText(-std::numeric_limits<double>::infinity(), 4), "-inf");
}

TEST(FileNumbers, JsonNumbersAreTold) {
  for (const char* good : {"0", "-0", "278.2", "-0.25", "1e-05", "4.18e+04", "1E5", "0.0022"})
    EXPECT_TRUE(IsJsonNumber(good)) << good;
  for (const char* bad : {"", "-", "278,2", "nan", "inf", "-inf", "1.", ".5", "007", "+1", " 1", "1 ", "1e",
                          "1e+", "0x10", "1 000"})
    EXPECT_FALSE(IsJsonNumber(bad)) << bad;
}

// Under a locale with a decimal comma (as a Qt application sets it from a
// Russian desktop) every routine still writes a point.
TEST(FileNumbers, SameDigitsUnderADecimalCommaLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "ru_RU.UTF-8"))
    GTEST_SKIP() << "ru_RU.UTF-8 is not installed (scripts/setup makes it)";
  char c_library[32];
  std::snprintf(c_library, sizeof c_library, "%.1f", 0.5);
  const std::string fixed = FixedText(278.24, 1), significant = SignificantText(0.0022, 4),
                    shortest = ShortestText(0.2), readable = ReadableText(0.15, 3),
                    padded = FormatFixed(-1.5, 6, 2);
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_STREQ(c_library, "0,5");  // the locale is in force
  EXPECT_EQ(fixed, "278.2");
  EXPECT_EQ(significant, "0.0022");
  EXPECT_EQ(shortest, "0.2");
  EXPECT_EQ(readable, "0.15");
  EXPECT_EQ(padded, " -1.50");
}

}  // namespace
}  // namespace natlight
