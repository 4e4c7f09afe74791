#include "print/cell_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace natlight::print {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> readCellNumber(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  const std::string_view s = text.substr(b, e - b);
  if (s.empty()) return std::nullopt;

  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;

  const double value = std::strtod(std::string(s).c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string fixedText(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
  const bool negative = std::signbit(value) && value != 0.0;
  // The exact decimal expansion of the binary value (a double has at most
  // 1074 fraction digits), then rounding by hand: half away from zero.
  static thread_local char buf[1600];
  std::snprintf(buf, sizeof buf, "%.1100f", std::fabs(value));
  std::string digits(buf);
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string frac = digits.substr(point + 1);
  const bool roundUp = frac[static_cast<std::size_t>(decimals)] >= '5';
  frac.resize(static_cast<std::size_t>(decimals));
  std::string kept = whole + frac;
  if (roundUp) {
    std::size_t k = kept.size();
    while (k > 0) {
      --k;
      if (kept[k] == '9') {
        kept[k] = '0';
      } else {
        ++kept[k];
        break;
      }
      if (k == 0) kept.insert(kept.begin(), '1');
    }
  }
  const std::size_t wholeLen = kept.size() - static_cast<std::size_t>(decimals);
  std::string out = kept.substr(0, wholeLen);
  if (decimals > 0) out += "." + kept.substr(wholeLen);
  if (negative) out.insert(out.begin(), '-');
  if (static_cast<int>(out.size()) < width)
    out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
  return out;
}

std::string integerText(long long value, int width) {
  std::string out = std::to_string(value);
  if (static_cast<int>(out.size()) < width)
    out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
  return out;
}

std::string firstChars(std::string_view utf8, std::size_t count) {
  std::size_t i = 0, n = 0;
  while (i < utf8.size() && n < count) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > utf8.size()) len = utf8.size() - i;
    i += len;
    ++n;
  }
  return std::string(utf8.substr(0, i));
}

int roundPixel(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace natlight::print
