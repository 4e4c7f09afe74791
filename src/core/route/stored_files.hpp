#pragma once
// The route task's two stored files as line lists: the settings file
// (astr1.dat, nine lines) and the grid file (astr2.dat, both input grids).
// Reading and writing the files themselves is SaveLines/LoadLines.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/astro/numbers.hpp"
#include "core/route/tables.hpp"
#include "core/tasks/stored_fields.hpp"

namespace natlight {

inline constexpr const char* kRouteSettingsFile = "astr1.dat";
inline constexpr const char* kRouteGridFile = "astr2.dat";

inline constexpr int kMinAirfields = 2, kMaxAirfields = 10;
inline constexpr int kMinRoutePoints = 2, kMaxRoutePoints = 20;

// astr1.dat: its lines and the format of each.
struct SettingsLine {
  enum : std::size_t {
    Date,
    Year,
    Zone,
    Takeoff,
    ToIpm,
    TargetToIpom,
    KpmToLanding,
    Summer,
    HeightVariant,
    Count
  };
};
inline constexpr stored::Layout<SettingsLine::Count> kSettingsLayout{
    stored::Fixed(5, 2), stored::Whole(4),    stored::Whole(2), stored::Fixed(5, 2), stored::Fixed(5, 2),
    stored::Fixed(5, 2), stored::Fixed(5, 2), stored::Whole(1), stored::Whole(1)};

// The last line position of each file that a reader asks for.
inline constexpr int kSettingsLastLine = SettingsLine::Count - 1;
inline constexpr int kGridLastLine = 5 * kMaxAirfields + 8 * kMaxRoutePoints + 1;

// The settings file's nine values, the year with all four digits.
struct RouteSettings {
  DayMonth FlightDate{1.09};  // day + month/100 of the take-off
  int Year = 1997;            // four digits, as in the year spin edit
  int ZoneIndex = 3;
  HourMin Tvzl, Tipm, Tipom, Tkpm;
  Summer SummerTime = Summer::Off;
  HeightMode HeightVariant = HeightMode::Ground;
};

// The nine lines in kSettingsLayout.
std::vector<std::string> SettingsLines(const RouteSettings& settings);

// Where a stored file falls short: the first line that is missing, not a
// number of its kind, or outside what the file can hold.
struct StoredFileProblem {
  int line = 0;
};

struct SettingsRead {
  std::optional<RouteSettings> settings;  // set when every line was readable
  std::optional<StoredFileProblem> problem;
};

// Reads the nine lines. A blank line, text that is not a number, a
// fractional value on an integer line, a month outside 1..12 or a zone
// outside 0..24 is a problem at that line.
SettingsRead ReadSettingsLines(const std::vector<std::string>& lines);

// The stored cell texts of one airfield: name, latitude, longitude,
// elevation (m), take-off course.
using StoredAirfield = std::array<std::string, 5>;
// The stored cell texts of one route point: name, latitude, longitude,
// course, speed, flight height, terrain height, target mark.
using StoredRoutePoint = std::array<std::string, 8>;

// The usual target mark (any visible text marks the target: MarksTarget).
inline constexpr const char* kTargetMark = "цель";

struct RouteGrids {
  std::vector<StoredAirfield> airfields;  // 2..10
  std::vector<StoredRoutePoint> points;   // 2..20
};

// 5A + 8P + 2 lines: the airfield count in 2, five cells per airfield, the
// point count in 2, eight cells per point. Every cell is cut to 20
// characters.
std::vector<std::string> GridLines(const RouteGrids& grids);

struct GridsRead {
  std::optional<RouteGrids> grids;
  std::optional<StoredFileProblem> problem;
};

// Reads the counts and the cells; a count line that is blank, not a whole
// number or outside the counts' limits is a problem, and so is a list that
// ends before the last cell (the problem line is the first one missing).
GridsRead ReadGridLines(const std::vector<std::string>& lines);

}  // namespace natlight
