// natlight-cli called as a script or a person calls it: its help and its
// refusals of the call in Russian, the values it reads itself, empty names,
// the year, CSV and batch requests, through the built program.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/cli_run.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using namespace natlight::clitest;
using natlight::testsupport::TempFolder;

std::string Joined(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += a + " ";
  return s;
}

// Refused: status 2, nothing on stdout, one line on stderr holding `part`.
void ExpectRefused(const std::vector<std::string>& args, const std::string& part,
                   const CliStart& start = {}) {
  const CliRun r = Cli(args, start);
  EXPECT_EQ(r.status, 2) << Joined(args);
  EXPECT_EQ(r.out, "") << Joined(args);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << Joined(args) << "\nstderr: " << r.err;
  EXPECT_NE(r.err.find(part), std::string::npos) << Joined(args) << "\nstderr: " << r.err;
}

std::vector<std::string> Day(std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"day",   "--date", "1997-09-24", "--zone",   "3", "--lat",
                                   "56.00", "--lon",  "37.37",      "--height", "0"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> Month(std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"month", "--month", "1997-09", "--zone",   "3", "--lat",
                                   "56.00", "--lon",   "37.37",   "--height", "0"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The help of the program and of every command: Russian throughout, none of
// CLI11's own English words left.
TEST(CliHelp, RussianThroughout) {
  const std::vector<std::vector<std::string>> calls = {{"--help"},
                                                       {"-h"},
                                                       {"position", "--help"},
                                                       {"day", "--help"},
                                                       {"month", "--help"},
                                                       {"year", "--help"},
                                                       {"route", "--help"},
                                                       {"moon", "--help"},
                                                       {"light", "--help"},
                                                       {"batch", "--help"}};
  for (const auto& call : calls) {
    const CliRun r = Cli(call);
    EXPECT_EQ(r.status, 0) << Joined(call);
    EXPECT_EQ(r.err, "") << Joined(call);
    for (const char* english : {"Usage", "Options", "OPTIONS", "Print this help", "REQUIRED", "TEXT", " INT",
                                "Subcommands", "SUBCOMMAND", "Excludes", "Positionals"})
      EXPECT_EQ(r.out.find(english), std::string::npos) << Joined(call) << " has \"" << english << "\":\n"
                                                        << r.out;
    EXPECT_NE(r.out.find("Вызов:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Показать эту справку и выйти"), std::string::npos) << r.out;
  }
  const CliRun top = Cli({"--help"});
  for (const char* command : {"position", "day", "month", "year", "route", "moon", "light", "batch"})
    EXPECT_NE(top.out.find(std::string("  ") + command + " "), std::string::npos) << command;
  const CliRun day = Cli({"day", "--help"});
  EXPECT_NE(day.out.find("--date ГГГГ-ММ-ДД"), std::string::npos) << day.out;
  EXPECT_NE(day.out.find("--lux ЛК=0.2"), std::string::npos) << day.out;
  EXPECT_NE(day.out.find("(обязательный)"), std::string::npos) << day.out;
}

// CLI11's refusals of a call come out in the program's words, naming what
// was wrong.
TEST(CliCall, RefusedInRussian) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{}, "Укажите команду: position, day, month, year, route, moon, light, batch"},
      {{"nosuch"}, "Нет команды nosuch; есть команды: position, day"},
      {{"Day"}, "Нет команды Day"},
      {{"--nosuch"}, "Лишние или неизвестные аргументы: --nosuch"},
      {Day({"extra"}), "Лишние или неизвестные аргументы: extra"},
      {Day({"--latitude", "5"}), "--latitude"},
      {{"day", "--date", "1997-09-24", "--zone", "3", "--lat", "56"}, "Не задан обязательный параметр --lon"},
      {Day({"--cloud"}), "Параметру --cloud нужно одно значение"},
      {Day({"--zone", "4"}), "Параметру --zone нужно одно значение"},
      {Day({"--json=yes"}), "Параметр --json задается без значения"},
      {Month({"--json", "--csv"}), "Параметры --json и --csv вместе не задаются"},
      {{"route", "--dir", "a", "--example", "b"}, "Параметры --dir и --example вместе не задаются"},
      {{"route"}, "Укажите --dir ПАПКА или --example ПАПКА"},
      {{"batch", "--json"}, "--json"},
  };
  for (const Case& c : cases) ExpectRefused(c.args, c.message);
}

