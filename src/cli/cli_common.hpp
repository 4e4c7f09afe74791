#pragma once
// Shared pieces of the natlight-cli subcommands: argument forms, refusals,
// output.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/tasks/control_rules.hpp"

namespace natlight::cli {

// Thrown by a subcommand for input the windows would refuse; main prints the
// one line on stderr and exits with status 2, stdout stays empty.
class Refused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Exit status for refused input.
constexpr int kRefusedStatus = 2;

struct CalendarDate {
  int year = 0;   // 1900..2100
  int month = 0;  // 1..12
  int day = 0;    // 1..DaysInMonth(month, year)
};

// "YYYY-MM-DD" within the windows' limits (years 1900..2100, the day limits
// of the date boxes, so 29 February exists in 1900 and 2100).
CalendarDate ParseDate(const std::string& text);

// "YYYY-MM" within the windows' limits.
CalendarDate ParseYearMonth(const std::string& text);

// "HH:MM", 00:00..23:59.
HourMinute ParseClock(const std::string& text);

// Position in the windows' zone list, 0..24.
int CheckZoneIndex(int zoneIndex);

// One JSON object on one line of stdout, UTF-8, keys in the order given.
void PrintJson(const nlohmann::ordered_json& value);

}  // namespace natlight::cli
