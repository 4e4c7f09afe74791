// The route task in the precise mode: the walk's sun and the events of its
// timed points and airfields come from the precise solar core, the stored
// routes come out within a minute of the default mode, and a flight that
// reaches a day the real calendar lacks is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/astro/precise/precise_sun.hpp"
#include "core/route/airfields.hpp"
#include "core/route/geometry.hpp"
#include "core/route/solve.hpp"
#include "core/route/walk.hpp"
#include "support/files.hpp"
#include "support/route_fixture.hpp"

namespace natlight {
namespace {

RouteInput FixtureInput(const char* name) {
  const RouteInputBuild b = LoadRouteInput(testsupport::TestData() / name);
  EXPECT_EQ(b.settings_file, StoredFileState::Read) << name;
  EXPECT_EQ(b.grid_file, StoredFileState::Read) << name;
  return b.input;
}

RouteModule SolvedModule(const RouteInput& in, SolarMode mode) {
  const RouteSolveOutcome o = SolveRoute(in, mode);
  if (!o.ok()) {
    ADD_FAILURE() << RefusalLine(*o.refusal);
    return {};
  }
  return o.solution.module;
}

// Minutes of the day of a shown "HH.MM" time.
long ClockMinutes(const std::string& text) {
  const double v = std::stod(text);
  return static_cast<long>(std::trunc(v)) * 60 + std::lround((v - std::trunc(v)) * 100);
}

long FaceDistance(long a, long b) {
  const long d = std::labs(a - b) % 1440;
  return std::min(d, 1440 - d);
}

class PreciseRouteFixture : public ::testing::TestWithParam<const char*> {};

// The same rows in both modes, names and events alike. The points keep their
// moments, which the flight plan fixes; the sun differs by a few tenths of a
// degree at most, and so a meeting by a few minutes where the sun climbs or
// sinks slowly (a tenth of a degree a minute at a northern dawn). The
// airfields' times are those of the precise core for the flight date.
TEST_P(PreciseRouteFixture, WithinAMinuteOfTheDefaultMode) {
  const RouteInput in = FixtureInput(GetParam());
  const RouteModule design = SolvedModule(in, SolarMode::Design);
  const RouteModule precise = SolvedModule(in, SolarMode::Precise);
  EXPECT_EQ(precise.task.Mode, SolarMode::Precise);
  ASSERT_EQ(precise.route.size(), design.route.size());
  int moved = 0;
  for (std::size_t i = 0; i < design.route.size(); ++i) {
    const RouteResultRow& d = design.route[i];
    const RouteResultRow& p = precise.route[i];
    SCOPED_TRACE(::testing::Message() << "row " << i + 1 << " " << d.PointName);
    EXPECT_EQ(p.PointName, d.PointName);
    EXPECT_EQ(p.Event, d.Event);
    if (d.Time.empty()) {  // a passed event: no moment, no sun
      EXPECT_EQ(p.Time, d.Time);
      continue;
    }
    if (d.PointName == " Встреча") {
      EXPECT_LE(FaceDistance(ClockMinutes(p.Time), ClockMinutes(d.Time)), 3) << p.Time << " " << d.Time;
      moved += p.Time != d.Time;
    } else {
      EXPECT_EQ(p.Time, d.Time);
    }
    EXPECT_NEAR(std::stod(p.SunAltitude), std::stod(d.SunAltitude), 0.3);
    EXPECT_NEAR(std::remainder(std::stod(p.SunAzimuth) - std::stod(d.SunAzimuth), 360.0), 0.0, 1.5);
  }
  RecordProperty("moved_meetings", moved);

  ASSERT_EQ(precise.airfields.size(), design.airfields.size());
  for (std::size_t i = 0; i < precise.airfields.size(); ++i) {
    // The airfield grid's places, as the solve read them.
    const double lat = std::stod(CellText(in.airfields, kAirfieldLatitudeCol, static_cast<int>(i) + 1));
    const double lon = std::stod(CellText(in.airfields, kAirfieldLongitudeCol, static_cast<int>(i) + 1));
    const double height = std::stod(CellText(in.airfields, kAirfieldElevationCol, static_cast<int>(i) + 1));
    const DayEvents e = PreciseSunEvents(DegMin(lat), DegMin(lon), height * 0.001, precise.task.FlightDate,
                                         precise.task.FlightYear, precise.task.ZoneNumber);
    const AirfieldResult& a = precise.airfields[i];
    const std::string* fields[] = {&a.Sunrise, &a.Sunset, &a.Dawn, &a.Darkness};
    for (EventPosition position : kEventPositions) {
      const HourMin t = e.times.At(position);
      if (e.kind != EventKind::AllEvents) continue;  // the kind's words stand in some fields
      EXPECT_EQ(*fields[IndexOf(position)], FormatFixed((NeedsWrap(t) ? WrapEventTime(t) : t).value, 8, 2))
          << "airfield " << i + 1;
    }
  }
}

// Every evaluation of the precise walk places the sun by the precise core at
// its own place, date and clock, and every timed point judges its state by
// the precise core's events of that day.
TEST_P(PreciseRouteFixture, WalkUsesThePreciseSun) {
  const RouteInput in = FixtureInput(GetParam());
  const RouteModule m = SolvedModule(in, SolarMode::Precise);
  std::vector<std::string> names;
  for (std::size_t k = 1; k <= m.points.size(); ++k)
    names.push_back(CellText(in.route, kRouteNameCol, static_cast<int>(k)));
  RouteTrace trace;
  const FlownRoute flown = FlyRoute(m.task, m.points, names, &trace);
  ASSERT_FALSE(trace.steps.empty());
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    const RouteTraceStep& s = trace.steps[i];
    const SunPlace sun = PreciseSunPosition(s.latitude, s.longitude, s.at.date, m.task.FlightYear, s.at.clock,
                                            m.task.ZoneNumber, RouteFullAngle);
    ASSERT_EQ(s.sun_altitude, sun.altitude) << "step " << i;
    ASSERT_EQ(s.sun_azimuth, sun.azimuth) << "step " << i;
    if (i == 0 || s.after_timed_leg) {
      const DayEvents e = PreciseSunEvents(s.latitude, s.longitude, s.height_km, s.at.date, m.task.FlightYear,
                                           m.task.ZoneNumber);
      const IlluminationState before = i == 0 ? IlluminationState::None : trace.steps[i - 1].state;
      EXPECT_EQ(s.state, ClassifyByEventTimes(before, s.sun_altitude, s.twilight_altitude, s.rise_altitude,
                                              s.at.clock, e.times))
          << "step " << i;
    }
  }
  EXPECT_EQ(flown.rows.size(), m.route.size());
}

INSTANTIATE_TEST_SUITE_P(Routes, PreciseRouteFixture,
                         ::testing::Values("evening_target", "midnight_dawn", "white_night", "winter_dusk"));

// The walk's date moves into the next day at midnight. In 1900 and 2100 the
// design's calendar has a 29 February after the 28th, the real one does not:
// the precise mode refuses a take-off on that day, and a flight over the
// midnight of 28 February passes into 1 March; the default mode flies both.
TEST(PreciseRoute, RefusesOnlyDaysTheRealCalendarLacks) {
  struct Case {
    double date;
    int year;
    double takeoff;
    SolarMode mode;
    bool refused;
  };
  const Case cases[] = {
      {28.02, 1900, 23.30, SolarMode::Precise, false},  // lands on 1 March
      {28.02, 2100, 23.50, SolarMode::Precise, false},  //
      {29.02, 2100, 12.00, SolarMode::Precise, true},   // takes off on a day that does not exist
      {28.02, 1900, 12.00, SolarMode::Precise, false},  // back before midnight
      {28.02, 1901, 23.30, SolarMode::Precise, false},  // 1 March follows
      {28.02, 2000, 23.30, SolarMode::Precise, false},  // 29 February 2000 exists
      {28.02, 1900, 23.30, SolarMode::Design, false},  {29.02, 2100, 12.00, SolarMode::Design, false},
  };
  for (const Case& c : cases) {
    RouteSettings s = testing::BasicSettings();
    s.FlightDate = DayMonth(c.date);
    s.Year = c.year;
    s.Tvzl = HourMin(c.takeoff);
    const RouteSolveOutcome o = SolveRoute(testing::InputOf(s, testing::BasicGrids(2)), c.mode);
    SCOPED_TRACE(::testing::Message() << c.date << "." << c.year << " " << c.takeoff << " "
                                      << (c.mode == SolarMode::Precise ? "precise" : "design"));
    ASSERT_EQ(!o.ok(), c.refused);
    if (c.refused) {
      const RouteRefusal& r = *o.refusal;
      EXPECT_EQ(r.message, Message::DateNotInRealCalendar);
      EXPECT_EQ(r.row, 0);
      EXPECT_EQ(r.title, "Внимание");
      EXPECT_EQ(r.line2, "В точном расчете нет даты");
      EXPECT_EQ(r.line3, "29 февраля 1900 и 2100 гг.");
      EXPECT_EQ(RefusalLine(r), "Внимание: В точном расчете нет даты 29 февраля 1900 и 2100 гг.");
    }
  }
  // The take-off date is refused before the grids are read.
  RouteSettings s = testing::BasicSettings();
  s.FlightDate = DayMonth(29.02);
  s.Year = 1900;
  RouteInput in = testing::InputOf(s, testing::BasicGrids(2));
  in.route[2][kRouteLatitudeCol] = "x";
  EXPECT_EQ(SolveRoute(in, SolarMode::Precise).refusal->message, Message::DateNotInRealCalendar);
  EXPECT_EQ(SolveRoute(in).refusal->message, Message::CellNotNumber);
}

// The walk lands on the day its clock reaches: the take-off date, or a later
// one after midnight.
TEST(PreciseRoute, LandingDate) {
  struct Case {
    double date, takeoff, landing;
    int year = 1997;
    SolarMode mode = SolarMode::Design;
  };
  const Case cases[] = {{24.09, 12.00, 24.09},
                        {24.09, 23.30, 25.09},
                        {30.09, 23.30, 1.10},
                        {31.12, 23.50, 1.01},
                        {28.02, 23.50, 29.02, 2100},
                        {28.02, 23.50, 1.03, 2100, SolarMode::Precise},
                        {28.02, 23.50, 29.02, 2000, SolarMode::Precise}};
  for (const Case& c : cases) {
    RouteSettings s = testing::BasicSettings();
    s.FlightDate = DayMonth(c.date);
    s.Year = c.year;
    s.Tvzl = HourMin(c.takeoff);
    const RouteInput in = testing::InputOf(s, testing::BasicGrids(2));
    const RouteSolveOutcome o = SolveRoute(in, c.mode);
    ASSERT_TRUE(o.ok()) << c.date << "." << c.year;
    const RouteModule& m = o.solution.module;
    std::vector<std::string> names(m.points.size());
    EXPECT_EQ(FlyRoute(m.task, m.points, names).landing_date, DayMonth(c.landing))
        << c.date << "." << c.year << " " << c.takeoff;
  }
}

}  // namespace
}  // namespace natlight
