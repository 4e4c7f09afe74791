// The route charts' data from solved routes (the stored routes of the route
// tests, in both modes): a sample for every evaluation of the walk, states,
// points, meetings and passed events as the result rows show them, timed
// legs as gaps; and the walk's rows the same with or without its trace.

#include "core/charts/route_trace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>

#include "core/route/route_light.hpp"
#include "core/route/walk.hpp"
#include "support/files.hpp"

namespace natlight {
namespace {

struct Solved {
  RouteInput input;
  RouteSolution solution;
};

Solved SolveFixture(const char* name, SolarMode mode) {
  Solved s;
  s.input = LoadRouteInput(testsupport::TestData() / name).input;
  RouteSolveOutcome o = SolveRoute(s.input, mode);
  if (!o.ok()) {
    ADD_FAILURE() << name << ": " << RefusalLine(*o.refusal);
    return s;
  }
  s.solution = std::move(o.solution);
  return s;
}

// Minutes of the day of a shown "HH.MM" time.
long ClockMinutes(const std::string& text) {
  const double v = std::stod(text);
  return static_cast<long>(std::trunc(v)) * 60 + std::lround((v - std::trunc(v)) * 100);
}

// The zone clock's minutes of the day at a flight time.
long ClockAt(const RouteChartData& d, double minutes) {
  const long start = ClockMinutes(FormatFixed(d.takeoff.value, 6, 2));
  return (start + std::lround(minutes)) % 1440;
}

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

double PackedDegrees(const std::string& text) { return DegMinToDegrees(DegMin(std::stod(text))); }

struct Case {
  const char* name;
  SolarMode mode;
};

class RouteChartOfFixture : public ::testing::TestWithParam<Case> {};

TEST_P(RouteChartOfFixture, FollowsTheResultRows) {
  const Solved s = SolveFixture(GetParam().name, GetParam().mode);
  const RouteModule& m = s.solution.module;
  const RouteChartData d = RouteChartOf(s.input, s.solution);
  ASSERT_FALSE(d.samples.empty());
  EXPECT_EQ(d.takeoff, m.task.Tvzl);
  EXPECT_EQ(d.zone_number, m.task.ZoneNumber);
  EXPECT_EQ(d.title.find("точный") != std::string::npos, GetParam().mode == SolarMode::Precise) << d.title;

  // Samples: the take-off first; then each flown minute one sample a minute
  // later (an arrival that adds no minute shares its minute), each timed leg
  // one sample after its whole flight time.
  EXPECT_EQ(d.samples.front().minutes, 0);
  EXPECT_EQ(d.samples.front().clock, m.task.Tvzl);
  EXPECT_FALSE(d.samples.front().after_timed_leg);
  double flown = 0;
  std::vector<double> timedTimes;
  for (std::size_t i = 1; i < d.samples.size(); ++i) {
    const double step = d.samples[i].minutes - d.samples[i - 1].minutes;
    if (d.samples[i].after_timed_leg) {
      timedTimes.push_back(step);
    } else {
      EXPECT_TRUE(step == 1 || step == 0) << "sample " << i << " step " << step;
      flown += step;
    }
    EXPECT_EQ(ClockMinutes(FormatFixed(d.samples[i].clock.value, 6, 2)), ClockAt(d, d.samples[i].minutes));
  }
  // The flown minutes are those between the rows of the flown legs' ends.
  const auto timedMinutes = [](HourMin t) { return ClockMinutes(FormatFixed(t.value, 6, 2)); };
  std::vector<double> wantTimed = {static_cast<double>(timedMinutes(m.task.Tipm))};
  if (m.task.IpomIndex != 0) wantTimed.push_back(timedMinutes(m.task.Tipom));
  wantTimed.push_back(timedMinutes(m.task.Tkpm));
  EXPECT_EQ(timedTimes, wantTimed);
  EXPECT_EQ(flown + std::accumulate(wantTimed.begin(), wantTimed.end(), 0.0), d.samples.back().minutes);
  const long span = (ClockMinutes(m.route.back().Time) - ClockMinutes(m.route.front().Time) + 1440) % 1440;
  EXPECT_EQ(d.samples.back().minutes, span);

  // Timed legs: one great circle each, from record to record.
  ASSERT_EQ(d.timed_legs.size(), wantTimed.size());
  EXPECT_NEAR(d.timed_legs.front().front().latitude, DegMinToDegrees(m.points[0].Latitude), 1e-9);
  EXPECT_NEAR(d.timed_legs.front().back().longitude, DegMinToDegrees(m.points[1].Longitude), 1e-9);
  EXPECT_NEAR(d.timed_legs.back().back().latitude, DegMinToDegrees(m.points.back().Latitude), 1e-9);

  // Marks: one for every row, in the rows' order, with their names, states
  // and events.
  ASSERT_EQ(d.marks.size(), m.route.size());
  for (std::size_t i = 0; i < d.marks.size(); ++i) {
    const RouteMark& mark = d.marks[i];
    const RouteResultRow& row = m.route[i];
    SCOPED_TRACE(::testing::Message() << "row " << i + 1 << " " << row.PointName << " " << row.Event);
    if (row.Time.empty()) {
      EXPECT_EQ(mark.kind, RouteMarkKind::PassedEvent);
      EXPECT_EQ(mark.label, Trimmed(row.Event));
      // Over the timed leg that ends at the next row's point.
      ASSERT_LT(i + 1, d.marks.size());
      EXPECT_EQ(mark.minutes, d.marks[i + 1].minutes);
      EXPECT_LT(mark.from_minutes, mark.minutes);
      continue;
    }
    EXPECT_EQ(mark.kind, row.PointName == " Встреча" ? RouteMarkKind::Meeting : RouteMarkKind::Point);
    EXPECT_EQ(mark.label, Trimmed(mark.kind == RouteMarkKind::Meeting ? row.Event : row.PointName));
    EXPECT_EQ(std::string(EventName(mark.state)), row.Event);
    EXPECT_EQ(ClockAt(d, mark.minutes), ClockMinutes(row.Time));
    EXPECT_EQ(FormatFixed(mark.sun_altitude, 6, 1), row.SunAltitude);
    // The row's place is the mark's, cut to whole minutes of arc.
    EXPECT_NEAR(mark.latitude, PackedDegrees(row.Latitude), 1.0 / 60 + 1e-9);
    EXPECT_NEAR(mark.longitude, PackedDegrees(row.Longitude), 1.0 / 60 + 1e-9);
  }

  // Airfields: every row of the airfield grid.
  ASSERT_EQ(d.airfields.size(), static_cast<std::size_t>(m.task.AirfieldCount));
  for (std::size_t i = 0; i < d.airfields.size(); ++i) {
    EXPECT_EQ(d.airfields[i].name,
              Trimmed(CellText(s.input.airfields, kAirfieldNameCol, static_cast<int>(i) + 1)));
    EXPECT_NEAR(d.airfields[i].place.latitude,
                PackedDegrees(CellText(s.input.airfields, kAirfieldLatitudeCol, static_cast<int>(i) + 1)),
                1e-9);
  }
}

// With a trace attached the walk writes the same rows, text for text.
TEST_P(RouteChartOfFixture, TraceChangesNoRow) {
  const Solved s = SolveFixture(GetParam().name, GetParam().mode);
  const RouteModule& m = s.solution.module;
  std::vector<std::string> names;
  for (std::size_t k = 1; k <= m.points.size(); ++k)
    names.push_back(CellText(s.input.route, kRouteNameCol, static_cast<int>(k)));
  RouteTrace trace;
  const FlownRoute traced = FlyRoute(m.task, m.points, names, &trace);
  const FlownRoute plain = FlyRoute(m.task, m.points, names);
  EXPECT_TRUE(plain.landing_date == traced.landing_date);
  ASSERT_EQ(traced.rows.size(), m.route.size());
  auto fields = [](const RouteResultRow& r) {
    return std::vector<std::string>{r.PointName,   r.Latitude,   r.Longitude,     r.Course,
                                    r.Speed,       r.Height,     r.Time,          r.Event,
                                    r.SunAltitude, r.SunAzimuth, r.SunCourseAngle};
  };
  for (std::size_t i = 0; i < m.route.size(); ++i) {
    EXPECT_EQ(fields(traced.rows[i]), fields(m.route[i])) << "row " << i + 1;
    EXPECT_EQ(fields(plain.rows[i]), fields(m.route[i])) << "row " << i + 1;
  }
  EXPECT_EQ(trace.rows.size(), m.route.size());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteChartOfFixture,
    ::testing::Values(Case{"evening_target", SolarMode::Design}, Case{"midnight_dawn", SolarMode::Design},
                      Case{"white_night", SolarMode::Design}, Case{"winter_dusk", SolarMode::Design},
                      Case{"evening_target", SolarMode::Precise}, Case{"midnight_dawn", SolarMode::Precise},
                      Case{"white_night", SolarMode::Precise}, Case{"winter_dusk", SolarMode::Precise}),
    [](const ::testing::TestParamInfo<Case>& param) {
      return std::string(param.param.name) + (param.param.mode == SolarMode::Precise ? "_precise" : "");
    });

std::vector<Band> BandsOf(const RouteChartData& d) {
  std::vector<Band> bands;
  for (const StateRun& r : StateRuns(d.samples))
    if (bands.empty() || bands.back() != r.band) bands.push_back(r.band);
  return bands;
}

// A winter dusk: sunset and darkness met on flown legs, so the flight goes
// from day through twilight into night, and each meeting stands where the
// sun crosses its threshold, between the samples of its minute.
TEST(RouteChartOf, SunsetAndDarknessMetOnFlownLegs) {
  const Solved s = SolveFixture("winter_dusk", SolarMode::Design);
  const RouteChartData d = RouteChartOf(s.input, s.solution);
  EXPECT_EQ(d.title, "10 декабря 2025 г., взлёт 15:05");
  EXPECT_EQ(d.zone_name, "Московское");
  EXPECT_EQ(BandsOf(d), (std::vector<Band>{Band::Day, Band::Twilight, Band::Night}));
  std::vector<std::string> met;
  for (const RouteMark& m : d.marks) {
    if (m.kind != RouteMarkKind::Meeting) continue;
    met.push_back(m.label);
    const auto at = std::find_if(d.samples.begin(), d.samples.end(),
                                 [&](const RouteSample& x) { return x.minutes == m.minutes; });
    ASSERT_TRUE(at != d.samples.begin() && at != d.samples.end());
    const double threshold = m.label == "Заход" ? at->rise_altitude : at->twilight_altitude;
    EXPECT_GT((at - 1)->sun_altitude, threshold) << m.label;
    EXPECT_LE(at->sun_altitude, threshold) << m.label;
  }
  EXPECT_EQ(met, (std::vector<std::string>{"Заход", "Темнота"}));
  // Flown at 2000 m: the thresholds of that height.
  EXPECT_EQ(d.samples[5].twilight_altitude, TwilightAltitude(2.0));
  EXPECT_EQ(d.samples[5].rise_altitude, RiseAltitude(2.0));
  // Greenwich is three hours behind Moscow time.
  EXPECT_NEAR(d.samples.front().greenwich.value, 12.05, 1e-9);
}

// A white night near Arkhangelsk: never night; the sunrise met on a flown
// leg turns twilight into day; the take-off and ИПМ fall in a twilight with
// no event and show no state.
TEST(RouteChartOf, WhiteNightNeverDark) {
  const Solved s = SolveFixture("white_night", SolarMode::Design);
  const RouteChartData d = RouteChartOf(s.input, s.solution);
  EXPECT_EQ(BandsOf(d), (std::vector<Band>{Band::Twilight, Band::Day}));
  EXPECT_EQ(d.samples[0].state, IlluminationState::None);
  EXPECT_EQ(d.samples[1].state, IlluminationState::None);
  std::set<std::string> labels;
  for (const RouteMark& m : d.marks)
    if (m.kind == RouteMarkKind::Meeting) labels.insert(m.label);
  EXPECT_EQ(labels, (std::set<std::string>{"Восход"}));
  for (const RouteSample& x : d.samples) EXPECT_GT(x.sun_altitude, x.twilight_altitude);
  ASSERT_EQ(d.airfields.size(), 3u);
  EXPECT_EQ(d.airfields[2].name, "Хибины");
}

// Passed events sit over their timed legs: sunset passed on the leg from the
// target to ИПОМ.
TEST(RouteChartOf, PassedEventOverItsTimedLeg) {
  const Solved s = SolveFixture("evening_target", SolarMode::Design);
  const RouteChartData d = RouteChartOf(s.input, s.solution);
  std::vector<const RouteMark*> passed;
  for (const RouteMark& m : d.marks)
    if (m.kind == RouteMarkKind::PassedEvent) passed.push_back(&m);
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0]->label, "Заход");
  EXPECT_EQ(passed[0]->minutes - passed[0]->from_minutes, 60);  // ИПОМ one hour after the target
  EXPECT_EQ(ClockAt(d, passed[0]->from_minutes), 15 * 60 + 39);
}

