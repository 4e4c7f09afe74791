// natlight-cli --json as a script reads it: typed values that say the same as
// the windows' texts (--json --window-texts) of the same request, the
// request echoed, route rows as named fields, and times on the clock face.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/cli_run.hpp"
#include "support/files.hpp"

namespace {

using namespace natlight::clitest;
using natlight::testsupport::TestData;
using nlohmann::json;

std::string Joined(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += a + " ";
  return s;
}

// The typed answer and the window texts of one request.
struct Both {
  json typed;
  json texts;
};

Both Answers(std::vector<std::string> args) {
  args.push_back("--json");
  const CliRun typed = Cli(args);
  args.push_back("--window-texts");
  const CliRun texts = Cli(args);
  EXPECT_EQ(typed.status, 0) << Joined(args) << typed.err;
  EXPECT_EQ(texts.status, 0) << Joined(args) << texts.err;
  EXPECT_EQ(std::count(typed.out.begin(), typed.out.end(), '\n'), 1) << "one line";
  return {json::parse(typed.out, nullptr, false), json::parse(texts.out, nullptr, false)};
}

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A window's time text ("  6.18", " 24.00") as a script expects it; null for
// a field that shows no time.
json Clock(const json& shown) {
  if (!shown.is_string()) return nullptr;
  const std::string t = Trim(shown.get<std::string>());
  const auto point = t.find('.');
  if (point == std::string::npos || t.size() != point + 3) return nullptr;
  const int hour = std::stoi(t.substr(0, point)) % 24;
  return (hour < 10 ? "0" : "") + std::to_string(hour) + ":" + t.substr(point + 1);
}

// A window's number text as a number; null for a blank one.
json Number(const std::string& shown) {
  const std::string t = Trim(shown);
  if (t.empty()) return nullptr;
  return json::parse(t);
}

// The number inside a label such as "АЗИМУТ СОЛНЦА    281 гр".
json LabelNumber(const json& label) {
  if (!label.is_string()) return nullptr;
  const std::string s = label.get<std::string>();
  const auto end = s.rfind(" гр");
  const auto start = s.find_last_of(' ', end - 1);
  return json::parse(s.substr(start + 1, end - start - 1));
}

std::vector<std::string> Day(const std::string& date, const std::string& lat,
                             std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"day", "--date", date,    "--zone",   "3", "--lat",
                                   lat,   "--lon",  "37.37", "--height", "0"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The worked example of the sun position task (24 September 1997, 15:48
// Moscow time, 56°00′ N 37°37′ E, course 150), the request echoed in full.
TEST(TypedJson, PositionStandsOnItsOwn) {
  const Both b = Answers({"position", "--date", "1997-09-24", "--time", "15:48", "--zone", "3", "--lat",
                          "56.00", "--lon", "37.37", "--course", "150"});
  EXPECT_EQ(b.typed, json::parse(R"({"input":{"date":"1997-09-24","time":"15:48",
      "zone":{"index":3,"utc_offset":3,"summer":false},
      "place":{"lat":56.0,"lon":37.6167,"lat_text":"56.00","lon_text":"37.37"},"course":150,"mode":"default"},
      "altitude":19.4,"azimuth":236,"course_angle":86})"));
  for (const char* key : {"altitude", "azimuth", "course_angle"})
    EXPECT_EQ(b.typed[key], Number(b.texts[key])) << key;
}

// Every kind of day and television verdict: the typed day says what the
// window shows. Moscow in autumn (all events; compute; impossible at 2000 lx
// under overcast), 70° N at the solstices (polar day, round the clock; polar
// night), 64.36 N at midsummer (white night), 66.33 N in late March of 1984
// (twilight day near the circle), the precise mode.
TEST(TypedJson, DaySaysWhatTheWindowShows) {
  const std::vector<std::string> cases[] = {
      Day("1997-09-24", "56.00"),
      Day("1997-09-24", "56.00", {"--lux", "2000", "--snow", "--cloud", "6"}),
      Day("1997-12-21", "56.00", {"--lux", "5000", "--cloud", "5"}),
      Day("1997-06-21", "70.00"),
      Day("1997-12-21", "70.00"),
      Day("1997-06-21", "64.36", {"--summer"}),
      Day("1997-12-10", "69.00"),
      Day("1997-09-24", "56.00", {"--precise"}),
      Day("2100-12-31", "-69.59", {"--precise", "--lux", "0.001"}),
  };
  static const char* const kKinds[] = {"all_events",       "twilight_day", "polar_day",
                                       "twilight_all_day", "white_night",  "polar_night"};
  for (const auto& args : cases) {
    const Both b = Answers(args);
    const json& t = b.typed;
    const json& w = b.texts;
    SCOPED_TRACE(Joined(args));
    EXPECT_EQ(t["kind"], kKinds[w["kind"].get<int>()]);
    EXPECT_EQ(t["kind_label"].is_null(), w["kind_label"].is_null());
    for (const char* key : {"sunrise", "sunset", "dawn", "darkness", "tv_start", "tv_end"})
      EXPECT_EQ(t[key], Clock(w[key])) << key;
    EXPECT_EQ(t["tv_verdict"], w["tv_verdict"]);
    EXPECT_EQ(t["tv_verdict_label"].is_null(), w["tv_message"].is_null());
    for (const char* key : {"start_azimuth", "start_altitude", "end_azimuth", "end_altitude"})
      EXPECT_EQ(t[key], LabelNumber(w[key])) << key;
    EXPECT_EQ(t["input"]["mode"], w.contains("mode") ? "precise" : "default");
  }
  // The effective values are echoed: 2500 lx is taken as 2000, snow with
  // low stratocumulus as overcast.
  const Both moved = Answers(Day("1997-12-21", "70.00", {"--lux", "2500", "--snow", "--cloud", "3"}));
  EXPECT_EQ(moved.typed["input"]["lux"], 2000);
  EXPECT_EQ(moved.typed["input"]["cloud"], 5);
  EXPECT_EQ(moved.typed["input"]["snow"], true);
  const Both polar = Answers(Day("1997-06-21", "70.00"));
  EXPECT_EQ(polar.typed["kind_label"], "полярный день");
  EXPECT_EQ(polar.typed["tv_verdict_label"], "ПРИМЕНЕНИЕ ТЕЛЕВИЗИОННОЙ СИСТЕМЫ ВОЗМОЖНО КРУГЛОСУТОЧНО");
}

// The month as a list of days says what the grid shows: day r in row r,
// columns 2..5, and day r + 16 in columns 7..10.
TEST(TypedJson, MonthDaysAreTheGridsDays) {
  for (const char* lat : {"56.00", "70.00", "-69.00"}) {
    const Both b = Answers({"month", "--month", "1997-12", "--zone", "3", "--lat", lat, "--lon", "37.37",
                            "--height", "0", "--place", "Пункт"});
    const json& days = b.typed["days"];
    ASSERT_EQ(days.size(), 31u) << lat;
    EXPECT_EQ(b.typed["input"]["place_name"], "Пункт");
    EXPECT_EQ(b.typed["input"]["month"], "1997-12");
    for (int d = 1; d <= 31; ++d) {
      const int row = d <= 16 ? d : d - 16;
      const int col = d <= 16 ? 2 : 7;
      const json& day = days[d - 1];
      EXPECT_EQ(day["date"], "1997-12-" + std::string(d < 10 ? "0" : "") + std::to_string(d));
      const char* keys[] = {"sunrise", "sunset", "dawn", "darkness"};
      // A cell shows a time, or a word of the kind of day, or nothing.
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(day[keys[i]], Clock(b.texts["cells"][row][col + i]))
            << lat << " day " << d << ' ' << keys[i];
    }
  }
}

// The route: rows as named fields with the numbers the results window
// shows, kinds of row and dates the texts do not carry.
TEST(TypedJson, RouteRowsAreNamedFields) {
  for (const char* fixture : {"evening_target", "midnight_dawn", "white_night", "winter_dusk"}) {
    SCOPED_TRACE(fixture);
    const Both b = Answers({"route", "--dir", (TestData() / fixture).string()});
    const json& points = b.typed["points"];
    ASSERT_EQ(points.size(), b.texts["route"].size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      const json& p = points[i];
      const json& row = b.texts["route"][i];
      EXPECT_EQ(p["number"], i + 1);
      EXPECT_EQ(p["name"], Trim(row[1]));
      EXPECT_EQ(p["course"], Number(row[4]));
      EXPECT_EQ(p["speed"], Number(row[5]));
      EXPECT_EQ(p["height"], Number(row[6]));
      EXPECT_EQ(p["time"], Clock(row[7]));
      EXPECT_EQ(p["state_label"], Trim(row[8]).empty() ? json(nullptr) : json(Trim(row[8])));
      EXPECT_EQ(p["sun_altitude"], Number(row[9]));
      EXPECT_EQ(p["sun_azimuth"], Number(row[10]));
      EXPECT_EQ(p["sun_course_angle"], Number(row[11]));
      EXPECT_EQ(p["type"] == "passed_event", Trim(row[7]).empty()) << i;
      EXPECT_EQ(p["date"].is_null(), p["type"] == "passed_event") << i;
    }
    const json& airfields = b.typed["airfields"];
    ASSERT_EQ(airfields.size(), b.texts["airfields"].size());
    for (std::size_t i = 0; i < airfields.size(); ++i) {
      const json& a = airfields[i];
      const json& row = b.texts["airfields"][i];
      EXPECT_EQ(a["name"], Trim(row[1]));
      EXPECT_EQ(a["type"], i == 0 ? "takeoff" : i == 1 ? "landing" : "alternate");
      EXPECT_EQ(a["sunrise"], Clock(row[4]));
      EXPECT_EQ(a["darkness"], Clock(row[7]));
    }
  }
  // evening_target (hand-checked in its README): take-off 14.30 on 20
  // November 2023, 20 minutes to ИПМ, an hour from the target to ИПОМ, 25
  // minutes to landing; sunset passed on the timed leg to ИПОМ, darkness met
  // on a flown leg at 17.23.
  const Both e = Answers({"route", "--dir", (TestData() / "evening_target").string()});
  EXPECT_EQ(e.typed["input"]["date"], "2023-11-20");
  EXPECT_EQ(e.typed["input"]["takeoff"], "14:30");
  EXPECT_EQ(e.typed["input"]["zone"], json::parse(R"({"index":3,"utc_offset":3,"summer":false})"));
  EXPECT_EQ(e.typed["input"]["to_ipm_minutes"], 20);
  EXPECT_EQ(e.typed["input"]["target_to_ipom_minutes"], 60);
  EXPECT_EQ(e.typed["input"]["kpm_to_landing_minutes"], 25);
  EXPECT_EQ(e.typed["airfields"][0]["lat"], 55.8833);
  const json& passed = e.typed["points"][5];
  EXPECT_EQ(passed["type"], "passed_event");
  EXPECT_EQ(passed["state"], "sunset");
  EXPECT_EQ(passed["lat"], nullptr);
  const json& met = e.typed["points"][8];
  EXPECT_EQ(met["type"], "meeting");
  EXPECT_EQ(met["state"], "darkness");
  EXPECT_EQ(met["time"], "17:23");
  EXPECT_EQ(met["lat"], 54.2667);
  EXPECT_EQ(e.typed["points"][0]["type"], "point");
  EXPECT_EQ(e.typed["points"][0]["state"], "day");
  // midnight_dawn takes off before midnight: the later rows are on the next day.
  const Both m = Answers({"route", "--dir", (TestData() / "midnight_dawn").string()});
  const json& rows = m.typed["points"];
  EXPECT_EQ(rows.front()["date"], m.typed["input"]["date"]);
  EXPECT_NE(rows.back()["date"], m.typed["input"]["date"]);
}

// A sunset at the very end of the day shows as 24.00 in the windows; the
// typed answer puts it on the clock face (64° N, June 1984, precise).
TEST(TypedJson, TimesNeverReach24) {
  const CliRun r = Cli({"year", "--year", "1984", "--zone", "3", "--lat", "66.33", "--lon", "37.37",
                        "--height", "0", "--precise", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("\"24:"), std::string::npos);
  const json days = json::parse(r.out)["days"];
  int midnight = 0;
  for (const json& d : days)
    for (const char* key : {"sunrise", "sunset", "dawn", "darkness"})
      if (d[key] == "00:00") ++midnight;
  EXPECT_GT(midnight, 0) << "the year has events at midnight";
}

TEST(TypedJson, WindowTextsOnlyWithJson) {
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"--window-texts"}, std::vector<std::string>{"--window-texts", "--csv"}}) {
    std::vector<std::string> args = {"month", "--month", "1997-09", "--zone",   "3", "--lat",
                                     "56",    "--lon",   "37",      "--height", "0"};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << Joined(args);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("--window-texts"), std::string::npos) << r.err;
  }
}

// A batch answers typed, and with "window-texts":true as the windows show.
TEST(TypedJson, BatchAnswersEitherForm) {
  const std::string day =
      R"({"command":"day","date":"1997-09-24","zone":3,"lat":"56.00","lon":"37.37","height":0)";
  const CliRun r = Cli(
      {"batch"},
      {day + "}\n" + day + R"(,"window-texts":true})" + "\n" + day + R"(,"window-texts":"yes"})" + "\n", {}});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> args = Day("1997-09-24", "56.00", {"--json"});
  std::vector<std::string> texts = args;
  texts.push_back("--window-texts");
  const std::string third = r.out.substr(r.out.find('\n', r.out.find('\n') + 1) + 1);
  EXPECT_EQ(r.out.substr(0, r.out.size() - third.size()), Cli(args).out + Cli(texts).out);
  EXPECT_NE(third.find("\"error\""), std::string::npos) << third;
}

}  // namespace
