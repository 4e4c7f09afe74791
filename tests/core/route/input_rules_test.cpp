// The route input window's rules: the four hour/minute pairs, the take-off
// clock labels, the route grid following the point count, and the stored
// settings an activation takes.
#include "core/route/input_rules.hpp"

#include <gtest/gtest.h>

#include "support/route_fixture.hpp"

namespace natlight {
namespace {

using testing::BasicGrids;
using testing::BasicSettings;
using testing::InputOf;

// Stepping an hour box to 24 wraps to 0:00 for the take-off and ИПМ times;
// the flight times to ИПОМ and to landing stand at 24.00. A minute above 0
// takes any pair off 24.
TEST(RouteInputRules, HourMinutePairs) {
  using enum RoutePair;
  struct Case {
    RoutePair pair;
    HourMinute shown;
    bool hours_changed;
    HourMinute want;
  };
  const Case cases[] = {
      {Takeoff, {24, 0}, true, {0, 0}},        {ToIpm, {24, 0}, true, {0, 0}},
      {TargetToIpom, {24, 0}, true, {24, 0}},  {KpmToLanding, {24, 0}, true, {24, 0}},
      {KpmToLanding, {24, 1}, false, {23, 1}}, {Takeoff, {24, 1}, false, {23, 1}},
      {Takeoff, {23, 30}, true, {23, 30}},     {TargetToIpom, {5, 0}, false, {5, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AfterPairChange(c.pair, c.shown, c.hours_changed), c.want)
        << static_cast<int>(c.pair) << " " << c.shown.hour << ":" << c.shown.minute;
}

// The take-off moment on the Moscow clock (three hours ahead of Universal
// Time, four in summer) and on the Greenwich clock.
TEST(RouteInputRules, TakeoffClockLabels) {
  struct Case {
    double takeoff;
    int zone;
    Summer summer;
    const char* moscow;
    const char* greenwich;
  };
  const Case cases[] = {
      {12.42, 3, Summer::Off, "12.42", " 9.42"},
      {12.42, 3, Summer::On, "12.42", " 8.42"},
      {1.30, 3, Summer::Off, " 1.30", "22.30"},
      {0.30, 0, Summer::Off, " 3.30", " 0.30"},
      {20.15, 20, Summer::Off, " 4.15", " 1.15"},
      {0.30, 0, Summer::On, " 4.30", " 0.30"},  // Greenwich has no summer hour, Moscow has
      {0.00, 3, Summer::Off, " 0.00", "21.00"},
  };
  for (const Case& c : cases) {
    const TakeoffClocks got = TakeoffClockTexts(HourMin(c.takeoff), c.zone, c.summer);
    EXPECT_EQ(got.moscow, c.moscow) << c.takeoff << " zone " << c.zone;
    EXPECT_EQ(got.greenwich, c.greenwich) << c.takeoff << " zone " << c.zone;
  }
}

// The landing row stays the last row: raising the count moves it down and
// blanks the row it leaves, rows added between are empty but numbered;
// lowering it moves it up over the rows dropped.
TEST(RouteInputRules, RouteGridFollowsThePointCount) {
  const GridTexts two = InputOf(BasicSettings(), BasicGrids(2)).route;  // landing in row 4
  const std::vector<std::string> landing(two[4].begin() + 2, two[4].end());
  ASSERT_EQ(landing[0], "Посадка");
  auto cells = [](const GridTexts& g, int row) {
    return std::vector<std::string>(g[row].begin() + 2, g[row].end());
  };

  const GridTexts four = RouteGridForCount(two, 4);
  ASSERT_EQ(four.size(), 7u);
  EXPECT_EQ(cells(four, 6), landing);
  EXPECT_EQ(cells(four, 4), std::vector<std::string>(8, "     "));
  EXPECT_EQ(cells(four, 5), std::vector<std::string>(8));
  EXPECT_EQ(four[5][1], "  5");
  EXPECT_EQ(four[6][1], "  6");
  EXPECT_EQ(four[3], two[3]);  // the points before stay
  EXPECT_EQ(four[0], two[0]);  // and the headings

  const GridTexts back = RouteGridForCount(four, 2);
  ASSERT_EQ(back.size(), 5u);
  EXPECT_EQ(cells(back, 4), landing);
  EXPECT_EQ(back[3], two[3]);

  const GridTexts three = RouteGridForCount(four, 3);  // one row up: the row left is dropped
  ASSERT_EQ(three.size(), 6u);
  EXPECT_EQ(cells(three, 5), landing);
  EXPECT_EQ(cells(three, 4), std::vector<std::string>(8, "     "));
  EXPECT_EQ(RouteGridForCount(two, 2), two);
}

// Creation takes every stored setting; an activation takes the month, the
// zone, summer time and the height variant, holds the day to the month, and
// keeps the rest as shown.
TEST(RouteInputRules, StoredSettingsOnActivation) {
  RouteInput shown = InputOf(BasicSettings(), BasicGrids(3));
  shown.day = 31;
  shown.month = 1;
  shown.year = 1997;
  shown.zone_index = 5;
  shown.takeoff = {7, 15};
  shown.target_to_ipom = {2, 0};
  shown.route[2][2] = "typed";

  RouteSettings stored = BasicSettings();
  stored.FlightDate = DayMonth(3.02);
  stored.Year = 2004;
  stored.ZoneIndex = 0;
  stored.SummerTime = Summer::On;
  stored.HeightVariant = HeightMode::Ground;
  stored.Tvzl = HourMin(9.00);
  stored.Tipom = HourMin(0.40);

  const RouteInput a = WithSettingsOnActivation(shown, stored);
  EXPECT_EQ(a.month, 2);
  EXPECT_EQ(a.day, 28);  // February of the year shown, 1997
  EXPECT_EQ(a.year, 1997);
  EXPECT_EQ(a.zone_index, 0);
  EXPECT_EQ(a.summer_time, Summer::On);
  EXPECT_EQ(a.height_variant, HeightMode::Ground);
  EXPECT_EQ(a.takeoff, (HourMinute{7, 15}));
  EXPECT_EQ(a.target_to_ipom, (HourMinute{2, 0}));
  EXPECT_EQ(a.route, shown.route);
  EXPECT_EQ(a.airfields, shown.airfields);

  const RouteInput c = WithSettingsAtCreation(shown, stored);
  EXPECT_EQ(c.day, 3);
  EXPECT_EQ(c.month, 2);
  EXPECT_EQ(c.year, 2004);
  EXPECT_EQ(c.takeoff, (HourMinute{9, 0}));
  EXPECT_EQ(c.target_to_ipom, (HourMinute{0, 40}));
  EXPECT_EQ(c.route, shown.route);  // the grids come from the grid file
}

}  // namespace
}  // namespace natlight