// Through moonrise and dawn (midnight_dawn): every sample carries the light
// of its own step of the walk, and its class; a short summer night's deep
// twilight brightens to full day by the landing.
TEST(RouteChartOf, LightOfEverySample) {
  const Solved s = SolveFixture("midnight_dawn", SolarMode::Design);
  const RouteChartData d = RouteChartOf(s.input, s.solution);
  const RouteLight light = RouteLightOf(s.input, s.solution);
  ASSERT_EQ(d.samples.size(), light.steps.size());
  std::set<IlluminanceClass> classes;
  for (std::size_t i = 0; i < d.samples.size(); ++i) {
    EXPECT_EQ(d.samples[i].minutes, light.steps[i].minutes) << i;
    EXPECT_EQ(d.samples[i].total_lux, light.steps[i].lux.total) << i;
    EXPECT_EQ(d.samples[i].light_class, IlluminanceClassOf(light.steps[i].lux.total)) << i;
    classes.insert(d.samples[i].light_class);
  }
  using C = IlluminanceClass;
  EXPECT_EQ(classes, (std::set<C>{C::QuarterMoon, C::FullMoon, C::Twilight, C::Day}));
  EXPECT_EQ(d.samples.back().light_class, C::Day);
  EXPECT_EQ(d.map_colours, RouteMapColours::ByState);
}

}  // namespace
}  // namespace natlight
