#include "print/cell_text.hpp"

#include <gtest/gtest.h>

namespace natlight::print {
namespace {

// Only a real number reads as one: blanks, words and half-numbers do not, so
// they are printed as they stand (a blank never prints as a zero).
TEST(CellText, ReadCellNumber) {
  struct Case {
    const char* text;
    bool isNumber;
    double value;
  };
  const Case cases[] = {
      {"    5.34", true, 5.34}, {"     1", true, 1},     {"   -12.5 ", true, -12.5},
      {"1e2", true, 100},       {"+.5", true, 0.5},      {"", false, 0},
      {"      ", false, 0},     {" полярный", false, 0}, {"ный  день", false, 0},
      {"5.3 4", false, 0},      {".", false, 0},         {"1e", false, 0},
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

TEST(CellText, RoundPixelHalfToEven) {
  EXPECT_EQ(roundPixel(22.5), 22);
  EXPECT_EQ(roundPixel(23.5), 24);
  EXPECT_EQ(roundPixel(1162.98), 1163);
}

}  // namespace
}  // namespace natlight::print
