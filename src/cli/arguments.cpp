/*
 * Turns command-line texts into checked values for natlight-cli. The parsers split on a fixed
 * separator, read digit fields of fixed width and then check ranges. On failure they throw
 * Refused, whose message comes from MessageWith and echoes the input. RunGuarded catches that or
 * any other exception, and Refuse prints the message through OneLine as one stderr line, returning
 * kRefusedStatus.
 */
#include "cli/arguments.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>

#include "cli/cli_messages.hpp"
#include "core/astro/calendar.hpp"
#include "core/text/messages.hpp"

namespace natlight::cli {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of `min`..`max` decimal digits that make up the whole of `text`.
std::optional<int> Digits(std::string_view text, std::size_t min, std::size_t max) {
  // Every caller allows at most four digits, so n cannot overflow; a sign or a space fails the
  // digit test.
  if (text.size() < min || text.size() > max) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The parts of `text` between `separator`s; nullopt unless there are `count`.
template <std::size_t count>
std::optional<std::array<std::string_view, count>> Split(std::string_view text, char separator) {
  std::array<std::string_view, count> parts;
  for (std::size_t i = 0; i < count; ++i) {
    // Each part but the last ends at the next separator, and the last takes the rest. With count
    // 3, a-b-c gives a, b, c; a-b fails at the second search; a-b-c-d leaves c-d as the last part,
    // which the check after the loop refuses.
    const std::size_t at = i + 1 < count ? text.find(separator) : std::string_view::npos;
    if (i + 1 < count && at == std::string_view::npos) return std::nullopt;
    parts[i] = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
  }
  if (parts[count - 1].find(separator) != std::string_view::npos) return std::nullopt;
  return parts;
}

void CheckYear(int year, std::string_view text) {
  if (year < kFirstYear || year > kLastYear) throw Refused(MessageWith(CliMessage::YearOutOfRange, {text}));
}

void CheckMonth(int month, std::string_view text) {
  if (month < 1 || month > 12) throw Refused(MessageWith(CliMessage::MonthOutOfRange, {text}));
}

// Larger than any whole number an option takes (a list position, a sky
// code, a step of up to a day's minutes), so anything beyond is refused as
// out of range, and small enough that no digit overflows.
constexpr int kWholeNumberCap = 1'000'000;

// A whole decimal number, an optional minus sign and digits, held to
// -1..kWholeNumberCap.
std::optional<int> WholeNumber(std::string_view text) {
  // A lone '-' is refused and -0 reads as 0; any other negative number becomes -1.
  const bool minus = !text.empty() && text.front() == '-';
  if (minus) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    // Clamping at each digit keeps n at most 1'000'000, so n*10+9 stays far below INT_MAX however
    // many digits follow: 99999999999 reads as 1000000.
    n = std::min(n * 10 + (c - '0'), kWholeNumberCap);
  }
  return minus ? (n == 0 ? 0 : -1) : n;
}

int ListPosition(std::string_view text, int last, CliMessage notNumber, CliMessage outOfRange) {
  const std::optional<int> n = WholeNumber(text);
  if (!n) throw Refused(MessageWith(notNumber, {text}));
  // A negative input, read as -1, and a capped value both land here as out of range; leading zeros
  // stay decimal, so 007 is 7.
  if (*n < 0 || *n > last) throw Refused(MessageWith(outOfRange, {text}));
  return *n;
}

}  // namespace

CalendarDate ParseDate(std::string_view text) {
  const auto parts = Split<3>(text, '-');
  const std::optional<int> y = parts ? Digits((*parts)[0], 4, 4) : std::nullopt;
  const std::optional<int> m = parts ? Digits((*parts)[1], 1, 2) : std::nullopt;
  const std::optional<int> d = parts ? Digits((*parts)[2], 1, 2) : std::nullopt;
  if (!y || !m || !d) throw Refused(MessageWith(CliMessage::DateForm, {text}));
  CheckYear(*y, text);
  CheckMonth(*m, text);
  // This check runs after CheckMonth, so DaysInMonth only ever sees a month in 1..12.
  if (*d < 1 || *d > DaysInMonth(*m, *y)) throw Refused(MessageWith(CliMessage::NoSuchDay, {text}));
  return {*y, *m, *d};
}