// Zone and cloud kind are whole decimal numbers: leading zeros are decimal,
// hex, octal and empty texts are refused.
TEST(CliCall, ListPositionsReadAsDecimal) {
  const CliRun ten = Cli(Day({"--json"}));
  const std::vector<std::string> zone10 = {"day",   "--date", "1997-09-24", "--zone",   "10", "--lat",
                                           "56.00", "--lon",  "37.37",      "--height", "0",  "--json"};
  std::vector<std::string> zone010 = zone10;
  zone010[4] = "010";
  const CliRun a = Cli(zone10);
  const CliRun b = Cli(zone010);
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, ten.out);
  for (const char* zone : {"0x10", "", "3h", " 3"}) {
    std::vector<std::string> args = zone10;
    args[4] = zone;
    ExpectRefused(args, "Номер пояса в списке должен быть целым числом 0..24");
  }
  ExpectRefused(Day({"--cloud", ""}), "Вид облачности должен быть целым числом 0..6");
  ExpectRefused(Day({"--cloud", "0x1"}), "Вид облачности должен быть целым числом 0..6: 0x1");
  EXPECT_EQ(Cli(Day({"--cloud", "03", "--json"})).out, Cli(Day({"--cloud", "3", "--json"})).out);
}

// An empty file or folder name is refused, and nothing is written or read
// in the current folder instead.
TEST(CliCall, EmptyNamesRefused) {
  const TempFolder work;
  fs::copy_file(natlight::testsupport::TestData() / "white_night" / "astr1.dat", work / "astr1.dat");
  fs::copy_file(natlight::testsupport::TestData() / "white_night" / "astr2.dat", work / "astr2.dat");
  const CliStart here{"", work.path()};
  ExpectRefused({"route", "--example", ""}, "Параметру --example нужно непустое имя", here);
  ExpectRefused({"route", "--dir", ""}, "Параметру --dir нужно непустое имя", here);
  ExpectRefused({"route", "--dir", ".", "--pdf", ""}, "Параметру --pdf нужно непустое имя", here);
  ExpectRefused(Month({"--pdf", ""}), "Параметру --pdf нужно непустое имя", here);
  std::vector<fs::path> left;
  for (const auto& e : fs::directory_iterator(work.path())) left.push_back(e.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<fs::path>{"astr1.dat", "astr2.dat"}));
  EXPECT_EQ(
      natlight::testsupport::ReadBytes(work / "astr2.dat"),
      natlight::testsupport::ReadBytes(natlight::testsupport::TestData() / "white_night" / "astr2.dat"));
}

// A refusal that echoes what was typed stays one line.
TEST(CliCall, RefusalEchoingALineBreakIsOneLine) {
  std::vector<std::string> args = Day();
  args[2] = "1997-09\n-24";
  ExpectRefused(args, "1997-09\\n-24");
  args[2] = "1997-09-24";
  args[4] = "3\r\n";
  ExpectRefused(args, "3\\r\\n");
}

