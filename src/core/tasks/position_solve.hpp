#pragma once
// The sun position task: where the sun stands seen from a place at a date and
// zone clock time, and its course angle for a flight course. Inputs are what
// the window's controls hold, results the texts its fields show.

#include <string>
#include <vector>

#include "core/astro/solar_mode.hpp"
#include "core/store/line_records.hpp"
#include "core/tasks/control_rules.hpp"
#include "core/tasks/solve_common.hpp"
#include "core/tasks/stored_fields.hpp"

namespace natlight {

// The controls of the sun position window; defaults are its design values.
struct PositionInput {
  int day = 24;                               // `Day`, 1..DaysInMonth(month, year)
  int month = 9;                              // `ComboBoxNm` entry + 1, 1..12
  int year = 1997;                            // `God`, 1900..2100
  int hour = 15;                              // `T_hour`, 0..23
  int minute = 48;                            // `T_min`, 0..59
  int zone_index = 3;                         // `ComboBoxTime` entry, 0..24
  CheckState summer = CheckState::Unchecked;  // `perehod`
  std::string latitude = "     56.00";        // `editBgeo`: packed degrees.minutes, south negative
  std::string longitude = "-138.23";          // `editLgeo`: packed degrees.minutes, west negative
  std::string course = "    150";             // `EditKurs`: flight course in degrees

  friend bool operator==(const PositionInput&, const PositionInput&) = default;
};

// The three result fields.
struct PositionResult {
  std::string altitude;      // `Vsoln`: degrees, fixed 6:1
  std::string azimuth;       // `AzSoln`: whole degrees from north through east, 6:0
  std::string course_angle;  // `KuSoln`: azimuth - course, not reduced to a range, 6:0

  friend bool operator==(const PositionResult&, const PositionResult&) = default;
};

// Text of a result field after any change of an input: seven blanks.
inline const std::string kPositionCleared = "       ";

// "РЕШЕНИЕ": refused for a field that is not a number, a latitude above 90 or
// south of 70° S, a longitude beyond ±180, and in the precise mode for a date
// the real calendar lacks.
Solved<PositionResult> SolvePosition(const PositionInput& input, SolarMode mode = SolarMode::Design);

// Number of lines of the task's stored inputs (osvd4.dat) and the highest
// position the window reads (one more than it writes).
// osvd4.dat: its lines and the format of each. Line Unused always holds 0.
struct PositionLine {
  enum : std::size_t { Date, Year, Zone, Latitude, Longitude, Clock, Unused, Summer, Course, Count };
};
inline constexpr stored::Layout<PositionLine::Count> kPositionLayout{
    stored::Fixed(5, 2), stored::Whole(4), stored::Whole(2), stored::kTextLine, stored::kTextLine,
    stored::Fixed(5, 2), stored::Whole(1), stored::Whole(1), stored::kTextLine};
inline constexpr int kPositionLineCount = PositionLine::Count;
inline constexpr int kPositionReadPosition = 9;
inline constexpr const char* kPositionFile = "osvd4.dat";

// The 9 stored lines after a solve: date 5:2, year, zone index, the latitude
// and longitude texts, clock 5:2, "0", summer time flag, the course text.
std::vector<std::string> PositionLines(const PositionInput& input);

// The controls as the window sets them from its stored lines; the design
// values when the file could not be read, and for single values that are not
// numbers or name no list entry. Greenwich (zone 0) grays the summer box.
PositionInput PositionInputFromLines(const LoadedLines& loaded);

}  // namespace natlight
