#pragma once
// The route task's two stored files as line lists: the settings file
// (astr1.dat, nine lines) and the grid file (astr2.dat, both input grids).
// Reading and writing the files themselves is SaveLines/LoadLines; the pair
// as one is SaveRoutePair/LoadRoutePair.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/astro/numbers.hpp"
#include "core/route/tables.hpp"
#include "core/store/line_records.hpp"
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

// The last line position of the settings file that a reader asks for (the
// grid file's is kGridLastLine).
inline constexpr int kSettingsLastLine = SettingsLine::Count - 1;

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

// astr2.dat: the airfield count, the cells of each airfield, the point
// count, the cells of each point. A count is a whole number in 2 places; a
// cell is a text line, cut to a line record (20 characters) as every text
// line is. Airfield i and point j count from 0; the point lines start after
// the last airfield's cells, so their positions depend on the airfield count.
struct GridLayout {
  static constexpr stored::LineFormat kCount = stored::Whole(2);
  static constexpr stored::LineFormat kCell = stored::kTextLine;
  static constexpr std::size_t kAirfieldCells = std::tuple_size_v<StoredAirfield>;
  static constexpr std::size_t kPointCells = std::tuple_size_v<StoredRoutePoint>;

  static constexpr std::size_t kAirfieldCountLine = 0;
  static constexpr std::size_t AirfieldCellLine(std::size_t i, std::size_t c) {
    return kAirfieldCountLine + 1 + kAirfieldCells * i + c;
  }
  static constexpr std::size_t PointCountLine(std::size_t airfields) {
    return AirfieldCellLine(airfields, 0);
  }
  static constexpr std::size_t PointCellLine(std::size_t airfields, std::size_t j, std::size_t c) {
    return PointCountLine(airfields) + 1 + kPointCells * j + c;
  }
  static constexpr std::size_t LineCount(std::size_t airfields, std::size_t points) {
    return PointCellLine(airfields, points, 0);
  }
  // The format of every line of a file with these counts: kCount on the two
  // count lines, kCell on all others.
  static std::vector<stored::LineFormat> Formats(std::size_t airfields, std::size_t points);
};

// The last line position of the grid file that a reader asks for.
inline constexpr int kGridLastLine =
    static_cast<int>(GridLayout::LineCount(kMaxAirfields, kMaxRoutePoints)) - 1;

// The usual target mark (any visible text marks the target: MarksTarget).
inline constexpr const char* kTargetMark = "цель";

struct RouteGrids {
  std::vector<StoredAirfield> airfields;  // 2..10
  std::vector<StoredRoutePoint> points;   // 2..20
};

// The GridLayout::LineCount(A, P) lines of the grids, 5A + 8P + 2.
std::vector<std::string> GridLines(const RouteGrids& grids);

struct GridsRead {
  std::optional<RouteGrids> grids;
  std::optional<StoredFileProblem> problem;
};

// Reads the counts and the cells; a count line that is blank, not a whole
// number or outside the counts' limits is a problem, and so is a list that
// ends before the last cell (the problem line is the first one missing).
GridsRead ReadGridLines(const std::vector<std::string>& lines);

// The pair mark. The two files are replaced together (both or neither), but
// one rename follows the other, so a reader in between would take one file
// of the new save and one of the old. Each save therefore ends both files
// with the same mark, one line after their last line ("pair " and 12 hex
// digits of a hash of both files' lines), where no reader of the files'
// lines looks; a reader takes the pair only when the marks agree. Files of
// earlier versions have no mark and read as ever; a marked file beside an
// unmarked one is of two saves.
std::string PairMark(const std::vector<std::string>& settings_lines,
                     const std::vector<std::string>& grid_lines);

// The settings file's mark line; the grid file's follows its last cell
// (GridLayout::LineCount), so it depends on the counts.
inline constexpr int kSettingsMarkLine = kSettingsLastLine + 1;

// Both files in `dir`, each with the pair's mark, replaced both or neither.
ReplaceOutcome SaveRoutePair(const std::filesystem::path& dir, const std::vector<std::string>& settings_lines,
                             const std::vector<std::string>& grid_lines);

// Both files as one reader sees them: positions 0..kSettingsMarkLine and
// 0..kGridLastLine + 1, the marks included. When both are read but their
// marks disagree, they are read again once, after `pause` (a save in
// between has renamed the second file by then); still disagreeing, both
// statuses are NotOfThePair and their lines empty.
struct RoutePairLoad {
  LoadedLines settings, grids;
};
RoutePairLoad LoadRoutePair(const std::filesystem::path& dir, const std::function<void()>& pause = {});

}  // namespace natlight
