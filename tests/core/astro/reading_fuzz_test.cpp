// Random texts fed to number reading: no crash, no hang, and agreement with
// the C library's reading wherever the text is a plain decimal number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "core/astro/numbers.hpp"

namespace natlight {
namespace {

// strtod in the C locale on texts made only of digits, signs, point, comma,
// exponent letters and blanks: the reference for what is a finite number.
std::optional<double> Reference(std::string text) {
  std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return 0.0;
  std::size_t e = text.find_last_not_of(" \t");
  text = text.substr(b, e - b + 1);
  const auto commas = std::count(text.begin(), text.end(), ',');
  if (commas == 1 && text.find('.') == std::string::npos) text[text.find(',')] = '.';
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  if (errno == ERANGE && std::fabs(v) > 1.0) return std::nullopt;  // overflow
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

TEST(ReadingFuzz, PlainTextsAgreeWithCLibrary) {
  std::mt19937 rng(1997);
  const std::string alphabet = "0123456789012345+-.,eE \t";
  for (int round = 0; round < 200000; ++round) {
    std::string text(rng() % 12, ' ');
    for (char& c : text) c = alphabet[rng() % alphabet.size()];
    const auto got = ReadNumber(text);
    const auto want = Reference(text);
    ASSERT_EQ(got.has_value(), want.has_value()) << '"' << text << '"';
    if (got) {
      EXPECT_TRUE(std::isfinite(*got));
      ASSERT_EQ(*got, *want) << '"' << text << '"';
    }
  }
}

TEST(ReadingFuzz, RandomBytesNeverFail) {
  std::mt19937 rng(26);
  for (int round = 0; round < 100000; ++round) {
    std::string text(rng() % 40, '\0');
    for (char& c : text) c = static_cast<char>(rng() % 256);
    if (const auto got = ReadNumber(text)) {
      EXPECT_TRUE(std::isfinite(*got)) << round;
    }
  }
  // Long texts: many digits, a huge exponent.
  EXPECT_EQ(ReadNumber(std::string(5000, '9')), std::nullopt);
  EXPECT_EQ(ReadNumber("1e" + std::string(400, '9')), std::nullopt);
  EXPECT_EQ(ReadNumber("1e-" + std::string(400, '9')), 0.0);
  EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(ReadNumber(std::string(300, '0') + "12.5"), 12.5);
}

}  // namespace
}  // namespace natlight