std::vector<std::string> Year(const std::string& year, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"year",  "--year", year,    "--zone",   "3", "--lat",
                                   "56.00", "--lon",  "37.37", "--height", "0"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Every day of the year, as the month table has it (1900 and 2100 are leap
// years in the windows' calendar).
TEST(CliYear, EveryDayOfTheYear) {
  struct Case {
    const char* year;
    std::size_t days;
  };
  for (const Case& c : {Case{"1997", 365}, Case{"2000", 366}, Case{"1900", 366}, Case{"2100", 366}}) {
    const CliRun r = Cli(Year(c.year, {"--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["input"]["year"], std::stoi(c.year));
    ASSERT_EQ(j["days"].size(), c.days) << c.year;
    EXPECT_EQ(j["days"].front()["date"], std::string(c.year) + "-01-01");
    EXPECT_EQ(j["days"].back()["date"], std::string(c.year) + "-12-31");
  }
  // 24 September 1997 as the daily task gives it (6.18, 18.22, 5.41, 18.59).
  const nlohmann::json j = nlohmann::json::parse(Cli(Year("1997", {"--json"})).out);
  const nlohmann::json& d = j["days"][266];
  EXPECT_EQ(
      d,
      nlohmann::json::parse(
          R"({"date":"1997-09-24","kind":"all_events","kind_label":null,"sunrise":"06:18","sunset":"18:22",)"
          R"("dawn":"05:41","darkness":"18:59"})"));
  // A polar day at 70° N has no events.
  const nlohmann::json polar = nlohmann::json::parse(Cli({"year", "--year", "1997", "--zone", "3", "--lat",
                                                          "70", "--lon", "37.37", "--height", "0", "--json"})
                                                         .out);
  EXPECT_EQ(polar["days"][171],
            nlohmann::json::parse(
                R"({"date":"1997-06-21","kind":"polar_day","kind_label":"полярный день","sunrise":null,)"
                R"("sunset":null,"dawn":null,"darkness":null})"));
}

TEST(CliYear, TableAndCsv) {
  const CliRun table = Cli(Year("1997"));
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 366);
  EXPECT_NE(table.out.find("\n1997-09-24    06:18    18:22    05:41    18:59\n"), std::string::npos)
      << table.out;
  const CliRun csv = Cli(Year("1997", {"--csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n")),
            "Дата,Восход (ч:мин),Заход (ч:мин),Рассвет (ч:мин),Темнота (ч:мин),Вид дня,Широта (град),"
            "Долгота (град),Пояс,Расчет");
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 366);
  EXPECT_NE(csv.out.find("\r\n1997-09-24,06:18,18:22,05:41,18:59,,56.0000,37.6167,UTC+3,обычный\r\n"),
            std::string::npos);
  ExpectRefused(Year("97"), "1900..2100");
  ExpectRefused(Year("1997", {"--json", "--csv"}), "--json и --csv");
  std::vector<std::string> south = Year("1997");
  south[6] = "-70.01";
  ExpectRefused(south, "Южную широту менее 70 гр вводить запрещается");
}

// A time cut to the minute at the very end of the day, which the windows show
// as 24.00, is 00:00 in CSV and JSON; the windows' texts keep it as shown.
TEST(CliYear, TimesWithinTheClockFace) {
  const std::vector<std::string> call = {"year",  "--year", "1984",  "--zone",   "3", "--lat",
                                         "66.33", "--lon",  "37.37", "--height", "0", "--precise"};
  auto with = [&](const char* option) {
    std::vector<std::string> args = call;
    args.push_back(option);
    return args;
  };
  const CliRun csv = Cli(with("--csv"));
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find("\r\n1984-05-08,03:12,21:42,01:09,00:00,"), std::string::npos);
  EXPECT_EQ(csv.out.find(",24:"), std::string::npos);
  const CliRun json = Cli(with("--json"));
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.find("\"24:"), std::string::npos);
  const std::vector<std::string> day = {"day",   "--date",    "1984-05-08", "--zone", "3",
                                        "--lat", "66.33",     "--lon",      "37.37",  "--height",
                                        "0",     "--precise", "--json"};
  const CliRun typed = Cli(day);
  ASSERT_EQ(typed.status, 0) << typed.err;
  EXPECT_NE(typed.out.find("\"darkness\":\"00:00\""), std::string::npos) << typed.out;
  std::vector<std::string> texts = day;
  texts.push_back("--window-texts");
  const CliRun shown = Cli(texts);
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.out.find("\"darkness\":\" 24.00\""), std::string::npos) << shown.out;
}

TEST(CliCsv, MonthAndRoute) {
  const CliRun month = Cli(Month({"--csv"}));
  ASSERT_EQ(month.status, 0) << month.err;
  EXPECT_EQ(
      month.out.substr(0, month.out.find("\r\n", month.out.find("\r\n") + 2) + 2),
      "Дата,Восход (ч:мин),Заход (ч:мин),Рассвет (ч:мин),Темнота (ч:мин),Вид дня,Широта (град),"
      "Долгота (град),Пояс,Расчет\r\n1997-09-01,05:34,19:23,04:54,20:02,,56.0000,37.6167,UTC+3,обычный\r\n");
  EXPECT_EQ(std::count(month.out.begin(), month.out.end(), '\n'), 31);

  const fs::path fixture = natlight::testsupport::TestData() / "evening_target";
  const CliRun route = Cli({"route", "--dir", fixture.string(), "--csv"});
  ASSERT_EQ(route.status, 0) << route.err;
  const std::size_t gap = route.out.find("\r\n\r\n");
  ASSERT_NE(gap, std::string::npos) << route.out;
  EXPECT_EQ(std::count(route.out.begin(), route.out.begin() + gap, '\n'), 3) << "header and three airfields";
  EXPECT_NE(
      route.out.find(
          "\r\n1,Чкаловский,55.8833,38.0667,08:12,16:16,07:32,16:56,,Взлета,2023-11-20,UTC+3,обычный\r\n"),
      std::string::npos);
  EXPECT_NE(
      route.out.find(
          "\r\n11,Посадка,54.3333,32.4833,110,0,0,18:05,Ночь,-11.6,251,141,2023-11-20,UTC+3,обычный\r\n"),
      std::string::npos);
}

