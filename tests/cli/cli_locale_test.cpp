// natlight-cli under the locale its users run (registered a second time with
// LC_ALL=ru_RU.UTF-8, a decimal comma): a printout or a chart makes a Qt
// application, which takes the C library's locale from the environment;
// every answer after it, in the same run or later in a batch, must still be
// JSON and CSV with a decimal point.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/cli_run.hpp"

namespace {

using namespace natlight::clitest;
using natlight::testsupport::TempFolder;

// The locale asked for is installed, so that the run proves something.
void ExpectTheLocaleInForce() {
  const char* asked = std::getenv("LC_ALL");
  if (!asked || !*asked) return;
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const bool installed = std::setlocale(LC_ALL, asked) != nullptr;
  std::setlocale(LC_ALL, before.c_str());
  ASSERT_TRUE(installed) << "locale " << asked << " is not installed: scripts/setup makes it";
}

// Every number in the JSON, however deep: read back, it is a number.
int CountNumbers(const nlohmann::json& j) {
  if (j.is_number()) return 1;
  int n = 0;
  if (j.is_structured())
    for (const auto& v : j) n += CountNumbers(v);
  return n;
}

// CSV rows of a table: as many fields as its header, none a number with a comma.
void ExpectCsvWithPoints(const std::string& csv) {
  std::size_t fields = 0;
  for (std::size_t start = 0, end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string row = csv.substr(start, end - start);
    if (row.empty()) {
      fields = 0;  // the next table's header follows
      continue;
    }
    const std::size_t count = 1 + static_cast<std::size_t>(std::count(row.begin(), row.end(), ','));
    if (fields == 0) fields = count;
    EXPECT_EQ(count, fields) << row;
    EXPECT_EQ(row.find('"'), std::string::npos) << "a quoted field: " << row;
  }
}

TEST(CliLocale, RouteAnswersAfterAPrintoutAndAChart) {
  ExpectTheLocaleInForce();
  const TempFolder tmp;
  const std::string dir = (tmp / "r").string();
  ASSERT_EQ(Cli({"route", "--example", dir}).status, 0);
  const CliRun json = Cli({"route", "--dir", dir, "--pdf", (tmp / "r.pdf").string(), "--chart",
                           (tmp / "r.svg").string(), "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << json.out;
  ASSERT_TRUE(j.contains("minutes_light")) << json.out;
  EXPECT_GT(CountNumbers(j["minutes_light"]), 100);
  EXPECT_TRUE(j["darkest"]["total_lux"].is_number()) << j["darkest"];

  const CliRun csv = Cli({"route", "--dir", dir, "--chart", (tmp / "r.png").string(), "--csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  ExpectCsvWithPoints(csv.out);
}

// A batch whose first request draws a chart: the light, moon and route
// answers after it are JSON lines, their numbers numbers.
TEST(CliLocale, BatchAnswersAfterAChart) {
  ExpectTheLocaleInForce();
  const TempFolder tmp;
  const std::string dir = (tmp / "r").string();
  ASSERT_EQ(Cli({"route", "--example", dir}).status, 0);
  const std::string place = R"("zone":3,"lat":"56.00","lon":"37.37","height":0)";
  const std::string input = R"({"command":"month","month":"2024-01","moon":true,)" + place + R"(,"chart":")" +
                            (tmp / "nights.png").string() + "\"}\n" +
                            R"({"command":"light","date":"2024-01-25","time":"23:00","sky":2,)" + place +
                            "}\n" + R"({"command":"light","date":"2024-01-25","time":"12:00",)" + place +
                            "}\n" + R"({"command":"moon","date":"2024-01-25",)" + place + "}\n" +
                            R"({"command":"route","dir":")" + dir + "\"}\n";
  const CliRun r = Cli({"batch"}, {input, {}});
  ASSERT_EQ(r.status, 0) << r.err;
  int lines = 0;
  for (std::size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = r.out.substr(start, end - start);
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    EXPECT_FALSE(j.contains("error")) << line;
    ++lines;
  }
  EXPECT_EQ(lines, 5) << r.out;
  EXPECT_TRUE(std::filesystem::exists(tmp / "nights.png"));
}

}  // namespace
