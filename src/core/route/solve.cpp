#include "core/route/solve.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/astro/calendar.hpp"
#include "core/astro/zones.hpp"
#include "core/route/airfields.hpp"
#include "core/route/geometry.hpp"
#include "core/route/input_rules.hpp"
#include "core/route/texts.hpp"
#include "core/route/walk.hpp"
#include "core/store/line_records.hpp"
#include "core/text/fixed_lists.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {
namespace {

// The longest flying time over the flown legs that a solve accepts: a route
// flown minute by minute must end.
constexpr double kMaxFlownHours = 72.0;

const std::array<std::string_view, 3> kAirfieldTypes{"     Взлета", "    Посадки", "    Запасной"};
const std::array<std::string_view, 3> kAirfieldResultTypes{" Взлета", "Посадки", "Запасной"};

// "Маршрут, строка 3, Широта": where a refused value stands.
std::string Place(RouteGrid grid, int row, int column) {
  std::string place = grid == RouteGrid::Route ? "Маршрут" : "Аэродромы";
  place += ", строка " + std::to_string(row);
  if (column > 0) {
    const std::string_view heading =
        grid == RouteGrid::Route ? kRouteInputHeadings[column] : kAirfieldInputHeadings[column];
    place += ", ";
    place += Trim(heading);
  }
  return place;
}

RouteRefusal Refuse(Message message, RouteGrid grid, int row, int column) {
  RouteRefusal r;
  r.message = message;
  r.grid = grid;
  r.row = row;
  r.column = column;
  const MessageText text = TextOf(message);
  r.title = std::string(text.title);
  const std::vector<std::string> lines = LinesWith(text, {Place(grid, row, column)});
  r.line2 = lines.size() > 0 ? lines[0] : std::string();
  r.line3 = lines.size() > 1 ? lines[1] : std::string();
  return r;
}

// A latitude cell's value, or the refusal it earns.
std::optional<RouteRefusal> CheckLatitude(const std::string& text, RouteGrid grid, int row, int column) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return Refuse(Message::CellNotNumber, grid, row, column);
  if (!LatitudeInRange(*v)) return Refuse(Message::CellLatitudeOutOfRange, grid, row, column);
  if (SouthOfLatitudeLimit(*v)) return Refuse(Message::SouthLatitudeLimit, grid, row, column);
  return std::nullopt;
}

// A stored number rewritten in w:d; a text that is not a number is kept as
// it stands, so the solve can point at it.
std::string NumberCell(const std::string& stored, int width, int decimals) {
  const std::optional<double> v = ReadNumber(stored);
  return v ? FormatFixed(*v, width, decimals) : stored;
}

GridTexts EmptyGrid(int columns, int rows) {
  return GridTexts(static_cast<std::size_t>(rows), std::vector<std::string>(columns));
}

template <std::size_t N>
void Headings(GridTexts& grid, const std::array<std::string_view, N>& headings) {
  for (std::size_t c = 0; c < N; ++c) grid[0][c] = std::string(headings[c]);
}

// The take-off or landing airfield as a row of the route grid: its place,
// its take-off course, no speed, flight height 0 and its elevation as the
// terrain height. The two rows differ in their blanks and widths.
std::vector<std::string> AirfieldRouteRow(int row, std::string name, const StoredAirfield& a,
                                          std::string speed, std::string flight_height, int elevation_width) {
  return {"",
          FormatInt(row, 3),
          std::move(name),
          NumberCell(a[1], 8, 2),
          NumberCell(a[2], 8, 2),
          NumberCell(a[4], 5, 0),
          std::move(speed),
          std::move(flight_height),
          NumberCell(a[3], elevation_width, 0),
          ""};
}

