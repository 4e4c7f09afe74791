/*
 * Turns doubles into text in four ways: fixed decimals, a set number of significant digits, the
 * shortest form that reads back to the same double, and a readable form with grouped thousands. It
 * also checks whether a string follows the JSON number grammar. The to_chars forms write "nan",
 * "inf" or "-inf" for non-finite values, while the readable form writes "-".
 */
#include "core/astro/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace natlight {

std::string FixedText(double x, int decimals) { return FormatFixed(x, 0, decimals); }

std::string SignificantText(double x, int digits) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  char buf[64];
  const auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, std::clamp(digits, 1, 17));
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string ShortestText(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  char buf[64];
  // Without a precision, to_chars writes the shortest text that parses back to exactly x.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Worked example: 12345.6 with 6 digits gives "1.23456e+04", mantissa "123456" and exponent 4.
// That makes whole "12345" and fraction "6", so the result is "12 345.6". For 0.00418 with 3
// digits the exponent is -3, giving "0.00418".
std::string ReadableText(double x, int digits) {
  if (!std::isfinite(x)) return "-";
  digits = std::clamp(digits, 1, 17);
  if (x == 0) return "0";
  // The digits and the exponent as the scientific form rounds them: "4.18e+03".
  char buf[64];
  const auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, digits - 1);
  if (ec != std::errc()) return "-";
  const std::string_view sci(buf, static_cast<std::size_t>(end - buf));
  const std::size_t e = sci.find('e');
  std::string mantissa;
  for (char c : sci.substr(0, e))
    if (c != '.') mantissa += c;
  int exponent = 0;
  // from_chars rejects a leading '+', so the sign is skipped before parsing the exponent.
  std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

  std::string whole;
  std::string fraction;
  if (exponent < 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  } else if (static_cast<std::size_t>(exponent) + 1 >= mantissa.size()) {
    whole = mantissa + std::string(static_cast<std::size_t>(exponent) + 1 - mantissa.size(), '0');
  } else {
    whole = mantissa.substr(0, static_cast<std::size_t>(exponent) + 1);
    fraction = mantissa.substr(static_cast<std::size_t>(exponent) + 1);
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // Whole parts of four digits stay ungrouped (for example "4180"); groups of three from the right
  // begin at five digits.
  if (whole.size() >= 5)
    for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3)
      whole.insert(static_cast<std::size_t>(at), 1, ' ');
  std::string out = x < 0 ? "-" + whole : whole;
  if (!fraction.empty()) out += '.' + fraction;
  return out;
}

bool IsJsonNumber(std::string_view t) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i - from;
  };
  if (i < t.size() && t[i] == '-') ++i;
  const std::size_t first = i;
  const std::size_t whole = digits();
  // Leading zeros are rejected unless the zero stands alone: "01" fails, while "0.5" and "-0"
  // pass.
  if (whole == 0 || (whole > 1 && t[first] == '0')) return false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    // A dot must be followed by a digit, so "1." fails.
    if (digits() == 0) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  // The whole text must be consumed, so "1x" and the empty string fail.
  return i == t.size();
}

}  // namespace natlight
