// The natural light along a solved route: the moon and the total
// illuminance at every step of the walk.

#include "core/route/route_light.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/route/solve.hpp"
#include "support/files.hpp"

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
  EXPECT_NEAR(*day.moonrise * 60.0, s.clock * 60.0 + 3.0, 4.0) << "minutes";

  // Every step is the light of its own place and moment.
  const LightSample again =
      LightAt(solution.module.task.Mode, {s.latitude, s.longitude, s.height_km * 1000.0}, s.date, s.clock,
              solution.module.task.ZoneNumber, SkyCondition::Clear);
  EXPECT_EQ(again.lux.total, s.lux.total);

  // The darkest step is no brighter than any.
  for (const RouteLightStep& step : light.steps)
    EXPECT_LE(light.steps[light.darkest].lux.total, step.lux.total);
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
  one.steps[0].clock = 23.0 + 59.5 / 60.0;  // rounds past midnight to 00:00
  one.steps[0].lux.total = 0.00052;
  one.steps[0].latitude = DegMin(-33.52);
  one.steps[0].longitude = DegMin(-70.4);
  EXPECT_EQ(DarkestText(one), "0.00052 лк в 00:00, 33°52′ ю.ш., 70°40′ з.д.");
  EXPECT_EQ(DarkestText(RouteLight{}), "");
}

}  // namespace
}  // namespace natlight
