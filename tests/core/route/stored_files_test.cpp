// The settings and grid files of the route task: line forms, counts, cuts,
// and the problems a reader reports.
#include "core/route/stored_files.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/route/example.hpp"
#include "core/route/solve.hpp"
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

// The layout itself, against the file's stated form: 5A + 8P + 2 lines, the
// point count at 5A + 1, point j's cell c at 5A + 2 + 8j + c.
static_assert(GridLayout::LineCount(2, 2) == 28 && GridLayout::LineCount(10, 20) == 212);
static_assert(GridLayout::AirfieldCellLine(9, 4) == 50 && GridLayout::PointCountLine(10) == 51);
static_assert(GridLayout::PointCellLine(3, 2, 7) == 5 * 3 + 2 + 8 * 2 + 7);
static_assert(kGridLastLine == 211);

TEST(RouteGridFile, WriterAndReaderKeepToTheLayout) {
  // Every cell a text of its own, so a cell on a neighbour's line shows.
  auto airfield_tag = [](std::size_t i, std::size_t c) {
    return "a" + std::to_string(i) + "." + std::to_string(c);
  };
  auto point_tag = [](std::size_t j, std::size_t c) {
    return "p" + std::to_string(j) + "." + std::to_string(c);
  };
  using L = GridLayout;
  for (const auto& [a, p] : {std::pair<std::size_t, std::size_t>{2, 2}, {3, 5}, {10, 20}}) {
    SCOPED_TRACE(std::to_string(a) + " airfields, " + std::to_string(p) + " points");
    RouteGrids g;
    g.airfields.resize(a);
    g.points.resize(p);
    for (std::size_t i = 0; i < a; ++i)
      for (std::size_t c = 0; c < L::kAirfieldCells; ++c) g.airfields[i][c] = airfield_tag(i, c);
    for (std::size_t j = 0; j < p; ++j)
      for (std::size_t c = 0; c < L::kPointCells; ++c) g.points[j][c] = point_tag(j, c);

    // The writer puts each value on the line the layout names.
    const std::vector<std::string> written = GridLines(g);
    ASSERT_EQ(written.size(), L::LineCount(a, p));
    EXPECT_EQ(written[L::kAirfieldCountLine], FormatInt(static_cast<std::int64_t>(a), 2));
    EXPECT_EQ(written[L::PointCountLine(a)], FormatInt(static_cast<std::int64_t>(p), 2));
    for (std::size_t i = 0; i < a; ++i)
      for (std::size_t c = 0; c < L::kAirfieldCells; ++c)
        EXPECT_EQ(written[L::AirfieldCellLine(i, c)], airfield_tag(i, c));
    for (std::size_t j = 0; j < p; ++j)
      for (std::size_t c = 0; c < L::kPointCells; ++c)
        EXPECT_EQ(written[L::PointCellLine(a, j, c)], point_tag(j, c));

    // The reader takes each value from the line the layout names, in a list
    // built from the layout alone (counts without the writer's blanks).
    std::vector<std::string> lines(L::LineCount(a, p));
    lines[L::kAirfieldCountLine] = std::to_string(a);
    lines[L::PointCountLine(a)] = std::to_string(p);
    for (std::size_t i = 0; i < a; ++i)
      for (std::size_t c = 0; c < L::kAirfieldCells; ++c)
        lines[L::AirfieldCellLine(i, c)] = airfield_tag(i, c);
    for (std::size_t j = 0; j < p; ++j)
      for (std::size_t c = 0; c < L::kPointCells; ++c) lines[L::PointCellLine(a, j, c)] = point_tag(j, c);
    const GridsRead r = ReadGridLines(lines);
    ASSERT_TRUE(r.grids);
    EXPECT_EQ(r.grids->airfields, g.airfields);
    EXPECT_EQ(r.grids->points, g.points);

    // Its problem lines are the layout's too: the point count, and the last
    // cell's line when the list ends before it.
    std::vector<std::string> bad_count = lines;
    bad_count[L::PointCountLine(a)] = "x";
    ASSERT_TRUE(ReadGridLines(bad_count).problem);
    EXPECT_EQ(ReadGridLines(bad_count).problem->line, static_cast<int>(L::PointCountLine(a)));
    std::vector<std::string> short_list = lines;
    short_list.pop_back();
    ASSERT_TRUE(ReadGridLines(short_list).problem);
    EXPECT_EQ(ReadGridLines(short_list).problem->line,
              static_cast<int>(L::PointCellLine(a, p - 1, L::kPointCells - 1)));
  }
}

