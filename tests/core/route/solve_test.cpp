// The route task's solve: building the input window's state from the stored
// files, the refusals, and the texts of the results window.
#include "core/route/solve.hpp"

#include <gtest/gtest.h>

#include "core/route/input_rules.hpp"
#include "core/route/texts.hpp"
#include "support/route_fixture.hpp"

namespace natlight {
namespace {

using testing::BasicGrids;
using testing::BasicSettings;
using testing::InputOf;

// ---- Building the input window's state from the files ----------------------

TEST(RouteInputBuild, CellTextsAsCreationWritesThem) {
  RouteGrids g = BasicGrids(3);
  g.points[0][7] = "цель";
  g.points[1][7] = "x";      // any other visible mark comes back as stored
  g.points[2][7] = "     ";  // blanks mark nothing and come back empty
  g.points[2][4] = "512.5";
  const RouteInputBuild b = BuildRouteInput(SettingsLines(BasicSettings()), GridLines(g));
  ASSERT_EQ(b.settings_file, StoredFileState::Read);
  ASSERT_EQ(b.grid_file, StoredFileState::Read);
  EXPECT_FALSE(b.warning);
  const RouteInput& in = b.input;
  EXPECT_EQ(in.airfield_count, 2);
  EXPECT_EQ(in.route_point_count, 3);

  ASSERT_EQ(in.airfields.size(), 4u);  // headings, two airfields, a spare row
  const std::vector<std::string> af1{"",         "  1",     "Внуково", "   55.36",
                                     "   37.17", "    204", "   240",  "     Взлета"};
  EXPECT_EQ(in.airfields[1], af1);
  EXPECT_EQ(in.airfields[2][7], "    Посадки");
  EXPECT_EQ(in.airfields[3], std::vector<std::string>(8));
  EXPECT_EQ(in.airfields[0][2], " Аэродром ");

  ASSERT_EQ(in.route.size(), 6u);  // headings, take-off, three points, landing
  const std::vector<std::string> takeoff{"",      "  1",   "Взлет ", "   55.36", "   37.17",
                                         "  240", "     ", "     0", "    204",  ""};
  const std::vector<std::string> p1{"",      "  2",    "П1",       "   56.00", "   39.00",
                                    "   90", "   600", "    3000", "     150", "цель"};
  const std::vector<std::string> landing{"",      "  5", "Посадка", "   55.58", "   37.25",
                                         "   70", "",    "    0",   "     192", ""};
  EXPECT_EQ(in.route[1], takeoff);
  EXPECT_EQ(in.route[2], p1);
  EXPECT_EQ(in.route[3][9], "x");
  EXPECT_EQ(in.route[4][9], "");
  EXPECT_EQ(in.route[4][6], "   513");  // the speed as an integer, the half away from zero
  EXPECT_EQ(in.route[5], landing);
  EXPECT_EQ(in.route[0][6], "    V");
}

TEST(RouteInputBuild, ControlsFromTheSettingsFile) {
  struct Case {
    std::vector<std::string> lines;
    int day, month, year, zone;
    Summer summer;
    HeightMode variant;
    HourMinute takeoff, ipm, ipom, kpm;
    const char* why;
  };
  const Case cases[] = {
      {{" 1.09", "1997", " 3", "12.42", " 0.30", " 0.30", " 0.30", "0", "1"},
       1,
       9,
       1997,
       3,
       Summer::Off,
       HeightMode::Ground,
       {12, 42},
       {0, 30},
       {0, 30},
       {0, 30},
       "the worked example"},
      {{"31.09", "2005", "14", " 0.00", "24.00", "24.00", "23.59", "1", "2"},
       30,
       9,
       2005,
       14,
       Summer::On,
       HeightMode::Flight,
       {0, 0},
       {0, 0},
       {24, 0},
       {23, 59},
       "day bound of September; 24.00 wraps to 0 for the take-off and ИПМ times only"},
      {{"29.02", "1997", " 0", " 5.05", " 0.00", " 0.00", " 0.00", "7", "0"},
       28,
       2,
       1997,
       0,
       Summer::On,
       HeightMode::Flight,
       {5, 5},
       {0, 0},
       {0, 0},
       {0, 0},
       "no 29 February in 1997"},
      {{"29.02", "1996", " 3", " 5.05", " 0.00", " 0.00", " 0.00", "0", "1"},
       29,
       2,
       1996,
       3,
       Summer::Off,
       HeightMode::Ground,
       {5, 5},
       {0, 0},
       {0, 0},
       {0, 0},
       "29 February 1996"},
      {{"15.07", "2200", " 3", "12.75", " 0.00", " 0.00", " 0.00", "0", "1"},
       15,
       7,
       2100,
       3,
       Summer::Off,
       HeightMode::Ground,
       {12, 59},
       {0, 0},
       {0, 0},
       {0, 0},
       "values beyond the spin edits' limits"},
  };
  for (const Case& c : cases) {
    const RouteInputBuild b = BuildRouteInput(c.lines, GridLines(BasicGrids(2)));
    ASSERT_EQ(b.settings_file, StoredFileState::Read) << c.why;
    const RouteInput& in = b.input;
    EXPECT_EQ(in.day, c.day) << c.why;
    EXPECT_EQ(in.month, c.month) << c.why;
    EXPECT_EQ(in.year, c.year) << c.why;
    EXPECT_EQ(in.zone_index, c.zone) << c.why;
    EXPECT_EQ(in.summer_time, c.summer) << c.why;
    EXPECT_EQ(in.height_variant, c.variant) << c.why;
    for (auto [got, want] : {std::pair{in.takeoff, c.takeoff}, std::pair{in.to_ipm, c.ipm},
                             std::pair{in.target_to_ipom, c.ipom}, std::pair{in.kpm_to_landing, c.kpm}}) {
      EXPECT_EQ(got, want) << c.why;
    }
  }
}

TEST(RouteInputBuild, MissingOrMalformedFilesGiveTheDesignState) {
  const RouteInputBuild none = BuildRouteInput(std::nullopt, std::nullopt);
  EXPECT_EQ(none.settings_file, StoredFileState::Missing);
  EXPECT_EQ(none.grid_file, StoredFileState::Missing);
  EXPECT_EQ(none.input.day, 1);
  EXPECT_EQ(none.input.month, 9);
  EXPECT_EQ(none.input.year, 1997);
  EXPECT_EQ(none.input.zone_index, 3);
  EXPECT_EQ(none.input.height_variant, HeightMode::Ground);
  ASSERT_EQ(none.input.route.size(), 5u);
  EXPECT_EQ(none.input.route[1][2], "Взлет ");
  EXPECT_EQ(none.input.route[4][2], "Посадка");
  EXPECT_EQ(none.input.route[3][1], "  3");
  EXPECT_EQ(none.input.airfields[2][7], "    Посадки");

  // A short settings file and a grid file with a count beyond its limit.
  const RouteInputBuild bad =
      BuildRouteInput(std::vector<std::string>{" 1.09", "1997"}, std::vector<std::string>{"99"});
  EXPECT_EQ(bad.settings_file, StoredFileState::Malformed);
  EXPECT_EQ(bad.grid_file, StoredFileState::Malformed);
  EXPECT_EQ(bad.problem_line, 2);
  EXPECT_EQ(bad.input.route_point_count, 2);
  EXPECT_EQ(bad.input.route.size(), 5u);
}

TEST(RouteInputBuild, StoredBadLatitudeWarnsButFillsEveryRow) {
  RouteGrids g = BasicGrids(4);
  g.airfields[1][1] = "-75.00";  // landing airfield south of the limit
  g.points[1][1] = "95.00";      // and a point beyond the pole
  g.points[2][1] = "abc";
  const RouteInputBuild b = BuildRouteInput(SettingsLines(BasicSettings()), GridLines(g));
  ASSERT_TRUE(b.warning);
  EXPECT_EQ(b.warning->message, Message::SouthLatitudeLimit);  // the airfield grid is built first
  EXPECT_EQ(b.warning->grid, RouteGrid::Airfields);
  EXPECT_EQ(b.warning->row, 2);
  EXPECT_EQ(b.warning->line2, "Южную широту менее 70 гр");
  EXPECT_EQ(b.warning->line3, "вводить запрещается");
  // Every row is there, so a save after it keeps the rows after the bad one.
  const RouteInput& in = b.input;
  EXPECT_EQ(in.route[3][3], "   95.00");
  EXPECT_EQ(in.route[4][3], "abc");  // kept as it stands for the solve to name
  EXPECT_EQ(in.route[5][2], "П4");
  EXPECT_EQ(in.route[6][2], "Посадка");
  EXPECT_EQ(in.route[6][3], "  -75.00");
  EXPECT_EQ(in.airfields[2][2], "Шереметьево");
}

// ---- The solve ---------------------------------------------------------------

TEST(RouteSolve, FillsTheTaskAndTheLinesToStore) {
  RouteSettings s = BasicSettings();
  s.FlightDate = DayMonth(1.09);
  s.Tvzl = HourMin(12.42);
  s.Tipm = s.Tipom = s.Tkpm = HourMin(0.30);
  s.HeightVariant = HeightMode::Ground;
  s.Year = 2000;
  const RouteSolveOutcome o = SolveRoute(InputOf(s, BasicGrids(2)));
  ASSERT_TRUE(o.ok());
  const RouteTask& t = o.solution.module.task;
  EXPECT_EQ(t.FlightYear, 100);
  EXPECT_EQ(t.FlightMonth, 9);
  EXPECT_EQ(t.ZoneNumber, 3);
  EXPECT_EQ(t.MonthName, "СЕНТЯБРЯ");
  EXPECT_EQ(t.ZoneName, "Московское");
  EXPECT_EQ(t.IpomIndex, 0);
  const std::vector<std::string> settings{" 1.09", "2000",  " 3", "12.42", " 0.30",
                                          " 0.30", " 0.30", "0",  "1"};
  EXPECT_EQ(o.solution.settings_lines, settings);
  ASSERT_EQ(o.solution.grid_lines.size(), 28u);
  EXPECT_EQ(o.solution.grid_lines[1], "Внуково");
  EXPECT_EQ(o.solution.grid_lines[2], "   55.36");  // the cell as the grid shows it
  EXPECT_EQ(o.solution.grid_lines[11], " 2");
  // Saved lines build the same state again.
  const RouteInput again = BuildRouteInput(o.solution.settings_lines, o.solution.grid_lines).input;
  const RouteInput first = InputOf(s, BasicGrids(2));
  EXPECT_EQ(again.route, first.route);
  EXPECT_EQ(again.airfields, first.airfields);
}

TEST(RouteSolve, GroundVariantTakesTheTerrainHeightForEveryRecord) {
  RouteSettings s = BasicSettings();
  RouteInput in = InputOf(s, BasicGrids(2));
  in.height_variant = HeightMode::Ground;
  in.route[1][kRouteTerrainHeightCol] = "111";
  in.route[4][kRouteTerrainHeightCol] = "444";
  const RouteSolveOutcome ground = SolveRoute(in);
  ASSERT_TRUE(ground.ok());
  const RoutePoints& p = ground.solution.module.points;
  EXPECT_EQ(p[0].Height, 111);
  EXPECT_EQ(p[1].Height, 150);
  EXPECT_EQ(p[3].Height, 444);
  in.height_variant = HeightMode::Flight;
  const RouteSolveOutcome flight = SolveRoute(in);
  EXPECT_EQ(flight.solution.module.points[0].Height, 0);
  EXPECT_EQ(flight.solution.module.points[1].Height, 3000);
}

TEST(RouteSolve, TargetSearchRows) {
  struct Case {
    int points;
    int marked_row;
    int ipom;
  };
  const Case cases[] = {
      {3, 3, 0},               // too few points: no row is searched
      {5, 3, 4},               // rows 3 and 4 are searched
      {5, 4, 5},   {5, 5, 0},  // row 5 lies beyond the searched rows
      {5, 2, 0},               // nor is the ИПМ row
      {20, 21, 0},             // the КПМ row of 20 points is not searched
  };
  for (const Case& c : cases) {
    RouteInput in = InputOf(BasicSettings(), BasicGrids(c.points));
    in.route[c.marked_row][kRouteTargetCol] = "x";
    const RouteSolveOutcome o = SolveRoute(in);
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.solution.module.task.IpomIndex, c.ipom) << c.points << " points, row " << c.marked_row;
  }
}

// Raising the point count leaves blanks in the row the landing row moved
// from; blanks mark no target, so that leg is flown at its speed, not timed.
TEST(RouteSolve, BlankTargetCellsMarkNothing) {
  RouteInput in = InputOf(BasicSettings(), BasicGrids(3));
  in.route = RouteGridForCount(in.route, 6);
  in.route_point_count = 6;
  ASSERT_EQ(in.route[5][kRouteTargetCol], "     ");
  for (int row = 5; row <= 7; ++row) {  // the new points, typed where the blanks stand
    for (int col : {kRouteLatitudeCol, kRouteCourseCol, kRouteSpeedCol, kRouteFlightHeightCol})
      in.route[row][col] = in.route[4][col];
    in.route[row][kRouteLongitudeCol] = std::to_string(38 + row);
  }
  for (const char* blank : {"     ", " ", "\t"}) {
    in.route[4][kRouteTargetCol] = blank;
    const RouteSolveOutcome o = SolveRoute(in);
    ASSERT_TRUE(o.ok()) << o.refusal->line2 << " " << o.refusal->line3;
    EXPECT_EQ(o.solution.module.task.IpomIndex, 0) << "[" << blank << "]";
  }
  in.route[4][kRouteTargetCol] = "ц";
  EXPECT_EQ(SolveRoute(in).solution.module.task.IpomIndex, 5);
}

struct RefusalCase {
  RouteGrid grid;
  int row, column;
  std::string text;
  Message message;
  std::string line2, line3;
};

TEST(RouteSolve, RefusesCellsNamingRowAndColumn) {
  const RefusalCase cases[] = {
      {RouteGrid::Route, 3, 3, "abc", Message::CellNotNumber, "Маршрут, строка 3, Широта",
       "введено не число"},
      {RouteGrid::Route, 2, 4, "1e999", Message::CellNotNumber, "Маршрут, строка 2, Долгота",
       "введено не число"},
      {RouteGrid::Route, 4, 6, "6OO", Message::CellNotNumber, "Маршрут, строка 4, V", "введено не число"},
      // Every row's used columns are read, the landing row's speed included.
      {RouteGrid::Route, 5, 6, "zero", Message::CellNotNumber, "Маршрут, строка 5, V", "введено не число"},
      {RouteGrid::Route, 2, 7, "nan", Message::CellNotNumber, "Маршрут, строка 2, H полета",
       "введено не число"},
      {RouteGrid::Route, 2, 3, "90.01", Message::CellLatitudeOutOfRange, "Маршрут, строка 2, Широта",
       "широта более 90 гр"},
      {RouteGrid::Route, 1, 4, "-180.01", Message::CellLongitudeOutOfRange, "Маршрут, строка 1, Долгота",
       "долгота более 180 гр"},
      {RouteGrid::Route, 5, 3, "-70.01", Message::SouthLatitudeLimit, "Южную широту менее 70 гр",
       "вводить запрещается"},
      {RouteGrid::Airfields, 2, 5, "высоко", Message::CellNotNumber, "Аэродромы, строка 2, H кта,м",
       "введено не число"},
      {RouteGrid::Airfields, 1, 3, "-89.00", Message::SouthLatitudeLimit, "Южную широту менее 70 гр",
       "вводить запрещается"},
      {RouteGrid::Airfields, 1, 4, "181", Message::CellLongitudeOutOfRange, "Аэродромы, строка 1, Долгота",
       "долгота более 180 гр"},
      // Heights within -500..30000 m and courses within ±360, in both grids.
      {RouteGrid::Route, 2, 7, "-40000", Message::CellHeightOutOfRange, "Маршрут, строка 2, H полета",
       "высота вне -500..30000 м"},
      {RouteGrid::Route, 4, 7, "30000.5", Message::CellHeightOutOfRange, "Маршрут, строка 4, H полета",
       "высота вне -500..30000 м"},
      {RouteGrid::Route, 3, 5, "1e308", Message::CellCourseOutOfRange, "Маршрут, строка 3, Курс",
       "курс вне -360..360 гр"},
      {RouteGrid::Route, 1, 5, "-361", Message::CellCourseOutOfRange, "Маршрут, строка 1, Курс",
       "курс вне -360..360 гр"},
      {RouteGrid::Airfields, 2, 5, "-1e6", Message::CellHeightOutOfRange, "Аэродромы, строка 2, H кта,м",
       "высота вне -500..30000 м"},
      {RouteGrid::Airfields, 1, 6, "720", Message::CellCourseOutOfRange, "Аэродромы, строка 1, К взл",
       "курс вне -360..360 гр"},
      {RouteGrid::Airfields, 2, 6, "курс", Message::CellNotNumber, "Аэродромы, строка 2, К взл",
       "введено не число"},
  };
  for (const RefusalCase& c : cases) {
    RouteInput in = InputOf(BasicSettings(), BasicGrids(3));
    GridTexts& grid = c.grid == RouteGrid::Route ? in.route : in.airfields;
    grid[c.row][c.column] = c.text;
    const RouteSolveOutcome o = SolveRoute(in);
    ASSERT_FALSE(o.ok()) << c.text;
    EXPECT_EQ(o.refusal->message, c.message) << c.text;
    EXPECT_EQ(o.refusal->grid, c.grid) << c.text;
    EXPECT_EQ(o.refusal->row, c.row) << c.text;
    EXPECT_EQ(o.refusal->title, "Внимание");
    EXPECT_EQ(o.refusal->line2, c.line2) << c.text;
    EXPECT_EQ(o.refusal->line3, c.line3) << c.text;
    EXPECT_TRUE(o.solution.settings_lines.empty()) << "nothing to store after a refusal";
    EXPECT_TRUE(o.solution.module.route.empty());
  }
}

TEST(RouteSolve, AcceptsLimitsCommaDecimalsAndUnreadColumns) {
  struct Case {
    int row, column;
    std::string text;
  };
  const Case cases[] = {
      {3, 3, "-70.00"},   {3, 3, "90.00"}, {2, 4, "180.00"},
      {2, 4, "-180"},     {2, 3, "56,00"},  // comma decimal
      {2, 8, "not used"},                   // terrain height is not read at the flight-height variant
      {2, 8, "-40000"},                     // nor are its limits
      {2, 7, "-500"},     {3, 7, "30000"}, {2, 5, "360"},
      {4, 5, "-360"},     {2, 9, "x"},  // the target mark is text
  };
  for (const Case& c : cases) {
    RouteInput in = InputOf(BasicSettings(), BasicGrids(3));
    in.route[c.row][c.column] = c.text;
    const RouteSolveOutcome o = SolveRoute(in);
    EXPECT_TRUE(o.ok()) << c.text << (o.ok() ? "" : " refused: " + o.refusal->line2 + " " + o.refusal->line3);
  }
  // The comma decimal gives the same route as the point.
  RouteInput comma = InputOf(BasicSettings(), BasicGrids(3));
  comma.route[3][3] = "56,30";
  RouteInput point = InputOf(BasicSettings(), BasicGrids(3));
  point.route[3][3] = "56.30";
  const RouteSolveOutcome a = SolveRoute(comma), b = SolveRoute(point);
  ASSERT_TRUE(a.ok() && b.ok());
  ASSERT_EQ(a.solution.module.route.size(), b.solution.module.route.size());
  for (std::size_t i = 0; i < a.solution.module.route.size(); ++i)
    EXPECT_EQ(a.solution.module.route[i].Time, b.solution.module.route[i].Time);
}

TEST(RouteSolve, RouteGridIsCheckedBeforeTheAirfields) {
  RouteInput in = InputOf(BasicSettings(), BasicGrids(3));
  in.airfields[1][3] = "-80.00";
  in.route[4][3] = "-71.00";
  const RouteSolveOutcome o = SolveRoute(in);
  ASSERT_FALSE(o.ok());
  EXPECT_EQ(o.refusal->grid, RouteGrid::Route);
  EXPECT_EQ(o.refusal->row, 4);
}

// A flown leg's speed lies within what aircraft fly, 1..4000 km/h; outside
// it the solve is refused naming the cell, like heights and courses.
TEST(RouteSolve, SpeedsWithinWhatAircraftFly) {
  struct Case {
    const char* speed;
    bool refused;
  };
  const Case cases[] = {{"4000", false}, {"0.99", true}, {"4000.5", true}, {"700000000000000", true}};
  for (const Case& c : cases) {
    RouteInput in = InputOf(BasicSettings(), BasicGrids(3));
    in.route[3][kRouteSpeedCol] = c.speed;
    const RouteSolveOutcome o = SolveRoute(in);
    ASSERT_EQ(!o.ok(), c.refused) << c.speed;
    if (!c.refused) continue;
    EXPECT_EQ(o.refusal->message, Message::SpeedOutOfRange) << c.speed;
    EXPECT_EQ(o.refusal->row, 3);
    EXPECT_EQ(o.refusal->column, kRouteSpeedCol);
    EXPECT_EQ(o.refusal->line2, "Маршрут, строка 3, V");
    EXPECT_EQ(o.refusal->line3, "скорость вне 1..4000 км/ч");
  }
}

TEST(RouteSolve, RefusesFlownLegsWithoutSpeedAndRoutesOverSeventyTwoHours) {
  // Speed 0 or below on the start of a flown leg: refused before anything
  // is computed, naming the row.
  for (const char* speed : {"0", "-600", "0,0"}) {
    RouteInput in = InputOf(BasicSettings(), BasicGrids(3));
    in.route[3][kRouteSpeedCol] = speed;
    const RouteSolveOutcome o = SolveRoute(in);
    ASSERT_FALSE(o.ok()) << speed;
    EXPECT_EQ(o.refusal->message, Message::SpeedNotPositive);
    EXPECT_EQ(o.refusal->row, 3);
    EXPECT_EQ(o.refusal->line2, "Маршрут, строка 3, V");
    EXPECT_EQ(o.refusal->line3, "скорость должна быть > 0");
  }
  // A speed of 0 at the start of a timed leg is never used: the target's
  // leg to ИПОМ and the КПМ's leg to landing.
  {
    RouteInput in = InputOf(BasicSettings(), BasicGrids(5));
    in.route[4][kRouteTargetCol] = "цель";
    in.route[4][kRouteSpeedCol] = "0";
    in.route[6][kRouteSpeedCol] = "0";
    EXPECT_TRUE(SolveRoute(in).ok());
  }
  // Flying time over the flown legs: 1000 km legs at 14 km/h is 71.4 h for
  // one leg (accepted), at 13 km/h 76.9 h (refused at that leg's row).
  {
    RouteGrids g = BasicGrids(2);
    g.points[0] = {"A", "56.00", "30.00", "90", "14", "100", "0", ""};
    g.points[1] = {"B", "56.00", "46.07", "90", "600", "100", "0", ""};
    const RouteSolveOutcome ok = SolveRoute(InputOf(BasicSettings(), g));
    ASSERT_TRUE(ok.ok());
    EXPECT_GE(ok.solution.module.route.size(), 4u);
    g.points[0][4] = "13";
    const RouteSolveOutcome too_long = SolveRoute(InputOf(BasicSettings(), g));
    ASSERT_FALSE(too_long.ok());
    EXPECT_EQ(too_long.refusal->message, Message::RouteTooLong);
    EXPECT_EQ(too_long.refusal->row, 2);
    EXPECT_EQ(too_long.refusal->line2, "Маршрут, строка 2");
    EXPECT_EQ(too_long.refusal->line3, "полет дольше 72 часов");
  }
}

// An alternate airfield row with nothing typed is refused naming its row,
// where it was solved at 0°/0° as an airfield of that name; a row with any
// cell typed is read as before, and take-off and landing rows keep their
// own checks.
TEST(RouteSolve, RefusesAnEmptyAlternateAirfieldRowNamingIt) {
  // Three airfields stored, the count then raised to four as the window's
  // spin edit does: the fourth row stands empty.
  RouteGrids g = BasicGrids(3);
  g.airfields.push_back({"Кубинка", "55.37", "36.39", "185", "40"});
  RouteInput in = InputOf(BasicSettings(), g);
  in.airfield_count = 4;
  in.airfields.resize(6, std::vector<std::string>(kAirfieldInputColumns));
  const RouteSolveOutcome empty = SolveRoute(in);
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.refusal->message, Message::AlternateAirfieldEmpty);
  EXPECT_EQ(empty.refusal->grid, RouteGrid::Airfields);
  EXPECT_EQ(empty.refusal->row, 4);
  EXPECT_EQ(empty.refusal->column, 0);
  EXPECT_EQ(empty.refusal->line2, "Аэродромы, строка 4");
  EXPECT_EQ(empty.refusal->line3, "запасной аэродром не задан");
  EXPECT_EQ(RefusalLine(*empty.refusal), "Внимание: Аэродромы, строка 4: запасной аэродром не задан");

