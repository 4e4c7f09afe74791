// Stored route files that are missing, short, garbage, over-long or hold
// counts beyond their limits: the build reports them or starts from the
// design state, and a solve of whatever was built ends, refused or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/route/solve.hpp"
#include "core/route/stored_files.hpp"
#include "core/store/line_records.hpp"
#include "support/fifo.hpp"
#include "support/files.hpp"
#include "support/route_fixture.hpp"

namespace natlight {
namespace {

namespace fs = std::filesystem;

using testsupport::WriteBytes;

// Builds from the folder and solves; the solve must end either way.
RouteInputBuild BuildAndSolve(const fs::path& dir) {
  // LoadRouteInput reads both stored files from the folder and always yields an input, whatever
  // state each file ends in; that input is then solved.
  const RouteInputBuild b = LoadRouteInput(dir);
  const RouteSolveOutcome o = SolveRoute(b.input);
  // A refused solve is allowed here; only a successful one is checked further.
  if (o.ok()) {
    EXPECT_FALSE(o.solution.module.route.empty());
    const RouteResultsView v = BuildResultsView(o.solution.module, o.solution.grid_lines);
    // The results view's route grid carries exactly two rows beyond the module's route rows.
    EXPECT_EQ(v.route.size(), o.solution.module.route.size() + 2);
  }
  return b;
}

// Each case writes the two stored files from raw bytes, and then checks the state each file is
// reported in.
TEST(RouteMalformedFiles, EachKindOfDamage) {
  const std::vector<std::string> settings = SettingsLines(testing::BasicSettings());
  const std::vector<std::string> grids = GridLines(testing::BasicGrids(3));
  const std::string long_line(500, '7');
  struct Case {
    const char* name;
    std::string settings_bytes;  // empty: no file
    std::string grid_bytes;
    StoredFileState want_settings, want_grid;
  };
  auto crlf = [](const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
  };
  std::vector<std::string> grid_a11 = grids, grid_p21 = grids, grid_p_neg = grids, settings_long = settings;
  grid_a11[0] = "11";
  grid_p21[11] = "21";
  grid_p_neg[11] = "-3";
  settings_long[3] = long_line;  // read back as its first 20 characters: not a time
  std::vector<std::string> grid_long_cells = grids;
  for (std::size_t i = 1; i < grid_long_cells.size(); ++i)
    if (i != 11) grid_long_cells[i] = long_line;

  // Only an empty string means that no file is written, so the one-byte files of the "empty files"
  // case do exist on disk and are judged Malformed.
  const Case cases[] = {
      {"missing", "", "", StoredFileState::Missing, StoredFileState::Missing},
      {"empty files", "\x1a", "\x1a", StoredFileState::Malformed, StoredFileState::Malformed},
      {"garbage", "\x01\xff\xfe garbage\r\n\r\n\x80\x81", "\xd0\xd1\r\x00\r\n5\r\n",
       StoredFileState::Malformed, StoredFileState::Malformed},
      {"airfields beyond 10", crlf(settings), crlf(grid_a11), StoredFileState::Read,
       StoredFileState::Malformed},
      {"points beyond 20", crlf(settings), crlf(grid_p21), StoredFileState::Read, StoredFileState::Malformed},
      {"negative count", crlf(settings), crlf(grid_p_neg), StoredFileState::Read, StoredFileState::Malformed},
      {"a line of 500 characters", crlf(settings_long), crlf(grids), StoredFileState::Malformed,
       StoredFileState::Read},
      {"cells of 500 characters", crlf(settings), crlf(grid_long_cells), StoredFileState::Read,
       StoredFileState::Read},
      {"grid cut off before its last cells", crlf(settings),
       crlf(std::vector<std::string>(grids.begin(), grids.end() - 2)), StoredFileState::Read,
       StoredFileState::Malformed},
      {"grid ending in empty cells, all present", crlf(settings),
       [&] {
         // The last line keeps its place but loses its text; every cell is still present, so the
         // grid reads, unlike the grid cut two lines short.
         std::vector<std::string> g = grids;
         g.back() = "";
         return crlf(g);
       }(),
       StoredFileState::Read, StoredFileState::Read},
      {"line feeds only",
       [&] {
         // Settings written with bare line feeds instead of CR LF must still read.
         std::string s;
         for (const std::string& l : settings) s += l + "\n";
         return s;
       }(),
       crlf(grids), StoredFileState::Read, StoredFileState::Read},
  };
  // Each case gets a fresh temporary folder, so no file from an earlier case is left behind for a
  // later one.
  for (const Case& c : cases) {
    const testsupport::TempFolder dir;
    if (!c.settings_bytes.empty()) WriteBytes(dir / kRouteSettingsFile, c.settings_bytes);
    if (!c.grid_bytes.empty()) WriteBytes(dir / kRouteGridFile, c.grid_bytes);
    const RouteInputBuild b = BuildAndSolve(dir.path());
    EXPECT_EQ(b.settings_file, c.want_settings) << c.name;
    EXPECT_EQ(b.grid_file, c.want_grid) << c.name;
    // Whatever the file states, the built grids always keep their shape: the point count plus 3
    // route rows and the airfield count plus 2 airfield rows.
    EXPECT_EQ(b.input.route.size(), static_cast<std::size_t>(b.input.route_point_count + 3)) << c.name;
    EXPECT_EQ(b.input.airfields.size(), static_cast<std::size_t>(b.input.airfield_count + 2)) << c.name;
  }
}

TEST(RouteMalformedFiles, RandomLinesNeverCrashOrHang) {
  // Valid files with lines replaced at random by numbers of every size,
  // signs and forms, and by junk: whatever is built is solved to the end.
  std::mt19937 rng(20261216);
  // The replacement texts cover empty and blank lines, huge and tiny exponents, a comma decimal,
  // NaN, Cyrillic words, a 30-digit number and a doubled dot.
  const std::vector<std::string> junk{"",
                                      " ",
                                      "-",
                                      "1e308",
                                      "-1e308",
                                      "1e-320",
                                      "99999999999.09",
                                      "0,5",
                                      "12.75",
                                      "-70.01",
                                      "90",
                                      "-180",
                                      "nan",
                                      "цель",
                                      "24.00",
                                      "0",
                                      "2.5",
                                      "7",
                                      "-1",
                                      "1e6",
                                      "Ж",
                                      std::string(30, '9'),
                                      "1..2"};
  const std::vector<std::string> settings = SettingsLines(testing::BasicSettings());
  // There are 150 trials in all, and the grid's point count cycles from 2 to 7.
  for (int trial = 0; trial < 150; ++trial) {
    std::vector<std::string> s = settings;
    std::vector<std::string> g = GridLines(testing::BasicGrids(2 + trial % 6));
    // From one to six lines are replaced in each trial. About a third of the replacements hit a
    // settings line, and the rest hit a grid line.
    const int changes = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < changes; ++i) {
      const std::string& text = junk[rng() % junk.size()];
      if (rng() % 3 == 0) {
        s[rng() % s.size()] = text;
      } else {
        std::size_t line = 1 + rng() % (g.size() - 1);
        if (line == 11 && g[0] == " 2") continue;  // keep the point count's line most of the time
        g[line] = text;
      }
    }
    // The build here works from the lines directly, without files, so the random lines reach the
    // parser unchanged.
    const RouteInputBuild b = BuildRouteInput(s, g);
    const RouteSolveOutcome o = SolveRoute(b.input);
    // A solved route must have short Time texts and no NaN altitudes, and a refusal must carry a
    // non-empty second line.
    if (o.ok()) {
      for (const RouteResultRow& r : o.solution.module.route) {
        EXPECT_LE(r.Time.size(), 15u);
        EXPECT_EQ(r.SunAltitude.find("nan"), std::string::npos) << "trial " << trial;
      }
    } else {
      EXPECT_FALSE(o.refusal->line2.empty()) << "trial " << trial;
    }
  }
}

// Files that are there but cannot be read are told apart from missing ones,
// each with its own load status, and give the design state.
TEST(RouteMalformedFiles, UnreadableFilesAreNotMissing) {
  // A directory stands where the settings file should be, and a FIFO where the grid file should
  // be; both paths exist, but neither is a regular file.
  const testsupport::TempFolder dir;
  fs::create_directory(dir / kRouteSettingsFile);
  const testsupport::Fifo fifo(dir / kRouteGridFile);
  const RouteInputBuild b = BuildAndSolve(dir.path());
  EXPECT_EQ(b.settings_file, StoredFileState::Unreadable);
  EXPECT_EQ(b.grid_file, StoredFileState::Unreadable);
  EXPECT_EQ(b.settings_load.status, LinesStatus::NotRegular);
  EXPECT_EQ(b.grid_load.status, LinesStatus::NotRegular);
  EXPECT_EQ(b.input.airfields, DesignAirfieldGrid(b.input.airfield_count));
  // Opening a FIFO for reading blocks until a writer appears, so the build must not have waited on
  // it.
  EXPECT_FALSE(fifo.readerWaited());

  // A malformed file next to an unreadable one: each keeps its own line.
  fs::remove(dir / kRouteSettingsFile);
  // This settings file is only two lines long: it is still read as lines, so its status is Ok, but
  // it is judged Malformed, and bad_line records the failing line.
  WriteBytes(dir / kRouteSettingsFile, " 1.09\r\n1997\r\n");
  const RouteInputBuild m = LoadRouteInput(dir.path());
  EXPECT_EQ(m.settings_file, StoredFileState::Malformed);
  EXPECT_EQ(m.settings_load.status, LinesStatus::Ok);
  EXPECT_EQ(m.settings_load.bad_line, 2);
  // The unreadable grid had no line judged, so its bad_line stays -1.
  EXPECT_EQ(m.grid_load.bad_line, -1);
}

}  // namespace
}  // namespace natlight
