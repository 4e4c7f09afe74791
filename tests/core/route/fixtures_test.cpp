// Whole routes from stored files to the results window's texts. Each folder
// of data/ holds astr1.dat and astr2.dat as the input window stores them and
// expected.json with the texts the results window shows (the form that
// `natlight-cli route --json --window-texts` prints):
//   evening_target  timed leg to ИПОМ passing sunset, darkness met on a flown
//                   leg, three airfields
//   midnight_dawn   take-off before midnight, dawn met on a flown leg,
//                   sunrise passed on the leg to landing
//   white_night     Arkhangelsk to Murmansk at midsummer: take-off in a
//                   twilight with no event, sunrise met on a flown leg,
//                   white night and polar day at the airfields
//   winter_dusk     sunset and darkness met on flown legs
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/route/solve.hpp"
#include "core/store/line_records.hpp"
#include "support/files.hpp"

namespace natlight {
namespace {

class RouteFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(RouteFixture, ResultsMatchTheExpectedTexts) {
  const std::filesystem::path dir = testsupport::TestData() / GetParam();
  const RouteInputBuild b = LoadRouteInput(dir);
  ASSERT_EQ(b.settings_file, StoredFileState::Read);
  ASSERT_EQ(b.grid_file, StoredFileState::Read);
  ASSERT_FALSE(b.warning);
  const RouteSolveOutcome o = SolveRoute(b.input);
  ASSERT_TRUE(o.ok()) << o.refusal->line2 << " " << o.refusal->line3;
  const RouteResultsView v = BuildResultsView(o.solution.module, o.solution.grid_lines);

  std::ifstream in(dir / "expected.json");
  ASSERT_TRUE(in) << dir;
  const nlohmann::json want = nlohmann::json::parse(in);
  const nlohmann::json& h = want["header"];
  EXPECT_EQ(v.header.hour, h["hour"]);
  EXPECT_EQ(v.header.minute, h["minute"]);
  EXPECT_EQ(v.header.day, h["day"]);
  EXPECT_EQ(v.header.month, h["month"]);
  EXPECT_EQ(v.header.year, h["year"]);
  EXPECT_EQ(v.header.zone, h["zone"]);
  EXPECT_EQ(v.header.season, h["season"]);

  const nlohmann::json& airfields = want["airfields"];
  ASSERT_EQ(v.airfields.size(), airfields.size() + 2);
  for (std::size_t r = 0; r < airfields.size(); ++r)
    for (int c = 1; c <= 9; ++c)
      EXPECT_EQ(v.airfields[r + 1][c], airfields[r][c - 1]) << "airfield row " << r + 1 << " column " << c;

  const nlohmann::json& route = want["route"];
  ASSERT_EQ(v.route.size(), route.size() + 2);
  for (std::size_t r = 0; r < route.size(); ++r)
    for (int c = 1; c <= 12; ++c)
      EXPECT_EQ(v.route[r + 1][c], route[r][c - 1]) << "route row " << r + 1 << " column " << c;

  // The fixtures' settings files are as a solve stores them: solving them
  // again stores the same nine lines, the take-off date included when the
  // route runs past midnight.
  const LoadedLines stored = LoadLines(dir / kRouteSettingsFile, kSettingsLastLine);
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(o.solution.settings_lines, stored.lines);

  // Storing the solve's lines and building the window again gives the same
  // state: nothing is lost or changed by a save and a restart.
  const RouteInputBuild again = BuildRouteInput(o.solution.settings_lines, o.solution.grid_lines);
  EXPECT_EQ(again.input.route, b.input.route);
  EXPECT_EQ(again.input.airfields, b.input.airfields);
  EXPECT_EQ(o.solution.settings_lines,
            SettingsLines(ReadSettingsLines(o.solution.settings_lines).settings.value()));
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteFixture,
                         ::testing::Values("evening_target", "midnight_dawn", "white_night", "winter_dusk"));

}  // namespace
}  // namespace natlight
