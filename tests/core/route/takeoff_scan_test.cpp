// The scan of take-off times: every flight it judges is the route's own
// solve at that take-off time, its requirements and windows, and its
// refusals.

#include "core/route/takeoff_scan.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "../bench/largest_route.hpp"
#include "core/route/example.hpp"
#include "core/route/route_light.hpp"
#include "core/route/solve.hpp"
#include "core/store/line_records.hpp"
#include "support/files.hpp"

namespace natlight {
namespace {

RouteInput Fixture(const std::string& name) {
  if (name == "example")
    return BuildRouteInput(SettingsLines(ExampleRouteSettings()), GridLines(ExampleRouteGrids())).input;
  return LoadRouteInput(testsupport::TestData() / name).input;
}

ScanResult Scanned(const RouteInput& input, ScanRequest request, SolarMode mode = SolarMode::Design) {
  ScanOutcome o = ScanTakeoffs(input, request, mode);
  EXPECT_EQ(o.refusal, "");
  EXPECT_TRUE(o.result.has_value());
  return o.result ? std::move(*o.result) : ScanResult{};
}

std::vector<Need> Needs(std::initializer_list<const char*> texts) {
  std::vector<Need> out;
  for (const char* t : texts) {
    const NeedRead r = ReadNeed(t);
    EXPECT_TRUE(r.need) << t << ": " << r.refusal;
    if (r.need) out.push_back(*r.need);
  }
  return out;
}

// The scan's flight at a take-off time against solving the route anew with
// that date and time typed in: the same evaluations, the same state at each
// (the rows' states come from them), the same illuminance to the last bit;
// the take-off's least illuminance is the direct light's darkest.
void ExpectSameAsSolve(const RouteInput& input, const ScanResult& scan, const TakeoffResult& t,
                       SolarMode mode, SkyCondition sky) {
  const std::string at = std::to_string(t.date.year) + "-" + std::to_string(t.date.month) + "-" +
                         std::to_string(t.date.day) + " " + ScanClockText(t.clock);
  const RouteInput typed = WithTakeoff(input, t.date, t.clock);
  const RouteSolveOutcome o = SolveRoute(typed, mode);
  ASSERT_TRUE(o.ok()) << at;
  RouteTrace trace;
  RetraceRoute(typed, o.solution, trace);
  const RouteLight light = LightAlong(o.solution.module.task, trace, sky);
  const std::vector<ScanFlightStep> flight = FlightAt(scan, t.date, t.clock, mode, sky);
  ASSERT_EQ(flight.size(), trace.steps.size()) << at;
  for (std::size_t i = 0; i < flight.size(); ++i) {
    ASSERT_EQ(flight[i].state, trace.steps[i].state) << at << " step " << i;
    ASSERT_EQ(flight[i].sun_altitude, trace.steps[i].sun_altitude) << at << " step " << i;
    ASSERT_EQ(flight[i].lux.total, light.steps[i].lux.total) << at << " step " << i;
    ASSERT_EQ(flight[i].moon_altitude, light.steps[i].moon_altitude) << at << " step " << i;
    ASSERT_EQ(flight[i].date.day, light.steps[i].date.day) << at << " step " << i;
  }
  EXPECT_EQ(t.least_lux, light.steps[light.darkest].lux.total) << at;
  EXPECT_EQ(t.least_where.step, light.darkest) << at;
  // A scan that judges the night reads the walk's sun and states at every
  // take-off time from the same shared tables: its worst and its count of
  // other states are the direct walk's.
  if (t.needs.empty()) return;
  double worst = 0;
  int off = 0;
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    const RouteTraceStep& s = trace.steps[i];
    const double margin = s.twilight_altitude - s.sun_altitude;
    if (i == 0 || margin < worst) worst = margin;
    off += s.state != IlluminationState::Night;
  }
  ASSERT_TRUE(t.needs[0].worst) << at;
  EXPECT_EQ(*t.needs[0].worst, worst) << at;
  EXPECT_EQ(t.needs[0].off_state, off) << at;
}

struct SameCase {
  const char* route;
  CivilDate first, last;
  int step;
  SkyCondition sky;
};

// A few hundred take-off times drawn at random from scans of every fixture
// and the example, in both modes: near midnight, over the year's end, over
// 28/29 February, beyond the polar circle at midsummer and midwinter.
TEST(TakeoffScan, EveryFlightIsTheRoutesOwnSolve) {
  const SameCase cases[] = {
      {"example", {2024, 10, 15}, {2024, 10, 17}, 37, SkyCondition::Clear},
      {"example", {2023, 12, 30}, {2024, 1, 1}, 53, SkyCondition::ThinCloud},
      {"midnight_dawn", {2024, 2, 27}, {2024, 3, 1}, 61, SkyCondition::Clear},
      {"midnight_dawn", {2100, 2, 27}, {2100, 3, 1}, 97, SkyCondition::Overcast},
      {"evening_target", {1999, 12, 31}, {2000, 1, 1}, 29, SkyCondition::AverageCloud},
      {"white_night", {2024, 6, 20}, {2024, 6, 22}, 41, SkyCondition::Clear},
      {"white_night", {2024, 12, 21}, {2024, 12, 22}, 43, SkyCondition::Clear},
      {"winter_dusk", {2025, 1, 10}, {2025, 1, 11}, 1440, SkyCondition::Clear},
  };
  std::mt19937 random(27);
  for (const SolarMode mode : {SolarMode::Design, SolarMode::Precise}) {
    for (const SameCase& c : cases) {
      SCOPED_TRACE(c.route);
      const RouteInput input = Fixture(c.route);
      // The light alone, and the light with the walk's sun and states.
      const ScanResult light = Scanned(input, {c.first, c.last, c.step, c.sky, {}}, mode);
      const ScanResult night = Scanned(input, {c.first, c.last, c.step, c.sky, Needs({"night"})}, mode);
      for (const ScanResult* scan : {&light, &night}) {
        ASSERT_FALSE(scan->takeoffs.empty());
        std::uniform_int_distribution<std::size_t> pick(0, scan->takeoffs.size() - 1);
        // The last take-off time of the span (late on its last date) and
        // random others.
        ExpectSameAsSolve(input, *scan, scan->takeoffs.back(), mode, c.sky);
        for (int n = 0; n < 18; ++n)
          ExpectSameAsSolve(input, *scan, scan->takeoffs[pick(random)], mode, c.sky);
      }
    }
  }
}

// The scan works a flight's light and the walk's sun out only in blocks
// whose bounds could change what it reports. Every take-off time of these
// scans is judged again from all its evaluations: the least lux and where
// (the first such minute on a tie: a moonless night holds 0.0005 lx for
// hours, often from inside a block), and each requirement's worst, margin,
// place, count of other states and verdict, over stretches that start and
// end inside blocks. Thresholds sit where the flights cross them, so worst
// minutes fall beside skipped ones.
TEST(TakeoffScan, SkippedMinutesNeverHoldTheWorst) {
  struct Case {
    const char* route;
    CivilDate first, last;
    int step;
    SkyCondition sky;
    std::vector<Need> needs;
  };
  const Case cases[] = {
      {"example",
       {2024, 10, 15},
       {2024, 10, 15},
       3,
       SkyCondition::Clear,
       Needs({"lux>=0.0022", "lux<=0.05@2-3", "moon>=3", "lux>=500", "day", "night@2-3", "sun>=10"})},
      {"evening_target",
       {2024, 3, 10},
       {2024, 3, 11},
       7,
       SkyCondition::ThinCloud,
       Needs({"lux>=0.0022@3-6", "lux<=1", "moon>=5@2-4", "moon>=-0.5", "night", "day@3-6", "sun>=-3"})},
      {"white_night",
       {2024, 6, 20},
       {2024, 6, 21},
       11,
       SkyCondition::Clear,
       Needs({"lux>=3.4", "lux<=400@2-3", "moon>=10", "day", "night", "sun>=5@2-3"})},
      {"midnight_dawn",
       {2023, 12, 31},
       {2024, 1, 1},
       13,
       SkyCondition::Overcast,
       Needs({"lux>=0.001", "lux<=0.0006", "moon>=0", "night", "day@2-3", "sun>=-12"})},
  };
  for (const SolarMode mode : {SolarMode::Design, SolarMode::Precise}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.route);
      const RouteInput input = Fixture(c.route);
      const ScanResult scan = Scanned(input, {c.first, c.last, c.step, c.sky, c.needs}, mode);
      std::size_t record[64] = {};
      for (std::size_t i = 0; i < scan.track.size(); ++i)
        if (scan.track[i].point > 0 && (record[scan.track[i].point] == 0 || scan.track[i].point == 1))
          record[scan.track[i].point] = i;
      for (const TakeoffResult& t : scan.takeoffs) {
        const std::string at = IsoDate(t.date) + " " + ScanClockText(t.clock);
        const std::vector<ScanFlightStep> f = FlightAt(scan, t.date, t.clock, mode, c.sky);
        std::size_t least = 0;
        for (std::size_t i = 1; i < f.size(); ++i)
          if (f[i].lux.total < f[least].lux.total) least = i;
        ASSERT_EQ(t.least_lux, f[least].lux.total) << at;
        ASSERT_EQ(t.least_where.step, least) << at;
        ASSERT_EQ(t.least_where.clock, f[least].clock) << at;
        for (std::size_t k = 0; k < c.needs.size(); ++k) {
          const Need& n = c.needs[k];
          const std::size_t from = n.from ? record[n.from] : 0, to = n.from ? record[n.to] : f.size() - 1;
          std::size_t worst = from;
          double margin = 0, value = 0;
          int off = 0;
          for (std::size_t i = from; i <= to; ++i) {
            const ScanTrackStep& s = scan.track[i];
            double v = 0, good = 0;
            switch (n.kind) {
              case NeedKind::LuxAtLeast: v = f[i].lux.total, good = v - n.value; break;
              case NeedKind::LuxAtMost: v = f[i].lux.total, good = n.value - v; break;
              case NeedKind::MoonAtLeast: v = f[i].moon_altitude, good = v - n.value; break;
              case NeedKind::SunAtLeast: v = f[i].sun_altitude, good = v - n.value; break;
              case NeedKind::Day:
                v = good = f[i].sun_altitude - s.rise_altitude;
                off += f[i].state != IlluminationState::Day;
                break;
              default:
                v = good = s.twilight_altitude - f[i].sun_altitude;
                off += f[i].state != IlluminationState::Night;
                break;
            }
            if (i == from || good < margin) {
              margin = good;
              value = v;
              worst = i;
            }
          }
          const bool states = n.kind == NeedKind::Day || n.kind == NeedKind::Night;
          const bool met = states ? off == 0 : margin >= 0;
          if (states && !met) margin = std::min(margin, 0.0);
          const NeedResult& r = t.needs[k];
          ASSERT_TRUE(r.margin) << at << " " << n.text;
          ASSERT_EQ(*r.margin, margin) << at << " " << n.text;
          ASSERT_EQ(r.where.step, worst) << at << " " << n.text;
          ASSERT_EQ(*r.worst, value) << at << " " << n.text;
          ASSERT_EQ(r.off_state, off) << at << " " << n.text;
          ASSERT_EQ(r.met, met) << at << " " << n.text;
        }
      }
    }
  }
}

