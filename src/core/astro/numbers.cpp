#include "core/astro/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace natlight {

double Int(double x) { return std::trunc(x); }

double Frac(double x) { return x - std::trunc(x); }

std::int64_t Trunc(double x) {
  if (std::isnan(x)) return 0;
  constexpr double kLimit = 9.2233720368547758e18;  // 2^63
  if (x >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (x <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(x));
}

double Round(double x) {
  double r = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x * 0.5);
  return r;
}

double DegMinToDegrees(DegMin a) { return Int(a.value) + (Frac(a.value) * 100.0) * kOneSixtieth; }

double DegMinToRad(DegMin a) {
  const double i = Int(a.value);
  const double m = (a.value - i) * 100.0;
  return (m * kOneSixtieth + i) * kDegToRad;
}

double LongitudeHours(DegMin longitude) {
  const double i = Int(longitude.value);
  const double m = ((longitude.value - i) * 100.0) * kOneSixtieth;
  return (m + i) * kOneFifteenth;
}

double HourMinToHours(HourMin t) { return Int(t.value) + (Frac(t.value) * 100.0) * kOneSixtieth; }

HourMin HoursToHourMin(double hours) { return HourMin(Int(hours) + Int(Frac(hours) * 60.0) * kHundredth); }

HourMin MakeHourMin(int hour, int minute) { return HourMin(hour + minute * kHundredth); }

DayMonth MakeDayMonth(int day, int month) { return DayMonth(day + month * kHundredth); }

int DayOf(DayMonth date) { return static_cast<int>(Trunc(date.value)); }

int MonthOf(DayMonth date) { return static_cast<int>(Trunc(Round(Frac(date.value) * 100.0))); }

double ArcSin(double x) {
  const double a = std::fabs(x);
  if (a >= 1.0) return x > 0 ? kStoredHalfPi : -kStoredHalfPi;
  return std::atan(x / std::sqrt(1.0 - x * x));
}

int Sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

double FullAngle(double y, double x) {
  const double sy = Sign(y);
  const double sx = Sign(x);
  const double base = (1.0 - sx) * kPi * 0.5 + (sx + 1.0) * (1.0 - sy) * kPi * 0.5;
  if (std::fabs(x) > 1e-6) return base + std::atan(y / x);
  return base + sx * sy * kPi * 0.5;
}

HourMin WrapEventTime(HourMin t) {
  const double s = t.value < 0 ? 1.0 : -1.0;
  const double m = static_cast<double>(Trunc(t.value)) * 60.0 + Frac(t.value) * 100.0;
  const double y = s * 1440.0 + m;
  const double h = static_cast<double>(Trunc(y * kOneSixtieth));
  return HourMin((y - h * 60.0) * kHundredth + h);
}

bool NeedsWrap(HourMin t) { return t.value < 0.0 || t.value > 24.0; }

namespace {

// Number of binary fraction digits of a >= 0: a·2^n is an integer for the
// smallest such n. A value with n fraction bits has exactly n decimal fraction
// digits, the last one a 5.
int FractionBits(double a) {
  if (a == 0.0 || a >= 4503599627370496.0) return 0;  // 2^52: no fraction left
  int e = 0;
  const double m = std::frexp(a, &e);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
  int shift = 53 - e;
  while (shift > 0 && (mantissa & 1u) == 0) {
    mantissa >>= 1;
    --shift;
  }
  return std::max(shift, 0);
}

std::string PrintFixed(double a, int decimals) {
  // The exact digits as printf gives them, without its cost: a month table
  // writes some 120 numbers per solve.
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, decimals);
  if (ec == std::errc()) return std::string(buf, end);
  // Longer than the buffer: room for the widest double, 309 integer digits.
  std::string out(static_cast<std::size_t>(330 + std::max(decimals, 0)), '\0');
  const auto [last, ec2] =
      std::to_chars(out.data(), out.data() + out.size(), a, std::chars_format::fixed, decimals);
  out.resize(ec2 == std::errc() ? static_cast<std::size_t>(last - out.data()) : 0);
  return out;
}