// --precise: the same answers from the precise solar core. A day against the
// independent sun reference (tests/core/astro/data/sun_reference/events.csv):
// zone clock minutes 364:06, 1105:21, 342:42, 1126:46 and 277:25, 1084:02,
// 262:23, 1099:07, cut down to whole minutes as the day task shows them.
TEST(CliPrecise, DayMatchesTheSunReference) {
  struct Case {
    std::vector<std::string> args;
    const char* sunrise;
    const char* sunset;
    const char* dawn;
    const char* darkness;
  };
  const Case cases[] = {
      {{"--date", "1972-10-29", "--zone", "7", "--lat", "-7.23", "--lon", "97.16", "--height", "0"},
       "6.04",
       "18.25",
       "5.42",
       "18.46"},
      {{"--date", "2000-11-06", "--zone", "10", "--lat", "-22.53", "--lon", "155.46", "--height", "4859"},
       "4.37",
       "18.04",
       "4.22",
       "18.19"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"day"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("--precise");
    const CliRun r = Cli(args);
    ASSERT_EQ(r.status, 0) << Joined(args) << r.err;
    for (const auto& [label, time] : {std::pair{"ВОСХОД   СОЛНЦА  (час. мин)  ", c.sunrise},
                                      {"ЗАХОД   СОЛНЦА  (час. мин )  ", c.sunset},
                                      {"РАССВЕТ (час. мин)           ", c.dawn},
                                      {"ТЕМНОТА (час. мин)           ", c.darkness}}) {
      const std::string shown = std::string(6 - std::strlen(time), ' ') + time;
      EXPECT_NE(r.out.find(std::string(label) + shown + '\n'), std::string::npos)
          << Joined(args) << "\nwant " << label << shown << "\n"
          << r.out;
    }
  }
}

// Each command's window texts with --precise start with "mode":"precise" and
// hold the precise values; without the flag there is no mode key and the
// design values stay. Moscow, 24 September 1997 (the route: its November
// fixture).
TEST(CliPrecise, JsonNamesTheModeOfEveryCommand) {
  const std::string route = (natlight::testsupport::TestData() / "evening_target").string();
  struct Case {
    std::vector<std::string> args;
    nlohmann::json::json_pointer where;
    const char* design;
    const char* precise;
  };
  const Case cases[] = {
      {{"position", "--date", "1997-09-24", "--time", "12:00", "--zone", "3", "--lat", "56.00", "--lon",
        "37.37", "--course", "0"},
       nlohmann::json::json_pointer("/altitude"),
       "  33.0",
       "  33.3"},
      {Day(), nlohmann::json::json_pointer("/sunset"), " 18.22", " 18.23"},
      {Month(), nlohmann::json::json_pointer("/cells/8/10"), "   18.59", "   19.00"},
      {Year("1997"), nlohmann::json::json_pointer("/days/266/darkness"), "18:59", "19:00"},
      {{"route", "--dir", route}, nlohmann::json::json_pointer("/airfields/0/4"), "    8.12", "    8.09"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--json", "--window-texts"});
    const CliRun design = Cli(args);
    args.push_back("--precise");
    const CliRun precise = Cli(args);
    ASSERT_EQ(design.status, 0) << Joined(args) << design.err;
    ASSERT_EQ(precise.status, 0) << Joined(args) << precise.err;
    const nlohmann::json d = nlohmann::json::parse(design.out);
    const nlohmann::json p = nlohmann::json::parse(precise.out);
    EXPECT_FALSE(d.contains("mode")) << Joined(args);
    EXPECT_EQ(precise.out.rfind(R"({"mode":"precise",)", 0), 0u) << Joined(args) << "\n" << precise.out;
    EXPECT_EQ(d.at(c.where), c.design) << Joined(args);
    EXPECT_EQ(p.at(c.where), c.precise) << Joined(args);
  }
}

// The precise mode works in the real calendar: 29 February 1900 and 2100 is
// refused where a date is asked for, and left out of the month and the year.
TEST(CliPrecise, RealCalendar) {
  const char* const refusal = "В точном расчете нет даты 29 февраля 1900 и 2100 гг.";
  ExpectRefused({"position", "--date", "1900-02-29", "--time", "12:00", "--zone", "3", "--lat", "56.00",
                 "--lon", "37.37", "--course", "0", "--precise"},
                refusal);
  std::vector<std::string> day = Day({"--precise"});
  day[2] = "2100-02-29";
  ExpectRefused(day, refusal);
  EXPECT_EQ(Cli(Day()).status, 0) << "the design mode keeps the date";

  const TempFolder dir;
  ASSERT_EQ(Cli({"route", "--example", dir.path().string()}).status, 0);
  // The example's first two lines are the date (day.month) and the year.
  std::string settings = natlight::testsupport::ReadBytes(dir / "astr1.dat");
  settings.replace(0, settings.find("\r\n", settings.find("\r\n") + 2), "29.02\r\n1900");
  natlight::testsupport::WriteBytes(dir / "astr1.dat", settings);
  EXPECT_EQ(Cli({"route", "--dir", dir.path().string()}).status, 0);
  ExpectRefused({"route", "--dir", dir.path().string(), "--precise"}, refusal);

  std::vector<std::string> february = Month({"--precise", "--json", "--window-texts"});
  february[2] = "1900-02";
  const nlohmann::json m = nlohmann::json::parse(Cli(february).out);
  EXPECT_EQ(m["cells"][13][6], "    ") << "no day 29";
  EXPECT_EQ(m["cells"][13][1], "    13");
  const nlohmann::json y = nlohmann::json::parse(Cli(Year("2100", {"--precise", "--json"})).out);
  EXPECT_EQ(y["days"].size(), 365u);
  EXPECT_EQ(y["days"][59]["date"], "2100-03-01");
}

// A batch answers each line as the command with --json answers it.
TEST(CliBatch, AnswersAsTheCommandsDo) {
  const std::string input =
      R"({"command":"day","date":"1997-09-24","zone":3,"lat":"56.00","lon":"37.37","height":0})"
      "\n"
      R"({"command":"position","date":"1997-09-24","time":"15:48","zone":"3","lat":"56.00","lon":"37.37","course":150})"
      "\n"
      "not json\n"
      R"({"command":"month","month":"1997-09","zone":3,"lat":"56.00","lon":"37.37","height":0})"
      "\n"
      R"({"command":"year","year":1997,"zone":3,"lat":"56.00","lon":"37.37","height":0})"
      "\n"
      R"({"command":"day","date":"1997-09-24","zone":3,"lat":"56.00","lon":"37.37","height":0,"precise":true})"
      "\n";
  const CliRun r = Cli({"batch"}, {input, {}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(r.out.substr(start, end - start) + '\n');
  ASSERT_EQ(lines.size(), 6u) << r.out;
  EXPECT_EQ(lines[0], Cli(Day({"--json"})).out);
  EXPECT_EQ(lines[1], Cli({"position", "--date", "1997-09-24", "--time", "15:48", "--zone", "3", "--lat",
                           "56.00", "--lon", "37.37", "--course", "150", "--json"})
                          .out);
  EXPECT_NE(lines[2].find("\"error\""), std::string::npos);
  EXPECT_EQ(lines[3], Cli(Month({"--json"})).out);
  EXPECT_EQ(lines[4], Cli(Year("1997", {"--json"})).out);
  EXPECT_EQ(lines[5], Cli(Day({"--json", "--precise"})).out);
}

// An input that cannot be read is no empty batch: one line on stderr and
// status 2, whether standard input is a folder or closed.
TEST(CliBatch, UnreadableInputIsAnError) {
  const TempFolder tmp;
  const std::string cli = Quoted(fs::absolute(NATLIGHT_CLI).string());
  const std::string err = Quoted((tmp / "err").string());
  for (const std::string& input : {"<" + Quoted(tmp.path().string()), std::string("<&-")}) {
    const int raw = std::system((cli + " batch " + input + " >/dev/null 2>" + err).c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << input;
    EXPECT_EQ(WEXITSTATUS(raw), 2) << input;
    const std::string told = natlight::testsupport::ReadBytes(tmp / "err");
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << input << ": " << told;
    EXPECT_NE(told.find("Не удалось прочитать стандартный ввод"), std::string::npos) << told;
  }
}

// A text holding a NUL is refused with the whole text shown, the NUL escaped,
// and no file is written under the name cut at it.
TEST(CliBatch, NulInATextIsShown) {
  const TempFolder tmp;
  const std::string name = (tmp / "x.txt").string();
  const std::string input = R"({"command":"month","month":"1997-12","zone":3,"lat":"60.00","lon":"30.00",)"
                            R"("height":0,"chart":")" +
                            name +
                            R"(\u0000.png"})"
                            "\n";
  const CliRun r = Cli({"batch"}, {input, {}});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json answer = nlohmann::json::parse(r.out);
  EXPECT_EQ(answer["error"], "Поле chart содержит нулевой символ: " + name + "\\x00.png");
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

}  // namespace
