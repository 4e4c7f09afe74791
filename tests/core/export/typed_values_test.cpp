// The typed values of the command line's JSON: numbers with the digits the
// windows show, decimal degrees, and the English names of kinds, verdicts
// and route states.

#include "core/export/typed_values.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/route/walk.hpp"
#include "support/files.hpp"

namespace natlight {
namespace {

TEST(TypedValues, NumbersKeepTheShownDigits) {
  struct Case {
    const char* shown;
    const char* want;  // "" for no number
  };
  const Case cases[] = {
      {"  19.4", "19.4"}, {"   219", "219"}, {"   -88", "-88"}, {"  -0.0", "0.0"}, {"    -0", "0"},
      {"  -8.6", "-8.6"}, {" ", ""},         {"", ""},          {"-", ""},         {"1.", ""},
      {".5", ""},         {"1e5", ""},       {"12 3", ""},      {"--1", ""},       {"День", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberLiteral(c.shown), c.want) << '"' << c.shown << '"';
}

// The quick path of FixedLiteral gives FormatFixed's digits: exact halves
// (2.5, 0.125) go away from zero, values a hair beside a half go their way.
TEST(TypedValues, FixedLiteralIsFormatFixed) {
  std::vector<double> values = {0.0,   -0.0,   2.5,     -2.5,    0.125,      -0.125,  0.05,  19.35,
                                -8.65, 359.5,  -0.04,   1e7,     123456.785, 1e12,    -1e12, 0.999999,
                                55.25, 0.0625, 17.0625, 3.14159, 1.0 / 3,    -2.0 / 3};
  for (int i = 0; i < 4000; ++i) {
    values.push_back((i * 7919 % 36000) / 100.0 - 90.0);
    values.push_back((i * 104729 % 1000003) / 7.0 - 70000.0);
    values.push_back(std::nextafter(i / 8.0, 1e9));
    values.push_back(std::nextafter(i / 8.0, -1e9));
  }
  for (double x : values)
    for (int d = 0; d <= 6; ++d)
      EXPECT_EQ(FixedLiteral(x, d), NumberLiteral(FormatFixed(x, 0, d))) << x << ' ' << d;
}

TEST(TypedValues, DecimalDegreesOfPackedAngles) {
  struct Case {
    double packed;
    const char* want;
  };
  // Minutes over 60: 56.75 is 56° + 75′, as the solves read it.
  const Case cases[] = {
      {56.00, "56.0"}, {55.53, "55.8833"}, {37.37, "37.6167"}, {-138.23, "-138.3833"}, {56.75, "57.25"},
      {-0.30, "-0.5"}, {0.0, "0.0"},       {-0.00001, "0.0"},  {56.305, "56.5083"},    {90.0, "90.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(DegreesLiteral(DegMin(c.packed)), c.want) << c.packed;
}

TEST(TypedValues, TypedInputsReadBackTheSame) {
  for (double x : {0.0, -0.0, 0.2, 150.0, 2000.0, 0.000499, -500.0, 1e-7, 12345.678})
    EXPECT_EQ(std::stod(ValueLiteral(x)), x) << ValueLiteral(x);
  EXPECT_EQ(ValueLiteral(0.2), "0.2");
  EXPECT_EQ(ValueLiteral(-0.0), "0");
}

TEST(TypedValues, EveryRouteStateWordHasAnId) {
  using enum IlluminationState;
  struct Case {
    IlluminationState state;
    const char* id;
  };
  // Morning and evening twilight read alike in the results, so they share
  // their id: a flown leg cannot tell them apart.
  const Case cases[] = {
      {Night, "night"}, {Dawn, "dawn"},     {Twilight, "twilight"}, {Sunrise, "sunrise"},
      {Day, "day"},     {Sunset, "sunset"}, {Darkness, "darkness"}, {EveningTwilight, "twilight"},
      {None, ""}};
  for (const Case& c : cases) EXPECT_EQ(StateId(EventName(c.state)), c.id) << EventName(c.state);
  // The events passed during a timed leg are written with their own blanks.
  for (IlluminationState p : {Night, Dawn, Twilight, Sunrise, Day, Sunset, Darkness, EveningTwilight})
    for (IlluminationState s : {Night, Dawn, Twilight, Sunrise, Day, Sunset, Darkness, EveningTwilight}) {
      const std::string_view passed = PassedEventText(p, s);
      EXPECT_TRUE(passed.empty() || !StateId(passed).empty()) << '"' << passed << '"';
    }
}

TEST(TypedValues, KindsAndVerdictsHaveDistinctIds) {
  std::set<std::string_view> kinds;
  for (int k = 0; k <= 5; ++k) kinds.insert(KindId(static_cast<EventKind>(k)));
  EXPECT_EQ(kinds.size(), 6u);
  EXPECT_EQ(KindId(EventKind::TwilightDay), "twilight_day");
  EXPECT_EQ(VerdictId(TvVerdict::RoundTheClock), "round_the_clock");
  EXPECT_EQ(Words("      ПРИМЕНЕНИЕ    ТЕЛЕВИЗИОННОЙ         СИСТЕМЫ   ВОЗМОЖНО   КРУГЛОСУТОЧНО"),
            "ПРИМЕНЕНИЕ ТЕЛЕВИЗИОННОЙ СИСТЕМЫ ВОЗМОЖНО КРУГЛОСУТОЧНО");
}

// The route rows' kinds and dates, which their texts do not carry.
// evening_target (hand-checked in its README): sunset passed on the timed
// leg to ИПОМ (row 6), darkness met on a flown leg (row 9), all on 20
// November 2023; midnight_dawn takes off before midnight.
TEST(TypedValues, RouteRowsKnowTheirKindAndDate) {
  const RouteInputBuild evening = LoadRouteInput(testsupport::TestData() / "evening_target");
  const RouteSolveOutcome e = SolveRoute(evening.input);
  ASSERT_TRUE(e.ok());
  const std::vector<RouteRowFacts> facts = RouteRowFactsOf(evening.input, e.solution);
  ASSERT_EQ(facts.size(), e.solution.module.route.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const RouteRowKind want = i == 5   ? RouteRowKind::PassedEvent
                              : i == 8 ? RouteRowKind::Meeting
                                       : RouteRowKind::Point;
    EXPECT_EQ(facts[i].kind, want) << "row " << i + 1;
    EXPECT_EQ(facts[i].date, i == 5 ? "" : "2023-11-20") << "row " << i + 1;
  }

  const RouteInputBuild midnight = LoadRouteInput(testsupport::TestData() / "midnight_dawn");
  const RouteSolveOutcome m = SolveRoute(midnight.input);
  ASSERT_TRUE(m.ok());
  const std::vector<RouteRowFacts> rows = RouteRowFactsOf(midnight.input, m.solution);
  const std::size_t points = static_cast<std::size_t>(std::count_if(
      rows.begin(), rows.end(), [](const RouteRowFacts& f) { return f.kind == RouteRowKind::Point; }));
  EXPECT_EQ(points, m.solution.module.points.size());
  EXPECT_LT(rows.front().date, rows.back().date);
}

}  // namespace
}  // namespace natlight
