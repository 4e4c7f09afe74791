// natlight-cli end to end: JSON output against expected files, readable
// output, refused input (exit status 2, one line on stderr, nothing on stdout).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/cli_run.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using namespace natlight::clitest;

// Reads an expected JSON file from the test data folder. A missing file is recorded as a non-fatal
// failure and yields a null value, so the later comparison fails but the remaining cases still
// run; a file that exists but is not JSON makes parse throw.
nlohmann::json Expected(const std::string& name) {
  std::ifstream f(natlight::testsupport::TestData() / name);
  if (!f) {
    ADD_FAILURE() << "no expected file " << name;
    return {};
  }
  return nlohmann::json::parse(f);
}

// Builds the argument list as one text for failure messages. Each argument is followed by a space,
// so {"day","--json"} gives "day --json ", and arguments containing spaces are not quoted.
std::string Joined(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += a + " ";
  return s;
}

// Each case: arguments and the file with the JSON it must print.
struct JsonCase {
  std::vector<std::string> args;
  // A file name under the test data folder, not JSON text.
  const char* expected;
};

// Adds --json and --window-texts to every case, so callers list only the command's own arguments.
// The output is compared as parsed JSON, which ignores key order and spacing, and then the raw
// text is checked to be one line.
void CheckJson(const JsonCase& c) {
  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"--json", "--window-texts"});
  const CliRun r = Cli(args);
  // The status is checked with ASSERT, so a failed run stops here instead of trying to parse its
  // empty stdout.
  ASSERT_EQ(r.status, 0) << Joined(args) << "\nstderr: " << r.err;
  EXPECT_EQ(r.err, "");
  const nlohmann::json got = nlohmann::json::parse(r.out, nullptr, false);
  ASSERT_FALSE(got.is_discarded()) << "not JSON: " << r.out;
  // nlohmann::json equality compares objects by their keys and values, so the printed key order
  // does not matter.
  EXPECT_EQ(got, Expected(c.expected)) << Joined(args) << "\ngot: " << got.dump();
  // One line of JSON.
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);
}

// The first two cases share one expected file: 16:48 with --summer in zone 3 must give the same
// JSON as 15:48 without it.
TEST(CliPosition, Json) {
  const JsonCase cases[] = {
      // Worked example: 24 September 1997, 15:48 Moscow time, 56°00' N 37°37' E, course 150.
      {{"position", "--date", "1997-09-24", "--time", "15:48", "--zone", "3", "--lat", "56.00", "--lon",
        "37.37", "--course", "150"},
       "position_1997-09-24.json"},
      // Summer time one hour ahead gives the same moment at 16:48.
      {{"position", "--date", "1997-09-24", "--time", "16:48", "--zone", "3", "--summer", "--lat", "56.00",
        "--lon", "37.37", "--course", "150"},
       "position_1997-09-24.json"},
      // Comma decimals, a course of 300.
      {{"position", "--date", "1997-09-24", "--time", "15:48", "--zone", "3", "--lat", "56,00", "--lon",
        "37,37", "--course", "300"},
       "position_course300.json"},
  };
  for (const JsonCase& c : cases) CheckJson(c);
}

