// natlight-cli route end to end: the fixture folders' JSON, the example pair
// of files, and files or input that are refused (exit status 2, the message
// on stderr, nothing on stdout).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/route/stored_files.hpp"
#include "core/store/line_records.hpp"
#include "support/cli_run.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using namespace natlight::clitest;
using natlight::testsupport::ReadBytes;
using natlight::testsupport::TempFolder;
using natlight::testsupport::TestData;

// A copy of a fixture folder's two files in folder `name` of `tmp`, to spoil.
fs::path CopyOf(const TempFolder& tmp, const std::string& fixture, const std::string& name) {
  const fs::path dir = tmp / name;
  fs::create_directories(dir);
  for (const char* f : {natlight::kRouteSettingsFile, natlight::kRouteGridFile})
    fs::copy_file(TestData() / fixture / f, dir / f);
  return dir;
}

void ExpectRefused(const CliRun& r, const std::string& mentions) {
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_NE(r.err.find(mentions), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

class RouteCliFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(RouteCliFixture, JsonIsWhatTheResultsWindowShows) {
  const fs::path dir = TestData() / GetParam();
  const std::string before =
      ReadBytes(dir / natlight::kRouteSettingsFile) + ReadBytes(dir / natlight::kRouteGridFile);
  const CliRun r = Cli({"route", "--dir", dir.string(), "--json", "--window-texts"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "one line of JSON";
  std::ifstream want_file(dir / "expected.json");
  const nlohmann::json got = nlohmann::json::parse(r.out);
  EXPECT_EQ(got, nlohmann::json::parse(want_file));
  EXPECT_EQ(r.out.find("{\"header\":{\"hour\":"), 0u) << "keys in the documented order";
  EXPECT_EQ(ReadBytes(dir / natlight::kRouteSettingsFile) + ReadBytes(dir / natlight::kRouteGridFile), before)
      << "the files are read, never rewritten";
}

// The typed answer carries the natural light along the route: each result
// row's moon altitude and total illuminance, every step of the walk, and the
// darkest step, which is one of the steps.
TEST_P(RouteCliFixture, TypedAnswerCarriesTheLight) {
  const CliRun r = Cli({"route", "--dir", (TestData() / GetParam()).string(), "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json got = nlohmann::json::parse(r.out);
  ASSERT_TRUE(got.contains("minutes_light") && got.contains("darkest"));
  for (const nlohmann::json& point : got["points"]) {
    if (point["type"] == "passed_event") continue;
    EXPECT_TRUE(point["moon_altitude"].is_number()) << point;
    EXPECT_GT(point["total_lux"].get<double>(), 0.0) << point;
  }
  EXPECT_GE(got["minutes_light"].size(), 2u);
  double least = 1e9;
  for (const nlohmann::json& step : got["minutes_light"])
    least = std::min(least, step["total_lux"].get<double>());
  EXPECT_EQ(got["darkest"]["total_lux"].get<double>(), least);
}

// The light's steps are on the chosen clock from the take-off minute on: each
// step's time is the take-off's plus its flight minutes, across midnight too.
void ExpectStepsFromTakeoff(const nlohmann::json& answer) {
  auto minutes = [](const nlohmann::json& hhmm) {
    const std::string t = hhmm.get<std::string>();
    return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3, 2));
  };
  const int takeoff = minutes(answer["input"]["takeoff"]);
  const nlohmann::json& steps = answer["minutes_light"];
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front()["time"], answer["input"]["takeoff"]);
  int previous = 0;
  for (const nlohmann::json& step : steps) {
    const int flown = step["minutes"].get<int>();
    EXPECT_EQ(minutes(step["time"]), (takeoff + flown) % 1440) << step;
    EXPECT_GE(flown, previous) << step;
    previous = flown;
  }
}

TEST_P(RouteCliFixture, LightStepsFollowTheTakeoffClock) {
  const CliRun r = Cli({"route", "--dir", (TestData() / GetParam()).string(), "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectStepsFromTakeoff(nlohmann::json::parse(r.out));
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteCliFixture,
                         ::testing::Values("evening_target", "midnight_dawn", "white_night", "winter_dusk"));

// A flight over New Year's midnight, and one from the default calendar's
// 29 February 1900 (the real 1 March) over its midnight: the light of the
// first route point, reached at 00:10, is what `light` gives at the same
// real date, clock, place and height, in both modes where the date is real.
TEST(RouteCli, LightPastMidnightIsThatOfTheRealNextDay) {
  struct Case {
    double date;
    int year;
    bool precise;
    const char* point_date;
  };
  const Case cases[] = {
      {31.12, 1999, false, "2000-01-01"},
      {31.12, 1999, true, "2000-01-01"},
      {29.02, 1900, false, "1900-03-02"},
  };
  TempFolder tmp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point_date + std::string(c.precise ? " precise" : ""));
    natlight::RouteSettings s;
    s.FlightDate = natlight::DayMonth(c.date);
    s.Year = c.year;
    s.ZoneIndex = 3;
    s.Tvzl = natlight::HourMin(23.50);
    s.Tipm = natlight::HourMin(0.20);
    s.Tkpm = natlight::HourMin(0.20);
    s.HeightVariant = natlight::HeightMode::Flight;
    natlight::RouteGrids g;
    g.airfields = {{"Внуково", "55.36", "37.17", "204", "240"},
                   {"Шереметьево", "55.58", "37.25", "192", "70"}};
    g.points = {{"П1", "56.00", "39.00", "90", "600", "3000", "150", ""},
                {"П2", "56.00", "40.00", "90", "600", "3000", "150", ""}};
    const fs::path dir = tmp / (std::to_string(c.year) + (c.precise ? "p" : "d"));
    fs::create_directories(dir);
    ASSERT_EQ(natlight::SaveLines(dir / natlight::kRouteSettingsFile, natlight::SettingsLines(s)),
              natlight::LinesStatus::Ok);
    ASSERT_EQ(natlight::SaveLines(dir / natlight::kRouteGridFile, natlight::GridLines(g)),
              natlight::LinesStatus::Ok);

    std::vector<std::string> route = {"route", "--dir", dir.string(), "--json"};
    if (c.precise) route.push_back("--precise");
    const CliRun r = Cli(route);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json points = nlohmann::json::parse(r.out)["points"];
    const auto p1 =
        std::find_if(points.begin(), points.end(), [](const nlohmann::json& p) { return p["name"] == "П1"; });
    ASSERT_NE(p1, points.end());
    EXPECT_EQ((*p1)["date"], c.point_date);
    EXPECT_EQ((*p1)["time"], "00:10");

    std::vector<std::string> light = {"light",  "--date",   c.point_date, "--time", "00:10",
                                      "--zone", "3",        "--lat",      "56.00",  "--lon",
                                      "39.00",  "--height", "3000",       "--json"};
    if (c.precise) light.push_back("--precise");
    const CliRun l = Cli(light);
    ASSERT_EQ(l.status, 0) << l.err;
    const nlohmann::json at = nlohmann::json::parse(l.out);
    EXPECT_EQ((*p1)["moon_altitude"], at["moon_altitude"]);
    EXPECT_EQ((*p1)["total_lux"], at["total_lux"]);
  }
}

TEST(RouteCli, ReadableOutputHasBothTables) {
  const CliRun r = Cli({"route", "--dir", (TestData() / "evening_target").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* text : {"при  взлете  в 14 час 30 мин 20 НОЯБРЯ 2023 года", "время Московское зимнее",
                           "Чкаловский", "Запасной", "Цель Муром", " Встреча", "Темнота", "Астроявление"})
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
}

TEST(RouteCli, ExampleFilesSolveAtOnce) {
  const TempFolder tmp;
  const fs::path dir = tmp / "new";
  const CliRun w = Cli({"route", "--example", dir.string()});
  ASSERT_EQ(w.status, 0) << w.err;
  ASSERT_TRUE(fs::exists(dir / natlight::kRouteSettingsFile));
  const natlight::LoadedLines grid =
      natlight::LoadLines(dir / natlight::kRouteGridFile, natlight::kGridLastLine);
  ASSERT_TRUE(grid.ok());
  const natlight::GridsRead g = natlight::ReadGridLines(grid.lines);
  ASSERT_TRUE(g.grids);
  EXPECT_EQ(g.grids->airfields.size(), 2u);
  EXPECT_GE(g.grids->points.size(), 4u);
  EXPECT_EQ(std::count_if(g.grids->points.begin(), g.grids->points.end(),
                          [](const natlight::StoredRoutePoint& p) { return p[7] == natlight::kTargetMark; }),
            1);

  const CliRun r = Cli({"route", "--dir", dir.string(), "--json", "--window-texts"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["airfields"].size(), 2u);
  EXPECT_EQ(j["route"].front()[1], "Взлет ");
  EXPECT_EQ(j["route"].back()[1], "Посадка");

  // The example's light starts at its 16:20 take-off (it used to say 16:19).
  const CliRun typed = Cli({"route", "--dir", dir.string(), "--json"});
  ASSERT_EQ(typed.status, 0) << typed.err;
  ExpectStepsFromTakeoff(nlohmann::json::parse(typed.out));
}

// The example replaces route files as every save does: each keeps its mode,
// and a protected one refuses both.
TEST(RouteCli, ExampleKeepsTheFilesModes) {
  const TempFolder tmp;
  const fs::path settings = tmp / natlight::kRouteSettingsFile;
  const fs::path grid = tmp / natlight::kRouteGridFile;
  natlight::testsupport::WriteBytes(settings, "old\r\n");
  natlight::testsupport::WriteBytes(grid, "old\r\n");
  fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(grid, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const CliRun w = Cli({"route", "--example", tmp.path().string()});
  ASSERT_EQ(w.status, 0) << w.err;
  EXPECT_EQ(fs::status(settings).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(grid).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const std::string written = natlight::testsupport::ReadBytes(settings);
  natlight::testsupport::WriteBytes(grid, "old\r\n");
  fs::permissions(grid, fs::perms::owner_read);
  const CliRun refused = Cli({"route", "--example", tmp.path().string()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("astr2.dat: файл защищен от записи"), std::string::npos) << refused.err;
  EXPECT_EQ(natlight::testsupport::ReadBytes(grid), "old\r\n");
  EXPECT_EQ(natlight::testsupport::ReadBytes(settings), written);
  for (const auto& e : fs::directory_iterator(tmp.path()))
    EXPECT_NE(e.path().filename().string()[0], '.') << "left behind: " << e.path().filename();
}

TEST(RouteCli, RefusedFilesAndInput) {
  const TempFolder tmp;
  // Missing folder or file.
  ExpectRefused(Cli({"route", "--dir", "/nonexistent-natlight-dir"}), "astr1.dat");
  {
    const fs::path dir = CopyOf(tmp, "white_night", "no_grid");
    fs::remove(dir / natlight::kRouteGridFile);
    ExpectRefused(Cli({"route", "--dir", dir.string(), "--json"}), "astr2.dat");
  }
  // A settings file that stops after three lines.
  {
    const fs::path dir = CopyOf(tmp, "white_night", "short");
    natlight::SaveLines(dir / natlight::kRouteSettingsFile, {"21.06", "2022", " 3"});
    ExpectRefused(Cli({"route", "--dir", dir.string(), "--json"}), "строка 4");
  }
  // A grid file cut off before its last cells: a line is missing, not blank.
  {
    const fs::path dir = CopyOf(tmp, "white_night", "short_grid");
    natlight::LoadedLines l = natlight::LoadLines(dir / natlight::kRouteGridFile, natlight::kGridLastLine);
    l.lines.resize(l.lines_in_file - 3);
    natlight::SaveLines(dir / natlight::kRouteGridFile, l.lines);
    ExpectRefused(Cli({"route", "--dir", dir.string(), "--json"}),
                  "astr2.dat: строка " + std::to_string(l.lines.size() + 1));
  }
  // A cell that is not a number, named by row and column.
  {
    const fs::path dir = CopyOf(tmp, "white_night", "bad_cell");
    natlight::LoadedLines l = natlight::LoadLines(dir / natlight::kRouteGridFile, natlight::kGridLastLine);
    l.lines[5 * 3 + 2 + 8 + 2] = "сорок";  // longitude of the second route point (grid row 3)
    natlight::SaveLines(dir / natlight::kRouteGridFile, l.lines);
    ExpectRefused(Cli({"route", "--dir", dir.string(), "--json"}),
                  "Маршрут, строка 3, Долгота: введено не число");
  }
  // A flown leg without speed.
  {
    const fs::path dir = CopyOf(tmp, "winter_dusk", "no_speed");
    natlight::LoadedLines l = natlight::LoadLines(dir / natlight::kRouteGridFile, natlight::kGridLastLine);
    l.lines[5 * 2 + 2 + 8 + 4] = "0";  // speed of the second route point
    natlight::SaveLines(dir / natlight::kRouteGridFile, l.lines);
    ExpectRefused(Cli({"route", "--dir", dir.string()}), "скорость должна быть > 0");
  }
  // Neither --dir nor --example.
  EXPECT_EQ(Cli({"route"}).status, 2);
}

}  // namespace