  // Blanks count as nothing typed; one typed cell makes the row an airfield
  // (read, and refused for what it lacks or solved like any other).
  in.airfields[4][kAirfieldNameCol] = "   ";
  EXPECT_EQ(SolveRoute(in).refusal->message, Message::AlternateAirfieldEmpty);
  in.airfields[4][kAirfieldLatitudeCol] = "55.00";
  EXPECT_EQ(SolveRoute(in).refusal->message, Message::AirfieldLongitudeMissing);
  in.airfields[4][kAirfieldLongitudeCol] = "37.00";
  EXPECT_TRUE(SolveRoute(in).ok());
  in.airfields[4][kAirfieldLatitudeCol] = "x";
  EXPECT_EQ(SolveRoute(in).refusal->message, Message::CellNotNumber);

  // Two airfields: nothing alternate to refuse.
  EXPECT_TRUE(SolveRoute(InputOf(BasicSettings(), BasicGrids(3))).ok());
}

// An airfield row with something typed but no latitude or longitude is
// refused naming its row and the blank cells (the focus on the first), where
// it was solved at 0°/0°; so is an empty take-off or landing row once the
// form places the flight anywhere. A form left wholly blank, as the window
// first opens, is still solved as it stands.
TEST(RouteSolve, RefusesAnAirfieldWithoutItsPlace) {
  struct Case {
    int row;
    std::vector<std::pair<int, std::string>> cells;  // typed over the basic airfields
    Message message;
    int column;
    std::string line3;
  };
  const Case cases[] = {
      {3,
       {{kAirfieldNameCol, "Кубинка"}},
       Message::AirfieldPlaceMissing,
       kAirfieldLatitudeCol,
       "не заданы широта и долгота"},
      {3,
       {{kAirfieldNameCol, "Кубинка"}, {kAirfieldLatitudeCol, "55.37"}},
       Message::AirfieldLongitudeMissing,
       kAirfieldLongitudeCol,
       "не задана долгота"},
      {1,
       {{kAirfieldLatitudeCol, " "}},
       Message::AirfieldLatitudeMissing,
       kAirfieldLatitudeCol,
       "не задана широта"},
      {2,
       {{kAirfieldLatitudeCol, ""}, {kAirfieldLongitudeCol, ""}, {kAirfieldElevationCol, "192"}},
       Message::AirfieldPlaceMissing,
       kAirfieldLatitudeCol,
       "не заданы широта и долгота"},
      {1,
       {{kAirfieldNameCol, ""},
        {kAirfieldLatitudeCol, ""},
        {kAirfieldLongitudeCol, ""},
        {kAirfieldElevationCol, ""},
        {kAirfieldCourseCol, ""}},
       Message::TakeoffAirfieldEmpty,
       0,
       "аэродром взлета не задан"},
      {2,
       {{kAirfieldNameCol, "  "},
        {kAirfieldLatitudeCol, ""},
        {kAirfieldLongitudeCol, ""},
        {kAirfieldElevationCol, ""},
        {kAirfieldCourseCol, ""}},
       Message::LandingAirfieldEmpty,
       0,
       "аэродром посадки не задан"},
  };
  RouteGrids g = BasicGrids(3);
  g.airfields.push_back({"Кубинка", "55.37", "36.39", "185", "40"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line3 + ", row " + std::to_string(c.row));
    RouteInput in = InputOf(BasicSettings(), g);
    ASSERT_TRUE(SolveRoute(in).ok());
    if (c.row == 3)
      for (int col = kAirfieldNameCol; col <= kAirfieldCourseCol; ++col) in.airfields[3][col] = "";
    for (const auto& [col, text] : c.cells) in.airfields[c.row][col] = text;
    const RouteSolveOutcome o = SolveRoute(in);
    ASSERT_FALSE(o.ok());
    EXPECT_EQ(o.refusal->message, c.message);
    EXPECT_EQ(o.refusal->grid, RouteGrid::Airfields);
    EXPECT_EQ(o.refusal->row, c.row);
    EXPECT_EQ(o.refusal->column, c.column);
    EXPECT_EQ(o.refusal->line2, "Аэродромы, строка " + std::to_string(c.row));
    EXPECT_EQ(o.refusal->line3, c.line3);
  }

  // The form as the window first opens it: nothing placed anywhere.
  RouteInput blank = InputOf(BasicSettings(), BasicGrids(1));
  blank.airfields = DesignAirfieldGrid(2);
  blank.route = DesignRouteGrid(1);
  blank.route[2][kRouteSpeedCol] = "600";
  EXPECT_TRUE(SolveRoute(blank).ok());
  // Once one route point is placed, the empty take-off row is refused.
  blank.route[2][kRouteLatitudeCol] = "56.00";
  ASSERT_FALSE(SolveRoute(blank).ok());
  EXPECT_EQ(SolveRoute(blank).refusal->message, Message::TakeoffAirfieldEmpty);
}

