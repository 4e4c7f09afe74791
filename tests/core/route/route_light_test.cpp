// The natural light along a solved route: the moon and the total
// illuminance at every step of the walk.

#include "core/route/route_light.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/export/csv.hpp"
#include "core/export/typed_values.hpp"
#include "core/route/real_dates.hpp"
#include "core/route/solve.hpp"
#include "support/files.hpp"
#include "support/route_fixture.hpp"

namespace natlight {
namespace {

RouteLight LightOf(const char* fixture, RouteSolution& solution, RouteInput& input) {
  const RouteInputBuild b = LoadRouteInput(testsupport::TestData() / fixture);
  const RouteSolveOutcome o = SolveRoute(b.input);
  EXPECT_TRUE(o.ok());
  solution = o.solution;
  input = b.input;
  return RouteLightOf(input, solution);
}

// midnight_dawn takes off before midnight and flies through moonrise: the
// moon climbs from 6° below the horizon to 28° above it.
TEST(RouteLight, FlownThroughMoonrise) {
  RouteSolution solution;
  RouteInput input;
  const RouteLight light = LightOf("midnight_dawn", solution, input);
  ASSERT_GT(light.steps.size(), 20u);
  EXPECT_EQ(light.row_steps.size(), solution.module.route.size());
  EXPECT_LT(light.steps.front().moon_altitude, -5.0);
  EXPECT_GT(light.steps.back().moon_altitude, 20.0);

  // The moon's light begins at the first step with the moon up, and the
  // place below sees the moon rise within minutes (its light counts from the
  // centre at -0.8°, the rising from the upper limb at -34' at sea level; at
  // the flight's height the horizon's dip brings the rising earlier).
  std::size_t first = 0;
  while (first < light.steps.size() && light.steps[first].lux.moon == 0.0) ++first;
  ASSERT_LT(first, light.steps.size());
  ASSERT_GT(first, 0u);
  for (std::size_t i = first; i < light.steps.size(); ++i) EXPECT_GT(light.steps[i].lux.moon, 0.0) << i;
  const RouteLightStep& s = light.steps[first];
  EXPECT_GE(s.moon_altitude, -0.8);
  EXPECT_LT(light.steps[first - 1].moon_altitude, -0.8);
  const MoonDayEvents day =
      MoonDayAt({s.latitude, s.longitude, 0.0}, s.date, solution.module.task.ZoneNumber);
  ASSERT_TRUE(day.moonrise);
  EXPECT_NEAR(*day.moonrise * 60.0, s.clock.minutes() + 3.0, 4.0) << "minutes";

  // Every step is the light of its own place and moment.
  const LightSample again =
      LightAt(solution.module.task.Mode, {s.latitude, s.longitude, s.height_km * 1000.0}, s.date, s.clock,
              solution.module.task.ZoneNumber, SkyCondition::Clear);
  EXPECT_EQ(again.lux.total, s.lux.total);

  // The darkest step is no brighter than any.
  for (const RouteLightStep& step : light.steps)
    EXPECT_LE(light.steps[light.darkest].lux.total, step.lux.total);
}

// Every step is at the take-off minute plus its flight minutes, on the date
// the walk had reached: the flight over midnight (midnight_dawn) counts on
// from 24:00 into the next date.
TEST(RouteLight, StepsAtTheTakeoffMinuteOn) {
  for (const char* fixture : {"midnight_dawn", "evening_target", "white_night", "winter_dusk"}) {
    RouteSolution solution;
    RouteInput input;
    const RouteLight light = LightOf(fixture, solution, input);
    ASSERT_FALSE(light.steps.empty()) << fixture;
    const RouteLightStep& first = light.steps.front();
    EXPECT_EQ(first.clock, ClockOf(solution.module.task.Tvzl)) << fixture;
    EXPECT_EQ(first.minutes, 0.0) << fixture;
    for (const RouteLightStep& s : light.steps) {
      const std::int64_t days = s.date == first.date ? 0 : 1;
      EXPECT_EQ(s.clock + days * kMinutesPerDay, first.clock + static_cast<std::int64_t>(s.minutes))
          << fixture << " at " << s.minutes << " min";
    }
  }
}

// The results window's line of the darkest moment: its lux, clock time and
// place; nothing for a route without steps.
TEST(RouteLight, DarkestText) {
  RouteSolution solution;
  RouteInput input;
  const RouteLight light = LightOf("midnight_dawn", solution, input);
  // Before moonrise, with the sun deep below the horizon.
  EXPECT_EQ(DarkestText(light), "0.0192 лк в 00:11, 56°08′ с.ш., 40°37′ в.д.");
  RouteLight one;
  one.steps.resize(1);
  one.steps[0].clock = ClockAt(24, 0);  // the midnight that ends the date
  one.steps[0].lux.total = 0.00052;
  one.steps[0].latitude = DegMin(-33.52);
  one.steps[0].longitude = DegMin(-70.4);
  EXPECT_EQ(DarkestText(one), "0.00052 лк в 00:00, 33°52′ ю.ш., 70°40′ з.д.");
  EXPECT_EQ(DarkestText(RouteLight{}), "");
}

// A flight that takes off at 23:50 and flies its first flown leg over
// midnight: every step after midnight lies on the next real date, in both modes,
// whatever day the walk's own calendar shows (after 31 December the design's
// walk keeps the take-off's year; its 29 February 1900 and 2100 is the real
// 1 March). Each step's light is that of the light task at the same place,
// date and clock, the steps' instants follow the flight time from the
// take-off, and the moon never jumps between two steps a minute apart.
TEST(RouteLight, CrossesMidnightIntoTheNextRealDate) {
  struct Case {
    double date;
    int year;
    bool precise;  // the precise mode too
    CivilDate before, after;
  };
  const Case cases[] = {
      {15.10, 2024, true, {2024, 10, 15}, {2024, 10, 16}},  // midnight
      {31.10, 2024, true, {2024, 10, 31}, {2024, 11, 1}},   // month's end
      {31.12, 1999, true, {1999, 12, 31}, {2000, 1, 1}},    // year's end
      {28.02, 2024, true, {2024, 2, 28}, {2024, 2, 29}},
      {29.02, 2024, true, {2024, 2, 29}, {2024, 3, 1}},
      {28.02, 2023, true, {2023, 2, 28}, {2023, 3, 1}},
      {28.02, 1900, true, {1900, 2, 28}, {1900, 3, 1}},
      {28.02, 2100, true, {2100, 2, 28}, {2100, 3, 1}},
      // Days of the design's calendar only: the real 1 March, then 2 March.
      {29.02, 1900, false, {1900, 3, 1}, {1900, 3, 2}},
      {29.02, 2100, false, {2100, 3, 1}, {2100, 3, 2}},
  };
  for (const Case& c : cases) {
    for (const SolarMode mode : {SolarMode::Design, SolarMode::Precise}) {
      if (mode == SolarMode::Precise && !c.precise) continue;
      SCOPED_TRACE(::testing::Message()
                   << c.date << "." << c.year << (mode == SolarMode::Precise ? " precise" : ""));
      RouteSettings s = natlight::testing::BasicSettings();
      s.FlightDate = DayMonth(c.date);
      s.Year = c.year;
      s.Tvzl = HourMin(23.50);
      s.Tipm = HourMin(0.05);  // the first flown leg passes midnight minute by minute
      const RouteInput input = natlight::testing::InputOf(s, natlight::testing::BasicGrids(3));
      const RouteSolveOutcome o = SolveRoute(input, mode);
      ASSERT_TRUE(o.ok());
      const RouteTask& task = o.solution.module.task;
      const RouteLight light = RouteLightOf(input, o.solution);
      ASSERT_GT(light.steps.size(), 5u);

      const double takeoff = UtOfClock(c.before, 23.0 + 50.0 / 60.0, task.ZoneNumber);
      for (std::size_t i = 0; i < light.steps.size(); ++i) {
        const RouteLightStep& step = light.steps[i];
        const bool after = step.minutes >= 10;
        EXPECT_EQ(step.date, after ? c.after : c.before) << "step " << i;
        EXPECT_NEAR(UtOfClock(step.date, step.clock.hours(), task.ZoneNumber),
                    takeoff + step.minutes / 1440.0, 1e-9)
            << "step " << i;
        const LightSample alone = LightAt(mode, {step.latitude, step.longitude, step.height_km * 1000.0},
                                          step.date, step.clock, task.ZoneNumber, SkyCondition::Clear);
        EXPECT_EQ(alone.moon_altitude, step.moon_altitude) << "step " << i;
        EXPECT_EQ(alone.lux.total, step.lux.total) << "step " << i;
        if (i > 0 && step.minutes - light.steps[i - 1].minutes <= 1) {
          EXPECT_LT(std::fabs(step.moon_altitude - light.steps[i - 1].moon_altitude), 0.5) << "step " << i;
        }
      }

      // The dates the typed results give their rows are the same real dates.
      const std::vector<RouteRowFacts> facts = RouteRowFactsOf(input, o.solution);
      for (std::size_t r = 0; r < facts.size(); ++r) {
        if (facts[r].kind == RouteRowKind::PassedEvent) continue;
        const CivilDate d = light.steps[light.row_steps[r]].date;
        EXPECT_EQ(facts[r].date, IsoDate(d.year, d.month, d.day)) << "row " << r + 1;
      }
    }
  }
}

// The take-off's real date: the design's 29 February of 1900 and 2100 is the
// real 1 March; every other date is itself.
TEST(RouteLight, TakeoffRealDate) {
  const auto real = [](double date, int year) {
    RouteTask task;
    task.FlightDate = DayMonth(date);
    task.FlightYear = year - 1900;
    return TakeoffRealDate(task);
  };
  EXPECT_EQ(real(29.02, 1900), (CivilDate{1900, 3, 1}));
  EXPECT_EQ(real(29.02, 2100), (CivilDate{2100, 3, 1}));
  EXPECT_EQ(real(29.02, 2000), (CivilDate{2000, 2, 29}));
  EXPECT_EQ(real(31.12, 1999), (CivilDate{1999, 12, 31}));
  EXPECT_EQ(real(1.01, 2000), (CivilDate{2000, 1, 1}));
}

}  // namespace
}  // namespace natlight