// The bounds the scan skips by: from the anchor of a group of evaluations, the
// sun's and the moon's true altitudes and the walk's sun never move farther
// than the scan lets them, along the benchmark routes (the largest crosses
// 170° of longitude at 300 km/h), in both modes, at take-off times over the
// year, over midnight, the year's end and 28 February of 2100 (the design's
// calendar has a 29th).
TEST(TakeoffScan, AltitudesStayWithinTheirReach) {
  const RouteInput routes[] = {bench::LargestRoute(), Fixture("example"), Fixture("white_night")};
  const std::pair<CivilDate, int> takeoffs[] = {
      {{2024, 3, 20}, 0},     {{2024, 6, 21}, 710},  {{2024, 9, 23}, 1430},
      {{2024, 12, 31}, 1200}, {{2100, 2, 28}, 1300}, {{2025, 1, 15}, 480},
  };
  for (const SolarMode mode : {SolarMode::Design, SolarMode::Precise}) {
    for (const RouteInput& input : routes) {
      const ScanResult scan =
          Scanned(input, {{2024, 1, 1}, {2024, 1, 1}, 1440, SkyCondition::Clear, {}}, mode);
      double tightest = 0;  // the largest share of its reach a body used
      for (const auto& [date, clock] : takeoffs) {
        const std::vector<ScanReach> reach = ReachAlong(scan, date, clock, mode);
        ASSERT_EQ(reach.size(), scan.track.size());
        for (std::size_t i = 0; i < reach.size(); ++i) {
          const ScanReach& r = reach[i];
          const ScanReach& b = reach[r.anchor];
          ASSERT_LE(std::fabs(r.sun - b.sun), r.sun_reach) << IsoDate(date) << " step " << i;
          ASSERT_LE(std::fabs(r.moon - b.moon), r.moon_reach) << IsoDate(date) << " step " << i;
          ASSERT_LE(std::fabs(r.walk_sun - b.walk_sun), r.walk_reach) << IsoDate(date) << " step " << i;
          if (i > r.anchor)
            tightest = std::max({tightest, std::fabs(r.sun - b.sun) / r.sun_reach,
                                 std::fabs(r.moon - b.moon) / r.moon_reach});
        }
      }
      // The bounds are not so loose as to skip nothing.
      EXPECT_GT(tightest, 0.5);
    }
  }
}