// Adds one unit in the last place to a plain digit string with an optional point.
void IncrementDigits(std::string& s) {
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] == '9') {
      s[i] = '0';
      continue;
    }
    ++s[i];
    return;
  }
  s.insert(s.begin(), '1');
}

std::string PadLeft(std::string s, int width) {
  if (width > 0 && s.size() < static_cast<std::size_t>(width))
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

}  // namespace

std::string FormatFixed(double x, int width, int decimals) {
  decimals = std::clamp(decimals, 0, 1100);
  if (std::isnan(x)) return PadLeft("NaN", width);
  if (std::isinf(x)) return PadLeft(x < 0 ? "-Inf" : "Inf", width);

  const double a = std::fabs(x);
  std::string digits;
  if (FractionBits(a) == decimals + 1) {
    // An exact half at the last kept place: printf would go to the even
    // neighbour, the notation goes away from zero.
    digits = PrintFixed(a, decimals + 1);
    digits.pop_back();
    if (decimals == 0) digits.pop_back();  // the point
    IncrementDigits(digits);
  } else {
    digits = PrintFixed(a, decimals);  // not a tie: nearest is exact
  }
  if (x < 0) digits.insert(digits.begin(), '-');
  return PadLeft(std::move(digits), width);
}

std::string FormatInt(std::int64_t n, int width) { return PadLeft(std::to_string(n), width); }

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (b == e) return 0.0;

  std::string s(text.substr(b, e - b));
  if (std::count(s.begin(), s.end(), ',') == 1 && s.find('.') == std::string::npos)
    std::replace(s.begin(), s.end(), ',', '.');

  // Check the whole text against sign, digits, point, digits, exponent.
  const std::size_t n = s.size();
  std::size_t i = 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') {
    negative = s[i] == '-';
    ++i;
  }
  const std::size_t mantissa_start = i;
  std::size_t int_digits = 0;
  for (; i < n && IsDigit(s[i]); ++i) ++int_digits;
  std::size_t frac_digits = 0;
  if (i < n && s[i] == '.') {
    ++i;
    for (; i < n && IsDigit(s[i]); ++i) ++frac_digits;
  }
  if (int_digits + frac_digits == 0) return std::nullopt;
  const std::size_t mantissa_end = i;
  long exponent = 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) exp_negative = s[i++] == '-';
    const std::size_t digits_start = i;
    while (i < n && IsDigit(s[i])) {
      exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000L);
      ++i;
    }
    if (i == digits_start) return std::nullopt;
    if (exp_negative) exponent = -exponent;
  }
  if (i != n) return std::nullopt;

  double value = 0.0;
  const auto [end, ec] =
      std::from_chars(s.data() + mantissa_start, s.data() + n, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large is not a finite number.
    bool has_lead = false;
    long lead = 0;  // decimal place of the leading non-zero digit, units = 0
    long place = static_cast<long>(int_digits) - 1;
    for (std::size_t k = mantissa_start; k < mantissa_end; ++k) {
      if (s[k] == '.') continue;
      if (s[k] != '0') {
        has_lead = true;
        lead = place;
        break;
      }
      --place;
    }
    if (has_lead && lead + exponent >= 0) return std::nullopt;
    value = 0.0;
  } else if (ec != std::errc() || end != s.data() + n) {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

bool LatitudeInRange(double typed) { return typed <= 90.0; }

bool LongitudeInRange(double typed) { return typed >= -180.0 && typed <= 180.0; }

bool SouthOfLatitudeLimit(double typed) { return typed < kSouthLatitudeLimit; }

bool HeightInRange(double metres) { return metres >= kLowestHeight && metres <= kHighestHeight; }

bool CourseInRange(double degrees) { return degrees >= -kCourseLimit && degrees <= kCourseLimit; }

}  // namespace natlight