// The searched texts include their leading spaces, so the column width is part of the check as
// well as the value.
TEST(CliPosition, ReadableTable) {
  const CliRun r = Cli({"position", "--date", "1997-09-24", "--time", "15:48", "--zone", "3", "--lat",
                        "56.00", "--lon", "37.37", "--course", "150"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("  19.4"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("   236"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("АЗИМУТ"), std::string::npos) << r.out;
}

// Refused input: status 2, exactly one line on stderr, nothing on stdout.
struct RefusedCase {
  std::vector<std::string> args;
  const char* inMessage;  // a part of the stderr line
};

// EXPECT is used for the status and stdout, so every fault of a case is reported. The ASSERT on a
// non-empty stderr must come before the one-line check: on an empty string, find returns npos and
// size()-1 wraps to the same npos, so that check alone would pass.
void CheckRefused(const RefusedCase& c) {
  const CliRun r = Cli(c.args);
  EXPECT_EQ(r.status, 2) << Joined(c.args);
  EXPECT_EQ(r.out, "") << Joined(c.args);
  ASSERT_FALSE(r.err.empty()) << Joined(c.args);
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "not one line: " << r.err;
  EXPECT_NE(r.err.find(c.inMessage), std::string::npos) << Joined(c.args) << "\nstderr: " << r.err;
}

// The zone is always 3 and --json is always appended, so these refusals are checked in JSON mode.
// Stdout must stay empty even when JSON output was requested.
std::vector<std::string> PositionArgs(const std::string& date, const std::string& time,
                                      const std::string& lat, const std::string& lon = "37.37",
                                      const std::string& course = "150") {
  return {"position", "--date", date,    "--time", time,       "--zone", "3",
          "--lat",    lat,      "--lon", lon,      "--course", course,   "--json"};
}

// Latitude -70.01 gets its own refusal text, while 90.01 and longitude 181 are refused with a
// warning. 1997-02-29 is not a date, and 24:00 and 12:60 are out of range. A missing --lon is
// refused by naming the option, and an unknown command by naming the command.
TEST(CliPosition, Refused) {
  const RefusedCase cases[] = {
      {PositionArgs("1997-09-24", "15:48", "-70.01"), "Южную широту менее 70 гр вводить запрещается"},
      {PositionArgs("1997-09-24", "15:48", "90.01"), "Внимание"},
      {PositionArgs("1997-09-24", "15:48", "56", "181"), "Внимание"},
      {PositionArgs("1997-09-24", "15:48", "abc"), "широты"},
      {PositionArgs("1997-09-24", "15:48", "56", "37.37", "курс"), "курса"},
      {PositionArgs("1997-02-29", "15:48", "56"), "1997-02-29"},
      {PositionArgs("1899-12-31", "15:48", "56"), "1899"},
      {PositionArgs("1997-13-01", "15:48", "56"), "1997-13-01"},
      {PositionArgs("24.09.1997", "15:48", "56"), "24.09.1997"},
      {PositionArgs("1997-09-24", "24:00", "56"), "24:00"},
      {PositionArgs("1997-09-24", "12:60", "56"), "12:60"},
      {{"position", "--date", "1997-09-24", "--time", "15:48", "--zone", "25", "--lat", "56", "--lon", "37",
        "--course", "0"},
       "25"},
      {{"position", "--date", "1997-09-24", "--time", "15:48", "--zone", "3", "--lat", "56"}, "--lon"},
      {{"nosuch"}, "nosuch"},
  };
  for (const RefusedCase& c : cases) CheckRefused(c);
}

// The extra arguments are appended after --height, so the defaults for --lux, --snow and --cloud
// apply unless a case supplies them.
std::vector<std::string> DayArgs(const std::string& date, const std::string& lat,
                                 std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"day", "--date", date,    "--zone",   "3", "--lat",
                                   lat,   "--lon",  "37.37", "--height", "0"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The first two cases share one expected file, so running without --lux and --cloud must print the
// same JSON as --lux 0.2 --cloud 0.
TEST(CliDay, Json) {
  const JsonCase cases[] = {
      // Worked example: 24 September 1997, Moscow time, 56°00' N 37°37' E,
      // height 0, 0.2 lux, no snow, cloudless.
      {DayArgs("1997-09-24", "56.00"), "day_1997-09-24.json"},
      {DayArgs("1997-09-24", "56.00", {"--lux", "0.2", "--cloud", "0"}), "day_1997-09-24.json"},
      // 21 June 1997 at 70° N: polar day, usable round the clock.
      {DayArgs("1997-06-21", "70.00"), "day_1997-06-21_70N.json"},
      // 21 December 1997 at 70° N: twilight day, television day 9.32 to 15.23.
      {DayArgs("1997-12-21", "70.00"), "day_1997-12-21_70N.json"},
  };
  for (const JsonCase& c : cases) CheckJson(c);
}

// The window's handlers: above 2000 lux counts as 2000; a cloud kind without
// a table column for the ground cover is moved (snow with low stratocumulus
// becomes overcast without snowfall, no snow with overcast becomes low
// stratocumulus).
TEST(CliDay, InputsMovedAsTheWindowMovesThem) {
  // An input the program adjusts, paired with the input it must be treated as.
  struct Pair {
    std::vector<std::string> moved;
    std::vector<std::string> as;
  };
  const Pair pairs[] = {
      {{"--lux", "2500"}, {"--lux", "2000"}},
      {{"--snow", "--cloud", "3"}, {"--snow", "--cloud", "5"}},
      {{"--snow", "--cloud", "4"}, {"--snow", "--cloud", "5"}},
      {{"--cloud", "6"}, {"--cloud", "3"}},
  };
  // Each pair runs at 70° N on 21 December, and stdout is compared byte for byte. Even the echoed
  // input must therefore be the same, not only the results.
  for (const Pair& p : pairs) {
    auto a = DayArgs("1997-12-21", "70.00", p.moved);
    auto b = DayArgs("1997-12-21", "70.00", p.as);
    a.push_back("--json");
    b.push_back("--json");
    const CliRun ra = Cli(a);
    const CliRun rb = Cli(b);
    // Only the first run's status is asserted. A failure of the second run shows up as an output
    // mismatch.
    ASSERT_EQ(ra.status, 0) << Joined(a) << ra.err;
    EXPECT_EQ(ra.out, rb.out) << Joined(a) << " vs " << Joined(b);
  }
}

TEST(CliDay, ReadableTable) {
  const CliRun r = Cli(DayArgs("1997-12-21", "70.00"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("СУМЕРЕЧНЫЙ  ДЕНЬ"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" 10.24"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("АЗИМУТ СОЛНЦА    139 гр"), std::string::npos) << r.out;
}

// The lux refusal must match the whole warning text, not just one word of it.
TEST(CliDay, Refused) {
  const RefusedCase cases[] = {
      {DayArgs("1997-09-24", "56.00", {"--lux", "0.000498"}),
       "Внимание: Для расчета начала и конца телевизионного дня введите значение потребной освещенности не "
       "менее 0.0005 лк"},
      {DayArgs("1997-09-24", "56.00", {"--lux", "много"}), "освещенности"},
      {DayArgs("1997-09-24", "-70.01"), "Южную широту менее 70 гр вводить запрещается"},
      {DayArgs("1997-09-24", "56.00", {"--cloud", "7"}), "7"},
      {DayArgs("1997-02-29", "56.00"), "1997-02-29"},
      {{"day", "--date", "1997-09-24", "--zone", "3", "--lat", "56", "--lon", "37", "--height", "abc"},
       "высоты"},
  };
  // Checked after the cases: 0.000499 lux gives status 0, although 0.000498 is refused with the
  // 0.0005 message.
  for (const RefusedCase& c : cases) CheckRefused(c);
  // 0.000499 lux itself is accepted.
  EXPECT_EQ(Cli(DayArgs("1997-09-24", "56.00", {"--lux", "0.000499"})).status, 0);
}

// The first two cases share one expected file, so --place leaves the printed JSON unchanged.
TEST(CliMonth, Json) {
  const JsonCase cases[] = {
      // Worked example: September 1997, Moscow time, 56°00' N 37°37' E, height 0.
      {{"month", "--month", "1997-09", "--zone", "3", "--lat", "56.00", "--lon", "37.37", "--height", "0",
        "--place", "Москва"},
       "month_1997-09.json"},
      // The place name is only stored and printed: the cells do not change.
      {{"month", "--month", "1997-09", "--zone", "3", "--lat", "56.00", "--lon", "37.37", "--height", "0"},
       "month_1997-09.json"},
      // December at 70° N: a twilight day every day.
      {{"month", "--month", "1997-12", "--zone", "3", "--lat", "70.00", "--lon", "37.37", "--height", "0"},
       "month_1997-12_70N.json"},
  };
  for (const JsonCase& c : cases) CheckJson(c);
}

// At zone 0, adding --summer must not change a single byte of the month's JSON.
TEST(CliMonth, GreenwichHasNoSummerHour) {
  const std::vector<std::string> base = {"month", "--month", "1997-06", "--zone",   "0", "--lat",
                                         "51.28", "--lon",   "0",       "--height", "0", "--json"};
  std::vector<std::string> summer = base;
  summer.push_back("--summer");
  const CliRun a = Cli(base);
  const CliRun b = Cli(summer);
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
}

TEST(CliMonth, Refused) {
  // Zone and longitude are fixed and no --json is given, so these refusals are checked in readable
  // mode.
  auto args = [](const std::string& month, const std::string& lat, const std::string& height) {
    return std::vector<std::string>{"month", "--month", month,   "--zone",   "3",   "--lat",
                                    lat,     "--lon",   "37.37", "--height", height};
  };
  // A bare year is refused where a year and month are needed, and 2101 falls outside the accepted
  // years.
  const RefusedCase cases[] = {
      {args("1997-09", "-70.01", "0"), "Южную широту менее 70 гр вводить запрещается"},
      {args("1997-09", "56", "высоко"), "высоты"},
      {args("1997-13", "56", "0"), "1997-13"},
      {args("2101-01", "56", "0"), "2101"},
      {args("1997", "56", "0"), "1997"},
  };
  for (const RefusedCase& c : cases) CheckRefused(c);
}

// 29 February is accepted for both 1900 and 2100, matching what ParseDate takes for 2100-02-29.
TEST(Cli, LeapDaysOf1900And2100Exist) {
  for (const char* date : {"1900-02-29", "2100-02-29"}) {
    const CliRun r = Cli(PositionArgs(date, "12:00", "56"));
    EXPECT_EQ(r.status, 0) << date << ": " << r.err;
  }
}

// --help exits with 0 and writes to stdout. The check relies on each listed command's help naming
// --json among its options.
TEST(Cli, HelpGoesToStdout) {
  for (const char* cmd : {"position", "day", "month"}) {
    const CliRun r = Cli({cmd, "--help"});
    EXPECT_EQ(r.status, 0) << cmd;
    EXPECT_NE(r.out.find("--json"), std::string::npos) << cmd;
  }
}

}  // namespace