TEST(TakeoffScan, TakeoffTimesCoverEveryDateAtTheStep) {
  const ScanResult scan =
      Scanned(Fixture("example"), {{2023, 12, 31}, {2024, 1, 2}, 7, SkyCondition::Clear, {}});
  // 00:00 to 23:55 at 7 minutes: 206 a day, over the year's end.
  ASSERT_EQ(scan.takeoffs.size(), 3u * 206u);
  EXPECT_EQ(scan.takeoffs[205].clock, 1435);
  EXPECT_EQ(scan.takeoffs[206].date, (CivilDate{2024, 1, 1}));
  EXPECT_EQ(scan.takeoffs[206].clock, 0);
  EXPECT_EQ(scan.takeoffs.back().date, (CivilDate{2024, 1, 2}));
  // No requirement: every take-off time meets them, one window over all.
  ASSERT_EQ(scan.windows.size(), 1u);
  EXPECT_EQ(scan.windows[0].first, 0u);
  EXPECT_EQ(scan.windows[0].last, scan.takeoffs.size() - 1);
  EXPECT_EQ(scan.windows[0].minutes, 2 * 1440 + 1435);
}

// Each requirement judged again from the flight's own evaluations.
TEST(TakeoffScan, RequirementsHoldAtEveryEvaluatedMinute) {
  const RouteInput input = Fixture("evening_target");
  ScanRequest request{{2024, 3, 10}, {2024, 3, 11}, 20, SkyCondition::Clear, {}};
  request.needs = Needs({"day", "night", "lux>=0.0022@3-6", "lux<=1", "sun>=20", "moon>=5@2-4"});
  const ScanResult scan = Scanned(input, request);
  std::size_t record[32] = {};
  for (std::size_t i = 0; i < scan.track.size(); ++i)
    if (scan.track[i].point > 0 && (record[scan.track[i].point] == 0 || scan.track[i].point == 1))
      record[scan.track[i].point] = i;
  int met[6] = {};
  for (const TakeoffResult& t : scan.takeoffs) {
    const std::vector<ScanFlightStep> f =
        FlightAt(scan, t.date, t.clock, SolarMode::Design, SkyCondition::Clear);
    bool day = true, night = true, lux_low = true, lux_high = true, sun = true, moon = true;
    for (std::size_t i = 0; i < f.size(); ++i) {
      day = day && f[i].state == IlluminationState::Day;
      night = night && f[i].state == IlluminationState::Night;
      if (i >= record[3] && i <= record[6]) lux_low = lux_low && f[i].lux.total >= 0.0022;
      lux_high = lux_high && f[i].lux.total <= 1;
      sun = sun && f[i].sun_altitude >= 20;
      if (i >= record[2] && i <= record[4]) moon = moon && f[i].moon_altitude >= 5;
    }
    const bool expected[6] = {day, night, lux_low, lux_high, sun, moon};
    for (int k = 0; k < 6; ++k) {
      ASSERT_EQ(t.needs[k].met, expected[k]) << request.needs[k].text << " at " << ScanClockText(t.clock);
      met[k] += expected[k];
    }
    EXPECT_FALSE(t.met);  // day and night exclude each other
  }
  // The day holds all in all at some take-off times and not at others;
  // so do the night and the lux bounds.
  for (int k : {0, 1, 2, 3}) {
    EXPECT_GT(met[k], 0) << request.needs[k].text;
    EXPECT_LT(met[k], static_cast<int>(scan.takeoffs.size())) << request.needs[k].text;
  }
}

