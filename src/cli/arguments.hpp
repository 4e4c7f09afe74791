#pragma once
// The values natlight-cli reads itself (dates, clock times, list positions)
// and its refusals.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/astro/solar_mode.hpp"
#include "core/tasks/control_rules.hpp"

namespace natlight::cli {

// Thrown for input the windows would refuse and for a call the command line
// cannot take: main prints the one line on stderr and exits with status 2,
// stdout stays empty; a batch answers the request's line with it.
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
CalendarDate ParseDate(std::string_view text);

// "YYYY-MM" within the windows' limits.
CalendarDate ParseYearMonth(std::string_view text);

// "YYYY", 1900..2100.
int ParseYear(std::string_view text);

// "HH:MM", 00:00..23:59.
HourMinute ParseClock(std::string_view text);

// Position in the windows' zone list, 0..24, and the cloud kind, 0..6: whole
// decimal numbers (leading zeros stay decimal), nothing else.
int ParseZoneIndex(std::string_view text);
int ParseCloudKind(std::string_view text);

// The sky condition, a whole number (the moon and light answers check which
// ones they take), and a step of samples in minutes: whole decimal numbers,
// a negative one reads as -1, one above 1000 as 1000.
int ParseSky(std::string_view text);
int ParseStep(std::string_view text);

// The mode of the solves for a command's --precise.
inline SolarMode ModeOf(bool precise) { return precise ? SolarMode::Precise : SolarMode::Design; }

// Help of every command's --precise.
inline constexpr std::string_view kPreciseHelp =
    "Точный расчет: современная теория Солнца, реальный календарь (без 29 февраля 1900 и 2100)";

// `text` on one line: a line break or other control character in a refusal
// that echoes input is shown escaped ("\n", "\x01").
std::string OneLine(std::string_view text);

// Prints `text` as one line on stderr; returns kRefusedStatus.
int Refuse(const std::string& text);

// Runs `work`, a command's whole run: a refusal, or any other exception (the
// command failed), becomes one line on stderr and kRefusedStatus instead of
// an abort; 0 when it ran through.
int RunGuarded(const std::function<void()>& work);

}  // namespace natlight::cli