TEST(RouteSolve, CountsOutsideTheSpinEditLimitsAreHeldToThem) {
  RouteInput in = InputOf(BasicSettings(), BasicGrids(3));
  in.airfield_count = -4;
  in.route_point_count = 99;  // rows beyond the grid read as empty: no speed
  const RouteSolveOutcome o = SolveRoute(in);
  ASSERT_FALSE(o.ok());
  EXPECT_EQ(o.refusal->message, Message::SpeedNotPositive);
  in.route_point_count = 0;  // held to 2: the first two points of the grid
  const RouteSolveOutcome two = SolveRoute(in);
  ASSERT_TRUE(two.ok());
  EXPECT_EQ(two.solution.module.task.AirfieldCount, 2);
  EXPECT_EQ(two.solution.module.task.RoutePointCount, 2);
  EXPECT_EQ(two.solution.grid_lines.size(), 28u);
}

// ---- The results window's texts ----------------------------------------------

TEST(RouteResultsView, HeaderAndGrids) {
  RouteSettings s = BasicSettings();
  s.FlightDate = DayMonth(1.09);
  s.Tvzl = HourMin(12.42);
  RouteGrids g = BasicGrids(2);
  g.airfields.push_back({"Кубинка", "55.37", "36.39", "187", "40"});
  const RouteSolveOutcome o = SolveRoute(InputOf(s, g));
  ASSERT_TRUE(o.ok());
  const RouteResultsView v = BuildResultsView(o.solution.module, o.solution.grid_lines);
  EXPECT_EQ(v.header.hour, "12");
  EXPECT_EQ(v.header.minute, "42");
  EXPECT_EQ(v.header.day, " 1");
  EXPECT_EQ(v.header.month, "СЕНТЯБРЯ");
  EXPECT_EQ(v.header.year, " 1997");
  EXPECT_EQ(v.header.zone, "Московское");
  EXPECT_EQ(v.header.season, "зимнее");

  ASSERT_EQ(v.airfields.size(), 5u);  // headings, three airfields, a spare row
  EXPECT_EQ(v.airfields[3][1], "  3");
  EXPECT_EQ(v.airfields[3][2], "Кубинка");
  EXPECT_EQ(v.airfields[3][3], "   55.37");
  EXPECT_EQ(v.airfields[3][9], "Запасной");
  EXPECT_EQ(v.airfields[1][9], " Взлета");
  EXPECT_EQ(v.airfields[2][9], "Посадки");
  EXPECT_EQ(v.airfields[4], (std::vector<std::string>{"", "     ", "     ", "     ", "     ", "     ",
                                                      "     ", "     ", "     ", "     "}));
  EXPECT_EQ(v.airfields[0][5], "  Восход");
  EXPECT_EQ(v.airfields[1][5], o.solution.module.airfields[0].Sunrise);

  const std::size_t n = o.solution.module.route.size();
  ASSERT_EQ(v.route.size(), n + 2);
  EXPECT_EQ(v.route[1][1], "   1");
  EXPECT_EQ(v.route[1][2], "Взлет ");
  EXPECT_EQ(v.route[n][2], "Посадка");
  EXPECT_EQ(v.route[n + 1][12], "     ");
  EXPECT_EQ(v.route[0][9], "Астроявление");

  // Summer time shows the other season word.
  RouteInput summer = InputOf(s, g);
  summer.summer_time = Summer::On;
  const RouteSolveOutcome so = SolveRoute(summer);
  EXPECT_EQ(BuildResultsView(so.solution.module, so.solution.grid_lines).header.season, "летнее");
  EXPECT_EQ(so.solution.module.task.ZoneNumber, 4);
}

}  // namespace
}  // namespace natlight