// Landing before sunset and darkness: the margin is the event's time at the
// landing place that date less the landing time; a day flight's windows end
// where the margin runs out.
TEST(TakeoffScan, LandBeforeSunsetAndWindows) {
  const RouteInput input = Fixture("winter_dusk");
  ScanRequest request{{2025, 1, 10}, {2025, 1, 12}, 5, SkyCondition::Clear, {}};
  request.needs = Needs({"land-before sunset 30", "land-before darkness"});
  const ScanResult scan = Scanned(input, request);
  const ScanTrackStep& landing = scan.track.back();
  for (const TakeoffResult& t : scan.takeoffs) {
    const std::vector<ScanFlightStep> f =
        FlightAt(scan, t.date, t.clock, SolarMode::Design, SkyCondition::Clear);
    const DayEvents e = EventsOfTheDay(landing.latitude, landing.longitude, 0.0,
                                       MakeDayMonth(f.back().date.day, f.back().date.month),
                                       t.date.year - 1900, scan.task.ZoneNumber);
    const auto minutes = [](HourMin h) {
      return static_cast<int>(Int(h.value) * 60 + Round(Frac(h.value) * 100));
    };
    ASSERT_TRUE(t.needs[0].worst);
    EXPECT_EQ(*t.needs[0].worst, minutes(e.times.sunset) - f.back().clock);
    EXPECT_EQ(*t.needs[1].worst, minutes(e.times.darkness) - f.back().clock);
    EXPECT_EQ(t.needs[0].met, *t.needs[0].worst >= 30);
    EXPECT_EQ(t.met, t.needs[0].met && t.needs[1].met);
  }
  // The windows are maximal runs of met take-off times. The first starts at
  // 00:00 and ends with the last take-off landing half an hour before sunset;
  // the next starts late that evening with flights landing after midnight,
  // before the next date's sunset (the requirement reads the landing date).
  ASSERT_EQ(scan.windows.size(), 4u);
  for (const ScanWindow& w : scan.windows) {
    for (std::size_t i = w.first; i <= w.last; ++i) EXPECT_TRUE(scan.takeoffs[i].met);
    if (w.first > 0) {
      EXPECT_FALSE(scan.takeoffs[w.first - 1].met);
    }
    if (w.last + 1 < scan.takeoffs.size()) {
      EXPECT_FALSE(scan.takeoffs[w.last + 1].met);
    }
    ASSERT_TRUE(w.margins[0]);
    EXPECT_GE(*w.margins[0], 0.0);
  }
  const ScanWindow& morning = scan.windows[0];
  EXPECT_EQ(morning.first, 0u);
  EXPECT_LT(*morning.margins[0], 5.0);  // the step after it misses the limit
  EXPECT_EQ(morning.minutes, scan.takeoffs[morning.last].clock);
  EXPECT_EQ(scan.windows.back().last, scan.takeoffs.size() - 1);
  EXPECT_EQ(scan.takeoffs[scan.windows[1].first].date, (CivilDate{2025, 1, 10}));
  EXPECT_EQ(scan.takeoffs[scan.windows[1].last].date, (CivilDate{2025, 1, 11}));
}