void BuildGrids(const RouteGrids& g, RouteInputBuild& b) {
  const int a = static_cast<int>(g.airfields.size());
  const int p = static_cast<int>(g.points.size());
  RouteInput& in = b.input;
  in.airfield_count = a;
  in.route_point_count = p;
  auto warn = [&b](std::optional<RouteRefusal> r) {
    if (r && !b.warning) b.warning = std::move(r);
  };

  in.airfields = EmptyGrid(kAirfieldInputColumns, a + 2);
  Headings(in.airfields, kAirfieldInputHeadings);
  for (int i = 1; i <= a; ++i) {
    const StoredAirfield& s = g.airfields[i - 1];
    std::vector<std::string>& row = in.airfields[i];
    row[kAirfieldNumberCol] = FormatInt(i, 3);
    row[kAirfieldNameCol] = s[0];
    warn(CheckLatitude(s[1], RouteGrid::Airfields, i, kAirfieldLatitudeCol));
    row[kAirfieldLatitudeCol] = NumberCell(s[1], 8, 2);
    row[kAirfieldLongitudeCol] = NumberCell(s[2], 8, 2);
    row[kAirfieldElevationCol] = NumberCell(s[3], 7, 0);
    row[kAirfieldCourseCol] = NumberCell(s[4], 6, 0);
    row[kAirfieldTypeCol] = std::string(kAirfieldTypes[std::min(i, 3) - 1]);
  }

  in.route = EmptyGrid(kRouteInputColumns, p + 3);
  Headings(in.route, kRouteInputHeadings);
  in.route[1] = AirfieldRouteRow(1, "Взлет ", g.airfields[0], "     ", "     0", 7);
  for (int j = 1; j <= p; ++j) {
    const StoredRoutePoint& s = g.points[j - 1];
    warn(CheckLatitude(s[1], RouteGrid::Route, j + 1, kRouteLatitudeCol));
    in.route[j + 1] = {"",
                       FormatInt(j + 1, 3),
                       s[0],
                       NumberCell(s[1], 8, 2),
                       NumberCell(s[2], 8, 2),
                       NumberCell(s[3], 5, 0),
                       NumberCell(s[4], 6, 0),
                       NumberCell(s[5], 8, 0),
                       NumberCell(s[6], 8, 0),
                       MarksTarget(s[7]) ? s[7] : std::string()};
  }
  in.route[p + 2] = AirfieldRouteRow(p + 2, "Посадка", g.airfields[1], "", "    0", 8);
}

// The numbers of a grid row that the solve reads, checked column by column.
struct RowNumbers {
  std::array<double, kRouteInputColumns> value{};
};

// What a column of either grid holds, for its limits.
enum class CellKind { Latitude, Longitude, Course, Height, Other };

CellKind KindOf(RouteGrid which, int column) {
  if (which == RouteGrid::Route) {
    switch (column) {
      case kRouteLatitudeCol: return CellKind::Latitude;
      case kRouteLongitudeCol: return CellKind::Longitude;
      case kRouteCourseCol: return CellKind::Course;
      case kRouteFlightHeightCol:
      case kRouteTerrainHeightCol: return CellKind::Height;
      default: return CellKind::Other;
    }
  }
  switch (column) {
    case kAirfieldLatitudeCol: return CellKind::Latitude;
    case kAirfieldLongitudeCol: return CellKind::Longitude;
    case kAirfieldCourseCol: return CellKind::Course;
    case kAirfieldElevationCol: return CellKind::Height;
    default: return CellKind::Other;
  }
}

