// The settings and grid files of the route task: line forms, counts, cuts,
// and the problems a reader reports.
#include "core/route/stored_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/store/line_records.hpp"
#include "support/files.hpp"

namespace natlight {
namespace {

TEST(RouteSettingsFile, WritesTheNineLinesOfTheWorkedExample) {
  // 1 September 1997, 12:42, Moscow, winter, three flight times of 30 min,
  // terrain height.
  RouteSettings s;
  s.FlightDate = DayMonth(1.09);
  s.Year = 1997;
  s.ZoneIndex = 3;
  s.Tvzl = HourMin(12.42);
  s.Tipm = s.Tipom = s.Tkpm = HourMin(0.30);
  s.SummerTime = Summer::Off;
  s.HeightVariant = HeightMode::Ground;
  const std::vector<std::string> want{" 1.09", "1997", " 3", "12.42", " 0.30", " 0.30", " 0.30", "0", "1"};
  EXPECT_EQ(SettingsLines(s), want);

  const SettingsRead back = ReadSettingsLines(want);
  ASSERT_TRUE(back.settings);
  EXPECT_EQ(back.settings->FlightDate.value, 1.09);
  EXPECT_EQ(back.settings->Year, 1997);
  EXPECT_EQ(back.settings->Tvzl.value, 12.42);
  EXPECT_EQ(back.settings->HeightVariant, HeightMode::Ground);
}

TEST(RouteSettingsFile, ReportsTheFirstLineItCannotUse) {
  const std::vector<std::string> good{"24.12", "2005", "24", "23.59", "24.00", " 0.01", " 0.00", "1", "2"};
  ASSERT_TRUE(ReadSettingsLines(good).settings);
  struct Case {
    int line;
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {0, "", "blank date"},
      {0, "24.13", "month 13"},
      {0, "1.00", "month 0"},
      {1, "1997.5", "fractional year"},
      {2, "25", "zone beyond the list"},
      {2, "-1", "zone before the list"},
      {3, "ab", "not a number"},
      {6, "1e999", "not finite"},
      {7, "   ", "blank summer flag"},
      {8, "x", "not a number"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = good;
    lines[c.line] = c.text;
    const SettingsRead r = ReadSettingsLines(lines);
    EXPECT_FALSE(r.settings) << c.why;
    ASSERT_TRUE(r.problem) << c.why;
    EXPECT_EQ(r.problem->line, c.line) << c.why;
  }
  // A short list lacks the lines after its end.
  const SettingsRead short_list = ReadSettingsLines({"24.12", "2005", "3"});
  ASSERT_TRUE(short_list.problem);
  EXPECT_EQ(short_list.problem->line, 3);
  // Comma decimals are read like points.
  std::vector<std::string> comma = good;
  comma[3] = "12,42";
  ASSERT_TRUE(ReadSettingsLines(comma).settings);
  EXPECT_EQ(ReadSettingsLines(comma).settings->Tvzl.value, 12.42);
}

RouteGrids Grids(int airfields, int points) {
  RouteGrids g;
  for (int i = 0; i < airfields; ++i)
    g.airfields.push_back({"Аэродром " + std::to_string(i + 1), "   55.45", "   37.37", "    187", "   270"});
  for (int j = 0; j < points; ++j)
    g.points.push_back({"ППМ" + std::to_string(j + 1), "   56.00", "   38.00", "   45", "   600", "    1000",
                        "     150", ""});
  return g;
}

TEST(RouteGridFile, LineCountsAndPositions) {
  struct Case {
    int a, p;
    std::size_t lines;
  };
  for (const Case& c : {Case{2, 2, 28}, Case{10, 20, 212}, Case{3, 5, 57}}) {
    const std::vector<std::string> lines = GridLines(Grids(c.a, c.p));
    ASSERT_EQ(lines.size(), c.lines) << c.a << "/" << c.p;
    EXPECT_EQ(lines[0], FormatInt(c.a, 2));
    EXPECT_EQ(lines[5 * c.a + 1], FormatInt(c.p, 2));
    EXPECT_EQ(lines[1 + 5 * (c.a - 1)], "Аэродром " + std::to_string(c.a));
    EXPECT_EQ(lines[5 * c.a + 2 + 8 * (c.p - 1)], "ППМ" + std::to_string(c.p));
  }
}

TEST(RouteGridFile, SurvivesDiskWithCutsAndTargetMark) {
  RouteGrids g = Grids(2, 3);
  g.airfields[0][0] = "Шереметьево-Северный-Главный";  // 28 characters
  g.points[1][7] = kTargetMark;
  g.points[2][7] = "x";
  const testsupport::TempFolder dir;
  ASSERT_EQ(SaveLines(dir / kRouteGridFile, GridLines(g)), LinesStatus::Ok);
  const LoadedLines loaded = LoadLines(dir / kRouteGridFile, kGridLastLine);
  ASSERT_TRUE(loaded.ok());
  const GridsRead back = ReadGridLines(loaded.lines);
  ASSERT_TRUE(back.grids);
  EXPECT_EQ(back.grids->airfields[0][0], "Шереметьево-Северный");  // first 20 characters
  EXPECT_EQ(back.grids->points[1][7], "цель");
  EXPECT_EQ(back.grids->points[2][7], "x");  // stored as typed; the window drops it
  EXPECT_EQ(back.grids->points.size(), 3u);
  EXPECT_EQ(back.grids->airfields[1], g.airfields[1]);
}

TEST(RouteGridFile, ReportsBadCounts) {
  struct Case {
    int line;
    std::string text;
  };
  const Case cases[] = {{0, "1"},  {0, "11"},  {0, ""},  {0, "2.5"},         {0, "два"},
                        {11, "1"}, {11, "21"}, {11, ""}, {11, "99999999999"}};
  for (const Case& c : cases) {
    std::vector<std::string> lines = GridLines(Grids(2, 2));
    lines[c.line] = c.text;
    const GridsRead r = ReadGridLines(lines);
    EXPECT_FALSE(r.grids) << "line " << c.line << " '" << c.text << "'";
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->line, c.line);
  }
  // A list that ends right after the point count lost its cells: the
  // first missing line is the problem, the cells are not read as empty.
  std::vector<std::string> lines = GridLines(Grids(2, 2));
  lines.resize(12);
  const GridsRead r = ReadGridLines(lines);
  EXPECT_FALSE(r.grids);
  ASSERT_TRUE(r.problem);
  EXPECT_EQ(r.problem->line, 12);
}

}  // namespace
}  // namespace natlight