// A night requirement in winter: the windows run over midnight.
TEST(TakeoffScan, WindowsRunOverMidnight) {
  ScanRequest request{{2024, 12, 1}, {2024, 12, 3}, 30, SkyCondition::Clear, {}};
  request.needs = Needs({"night"});
  const ScanResult scan = Scanned(Fixture("example"), request);
  ASSERT_FALSE(scan.windows.empty());
  bool over_midnight = false;
  for (const ScanWindow& w : scan.windows) {
    const TakeoffResult& a = scan.takeoffs[w.first];
    const TakeoffResult& b = scan.takeoffs[w.last];
    if (!(a.date == b.date)) {
      over_midnight = true;
      EXPECT_EQ(w.minutes, 1440 + b.clock - a.clock);
      EXPECT_EQ(w.minutes, static_cast<int>(w.last - w.first) * 30);
    }
  }
  EXPECT_TRUE(over_midnight);
}

TEST(TakeoffScan, ReadsRequirements) {
  struct Case {
    const char* text;
    NeedKind kind;
    double value;
    int from, to;
  };
  const Case good[] = {
      {"day", NeedKind::Day, 0, 0, 0},
      {" NIGHT @ 2-5 ", NeedKind::Night, 0, 2, 5},
      {"land-before sunset", NeedKind::LandBeforeSunset, 0, 0, 0},
      {"land-before darkness 15", NeedKind::LandBeforeDarkness, 15, 0, 0},
      {"lux>=0.0022@3-6", NeedKind::LuxAtLeast, 0.0022, 3, 6},
      {"lux <= 0,5", NeedKind::LuxAtMost, 0.5, 0, 0},
      {"sun>=20", NeedKind::SunAtLeast, 20, 0, 0},
      {"moon>=-0.5@4-4", NeedKind::MoonAtLeast, -0.5, 4, 4},
  };
  for (const Case& c : good) {
    const NeedRead r = ReadNeed(c.text);
    ASSERT_TRUE(r.need) << c.text << ": " << r.refusal;
    EXPECT_EQ(r.need->kind, c.kind) << c.text;
    EXPECT_EQ(r.need->value, c.value) << c.text;
    EXPECT_EQ(r.need->from, c.from) << c.text;
    EXPECT_EQ(r.need->to, c.to) << c.text;
  }
  const std::pair<const char*, Message> bad[] = {
      {"dusk", Message::ScanNeedUnknown},
      {"land-before noon", Message::ScanNeedUnknown},
      {"land-before sunset -5", Message::ScanMarginOutOfRange},
      {"land-before sunset 2.5", Message::ScanMarginOutOfRange},
      {"lux>=0", Message::ScanLuxNotPositive},
      {"lux>=-1", Message::ScanLuxNotPositive},
      {"lux<=abc", Message::ScanLuxNotPositive},
      {"sun>=91", Message::ScanAltitudeOutOfRange},
      {"day@5-3", Message::ScanStretchBroken},
      {"day@0-3", Message::ScanStretchBroken},
      {"day@3", Message::ScanStretchBroken},
  };
  for (const auto& [text, message] : bad) {
    const NeedRead r = ReadNeed(text);
    EXPECT_FALSE(r.need) << text;
    EXPECT_EQ(r.refusal, MessageWith(message, {text})) << text;
  }
}

