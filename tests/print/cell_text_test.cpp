#include <gtest/gtest.h>

#include "print/cell_text.hpp"

namespace natlight::print {
namespace {

// Fixed notation: worked values of the number rules, and halves that are or
// are not exact in binary.
TEST(CellText, FixedNotation) {
  struct Case {
    double value;
    int width, decimals;
    const char* want;
  };
  const Case cases[] = {
      {24.09, 5, 2, "24.09"},   {1.01, 5, 2, " 1.01"},    {-50, 6, 0, "   -50"},
      {359.5, 6, 0, "   360"},  {-0.5, 6, 0, "    -1"},   {0.125, 4, 2, "0.13"},
      {2.675, 5, 2, " 2.67"},   // the binary value lies below the half
      {9.995, 5, 2, " 9.99"},   {9.996, 5, 2, "10.00"},   {136.0, 6, 2, "136.00"},
      {1234.5, 2, 0, "1235"},   // longer than the width when it must be
      {-0.04, 6, 1, "  -0.0"},  {5.34, 5, 2, " 5.34"},    {24.0, 2, 0, "24"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fixedText(c.value, c.width, c.decimals), c.want)
        << c.value << " as " << c.width << ":" << c.decimals;
}

// Only a real number reads as one: blanks, words and half-numbers do not, so
// they are printed as they stand.
TEST(CellText, ReadCellNumber) {
  struct Case {
    const char* text;
    bool isNumber;
    double value;
  };
  const Case cases[] = {
      {"    5.34", true, 5.34}, {"     1", true, 1},       {"   -12.5 ", true, -12.5},
      {"1e2", true, 100},       {"+.5", true, 0.5},       {"", false, 0},
      {"      ", false, 0},     {" полярный", false, 0},  {"ный  день", false, 0},
      {"5.3 4", false, 0},      {".", false, 0},          {"1e", false, 0},
      {"1e999", false, 0},      {"12a", false, 0},
  };
  for (const Case& c : cases) {
    const auto got = readCellNumber(c.text);
    EXPECT_EQ(got.has_value(), c.isNumber) << '"' << c.text << '"';
    if (got && c.isNumber) {
      EXPECT_DOUBLE_EQ(*got, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(CellText, FirstCharsCountsCharactersNotBytes) {
  EXPECT_EQ(firstChars("ШЕРЕМЕТЬЕВО-2 СЕВЕР", 12), "ШЕРЕМЕТЬЕВО-");
  EXPECT_EQ(firstChars("abc", 12), "abc");
  EXPECT_EQ(firstChars("", 12), "");
  EXPECT_EQ(firstChars(" Встреча", 12), " Встреча");
}

TEST(CellText, RoundPixelHalfToEven) {
  EXPECT_EQ(roundPixel(22.5), 22);
  EXPECT_EQ(roundPixel(23.5), 24);
  EXPECT_EQ(roundPixel(1162.98), 1163);
}

}  // namespace
}  // namespace natlight::print