TEST(RouteGridFile, ReadsBackWhatItWrites) {
  // Cell texts as typed and as they come back: cut to 20 characters (letters,
  // not bytes), empty cells kept empty, blanks on either side kept.
  struct Cell {
    std::string typed, back;
  };
  const Cell cells[] = {
      {"", ""},
      {"   55.45", "   55.45"},
      {"Шереметьево-Северный-Главный", "Шереметьево-Северный"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
      {"12345678901234567890", "12345678901234567890"},
      {"Внуково  ", "Внуково  "},
      {kTargetMark, kTargetMark},
  };
  const std::size_t kinds = std::size(cells);
  for (const auto& [a, p] : {std::pair<std::size_t, std::size_t>{2, 2}, {2, 20}, {10, 2}, {10, 20}}) {
    SCOPED_TRACE(std::to_string(a) + " airfields, " + std::to_string(p) + " points");
    // Each kind of cell in turn, so that every kind lands in every column.
    RouteGrids typed, back;
    std::size_t n = 0;
    typed.airfields.resize(a);
    back.airfields.resize(a);
    for (std::size_t i = 0; i < a; ++i)
      for (std::size_t c = 0; c < GridLayout::kAirfieldCells; ++c, ++n) {
        typed.airfields[i][c] = cells[n % kinds].typed;
        back.airfields[i][c] = cells[n % kinds].back;
      }
    typed.points.resize(p);
    back.points.resize(p);
    for (std::size_t j = 0; j < p; ++j)
      for (std::size_t c = 0; c < GridLayout::kPointCells; ++c, ++n) {
        typed.points[j][c] = cells[n % kinds].typed;
        back.points[j][c] = cells[n % kinds].back;
      }

    const GridsRead in_memory = ReadGridLines(GridLines(typed));
    ASSERT_TRUE(in_memory.grids);
    EXPECT_EQ(in_memory.grids->airfields, back.airfields);
    EXPECT_EQ(in_memory.grids->points, back.points);

    // Through the file as the window reads it: every line up to the largest
    // file's last is asked for.
    const testsupport::TempFolder dir;
    ASSERT_EQ(SaveLines(dir / kRouteGridFile, GridLines(typed)), LinesStatus::Ok);
    const LoadedLines loaded = LoadLines(dir / kRouteGridFile, kGridLastLine);
    ASSERT_TRUE(loaded.ok());
    const GridsRead from_disk = ReadGridLines(loaded.lines);
    ASSERT_TRUE(from_disk.grids);
    EXPECT_EQ(from_disk.grids->airfields, back.airfields);
    EXPECT_EQ(from_disk.grids->points, back.points);
  }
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

// ---- the pair: both files of one save, or neither ---------------------------

namespace fs = std::filesystem;

// Two saves of the example route that differ in the year, each in a folder
// of its own.
struct TwoSaves {
  testsupport::TempFolder tmp;
  fs::path first = tmp / "first", second = tmp / "second", reader = tmp / "reader";
  std::vector<std::string> settings1 = SettingsLines(ExampleRouteSettings()),
                           grids = GridLines(ExampleRouteGrids()), settings2;
  TwoSaves() {
    RouteSettings later = ExampleRouteSettings();
    later.Year += 1;
    settings2 = SettingsLines(later);
    for (const fs::path& d : {first, second, reader}) fs::create_directory(d);
    EXPECT_TRUE(SaveRoutePair(first, settings1, grids).ok());
    EXPECT_TRUE(SaveRoutePair(second, settings2, grids).ok());
  }
  // The reader's folder with these two files.
  void put(const fs::path& settings, const fs::path& grid) const {
    fs::copy_file(settings, reader / kRouteSettingsFile, fs::copy_options::overwrite_existing);
    fs::copy_file(grid, reader / kRouteGridFile, fs::copy_options::overwrite_existing);
  }
};

TEST(RoutePair, EachSaveMarksBothFilesAfterTheirLastLine) {
  const TwoSaves s;
  const std::string mark = PairMark(s.settings1, s.grids);
  EXPECT_EQ(mark.size(), 17u);
  EXPECT_EQ(mark.substr(0, 5), "pair ");
  EXPECT_NE(PairMark(s.settings2, s.grids), mark);
  std::string want;
  for (const std::string& line : s.settings1) want += line + "\r\n";
  EXPECT_EQ(testsupport::ReadBytes(s.first / kRouteSettingsFile), want + mark + "\r\n");
  const std::string grid = testsupport::ReadBytes(s.first / kRouteGridFile);
  EXPECT_EQ(grid.substr(grid.size() - mark.size() - 2), mark + "\r\n");

  // What earlier versions (and the design) read of these files is unchanged:
  // the nine settings lines, and the grid's lines up to its last cell.
  const LoadedLines nine = LoadLines(s.first / kRouteSettingsFile, kSettingsLastLine);
  EXPECT_EQ(nine.lines, s.settings1);
  const LoadedLines cells = LoadLines(s.first / kRouteGridFile, kGridLastLine);
  const GridsRead back = ReadGridLines(cells.lines);
  ASSERT_TRUE(back.grids);
  EXPECT_EQ(GridLines(*back.grids), s.grids);
}

TEST(RoutePair, ReadsOnlyFilesOfOneSave) {
  TwoSaves s;
  // Files of earlier versions carry no mark.
  const fs::path old = s.tmp / "old";
  fs::create_directory(old);
  ASSERT_EQ(
      SaveLinesTogether({{old / kRouteSettingsFile, s.settings2}, {old / kRouteGridFile, s.grids}}).status,
      StoreStatus::Ok);
  const fs::path broken = s.tmp / "broken";
  fs::create_directory(broken);
  testsupport::WriteBytes(broken / kRouteGridFile, " 2\r\n");
  struct Case {
    const char* what;
    fs::path settings, grid;
    StoredFileState state;
    int year;  // of the route taken, when it is taken
  };
  const Case cases[] = {
      {"one save", s.first / kRouteSettingsFile, s.first / kRouteGridFile, StoredFileState::Read, 2024},
      {"the other save", s.second / kRouteSettingsFile, s.second / kRouteGridFile, StoredFileState::Read,
       2025},
      {"earlier version", old / kRouteSettingsFile, old / kRouteGridFile, StoredFileState::Read, 2025},
      {"new settings, old grid", s.second / kRouteSettingsFile, s.first / kRouteGridFile,
       StoredFileState::Unreadable, 0},
      {"old settings, new grid", s.first / kRouteSettingsFile, s.second / kRouteGridFile,
       StoredFileState::Unreadable, 0},
      {"marked settings, unmarked grid", s.first / kRouteSettingsFile, old / kRouteGridFile,
       StoredFileState::Unreadable, 0},
      {"unmarked settings, marked grid", old / kRouteSettingsFile, s.first / kRouteGridFile,
       StoredFileState::Unreadable, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.put(c.settings, c.grid);
    const RouteInputBuild b = LoadRouteInput(s.reader);
    EXPECT_EQ(b.settings_file, c.state);
    EXPECT_EQ(b.grid_file, c.state);
    if (c.state == StoredFileState::Read) {
      EXPECT_EQ(b.input.year, c.year);
      EXPECT_EQ(b.input.route_point_count, static_cast<int>(ExampleRouteGrids().points.size()));
      continue;
    }
    // Neither file is taken, and each is told for what it is.
    EXPECT_EQ(b.settings_load.status, StoreStatus::NotOfThePair);
    EXPECT_EQ(b.grid_load.status, StoreStatus::NotOfThePair);
    EXPECT_EQ(b.input.route, DesignRouteGrid(b.input.route_point_count));
    const std::string text = LoadProblemText(s.reader / kRouteGridFile, b.grid_load.status);
    EXPECT_NE(text.find("astr2.dat записан другим сохранением маршрута"), std::string::npos) << text;
  }
  // A file with a problem of its own is told as such, not as a mixed pair.
  s.put(s.first / kRouteSettingsFile, broken / kRouteGridFile);
  const RouteInputBuild b = LoadRouteInput(s.reader);
  EXPECT_EQ(b.grid_file, StoredFileState::Malformed);
  EXPECT_EQ(b.settings_file, StoredFileState::Read);
}

TEST(RoutePair, AReaderBetweenTheTwoRenamesReadsAgain) {
  TwoSaves s;
  s.put(s.first / kRouteSettingsFile, s.first / kRouteGridFile);
  // The second save has renamed its settings file, not yet its grid file.
  fs::copy_file(s.second / kRouteSettingsFile, s.reader / kRouteSettingsFile,
                fs::copy_options::overwrite_existing);
  int pauses = 0;
  const RoutePairLoad done = LoadRoutePair(s.reader, [&] {
    ++pauses;
    fs::copy_file(s.second / kRouteGridFile, s.reader / kRouteGridFile, fs::copy_options::overwrite_existing);
  });
  EXPECT_EQ(pauses, 1);
  ASSERT_TRUE(done.settings.ok() && done.grids.ok());
  const SettingsRead read = ReadSettingsLines(done.settings.lines);
  ASSERT_TRUE(read.settings);
  EXPECT_EQ(read.settings->Year, 2025);

  // A pair still mixed when read again is refused; a pair of one save is
  // read once.
  s.put(s.first / kRouteSettingsFile, s.second / kRouteGridFile);
  pauses = 0;
  const RoutePairLoad mixed = LoadRoutePair(s.reader, [&] { ++pauses; });
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(mixed.settings.status, StoreStatus::NotOfThePair);
  EXPECT_TRUE(mixed.settings.lines.empty() && mixed.grids.lines.empty());
  s.put(s.first / kRouteSettingsFile, s.first / kRouteGridFile);
  pauses = 0;
  EXPECT_TRUE(LoadRoutePair(s.reader, [&] { ++pauses; }).grids.ok());
  EXPECT_EQ(pauses, 0);
}

}  // namespace
}  // namespace natlight