CalendarDate ParseYearMonth(std::string_view text) {
  const auto parts = Split<2>(text, '-');
  const std::optional<int> y = parts ? Digits((*parts)[0], 4, 4) : std::nullopt;
  const std::optional<int> m = parts ? Digits((*parts)[1], 1, 2) : std::nullopt;
  if (!y || !m) throw Refused(MessageWith(CliMessage::YearMonthForm, {text}));
  CheckYear(*y, text);
  CheckMonth(*m, text);
  return {*y, *m, 1};
}

int ParseYear(std::string_view text) {
  // Unlike ParseDate, one to four digits are taken here, so 1 and 0001 both read as 1 and are then
  // held to CheckYear's range.
  const std::optional<int> y = Digits(text, 1, 4);
  if (!y) throw Refused(MessageWith(CliMessage::YearNotNumber, {text}));
  CheckYear(*y, text);
  return *y;
}

HourMinute ParseClock(std::string_view text) {
  const auto parts = Split<2>(text, ':');
  const std::optional<int> h = parts ? Digits((*parts)[0], 1, 2) : std::nullopt;
  // Hours take one or two digits and minutes exactly two, so 7:05 is accepted and 7:5 is refused
  // as a form error.
  const std::optional<int> m = parts ? Digits((*parts)[1], 2, 2) : std::nullopt;
  if (!h || !m) throw Refused(MessageWith(CliMessage::ClockForm, {text}));
  if (*h > 23 || *m > 59) throw Refused(MessageWith(CliMessage::ClockOutOfRange, {text}));
  return {*h, *m};
}

int ParseZoneIndex(std::string_view text) {
  return ListPosition(text, 24, CliMessage::ZoneNotNumber, CliMessage::ZoneOutOfRange);
}

int ParseCloudKind(std::string_view text) {
  return ListPosition(text, 6, CliMessage::CloudNotNumber, CliMessage::CloudOutOfRange);
}

int ParseSky(std::string_view text) {
  const std::optional<int> n = WholeNumber(text);
  if (!n) throw Refused(MessageWith(CliMessage::SkyNotNumber, {text}));
  // No range is checked beyond WholeNumber's clamping; -1 and the cap are returned as they are.
  return *n;
}

int ParseStep(std::string_view text) {
  const std::optional<int> n = WholeNumber(text);
  if (!n) throw Refused(MessageWith(CliMessage::StepNotNumber, {text}));
  return *n;
}

std::string OneLine(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line;
  line.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Bytes from 0x80 up pass unchanged, so UTF-8 text such as the Russian messages keeps its
    // letters; only the C0 controls and DEL are escaped.
    if (c >= 0x20 && c != 0x7F) {
      line += ch;
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else {
      line += "\\x";
      // The high and low nibbles give two lowercase hex digits, so byte 0x01 becomes \x01 and DEL
      // becomes \x7f.
      line += kHex[c >> 4];
      line += kHex[c & 0xF];
    }
  }
  return line;
}

int Refuse(const std::string& text) {
  const std::string line = OneLine(text) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  return kRefusedStatus;
}

int RunGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const Refused& e) {
    return Refuse(e.what());
  } catch (const std::bad_alloc&) {
    return Refuse(MessageWith(CliMessage::CommandFailed, {"не хватило памяти"}));
  } catch (const std::exception& e) {
    return Refuse(MessageWith(CliMessage::CommandFailed, {e.what()}));
  } catch (...) {
    return Refuse(MessageWith(CliMessage::CommandFailed, {"непредвиденная ошибка"}));
  }
  return 0;
}

}  // namespace natlight::cli
