/*
 * Parses the command line's date, month and clock texts with fixed patterns and range checks,
 * throwing Refused with a core message that quotes the text as given; each pattern is a
 * function-local static regex compiled once on first use.
 */
#include "cli/cli_common.hpp"

#include <cstdio>
#include <iostream>
#include <regex>

#include "core/text/messages.hpp"

namespace natlight::cli {
namespace {

// The patterns allow at most four digits per group, so std::stoi never overflows here.
int ToInt(const std::string& digits) { return std::stoi(digits); }

void CheckYear(int year, const std::string& text) {
  if (year < kFirstYear || year > kLastYear) throw Refused(MessageWith(Message::YearOutOfRange, {text}));
}

void CheckMonth(int month, const std::string& text) {
  if (month < 1 || month > 12) throw Refused(MessageWith(Message::MonthOutOfRange, {text}));
}

}  // namespace

CalendarDate ParseDate(const std::string& text) {
  static const std::regex form(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) throw Refused(MessageWith(Message::DateForm, {text}));
  CalendarDate d{ToInt(m[1]), ToInt(m[2]), ToInt(m[3])};
  CheckYear(d.year, text);
  CheckMonth(d.month, text);
  // For example, "2023-2-30" passes the form and the year and month checks, but day 30 exceeds
  // DaysInMonth(2, 2023) and is refused.
  if (d.day < 1 || d.day > DaysInMonth(d.month, d.year))
    throw Refused(MessageWith(Message::NoSuchDay, {text}));
  return d;
}

CalendarDate ParseYearMonth(const std::string& text) {
  static const std::regex form(R"(^(\d{4})-(\d{1,2})$)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) throw Refused(MessageWith(Message::YearMonthForm, {text}));
  CalendarDate d{ToInt(m[1]), ToInt(m[2]), 1};
  CheckYear(d.year, text);
  CheckMonth(d.month, text);
  return d;
}

HourMinute ParseClock(const std::string& text) {
  static const std::regex form(R"(^(\d{1,2}):(\d{2})$)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) throw Refused(MessageWith(Message::ClockForm, {text}));
  HourMinute t{ToInt(m[1]), ToInt(m[2])};
  // "7:05" gives 7 h 5 min. "24:00" matches the form but is refused as out of range, and "7:5"
  // fails the form.
  if (t.hour > 23 || t.minute > 59) throw Refused(MessageWith(Message::ClockOutOfRange, {text}));
  return t;
}

int CheckZoneIndex(int zoneIndex) {
  if (zoneIndex < 0 || zoneIndex > 24)
    throw Refused(MessageWith(Message::ZoneOutOfRange, {std::to_string(zoneIndex)}));
  return zoneIndex;
}

void PrintJson(const nlohmann::ordered_json& value) { std::cout << value.dump() << '\n'; }

}  // namespace natlight::cli
