// The point-task solves in the precise mode: their shown texts against the
// reference tables of the sun, the television day from the sun's real
// course, the real calendar (refused dates, February's days), and the
// default mode left as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/astro/precise/precise_sun.hpp"
#include "core/astro/zones.hpp"
#include "core/tasks/day_solve.hpp"
#include "core/tasks/month_solve.hpp"
#include "core/tasks/position_solve.hpp"
#include "core/text/fixed_lists.hpp"
#include "support/refusals.hpp"
#include "support/sun_reference.hpp"

namespace natlight {
namespace {

using reference::EventCase;

std::string DataFile(const std::string& name) {
  const char* dir = std::getenv("NATLIGHT_TEST_DATA");
  return std::string(dir ? dir : "tests/core/astro/data") + "/sun_reference/" + name;
}

std::string Packed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// The zone list entry and summer switch that give a zone number (-11..14).
std::pair<int, CheckState> ZoneChoiceOf(int zone) {
  if (zone == 14) return {13, CheckState::Checked};
  for (int i = 0; i < kZoneCount; ++i)
    if (kZones[i].offset == zone) return {i, CheckState::Unchecked};
  ADD_FAILURE() << "no entry for zone " << zone;
  return {0, CheckState::Unchecked};
}

// Minutes of the clock face (0..1439) of a shown time "  6.18".
long FaceMinutes(const std::string& shown) {
  const long m = reference::MinutesOf(HourMin(std::stod(shown)));
  return ((m % 1440) + 1440) % 1440;
}

// Minutes between two face readings, across midnight too.
long FaceDistance(long a, long b) {
  const long d = std::labs(a - b) % 1440;
  return std::min(d, 1440 - d);
}

bool AllFour(const EventCase& c) { return c.minute[0] && c.minute[1] && c.minute[2] && c.minute[3]; }

DayInput DayInputOf(const EventCase& c) {
  DayInput in;
  in.day = c.day;
  in.month = c.month;
  in.year = c.year;
  std::tie(in.zone_index, in.summer) = ZoneChoiceOf(c.zone);
  in.latitude = Packed(c.latitude.value);
  in.longitude = Packed(c.longitude.value);
  in.height = std::to_string(std::lround(c.height_km * 1000));
  return in;
}

template <class Result>
Result ResultOrFail(const Solved<Result>& s) {
  if (const Refusal* r = RefusalOf(s)) {
    ADD_FAILURE() << "refused: " << r->line();
    return {};
  }
  return std::get<Result>(s);
}

// Counts over the shown event times of a table.
struct Tally {
  long compared = 0, right = 0;
  long designWrong = 0, preciseRightWhereDesignWrong = 0;
};

// The four event fields of the daily events task, in both modes, against
// the reference's minutes on the days it has all four: the precise mode
// shows every one within a minute and nearly all to the minute, also where
// the design's formulas miss it.
TEST(PreciseDaySolve, EventsAreTheReferenceMinutes) {
  const auto cases = reference::ReadEvents(DataFile("events.csv"));
  Tally t;
  for (const EventCase& c : cases) {
    if (!AllFour(c) || c.latitude.value < -70) continue;
    const DayInput in = DayInputOf(c);
    const DayResult precise = ResultOrFail(SolveDay(in, SolarMode::Precise));
    const DayResult design = ResultOrFail(SolveDay(in));
    for (int e = 0; e < 4; ++e) {
      SCOPED_TRACE(testing::Message()
                   << in.latitude << " " << in.longitude << " " << c.year << "-" << c.month << "-" << c.day
                   << " zone " << c.zone << " " << reference::kEventNames[e]);
      ASSERT_TRUE(precise.events[e].shown);
      const long want = ((*c.minute[e] % 1440) + 1440) % 1440;
      const long d = FaceDistance(FaceMinutes(precise.events[e].text), want);
      EXPECT_LE(d, 1) << precise.events[e].text;
      ++t.compared;
      t.right += d == 0;
      if (design.events[e].shown && FaceDistance(FaceMinutes(design.events[e].text), want) != 0) {
        ++t.designWrong;
        t.preciseRightWhereDesignWrong += d == 0;
      }
    }
  }
  ASSERT_GT(t.compared, 10000);
  EXPECT_GE(static_cast<double>(t.right) / t.compared, 0.99) << t.right << " of " << t.compared;
  // The design misses a good share of the minutes; the precise mode does
  // not miss those.
  ASSERT_GT(t.designWrong, 1000);
  EXPECT_GE(static_cast<double>(t.preciseRightWhereDesignWrong) / t.designWrong, 0.98)
      << t.preciseRightWhereDesignWrong << " of " << t.designWrong;
}

// A day of the month table in the precise mode shows the same minutes as the
// reference for that date; every eighth case of the table, its whole month.
TEST(PreciseMonthSolve, DaysAreTheReferenceMinutes) {
  const auto cases = reference::ReadEvents(DataFile("events.csv"));
  Tally t;
  for (std::size_t i = 0; i < cases.size(); i += 8) {
    const EventCase& c = cases[i];
    if (!AllFour(c) || c.latitude.value < -70) continue;
    const DayInput d = DayInputOf(c);
    MonthInput in;
    in.month = c.month;
    in.year = c.year;
    in.zone_index = d.zone_index;
    in.summer = d.summer;
    in.latitude = d.latitude;
    in.longitude = d.longitude;
    in.height = d.height;
    const MonthResult r = ResultOrFail(SolveMonth(in, SolarMode::Precise));
    const int row = c.day >= 17 ? c.day - 16 : c.day;
    const int first = c.day >= 17 ? 6 : 1;
    ASSERT_EQ(std::stoi(r.cells[row][first]), c.day);
    for (int e = 0; e < 4; ++e) {
      const std::string& cell = r.cells[row][first + 1 + e];
      const long want = ((*c.minute[e] % 1440) + 1440) % 1440;
      const long dist = FaceDistance(FaceMinutes(cell), want);
      EXPECT_LE(dist, 1) << d.latitude << " " << c.year << "-" << c.month << "-" << c.day << " " << cell;
      ++t.compared;
      t.right += dist == 0;
    }
  }
  ASSERT_GT(t.compared, 1000);
  EXPECT_GE(static_cast<double>(t.right) / t.compared, 0.99) << t.right << " of " << t.compared;
}

// Altitude, azimuth and course angle of the sun position task against the
// reference's instants.
TEST(PrecisePositionSolve, SunIsTheReferenceSun) {
  const auto cases = reference::ReadPositions(DataFile("positions.csv"));
  long compared = 0;
  for (const auto& c : cases) {
    if (c.latitude.value < -70) continue;
    PositionInput in;
    in.day = c.day;
    in.month = c.month;
    in.year = c.year;
    in.hour = static_cast<int>(std::trunc(c.clock.value));
    in.minute = static_cast<int>(std::lround((c.clock.value - in.hour) * 100));
    std::tie(in.zone_index, in.summer) = ZoneChoiceOf(c.zone);
    in.latitude = Packed(c.latitude.value);
    in.longitude = Packed(c.longitude.value);
    in.course = "100";
    const PositionResult r = ResultOrFail(SolvePosition(in, SolarMode::Precise));
    SCOPED_TRACE(testing::Message() << in.latitude << " " << in.longitude << " " << c.year << "-" << c.month
                                    << "-" << c.day << " " << in.hour << ":" << in.minute << " zone "
                                    << c.zone);
    // The shown altitude keeps the design's form (hundredths cut, 0.05
    // added), then one decimal.
    EXPECT_NEAR(std::stod(r.altitude), c.altitude, 0.11) << r.altitude;
    // Whole degrees, cut down; near the zenith the azimuth means nothing.
    const double azimuth = std::stod(r.azimuth);
    if (c.altitude < 80) {
      const double below = std::remainder(c.azimuth - azimuth, 360.0);
      EXPECT_GT(below, -0.01) << r.azimuth << " against " << c.azimuth;
      EXPECT_LT(below, 1.01) << r.azimuth << " against " << c.azimuth;
    }
    EXPECT_EQ(std::stod(r.course_angle), azimuth - 100);
    ++compared;
  }
  EXPECT_GT(compared, 1500);
}

DayInput DayAt(const char* latitude, const char* longitude, int day, int month, int year, const char* lux) {
  DayInput in;
  in.day = day;
  in.month = month;
  in.year = year;
  in.latitude = latitude;
  in.longitude = longitude;
  in.height = "0";
  in.illuminance = lux;
  return in;
}

// The television day in the precise mode is the real course's crossing of
// its altitude: its verdict and times are PreciseAltitudeCrossing's, with no
// verdict taken from the kind of day first.
TEST(PreciseDaySolve, TelevisionDayFollowsTheRealCourse) {
  struct Case {
    const char *latitude, *lux;
    int day, month;
    TvVerdict verdict;
  };
  const Case cases[] = {
      {"56.00", "0.2", 24, 9, TvVerdict::Compute},
      {"70.00", "0.2", 21, 12, TvVerdict::Compute},        // twilight day, 8.5° deep is reached
      {"70.00", "0.2", 21, 6, TvVerdict::RoundTheClock},   // polar day
      {"70.00", "1000", 21, 6, TvVerdict::RoundTheClock},  // 0.61° above the horizon, the sun 3.4°
      {"80.00", "0.2", 21, 12, TvVerdict::Impossible},     // the sun 13.4° deep at noon
      {"60.00", "1000", 21, 6, TvVerdict::Compute},
  };
  for (const Case& c : cases) {
    const DayInput in = DayAt(c.latitude, "37.37", c.day, c.month, 1997, c.lux);
    const DayResult r = ResultOrFail(SolveDay(in, SolarMode::Precise));
    SCOPED_TRACE(testing::Message() << c.latitude << " " << c.lux << " " << c.day << "." << c.month);
    EXPECT_EQ(r.verdict, c.verdict);
    const double depression = *RequiredDepression(std::stod(c.lux), {});
    const TvDay tv = PreciseAltitudeCrossing(DegMin(std::stod(c.latitude)), DegMin(37.37), 0.0, depression,
                                             MakeDayMonth(c.day, c.month), 97, 3);
    EXPECT_EQ(r.verdict, tv.verdict);
    EXPECT_EQ(r.tv_start.shown, c.verdict == TvVerdict::Compute);
    EXPECT_EQ(r.tv_message.shown, c.verdict != TvVerdict::Compute);
    for (const Shown& label : r.sun_labels) EXPECT_EQ(label.shown, c.verdict == TvVerdict::Compute);
    if (c.verdict == TvVerdict::Compute) {
      EXPECT_EQ(r.tv_start.text, FormatFixed(tv.start.value, 6, 2));
      EXPECT_EQ(r.tv_end.text, FormatFixed(tv.end.value, 6, 2));
    }
  }
}

// Far east of the clock's meridian the television day starts before the
// date's midnight: the labels place the sun at that moment of the day
// before, where it stands at the required altitude, not at the shown clock
// time on the date itself, a day later.
TEST(PreciseDaySolve, SunLabelsAtTheTimesAsComputed) {
  const DayInput in = DayAt("65.00", "170.00", 21, 3, 2001, "0.2");  // 8.5° deep
  const TvDay tv =
      PreciseAltitudeCrossing(DegMin(65.00), DegMin(170.00), 0.0, 8.5, MakeDayMonth(21, 3), 101, 3);
  ASSERT_EQ(tv.verdict, TvVerdict::Compute);
  ASSERT_LT(tv.start.value, 0.0);
  const DayResult r = ResultOrFail(SolveDay(in, SolarMode::Precise));
  ASSERT_EQ(r.verdict, TvVerdict::Compute);
  EXPECT_EQ(r.tv_start.text, FormatFixed(WrapEventTime(tv.start).value, 6, 2));
  const double altitude = std::stod(r.sun_labels[1].text.substr(r.sun_labels[1].text.find("  ") + 2));
  EXPECT_NEAR(altitude, -8.5, 0.15) << r.sun_labels[1].text;
  // A day later, at the shown clock time of the date, it stands elsewhere.
  const SunPlace wrong =
      PreciseSunPosition(DegMin(65.00), DegMin(170.00), MakeDayMonth(21, 3), 101, WrapEventTime(tv.start), 3);
  EXPECT_GT(std::fabs(wrong.altitude + 8.5), 0.2);
}

// The real calendar has no 29 February in 1900 and 2100: the precise mode
// refuses it in the tasks that take a date, after the place fields; the
// design's calendar computes it.
TEST(PreciseSolves, RefuseDaysTheRealCalendarLacks) {
  struct Case {
    int day, month, year;
    const char* latitude;
    std::optional<Message> precise;
  };
  const Case cases[] = {
      {29, 2, 1900, "56.00", Message::DateNotInRealCalendar},
      {29, 2, 2100, "56.00", Message::DateNotInRealCalendar},
      {29, 2, 2000, "56.00", std::nullopt},
      {28, 2, 1900, "56.00", std::nullopt},
      {1, 3, 2100, "56.00", std::nullopt},
      {29, 2, 1900, "x", Message::LatitudeNotNumber},
  };
  for (const Case& c : cases) {
    DayInput day = DayAt(c.latitude, "37.37", c.day, c.month, c.year, "0.2");
    PositionInput position;
    position.day = c.day;
    position.month = c.month;
    position.year = c.year;
    position.latitude = c.latitude;
    testsupport::ExpectRefusal(SolveDay(day, SolarMode::Precise), c.precise, {"day", c.latitude});
    testsupport::ExpectRefusal(SolvePosition(position, SolarMode::Precise), c.precise,
                               {"position", c.latitude});
    const std::optional<Message> design =
        c.precise == Message::DateNotInRealCalendar ? std::nullopt : c.precise;
    testsupport::ExpectRefusal(SolveDay(day), design, {"day", c.latitude});
    testsupport::ExpectRefusal(SolvePosition(position), design, {"position", c.latitude});
  }
  const Refusal r{Message::DateNotInRealCalendar};
  EXPECT_EQ(r.line(), "Внимание: В точном расчете нет даты 29 февраля 1900 и 2100 гг.");
}

// February 1900 and 2100 have 28 days in the precise mode's month table: the
// 29th is blanked as a month's missing days are; 2000 keeps its 29th.
TEST(PreciseMonthSolve, FebruaryOfTheRealCalendar) {
  struct Case {
    int year;
    SolarMode mode;
    int days;
  };
  const Case cases[] = {{1900, SolarMode::Precise, 28}, {2100, SolarMode::Precise, 28},
                        {2000, SolarMode::Precise, 29}, {1900, SolarMode::Design, 29},
                        {2100, SolarMode::Design, 29},  {1997, SolarMode::Precise, 28}};
  for (const Case& c : cases) {
    MonthInput in;
    in.month = 2;
    in.year = c.year;
    in.longitude = "37.37";
    const MonthResult r = ResultOrFail(SolveMonth(in, c.mode));
    EXPECT_EQ(r.days, c.days) << c.year;
    // Day 29 stands in row 13 of the right half.
    const bool shows29 = r.cells[13][6] == FormatInt(29, 6);
    EXPECT_EQ(shows29, c.days == 29) << c.year << " '" << r.cells[13][6] << "'";
    if (!shows29) {
      EXPECT_EQ(r.cells[13][6], "    ");
      for (int col = 7; col <= 10; ++col) EXPECT_EQ(r.cells[13][col], kMonthCleared);
    }
    // The 28th is computed for its own date in either calendar.
    EXPECT_NE(r.cells[12][7], kMonthCleared);
  }
}

// The precise mode changes a shown minute here and there, never more: the
// worked examples of the default mode stay within a minute of it.
TEST(PreciseSolves, WithinAMinuteOfTheWorkedExamples) {
  const DayResult design = ResultOrFail(SolveDay(DayAt("56.00", "37.37", 24, 9, 1997, "0.2")));
  const DayResult precise =
      ResultOrFail(SolveDay(DayAt("56.00", "37.37", 24, 9, 1997, "0.2"), SolarMode::Precise));
  for (int e = 0; e < 4; ++e)
    EXPECT_LE(FaceDistance(FaceMinutes(design.events[e].text), FaceMinutes(precise.events[e].text)), 1)
        << design.events[e].text << " " << precise.events[e].text;
  EXPECT_LE(FaceDistance(FaceMinutes(design.tv_start.text), FaceMinutes(precise.tv_start.text)), 1);
  EXPECT_LE(FaceDistance(FaceMinutes(design.tv_end.text), FaceMinutes(precise.tv_end.text)), 1);
}

}  // namespace
}  // namespace natlight