// The message for a number outside its column's limits.
std::optional<Message> OutOfLimits(CellKind kind, double v) {
  switch (kind) {
    case CellKind::Latitude:
      if (!LatitudeInRange(v)) return Message::CellLatitudeOutOfRange;
      if (SouthOfLatitudeLimit(v)) return Message::SouthLatitudeLimit;
      return std::nullopt;
    case CellKind::Longitude:
      return LongitudeInRange(v) ? std::nullopt : std::optional(Message::CellLongitudeOutOfRange);
    case CellKind::Course:
      return CourseInRange(v) ? std::nullopt : std::optional(Message::CellCourseOutOfRange);
    case CellKind::Height:
      return HeightInRange(v) ? std::nullopt : std::optional(Message::CellHeightOutOfRange);
    case CellKind::Other: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<RouteRefusal> ReadRow(const GridTexts& grid, RouteGrid which, int row,
                                    std::initializer_list<int> columns, RowNumbers& out) {
  for (int c : columns) {
    const std::optional<double> v = ReadNumber(CellText(grid, c, row));
    if (!v) return Refuse(Message::CellNotNumber, which, row, c);
    if (const std::optional<Message> m = OutOfLimits(KindOf(which, c), *v)) return Refuse(*m, which, row, c);
    out.value[c] = *v;
  }
  return std::nullopt;
}

// The route task's settings as the solve fixes them from the controls. The
// spin edits keep the counts within their limits; a state built by other
// means is held to them too.
RouteTask TaskOf(const RouteInput& in) {
  RouteTask task;
  const int month = std::clamp(in.month, 1, 12);
  const int zone_index = std::clamp(in.zone_index, 0, kZoneCount - 1);
  task.FlightDate = MakeDayMonth(in.day, month);
  task.FlightMonth = month;
  task.FlightYear = in.year - 1900;
  task.ZoneIndex = zone_index;
  task.SummerTime = in.summer_time;
  task.ZoneNumber = ZoneNumber(zone_index, task.SummerTime);
  task.Tvzl = in.takeoff.value();
  task.Tipm = in.to_ipm.value();
  task.Tipom = in.target_to_ipom.value();
  task.Tkpm = in.kpm_to_landing.value();
  task.AirfieldCount = std::clamp(in.airfield_count, kMinAirfields, kMaxAirfields);
  task.RoutePointCount = std::clamp(in.route_point_count, kMinRoutePoints, kMaxRoutePoints);
  task.HeightVariant = in.height_variant;
  task.MonthName = std::string(kMonthGenitiveUpper[month - 1]);
  task.ZoneName = std::string(kRouteZoneNames[zone_index]);
  return task;
}

// The route grid's records 1..P + 2 and their names, row by row; the height
// column follows the height variant.
struct RouteRecords {
  RoutePoints points;
  std::vector<std::string> names;
};

std::optional<RouteRefusal> ReadRouteGrid(const GridTexts& grid, const RouteTask& task, RouteRecords& out) {
  const int height_col =
      task.HeightVariant == HeightMode::Ground ? kRouteTerrainHeightCol : kRouteFlightHeightCol;
  for (int k = 1; k <= task.RoutePointCount + 2; ++k) {
    RowNumbers n;
    if (auto r =
            ReadRow(grid, RouteGrid::Route, k,
                    {kRouteLatitudeCol, kRouteLongitudeCol, kRouteCourseCol, kRouteSpeedCol, height_col}, n))
      return r;
    out.points.push_back({k, DegMin(n.value[kRouteLatitudeCol]), DegMin(n.value[kRouteLongitudeCol]),
                          n.value[kRouteCourseCol], n.value[kRouteSpeedCol], n.value[height_col]});
    out.names.push_back(CellText(grid, kRouteNameCol, k));
  }
  return std::nullopt;
}

// The target: the first marked row among rows 3..P-1; the record after it is
// the initial point of the return route (0: no target).
int IpomIndexOf(const GridTexts& grid, int route_point_count) {
  for (int row = 3; row <= route_point_count - 1; ++row)
    if (MarksTarget(CellText(grid, kRouteTargetCol, row))) return row + 1;
  return 0;
}

// Flown legs need a speed of 1..4000 km/h, and the route must end within a
// bounded time.
std::optional<RouteRefusal> CheckFlownLegs(const RoutePoints& points, int ipom_index) {
  const int last = static_cast<int>(points.size());
  double hours = 0;
  for (int k = 2; k <= last - 2; ++k) {
    if (k + 1 == ipom_index) continue;  // timed leg
    const RoutePoint& start = points[k - 1];
    const RoutePoint& end = points[k];
    if (!(start.Speed > 0)) return Refuse(Message::SpeedNotPositive, RouteGrid::Route, k, kRouteSpeedCol);
    if (!(start.Speed >= kMinLegSpeed && start.Speed <= kMaxLegSpeed))
      return Refuse(Message::SpeedOutOfRange, RouteGrid::Route, k, kRouteSpeedCol);
    hours +=
        LegDistance(start.Latitude, start.Longitude, end.Latitude, end.Longitude).length_km / start.Speed;
    if (!(hours <= kMaxFlownHours)) return Refuse(Message::RouteTooLong, RouteGrid::Route, k, 0);
  }
  return std::nullopt;
}

// The places of airfields 1..A.
// Whether any airfield or route row has a place typed: a form left wholly
// blank (as the window first opens) is solved as it stands, at 0°/0°.
bool AnyPlaceTyped(const GridTexts& airfields, int airfield_count, const GridTexts& route, int route_rows) {
  for (int i = 1; i <= airfield_count; ++i)
    for (int col : {kAirfieldLatitudeCol, kAirfieldLongitudeCol})
      if (MarksTarget(CellText(airfields, col, i))) return true;
  for (int k = 1; k <= route_rows; ++k)
    for (int col : {kRouteLatitudeCol, kRouteLongitudeCol})
      if (MarksTarget(CellText(route, col, k))) return true;
  return false;
}

// An airfield row that would be solved at 0°/0° for want of its place: an
// alternate row left empty; a take-off or landing row left empty while the
// rest of the form places the flight; any row with something typed but its
// latitude or longitude blank, the focus on the first blank one.
std::optional<RouteRefusal> CheckAirfieldPlaced(const GridTexts& grid, int row, bool placed) {
  if (AlternateRowEmpty(grid, row))
    return Refuse(Message::AlternateAirfieldEmpty, RouteGrid::Airfields, row, 0);
  bool typed = false;
  for (int col = kAirfieldNameCol; col <= kAirfieldCourseCol; ++col)
    typed = typed || MarksTarget(CellText(grid, col, row));
  if (!typed) {
    if (!placed) return std::nullopt;
    return Refuse(row == 1 ? Message::TakeoffAirfieldEmpty : Message::LandingAirfieldEmpty,
                  RouteGrid::Airfields, row, 0);
  }
  const bool latitude = MarksTarget(CellText(grid, kAirfieldLatitudeCol, row));
  const bool longitude = MarksTarget(CellText(grid, kAirfieldLongitudeCol, row));
  if (latitude && longitude) return std::nullopt;
  RouteRefusal r = Refuse(!latitude && !longitude ? Message::AirfieldPlaceMissing
                          : !latitude             ? Message::AirfieldLatitudeMissing
                                                  : Message::AirfieldLongitudeMissing,
                          RouteGrid::Airfields, row, 0);
  r.column = latitude ? kAirfieldLongitudeCol : kAirfieldLatitudeCol;
  return r;
}

std::optional<RouteRefusal> ReadAirfieldGrid(const GridTexts& grid, int airfield_count, bool placed,
                                             std::vector<AirfieldPlace>& out) {
  for (int i = 1; i <= airfield_count; ++i) {
    if (auto r = CheckAirfieldPlaced(grid, i, placed)) return r;
    RowNumbers n;
    if (auto r = ReadRow(
            grid, RouteGrid::Airfields, i,
            {kAirfieldLatitudeCol, kAirfieldLongitudeCol, kAirfieldElevationCol, kAirfieldCourseCol}, n))
      return r;
    out.push_back({DegMin(n.value[kAirfieldLatitudeCol]), DegMin(n.value[kAirfieldLongitudeCol]),
                   n.value[kAirfieldElevationCol]});
  }
  return std::nullopt;
}

// A date of the flight that the real calendar lacks: no cell to point at.
RouteRefusal DateRefusal() { return Refuse(Message::DateNotInRealCalendar, RouteGrid::Route, 0, 0); }

// Every date from the take-off to the landing, in the task's mode.
bool FlightDatesExist(const RouteTask& task, DayMonth landing) {
  DayMonth date = task.FlightDate;
  // The walk passes at most a few midnights; the bound only guards the loop.
  for (int day = 0; day < 400; ++day) {
    if (!DateExistsIn(task.Mode, date, task.FlightYear)) return false;
    if (date == landing) break;
    date = NextDayIn(task.Mode, date, task.FlightYear);
  }
  return true;
}

RouteSolveOutcome Refused(RouteRefusal refusal) {
  RouteSolveOutcome out;
  out.refusal = std::move(refusal);
  return out;
}

// astr1.dat: the task's settings with the year as the year spin edit holds it.
std::vector<std::string> SettingsLinesOf(const RouteTask& task, int year) {
  RouteSettings s;
  s.FlightDate = task.FlightDate;
  s.Year = year;
  s.ZoneIndex = task.ZoneIndex;
  s.Tvzl = task.Tvzl;
  s.Tipm = task.Tipm;
  s.Tipom = task.Tipom;
  s.Tkpm = task.Tkpm;
  s.SummerTime = task.SummerTime;
  s.HeightVariant = task.HeightVariant;
  return SettingsLines(s);
}

// astr2.dat: the cells of airfields 1..A and of route points 1..P as the
// grids show them.
std::vector<std::string> GridLinesOf(const RouteInput& in, const RouteTask& task) {
  RouteGrids g;
  for (int i = 1; i <= task.AirfieldCount; ++i) {
    StoredAirfield cells;
    for (int c = 0; c < 5; ++c) cells[c] = CellText(in.airfields, kAirfieldNameCol + c, i);
    g.airfields.push_back(cells);
  }
  for (int j = 1; j <= task.RoutePointCount; ++j) {
    StoredRoutePoint cells;
    for (int c = 0; c < 8; ++c) cells[c] = CellText(in.route, kRouteNameCol + c, j + 1);
    g.points.push_back(cells);
  }
  return GridLines(g);
}

}  // namespace

std::string RefusalLine(const RouteRefusal& r) {
  const MessageText text = TextOf(r.message);
  const bool names_place = !text.lines.empty() && text.lines[0] == "%1";
  if (names_place) return r.title + ": " + r.line2 + ": " + r.line3;
  if (r.row == 0) return MessageLine(r.message);
  return MessageLine(r.message) + " (" + Place(r.grid, r.row, 0) + ")";
}

GridTexts DesignAirfieldGrid(int airfield_count) {
  GridTexts g = EmptyGrid(kAirfieldInputColumns, airfield_count + 2);
  Headings(g, kAirfieldInputHeadings);
  for (int i = 1; i <= airfield_count; ++i) {
    g[i][kAirfieldNumberCol] = FormatInt(i, 3);
    g[i][kAirfieldTypeCol] = std::string(kAirfieldTypes[std::min(i, 3) - 1]);
  }
  return g;
}

GridTexts DesignRouteGrid(int route_point_count) {
  GridTexts g = EmptyGrid(kRouteInputColumns, route_point_count + 3);
  Headings(g, kRouteInputHeadings);
  for (int r = 1; r <= route_point_count + 2; ++r) g[r][kRouteNumberCol] = FormatInt(r, 3);
  g[1][kRouteNameCol] = "Взлет ";
  g[route_point_count + 2][kRouteNameCol] = "Посадка";
  return g;
}

RouteInputBuild BuildRouteInput(const std::optional<std::vector<std::string>>& settings_lines,
                                const std::optional<std::vector<std::string>>& grid_lines) {
  RouteInputBuild b;
  b.input.airfields = DesignAirfieldGrid(b.input.airfield_count);
  b.input.route = DesignRouteGrid(b.input.route_point_count);

  if (!settings_lines) {
    b.settings_file = StoredFileState::Missing;
    b.settings_load.status = LinesStatus::Missing;
  } else {
    const SettingsRead r = ReadSettingsLines(*settings_lines);
    if (r.settings) {
      b.input = WithSettingsAtCreation(std::move(b.input), *r.settings);
    } else {
      b.settings_file = StoredFileState::Malformed;
      b.settings_load.bad_line = r.problem ? r.problem->line : 0;
    }
  }

  if (!grid_lines) {
    b.grid_file = StoredFileState::Missing;
    b.grid_load.status = LinesStatus::Missing;
  } else {
    const GridsRead r = ReadGridLines(*grid_lines);
    if (r.grids) {
      BuildGrids(*r.grids, b);
    } else {
      b.grid_file = StoredFileState::Malformed;
      b.grid_load.bad_line = r.problem ? r.problem->line : 0;
    }
  }
  b.problem_line = b.settings_load.bad_line >= 0 ? b.settings_load.bad_line : b.grid_load.bad_line;
  return b;
}

RouteInput WithStoredGrids(RouteInput input, const RouteGrids& grids) {
  RouteInputBuild b;
  b.input = std::move(input);
  BuildGrids(grids, b);
  return std::move(b.input);
}

RouteInputBuild LoadRouteInput(const std::filesystem::path& dir) {
  // Both of one save (LoadRoutePair): a pair of two saves is used as neither.
  RoutePairLoad pair = LoadRoutePair(dir);
  LoadedLines& settings = pair.settings;
  LoadedLines& grids = pair.grids;
  auto lines = [](LoadedLines& l) -> std::optional<std::vector<std::string>> {
    if (!l.ok()) return std::nullopt;
    l.lines.resize(l.lines_in_file);  // only what the file holds: a short file shows as such
    return std::move(l.lines);
  };
  RouteInputBuild b = BuildRouteInput(lines(settings), lines(grids));
  // A file that is there but could not be read is told as such, not as missing.
  auto unreadable = [](const LoadedLines& l, StoredFileState& state, StoredFileLoad& load) {
    if (l.ok() || l.status == LinesStatus::Missing) return;
    state = StoredFileState::Unreadable;
    load.status = l.status;
  };
  unreadable(settings, b.settings_file, b.settings_load);
  unreadable(grids, b.grid_file, b.grid_load);
  return b;
}

RouteSolveOutcome SolveRoute(const RouteInput& in, SolarMode mode) {
  RouteTask task = TaskOf(in);
  task.Mode = mode;
  if (!DateExistsIn(mode, task.FlightDate, task.FlightYear)) return Refused(DateRefusal());
  RouteRecords records;
  if (auto r = ReadRouteGrid(in.route, task, records)) return Refused(std::move(*r));
  task.IpomIndex = IpomIndexOf(in.route, task.RoutePointCount);
  if (auto r = CheckFlownLegs(records.points, task.IpomIndex)) return Refused(std::move(*r));
  std::vector<AirfieldPlace> airfields;
  const bool placed = AnyPlaceTyped(in.airfields, task.AirfieldCount, in.route, task.RoutePointCount + 2);
  if (auto r = ReadAirfieldGrid(in.airfields, task.AirfieldCount, placed, airfields))
    return Refused(std::move(*r));

  RouteSolveOutcome out;
  RouteModule& m = out.solution.module;
  FlownRoute flown = FlyRoute(task, records.points, records.names);
  if (!FlightDatesExist(task, flown.landing_date)) return Refused(DateRefusal());
  m.route = std::move(flown.rows);
  m.airfields = AirfieldEvents(task, airfields);
  m.points = std::move(records.points);
  out.solution.settings_lines = SettingsLinesOf(task, in.year);
  out.solution.grid_lines = GridLinesOf(in, task);
  m.task = std::move(task);
  return out;
}

FlownRoute RetraceRoute(const RouteInput& input, const RouteSolution& solution, RouteTrace& trace) {
  const RouteModule& m = solution.module;
  std::vector<std::string> names;
  for (std::size_t k = 1; k <= m.points.size(); ++k)
    names.push_back(CellText(input.route, kRouteNameCol, static_cast<int>(k)));
  return FlyRoute(m.task, m.points, names, &trace);
}

RouteResultsView BuildResultsView(const RouteModule& m, const std::vector<std::string>& grid_lines) {
  RouteResultsView v;
  const RouteTask& t = m.task;
  v.header.hour = FormatFixed(Int(t.Tvzl.value), 2, 0);
  v.header.minute = FormatFixed((t.Tvzl.value - Int(t.Tvzl.value)) * 100, 2, 0);
  v.header.day = FormatFixed(Int(t.FlightDate.value), 2, 0);
  v.header.month = t.MonthName;
  v.header.year = " " + FormatInt(t.FlightYear + 1900, 4);
  v.header.zone = t.ZoneName;
  v.header.season = t.SummerTime == Summer::Off ? "зимнее" : "летнее";

  auto line = [&grid_lines](std::size_t i) -> const std::string& {
    static const std::string empty;
    return i < grid_lines.size() ? grid_lines[i] : empty;
  };
  const int a = std::max(t.AirfieldCount, 0);
  v.airfields = EmptyGrid(10, a + 2);
  Headings(v.airfields, kAirfieldResultHeadings);
  for (int r = 1; r <= a + 1; ++r)
    for (int c = 1; c <= 9; ++c) v.airfields[r][c] = "     ";
  for (int i = 1; i <= a; ++i) {
    std::vector<std::string>& row = v.airfields[i];
    row[1] = FormatInt(i, 3);
    row[2] = line(GridLayout::AirfieldCellLine(i - 1, 0));
    row[3] = NumberCell(line(GridLayout::AirfieldCellLine(i - 1, 1)), 8, 2);
    row[4] = NumberCell(line(GridLayout::AirfieldCellLine(i - 1, 2)), 8, 2);
    row[9] = std::string(kAirfieldResultTypes[std::min(i, 3) - 1]);
    if (i - 1 < static_cast<int>(m.airfields.size())) {
      const AirfieldResult& e = m.airfields[i - 1];
      row[5] = e.Sunrise;
      row[6] = e.Sunset;
      row[7] = e.Dawn;
      row[8] = e.Darkness;
    }
  }

  const int n = static_cast<int>(m.route.size());
  v.route = EmptyGrid(13, n + 2);
  Headings(v.route, kRouteResultHeadings);
  for (int r = 1; r <= n + 1; ++r)
    for (int c = 1; c <= 12; ++c) v.route[r][c] = "     ";
  for (int i = 1; i <= n; ++i) {
    const RouteResultRow& rr = m.route[i - 1];
    v.route[i] = {
        "",        FormatInt(i, 4), rr.PointName, rr.Latitude,    rr.Longitude,  rr.Course,        rr.Speed,
        rr.Height, rr.Time,         rr.Event,     rr.SunAltitude, rr.SunAzimuth, rr.SunCourseAngle};
  }
  return v;
}

}  // namespace natlight
