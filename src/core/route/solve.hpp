#pragma once
// The route task between its windows and the core: the input window's state
// (its controls' values and its two grids' cell texts), that state built
// from the two stored files as the window's creation builds it, the solve
// from that state to the results and the lines to store, and the texts the
// results window shows.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/route/stored_files.hpp"
#include "core/route/tables.hpp"
#include "core/route/walk.hpp"
#include "core/store/line_records.hpp"
#include "core/tasks/control_rules.hpp"
#include "core/text/messages.hpp"

namespace natlight {

// Column numbers of the input window's airfield grid.
enum AirfieldColumn : int {
  kAirfieldNumberCol = 1,
  kAirfieldNameCol,
  kAirfieldLatitudeCol,
  kAirfieldLongitudeCol,
  kAirfieldElevationCol,
  kAirfieldCourseCol,
  kAirfieldTypeCol,
  kAirfieldInputColumns = 8,
};

// Column numbers of the input window's route grid.
enum RouteColumn : int {
  kRouteNumberCol = 1,
  kRouteNameCol,
  kRouteLatitudeCol,
  kRouteLongitudeCol,
  kRouteCourseCol,
  kRouteSpeedCol,
  kRouteFlightHeightCol,
  kRouteTerrainHeightCol,
  kRouteTargetCol,
  kRouteInputColumns = 10,
};

// Everything the route input window holds.
struct RouteInput {
  HourMinute takeoff;                              // Tvzl_h, Tvzl_m: take-off clock time
  HourMinute to_ipm;                               // Tipm_h, Tipm_m: take-off -> ИПМ
  HourMinute target_to_ipom;                       // Tipom_h, Tipom_m: target -> ИПОМ
  HourMinute kpm_to_landing;                       // Tkpm_h, Tkpm_m: КПМ -> landing
  int day = 1;                                     // Day, 1..31
  int month = 9;                                   // ComboBoxNm item + 1, 1..12
  int year = 1997;                                 // God, 1900..2100
  int zone_index = 3;                              // ComboBoxTime item, 0..24
  Summer summer_time = Summer::Off;                // perehod checked
  HeightMode height_variant = HeightMode::Ground;  // VariantBtn
  int airfield_count = 2;                          // N_a, 2..10
  int route_point_count = 2;                       // N_ppm, 2..20
  GridTexts airfields;                             // Tabl1: 8 columns, airfield_count + 2 rows
  GridTexts route;                                 // Tabl2: 10 columns, route_point_count + 3 rows
};

// Which grid a refused cell is in.
enum class RouteGrid { Route, Airfields };

// A refused solve (or a stored latitude refused while the grids are built):
// the message, where it was found, and the warning box's three texts.
struct RouteRefusal {
  Message message = Message::SouthLatitudeLimit;
  RouteGrid grid = RouteGrid::Route;
  int row = 0;     // grid row; 0 when the message names no row (a date of the flight)
  int column = 0;  // grid column; 0 when the message names a row only
  std::string title;
  std::string line2;
  std::string line3;
};

// The refusal on one line for a console: "Внимание: Маршрут, строка 3,
// Широта: введено не число"; a message without a place gets its row in
// brackets, when it names one.
std::string RefusalLine(const RouteRefusal& refusal);

// How a stored file served the build. Unreadable: it is there but could not
// be read (not a regular file, no access, a read error).
enum class StoredFileState { Read, Missing, Unreadable, Malformed };

// How the load of one file ended and, for a file read but not usable, its
// first unusable line (0-based): what LoadProblemText words for the user.
struct StoredFileLoad {
  LinesStatus status = LinesStatus::Ok;
  int bad_line = -1;
};

struct RouteInputBuild {
  RouteInput input;
  // A stored latitude that fails the latitude check; every row is filled all
  // the same, so a later save loses nothing.
  std::optional<RouteRefusal> warning;
  StoredFileState settings_file = StoredFileState::Read;
  StoredFileState grid_file = StoredFileState::Read;
  int problem_line = -1;  // first unusable line of the malformed file (the settings file's first)
  StoredFileLoad settings_load, grid_load;
};

// The input window's state from the two line lists, as its creation builds it
// (nullopt: the file is missing). A missing, unreadable or malformed file
// gives the window's design values for what it would have filled.
RouteInputBuild BuildRouteInput(const std::optional<std::vector<std::string>>& settings_lines,
                                const std::optional<std::vector<std::string>>& grid_lines);

// The same from astr1.dat and astr2.dat in `dir`, read as one pair
// (LoadRoutePair): files of two saves are both Unreadable, with the status
// NotOfThePair.
RouteInputBuild LoadRouteInput(const std::filesystem::path& dir);

// The input window's state with grids and counts built from stored cells,
// as its creation builds them from astr2.dat; the settings stay.
RouteInput WithStoredGrids(RouteInput input, const RouteGrids& grids);

// The grids of the design state: headings, numbered rows, the airfield types
// and the names of the take-off and landing rows.
GridTexts DesignAirfieldGrid(int airfield_count);
GridTexts DesignRouteGrid(int route_point_count);

// The speeds an aircraft may fly a leg at, km/h.
inline constexpr double kMinLegSpeed = 1;
inline constexpr double kMaxLegSpeed = 4000;

// A successful solve: the route module's values and tables, and the two line
// lists to store in astr1.dat and astr2.dat.
struct RouteSolution {
  RouteModule module;
  std::vector<std::string> settings_lines;
  std::vector<std::string> grid_lines;
};

struct RouteSolveOutcome {
  std::optional<RouteRefusal> refusal;  // set: nothing was computed or is to be stored
  RouteSolution solution;
  bool ok() const { return !refusal.has_value(); }
};

// The solve button: checks the route grid's cells (numbers, latitude and
// longitude ranges, the southern limit) row by row, the speeds of the flown
// legs (1..4000 km/h) and the route's flying time (72 hours at most), then the airfield
// grid's cells; flies the route, computes the airfield events and gives the
// lines to store. The precise mode refuses a take-off date the real calendar
// lacks before anything else, and a flight that reaches such a date after
// take-off once it is flown (DateNotInRealCalendar, row 0). The mode is kept
// in the module's task; the stored lines do not depend on it.
RouteSolveOutcome SolveRoute(const RouteInput& input, SolarMode mode = SolarMode::Design);

// Given:    the input window's state and its solve.
// Returned: the route flown once more as the solve flew it, under the point
//           names it read from the route grid, with every evaluation and
//           row recorded in `trace`; the rows are the solve's own.
FlownRoute RetraceRoute(const RouteInput& input, const RouteSolution& solution, RouteTrace& trace);

// The results window's texts.
struct RouteHeaderTexts {
  std::string hour;    // Label12: take-off hours, width 2
  std::string minute;  // Label13: take-off minutes, width 2
  std::string day;     // Label14: day, width 2
  std::string month;   // Label15: month name
  std::string year;    // Label16: a blank and the four-digit year
  std::string zone;    // Label19: zone name
  std::string season;  // Label20: "зимнее" or "летнее"
};

struct RouteResultsView {
  RouteHeaderTexts header;
  GridTexts airfields;  // 10 columns, AirfieldCount + 2 rows (the last a spare row)
  GridTexts route;      // 13 columns, result rows + 2 (the last a spare row)
};

// The results window's activation: header, airfield grid (names and places
// from the stored grid lines, as the window reads them from astr2.dat) and
// route grid.
RouteResultsView BuildResultsView(const RouteModule& module, const std::vector<std::string>& grid_lines);

}  // namespace natlight
