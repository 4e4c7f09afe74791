// natlight-cli route --scan end to end: the three answers agree, a batch
// takes it, refused requests say why in one line, the files stay as stored.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/route/stored_files.hpp"
#include "support/cli_run.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using namespace natlight::clitest;
using natlight::testsupport::ReadBytes;
using natlight::testsupport::TestData;

// Builds a route command on the named test-data fixture folder and appends the extra options after
// `--dir`, so each caller only supplies what it varies.
std::vector<std::string> ScanOf(const std::string& fixture, std::vector<std::string> more) {
  std::vector<std::string> args{"route", "--dir", (TestData() / fixture).string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The windows of the JSON are the runs of its met take-off times, and the
// text and CSV answers list the same windows.
TEST(RouteScanCli, AnswersAgree) {
  // A two-day scan at 30-minute steps with two needs split by ';'; the loop below relies on each
  // take-off carrying exactly two needs entries.
  const std::vector<std::string> request{"--scan", "2024-12-31..2025-01-01",        "--step", "30",
                                         "--need", "night; land-before darkness 10"};
  const fs::path dir = TestData() / "midnight_dawn";
  const std::string before =
      ReadBytes(dir / natlight::kRouteSettingsFile) + ReadBytes(dir / natlight::kRouteGridFile);
  std::vector<std::string> json_args = ScanOf("midnight_dawn", request);
  json_args.push_back("--json");
  const CliRun j = Cli(json_args);
  ASSERT_EQ(j.status, 0) << j.err;
  const nlohmann::json got = nlohmann::json::parse(j.out);
  const nlohmann::json& takeoffs = got["takeoffs"];
  // Each day yields 1440 / 30 = 48 take-off times, so two days give 96 and index 48 is the first
  // take-off of the second date.
  ASSERT_EQ(takeoffs.size(), 2u * 48u);
  EXPECT_EQ(takeoffs[48]["date"], "2025-01-01");
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  // Groups consecutive met indices into runs: a met index that does not directly follow the last
  // run's end opens a new run, so met indices 3, 4, 5, 9 give runs (3,5) and (9,9).
  for (std::size_t i = 0; i < takeoffs.size(); ++i) {
    ASSERT_EQ(takeoffs[i]["needs"].size(), 2u);
    const bool met = takeoffs[i]["met"];
    // A take-off counts as met only when both of its needs are met.
    EXPECT_EQ(met, takeoffs[i]["needs"][0]["met"] && takeoffs[i]["needs"][1]["met"]);
    if (!met) continue;
    if (runs.empty() || runs.back().second + 1 != i)
      runs.push_back({i, i});
    else
      runs.back().second = i;
  }
  // Without at least one window the checks below would pass vacuously, and `windows[0]` read for
  // the text answer would not exist.
  ASSERT_FALSE(runs.empty());
  ASSERT_EQ(got["windows"].size(), runs.size());
  for (std::size_t w = 0; w < runs.size(); ++w) {
    // Each window must start at its run's first time, end on its run's last date, and count
    // exactly the run's take-offs.
    EXPECT_EQ(got["windows"][w]["first_time"], takeoffs[runs[w].first]["time"]);
    EXPECT_EQ(got["windows"][w]["last_date"], takeoffs[runs[w].second]["date"]);
    EXPECT_EQ(got["windows"][w]["takeoffs"], runs[w].second - runs[w].first + 1);
  }

  const CliRun text = Cli(ScanOf("midnight_dawn", request));
  ASSERT_EQ(text.status, 0) << text.err;
  const std::string first = got["windows"][0]["first_date"].get<std::string>() + ' ' +
                            got["windows"][0]["first_time"].get<std::string>();
  // The text answer must report the same window count and list the first window, numbered 1, from
  // the JSON's first date and time.
  EXPECT_NE(text.out.find("окон " + std::to_string(runs.size())), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("1. " + first + " - "), std::string::npos) << text.out;

  std::vector<std::string> csv_args = ScanOf("midnight_dawn", request);
  csv_args.push_back("--csv");
  const CliRun csv = Cli(csv_args);
  ASSERT_EQ(csv.status, 0) << csv.err;
  // A heading, 96 take-off times, an empty line, a heading and the windows.
  EXPECT_EQ(static_cast<std::size_t>(std::count(csv.out.begin(), csv.out.end(), '\n')),
            1 + 96 + 1 + 1 + runs.size());
  // A scan only reads the stored files; their bytes must match what was read before the three
  // runs.
  EXPECT_EQ(ReadBytes(dir / natlight::kRouteSettingsFile) + ReadBytes(dir / natlight::kRouteGridFile),
            before);
}

TEST(RouteScanCli, InABatch) {
  // A one-day scan at a 60-minute step, so the first batch answer must hold 24 take-offs; the
  // second line sets a step without `scan` and must come back as an error naming `--scan`.
  const std::string line = R"({"command":"route","dir":")" + (TestData() / "winter_dusk").string() +
                           R"(","scan":"2025-01-10","step":60,"sky":10,"need":"day"})";
  CliStart start;
  start.input = line + "\n" + R"({"command":"route","dir":"x","step":5})" + "\n";
  const CliRun r = Cli({"batch"}, start);
  // The batch exits 0 even though one of its lines is refused; the refusal is reported in that
  // line's JSON.
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t end = r.out.find('\n');
  ASSERT_NE(end, std::string::npos);
  const nlohmann::json a = nlohmann::json::parse(r.out.substr(0, end));
  EXPECT_EQ(a["input"]["sky"], 10);
  EXPECT_EQ(a["takeoffs"].size(), 24u);
  const nlohmann::json b = nlohmann::json::parse(r.out.substr(end + 1));
  EXPECT_NE(b["error"].get<std::string>().find("--scan"), std::string::npos) << b;
}

TEST(RouteScanCli, RefusalsNameTheField) {
  // Each case pairs extra options with text the refusal must contain; `--need` or `--step` without
  // `--scan`, and `--pdf` with a scan, are refused too.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--scan", "2024-10-21..2024-10-15"}, "первая дата позже последней"},
      {{"--scan", "2023-01-01..2024-01-02"}, "больше 366 дней"},
      {{"--scan", "2024-02-30"}, "2024-02-30"},
      {{"--scan", "2024-10-15", "--step", "0"}, "Шаг взлета"},
      {{"--scan", "2024-10-15", "--step", "1441"}, "Шаг взлета"},
      {{"--scan", "2024-10-15", "--step", "ten"}, "Шаг взлета"},
      {{"--scan", "2024-10-15", "--sky", "4"}, "Состояние неба"},
      {{"--scan", "2024-10-15", "--need", "dusk"}, "неизвестное"},
      {{"--scan", "2024-10-15", "--need", "day; lux>=0"}, "положительным числом: lux>=0"},
      {{"--scan", "2024-10-15", "--need", "day@2-99"}, "участок вне маршрута"},
      {{"--scan", "2024-10-15", "--need", "night@5-2"}, "A не больше B"},
      {{"--need", "day"}, "--scan"},
      {{"--step", "10"}, "--scan"},
      {{"--scan", "2024-10-15", "--pdf", "x.pdf"}, "--pdf"},
  };
  // Every refusal must exit with 2, print nothing on stdout and give exactly one line on stderr.
  for (const auto& [more, mentions] : cases) {
    const CliRun r = Cli(ScanOf("winter_dusk", more));
    EXPECT_EQ(r.status, 2) << more[0] << ' ' << mentions;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find(mentions), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