TEST(TakeoffScan, RefusesBadRequests) {
  const RouteInput input = Fixture("example");
  const ScanRequest ok{{2024, 10, 15}, {2024, 10, 21}, 10, SkyCondition::Clear, {}};
  auto refusal = [&](ScanRequest r, SolarMode mode = SolarMode::Design, const RouteInput* in = nullptr) {
    const ScanOutcome o = ScanTakeoffs(in ? *in : input, r, mode);
    EXPECT_FALSE(o.result);
    return o.refusal;
  };
  ScanRequest r = ok;
  r.step_minutes = 0;
  EXPECT_EQ(refusal(r), MessageWith(Message::ScanStepOutOfRange, {"0"}));
  r.step_minutes = 1441;
  EXPECT_EQ(refusal(r), MessageWith(Message::ScanStepOutOfRange, {"1441"}));
  r = ok;
  r.first = {2024, 10, 22};
  EXPECT_EQ(refusal(r), MessageWith(Message::ScanDatesReversed, {"2024-10-22..2024-10-21"}));
  r = ok;
  r.first = {2023, 10, 21};  // 367 dates
  EXPECT_EQ(refusal(r), MessageWith(Message::ScanTooManyDays, {"2023-10-21..2024-10-21"}));
  r.first = {2023, 10, 22};  // 366: taken
  r.step_minutes = 1440;
  EXPECT_TRUE(ScanTakeoffs(input, r, SolarMode::Design).result);
  r = ok;
  r.first = {2023, 2, 29};
  EXPECT_EQ(refusal(r), MessageWith(Message::ScanDateInvalid, {"2023-02-29"}));
  r.first = {2100, 2, 29};  // the design's calendar has it, the real one not
  r.last = {2100, 3, 1};
  EXPECT_TRUE(ScanTakeoffs(input, r, SolarMode::Design).result);
  EXPECT_EQ(refusal(r, SolarMode::Precise), MessageWith(Message::ScanDateInvalid, {"2100-02-29"}));
  r.first = {1899, 12, 31};
  EXPECT_EQ(refusal(r), MessageWith(Message::ScanDateInvalid, {"1899-12-31"}));
  r = ok;
  r.needs = Needs({"day@2-99"});
  const int last = static_cast<int>(SolveRoute(input).solution.module.points.size());
  EXPECT_EQ(refusal(r), MessageWith(Message::ScanStretchOutsideRoute, {"day@2-99", std::to_string(last)}));
  // A route the solve refuses refuses the scan with the solve's words.
  RouteInput broken = input;
  broken.route[3][kRouteLatitudeCol] = "abc";
  const RouteSolveOutcome o = SolveRoute(broken);
  ASSERT_FALSE(o.ok());
  EXPECT_EQ(refusal(ok, SolarMode::Design, &broken), RefusalLine(*o.refusal));
}

TEST(TakeoffScan, CancelsFromProgress) {
  int calls = 0;
  const ScanOutcome o =
      ScanTakeoffs(Fixture("example"), {{2024, 10, 1}, {2024, 10, 30}, 60, SkyCondition::Clear, {}},
                   SolarMode::Design, [&](double share) {
                     EXPECT_GE(share, 0.0);
                     EXPECT_LT(share, 1.0);
                     return ++calls < 3;
                   });
  EXPECT_TRUE(o.cancelled);
  EXPECT_FALSE(o.result);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace natlight
