// natlight-cli moon and light end to end: typed JSON, text and CSV, the
// refusals (exit status 2, one line on stderr, nothing on stdout), and both
// commands inside a batch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/cli_run.hpp"

namespace {

using namespace natlight::clitest;

// Place options for Moscow. The latitude and longitude texts are degrees and minutes after the
// point, not decimals: "37.37" is read as 37°37′ (37.6167 in the echo test below). Zone 3 is given
// without --summer.
const std::vector<std::string> kMoscow = {"--zone", "3", "--lat", "56.00", "--lon", "37.37", "--height", "0"};

// Returns a copy of object with every key of more added or overwritten (json::update replaces keys
// already present). The echo test uses it to build an expected "input" from a command's own keys
// plus the shared zone and place.
nlohmann::json With(nlohmann::json object, const nlohmann::json& more) {
  object.update(more);
  return object;
}

// Builds the arguments as head, then the Moscow place, then tail. For example,
// Call({"moon","--date","2024-01-25"},{"--json"}) becomes moon --date 2024-01-25 --zone 3 --lat
// 56.00 --lon 37.37 --height 0 --json.
std::vector<std::string> Call(std::vector<std::string> head, const std::vector<std::string>& tail = {}) {
  head.insert(head.end(), kMoscow.begin(), kMoscow.end());
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The full moon of 25 January 2024 (17:54 UT, 20:54 Moscow time).
TEST(CliMoon, TypedJsonOfADay) {
  const CliRun r = Cli(Call({"moon", "--date", "2024-01-25"}, {"--json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["phase"], "full_moon");
  EXPECT_EQ(j["phase_label"], "полнолуние");
  // On a day the moon both rises and sets, all_day and its label are null rather than missing.
  EXPECT_TRUE(j["all_day"].is_null());
  EXPECT_TRUE(j["all_day_label"].is_null());
  EXPECT_TRUE(j["moonrise"].is_string());
  EXPECT_TRUE(j["moonset"].is_string());
  EXPECT_TRUE(j["transit"].is_string());
  EXPECT_TRUE(j["transit_altitude"].is_number());
  EXPECT_TRUE(j["fraction"].is_number());
  // At full moon the lit fraction must exceed 0.98, and the age must be within 0.1 day of 13.4.
  EXPECT_GT(j["fraction"].get<double>(), 0.98);
  EXPECT_NEAR(j["age_days"].get<double>(), 13.4, 0.1);
  // A date without a moonrise gives null.
  // 3 January 2024: risen at 23:21 the day before, the next rising on the
  // 4th at 00:36.
  const CliRun none = Cli(Call({"moon", "--date", "2024-01-03"}, {"--json"}));
  ASSERT_EQ(none.status, 0) << none.err;
  const nlohmann::json n = nlohmann::json::parse(none.out);
  EXPECT_TRUE(n["moonrise"].is_null()) << none.out;
  // The set that day is still reported at 11:54 local time, though the rise falls on the day
  // before.
  EXPECT_EQ(n["moonset"], "11:54");
  EXPECT_TRUE(n["all_day"].is_null()) << none.out;

  // Far north the moon stays up, or down, all day: no time, and why, in
  // every form.
  struct AllDay {
    const char* date;
    const char* id;
    const char* words;
  };
  // Each case pairs a date at latitude 75 with the typed all_day id and its Russian label: "up"
  // when the moon never sets, "down" when it never rises.
  for (const AllDay& c :
       {AllDay{"2025-01-11", "up", "не заходит"}, AllDay{"2025-01-25", "down", "не восходит"}}) {
    // Unlike Call, this is the bare text command with its own northern place. Formats are added
    // per run by plus.
    const std::vector<std::string> north = {"moon",  "--date", c.date,  "--zone",   "3", "--lat",
                                            "75.00", "--lon",  "37.37", "--height", "0"};
    // Copies north and appends one option, so each format runs from the same base arguments.
    const auto plus = [&](const char* option) {
      std::vector<std::string> args = north;
      args.emplace_back(option);
      return args;
    };
    const CliRun typed = Cli(plus("--json"));
    ASSERT_EQ(typed.status, 0) << typed.err;
    const nlohmann::json a = nlohmann::json::parse(typed.out);
    EXPECT_TRUE(a["moonrise"].is_null() && a["moonset"].is_null()) << typed.out;
    EXPECT_EQ(a["all_day"], c.id);
    EXPECT_EQ(a["all_day_label"], c.words);
    const CliRun table = Cli(plus("--csv"));
    // In CSV the label stands as a whole field at the end of its row, right before CRLF.
    EXPECT_NE(table.out.find(std::string(",") + c.words + "\r\n"), std::string::npos) << table.out;
    const CliRun text = Cli(north);
    // In text the label replaces the rise time after the padded caption, and no "--:--"
    // placeholder appears anywhere.
    EXPECT_NE(text.out.find(std::string("ВОСХОД ЛУНЫ          ") + c.words), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("--:--"), std::string::npos) << text.out;
  }

  const CliRun csv = Cli(Call({"moon", "--date", "2024-01-25"}, {"--csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  // rfind with position 0 only matches at the start, so this checks the header's prefix.
  EXPECT_EQ(csv.out.rfind("Дата,Восход Луны,Заход Луны,", 0), 0u) << csv.out;
  EXPECT_NE(csv.out.find("\r\n2024-01-25,"), std::string::npos) << csv.out;
  const CliRun text = Cli(Call({"moon", "--date", "2024-01-25"}));
  // The text shows 20:53, not 20:54, because the program truncates phase times to the minute, as
  // the month test notes.
  EXPECT_NE(text.out.find("полнолуние в 20:53"), std::string::npos) << text.out;
}

TEST(CliLight, OneMomentAndASeries) {
  const CliRun r = Cli(Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--json", "--precise"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  // The precise mode shows only in the echoed input (see the echo test), never as a top-level key.
  EXPECT_FALSE(j.contains("mode"));
  for (const char* key : {"sun_altitude", "sun_azimuth", "moon_altitude", "moon_azimuth", "moon_fraction",
                          "sun_lux", "moon_lux", "sky_lux", "total_lux"})
    EXPECT_TRUE(j[key].is_number()) << key;
  // With the default sky state 1 the sky's share is exactly 0.0005 lux, so an exact double
  // comparison is used.
  EXPECT_EQ(j["sky_lux"].get<double>(), 0.0005);
  EXPECT_GT(j["moon_lux"].get<double>(), 0.1);

  // Across midnight: 23:00 to 01:00 of the next day every 30 minutes.
  const CliRun s = Cli(Call({"light", "--date", "2024-01-25", "--time", "23:00"},
                            {"--until", "01:00", "--step", "30", "--json", "--sky", "10"}));
  ASSERT_EQ(s.status, 0) << s.err;
  const nlohmann::json list = nlohmann::json::parse(s.out)["samples"];
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0]["time"], "23:00");
  EXPECT_EQ(list[4]["time"], "01:00");
  // A dark overcast divides the moon's light by ten.
  EXPECT_NEAR(list[0]["moon_lux"].get<double>(), j["moon_lux"].get<double>() / 10.0, 0.0002);

  // The end time is included: 23:00, 23:05 and 23:10 make three rows, the last starting "23:10,".
  const CliRun csv = Cli(Call({"light", "--date", "2024-01-25", "--time", "23:00"},
                              {"--until", "23:10", "--step", "5", "--csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out.rfind("Время,Высота Солнца,", 0), 0u);
  EXPECT_NE(csv.out.find("\r\n23:10,"), std::string::npos) << csv.out;
}

// Every minute of a day typed into light is the minute echoed and answered,
// in one batch of 1,440 requests (01:40 used to come back as 01:39).
TEST(CliLight, EveryTypedMinuteComesBack) {
  // Zero-pads to two digits. It is correct only for 0..99, which covers hours 0..23 and minutes
  // 0..59 here.
  auto two = [](int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
  };
  std::string input;
  std::vector<std::string> typed;
  // One request per minute of the day, 00:00 through 23:59, with each typed text kept for the
  // check.
  for (int m = 0; m < 1440; ++m) {
    typed.push_back(two(m / 60) + ":" + two(m % 60));
    input += R"({"command":"light","date":"2024-01-25","time":")" + typed.back() +
             R"(","zone":3,"lat":"56.00","lon":"37.37","height":0})" + "\n";
  }
  const CliRun r = Cli({"batch"}, {input, {}});
  ASSERT_EQ(r.status, 0) << r.err;
  std::size_t start = 0;
  // Answers come back one line each, in request order. Both the answer's time and its echoed input
  // time must equal the text typed.
  for (const std::string& time : typed) {
    const std::size_t end = r.out.find('\n', start);
    ASSERT_NE(end, std::string::npos) << time;
    const nlohmann::json j = nlohmann::json::parse(r.out.substr(start, end - start));
    EXPECT_EQ(j["time"], time);
    EXPECT_EQ(j["input"]["time"], time);
    start = end + 1;
  }
}

TEST(CliLight, Refusals) {
  struct Case {
    std::vector<std::string> args;
    const char* words;
  };
  // The step must be an integer from 1 to 1440. A value past any 64-bit range is still refused
  // with its text echoed. 24:00 and 23:60 are out of range. --step needs --until. 29 February 1900
  // and 2100 do not exist in the real calendar the moon uses, so both moon and light refuse them.
  // Latitudes over 90 are refused.
  const Case cases[] = {
      {Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--sky", "4"}),
       "Состояние неба может быть только 1, 2, 3 или 10: 4"},
      {Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--sky", "ясно"}),
       "Состояние неба должно быть целым числом 1, 2, 3 или 10: ясно"},
      {Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--until", "23:30", "--step", "0"}),
       "Шаг должен быть от 1 до 1440 минут: 0"},
      {Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--until", "23:30", "--step", "-5"}),
       "Шаг должен быть от 1 до 1440 минут: -5"},
      {Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--until", "23:30", "--step", "1441"}),
       "Шаг должен быть от 1 до 1440 минут: 1441"},
      {Call({"light", "--date", "2024-01-25", "--time", "23:00"},
            {"--until", "23:30", "--step", "99999999999999999999"}),
       "Шаг должен быть от 1 до 1440 минут: 99999999999999999999"},
      {Call({"light", "--date", "2024-01-25", "--time", "24:00"}), "Время вне пределов 00:00..23:59: 24:00"},
      {Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--until", "23:60", "--step", "1"}),
       "Время вне пределов 00:00..23:59: 23:60"},
      {Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--step", "5"}),
       "Параметр --step задается только вместе с --until"},
      // The moon is always in the real calendar, whatever the solar mode.
      {Call({"moon", "--date", "1900-02-29"}),
       "Внимание: Луна рассчитывается в реальном календаре: в нем нет 29 февраля 1900 и 2100 гг."},
      {Call({"light", "--date", "2100-02-29", "--time", "23:00"}),
       "Луна рассчитывается в реальном календаре"},
      {{"moon", "--date", "2024-01-25", "--zone", "3", "--lat", "95.00", "--lon", "37.37", "--height", "0"},
       "Широту более 90"},
  };
  // For each case: status 2, empty stdout, and the words on stderr. The first newline must be the
  // last character, so stderr is exactly one line. An empty stderr would also pass that
  // comparison, since size()-1 wraps to npos, but the words check then fails.
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 2) << c.words;
    EXPECT_TRUE(r.out.empty()) << c.words;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << "want " << c.words << ", got " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
  }
  // A whole day of minutes, 1440 samples, is the most a call can ask for.
  const CliRun day = Cli(Call({"light", "--date", "2024-01-25", "--time", "00:00"},
                              {"--until", "23:59", "--step", "1", "--json"}));
  ASSERT_EQ(day.status, 0) << day.err;
  EXPECT_EQ(nlohmann::json::parse(day.out)["samples"].size(), 1440u);

  // Steps up to a whole day are taken as asked, however long.
  struct Step {
    const char* step;
    std::vector<std::string> times;
  };
  // Samples stop once past 23:59. 1020 minutes (17 h) gives 00:00 and 17:00. 1200 (20 h) gives
  // 00:00 and 20:00. 1440 gives only 00:00.
  const Step steps[] = {
      {"1020", {"00:00", "17:00"}},
      {"1200", {"00:00", "20:00"}},
      {"1440", {"00:00"}},
  };
  for (const Step& s : steps) {
    const CliRun r = Cli(Call({"light", "--date", "2024-01-25", "--time", "00:00"},
                              {"--until", "23:59", "--step", s.step, "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    // The echoed step is a JSON integer, compared with the parsed option text.
    EXPECT_EQ(j["input"]["step"], std::stoi(s.step));
    std::vector<std::string> times;
    for (const nlohmann::json& sample : j["samples"]) times.push_back(sample["time"]);
    EXPECT_EQ(times, s.times) << s.step;
  }
}

// The moon table of January 2024 at Moscow: the phases at 06:30, 14:57,
// 06:52 and 20:53 Moscow time (USNO: 03:30, 11:57, 03:52, 17:54 UT; the
// program cuts down to the minute).
TEST(CliMonth, MoonTable) {
  const std::vector<std::string> head = {"month", "--month", "2024-01", "--moon"};
  const CliRun r = Cli(Call(head, {"--json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  // January has 31 days. Index 2 is the 3rd, whose missing rise and 11:54 set match the moon test.
  ASSERT_EQ(j["days"].size(), 31u);
  EXPECT_EQ(j["days"][2]["date"], "2024-01-03");
  EXPECT_TRUE(j["days"][2]["moonrise"].is_null());
  EXPECT_EQ(j["days"][2]["moonset"], "11:54");
  EXPECT_TRUE(j["days"][0]["fraction"].is_number());
  // Each phase is listed with its id, label, local date and time, in calendar order. The times are
  // truncated, so a phase USNO rounds to 17:54 UT shows as 20:53 Moscow time.
  const nlohmann::json want = nlohmann::json::parse(R"([
    {"phase":"last_quarter","phase_label":"последняя четверть","date":"2024-01-04","time":"06:30"},
    {"phase":"new_moon","phase_label":"новолуние","date":"2024-01-11","time":"14:57"},
    {"phase":"first_quarter","phase_label":"первая четверть","date":"2024-01-18","time":"06:52"},
    {"phase":"full_moon","phase_label":"полнолуние","date":"2024-01-25","time":"20:53"}])");
  EXPECT_EQ(j["phases"], want);

  const CliRun csv = Cli(Call(head, {"--csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  // A day row holds date, rise (empty here), set, and fraction to three decimals, then an empty
  // last field for the all-day label. Phase rows follow as label, date, time.
  EXPECT_NE(csv.out.find("\r\n2024-01-03,,11:54,0.621,\r\n"), std::string::npos);
  EXPECT_NE(csv.out.find("\r\nноволуние,2024-01-11,14:57\r\n"), std::string::npos);
  // The moon table has no PDF form: the refusal has status 2 and names --moon.
  const CliRun pdf = Cli(Call(head, {"--pdf", "moon.pdf"}));
  EXPECT_EQ(pdf.status, 2);
  EXPECT_NE(pdf.err.find("--moon"), std::string::npos) << pdf.err;
}

// Each typed answer carries the request it answers, as the sun's commands'
// answers do: the clock's zone, the place in decimal degrees beside its
// texts, and each command's own options.
TEST(CliMoonJson, AnswersEchoTheirInput) {
  // With --summer, zone 3 is echoed with a UTC offset of 4.
  const nlohmann::json zone = nlohmann::json::parse(R"({"index":3,"utc_offset":4,"summer":true})");
  // "-56.30" is 56°30′ south, so -56.5, and "37.37" is 37 + 37/60 = 37.6167. Both texts are echoed
  // beside the numbers, and height 150 comes back as 150.0.
  const nlohmann::json place = nlohmann::json::parse(
      R"({"lat":-56.5,"lon":37.6167,"lat_text":"-56.30","lon_text":"37.37","height":150.0})");
  const std::vector<std::string> where = {"--zone", "3",     "--summer", "--lat", "-56.30",
                                          "--lon",  "37.37", "--height", "150"};
  // On failure the lambda returns a null JSON instead of parsing, so the later field checks fail
  // rather than throw.
  auto typed = [&](std::vector<std::string> args) {
    args.insert(args.end(), where.begin(), where.end());
    args.push_back("--json");
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json();
  };
  const nlohmann::json moon = typed({"moon", "--date", "2024-06-25"});
  const nlohmann::json zoneAndPlace = {{"zone", zone}, {"place", place}};
  EXPECT_EQ(moon["input"], With(nlohmann::json::parse(R"({"date":"2024-06-25"})"), zoneAndPlace))
      << moon.dump();
  EXPECT_TRUE(moon["fraction"].is_number());

  // A single moment echoes until and step as null, and --precise as mode "precise".
  const nlohmann::json one =
      typed({"light", "--date", "2024-06-25", "--time", "07:05", "--sky", "3", "--precise"});
  EXPECT_EQ(one["input"], With(nlohmann::json::parse(R"({"date":"2024-06-25","time":"07:05","sky":3,
            "until":null,"step":null,"mode":"precise"})"),
                               zoneAndPlace))
      << one.dump();
  EXPECT_EQ(one["time"], "07:05");
  // Across midnight with the step's preset of one minute.
  const nlohmann::json list = typed({"light", "--date", "2024-06-25", "--time", "23:58", "--until", "00:01"});
  EXPECT_EQ(list["input"]["until"], "00:01");
  EXPECT_EQ(list["input"]["step"], 1);
  EXPECT_EQ(list["input"]["sky"], 1);
  EXPECT_EQ(list["input"]["mode"], "default");
  EXPECT_EQ(list["samples"].size(), 4u);

  // --place is echoed as place_name. The same request without --moon must echo an identical input.
  const nlohmann::json month = typed({"month", "--month", "2024-06", "--moon", "--place", "Пункт"});
  EXPECT_EQ(month["input"],
            With(nlohmann::json::parse(R"({"month":"2024-06","place_name":"Пункт","mode":"default"})"),
                 zoneAndPlace))
      << month.dump();
  // The month's table answer echoes the same request.
  EXPECT_EQ(typed({"month", "--month", "2024-06", "--place", "Пункт"})["input"], month["input"]);
}

// The moon's answers have no window-texts form: moon and light do not take
// the option at all, and month refuses it beside --moon, on the command line
// and in a batch alike.
TEST(CliMoonJson, NoWindowTexts) {
  // Each of the three command lines must be refused with status 2, nothing on stdout, and the
  // option named on stderr.
  for (const std::vector<std::string>& args :
       {Call({"moon", "--date", "2024-01-25"}, {"--json", "--window-texts"}),
        Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--json", "--window-texts"}),
        Call({"month", "--month", "2024-01", "--moon"}, {"--json", "--window-texts"})}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find("--window-texts"), std::string::npos) << r.err;
  }
  // In a batch the same option does not stop the run: status stays 0, and each request gets its
  // own JSON line with an error naming window-texts.
  const std::string input =
      R"({"command":"moon","date":"2024-01-25","zone":3,"lat":"56.00","lon":"37.37","height":0,"window-texts":true})"
      "\n"
      R"({"command":"month","month":"2024-01","zone":3,"lat":"56.00","lon":"37.37","height":0,"moon":true,"window-texts":true})"
      "\n";
  const CliRun r = Cli({"batch"}, {input, {}});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t first = r.out.find('\n');
  ASSERT_NE(first, std::string::npos);
  for (const std::string& line : {r.out.substr(0, first), r.out.substr(first + 1)}) {
    const nlohmann::json j = nlohmann::json::parse(line);
    ASSERT_TRUE(j.contains("error")) << line;
    EXPECT_NE(j["error"].get<std::string>().find("window-texts"), std::string::npos) << line;
  }
}

TEST(CliBatch, TakesMoonAndLight) {
  const std::string input =
      R"({"command":"moon","date":"2024-01-25","zone":3,"lat":"56.00","lon":"37.37","height":0})"
      "\n"
      R"({"command":"light","date":"2024-01-25","time":"23:00","zone":3,"lat":"56.00","lon":"37.37","height":0,"sky":2})"
      "\n"
      R"({"command":"light","date":"2024-01-25","time":"23:00","zone":3,"lat":"56.00","lon":"37.37","height":0,"sky":5})"
      "\n";
  const CliRun r = Cli({"batch"}, {input, {}});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  // Each line keeps its newline so it compares equal to a single command's stdout, which ends with
  // one newline.
  for (std::size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(r.out.substr(start, end - start) + '\n');
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_EQ(lines[0], Cli(Call({"moon", "--date", "2024-01-25"}, {"--json"})).out);
  EXPECT_EQ(lines[1],
            Cli(Call({"light", "--date", "2024-01-25", "--time", "23:00"}, {"--sky", "2", "--json"})).out);
  // Sky 5 is not an allowed state. It yields an error line for that request only, while the batch
  // still exits 0.
  EXPECT_NE(lines[2].find("\"error\""), std::string::npos) << lines[2];
}

}  // namespace
