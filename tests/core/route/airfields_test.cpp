// Airfield events on the flight date, and the Greenwich clock.
#include "core/route/airfields.hpp"

#include <gtest/gtest.h>

#include "core/route/day_events.hpp"

namespace natlight {
namespace {

TEST(RouteGreenwichClock, ZoneTimesToGreenwich) {
  struct Case {
    double t;
    int zone;
    double want;
  };
  const Case cases[] = {
      {12.42, 3, 9.42}, {1.30, 3, 22.30},  {20.15, -5, 1.15}, {24.10, 3, 21.10},  // the hour 24 is 0 first
      {5.07, 0, 5.07},  {23.30, -1, 0.30}, {3.00, 3, 0.00},   {0.59, 14, 10.59},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ZoneToGreenwich(HourMin(c.t), c.zone).value, c.want, 1e-9) << c.t << " zone " << c.zone;
}

RouteTask Task(double date, int year, int zone) {
  RouteTask t;
  t.FlightDate = DayMonth(date);
  t.FlightYear = year;
  t.ZoneNumber = zone;
  return t;
}

TEST(RouteAirfieldEvents, DayKindsSpeltOverTwoFields) {
  // Places chosen by latitude and season for each kind of day.
  struct Case {
    double lat, lon, date;
    int kind;
    const char *sunrise, *sunset, *dawn, *darkness;  // nullptr: a time in 8:2
  };
  const Case cases[] = {
      {80.00, 20.00, 22.12, 5, "        ", "полярная", " ночь", "        "},
      {75.00, 20.00, 21.06, 2, "        ", "полярный", " день", "        "},
      {65.00, 20.00, 21.06, 4, nullptr, nullptr, "   белая", "   ночь"},
      {70.00, 20.00, 22.12, 1, " сумереч", "ный день", nullptr, nullptr},
      {88.00, 20.00, 10.03, 3, "        ", " сумереч", "ные сутки", "        "},
      {56.00, 37.37, 24.09, 0, nullptr, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const RouteTask task = Task(c.date, 97, 3);
    ASSERT_EQ(static_cast<int>(EventsOfTheDay(DegMin(c.lat), DegMin(c.lon), 0, task.FlightDate, 97, 3).kind),
              c.kind)
        << "place " << c.lat << " on " << c.date << " is not of the intended kind";
    const AirfieldResults r = AirfieldEvents(task, {{DegMin(c.lat), DegMin(c.lon), 0}});
    ASSERT_EQ(r.size(), 1u);
    const std::string got[] = {r[0].Sunrise, r[0].Sunset, r[0].Dawn, r[0].Darkness};
    const char* want[] = {c.sunrise, c.sunset, c.dawn, c.darkness};
    for (int j = 0; j < 4; ++j) {
      if (want[j]) {
        EXPECT_EQ(got[j], want[j]) << "kind " << c.kind << " field " << j;
      } else {
        ASSERT_EQ(got[j].size(), 8u) << "kind " << c.kind << " field " << j;
        EXPECT_EQ(got[j][5], '.') << got[j];
      }
    }
  }
}

TEST(RouteAirfieldEvents, DaysEventsAsTheDailyTaskGivesThem) {
  // 24 September 1997 at 56°00' N, 37°37' E on Moscow time at sea level:
  // the figures of the daily events task, each right-aligned in eight.
  const AirfieldResults r = AirfieldEvents(Task(24.09, 97, 3), {{DegMin(56.00), DegMin(37.37), 0}});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Sunrise, "    6.18");
  EXPECT_EQ(r[0].Sunset, "   18.22");
  EXPECT_EQ(r[0].Dawn, "    5.41");
  EXPECT_EQ(r[0].Darkness, "   18.59");
}

TEST(RouteAirfieldEvents, TimesOutsideTheDayAreWrapped) {
  // Far east of its zone's meridian the morning events fall before midnight
  // of the zone clock (negative times).
  const RouteTask task = Task(24.09, 97, 3);
  const DayEvents raw = EventsOfTheDay(DegMin(56.00), DegMin(170.00), 0, task.FlightDate, 97, 3);
  ASSERT_LT(raw.times.sunrise.value, 0);
  ASSERT_LT(raw.times.dawn.value, 0);
  const AirfieldResults r = AirfieldEvents(task, {{DegMin(56.00), DegMin(170.00), 0}});
  EXPECT_EQ(r[0].Sunrise, FormatFixed(WrapEventTime(raw.times.sunrise).value, 8, 2));
  EXPECT_EQ(r[0].Dawn, FormatFixed(WrapEventTime(raw.times.dawn).value, 8, 2));
  EXPECT_EQ(r[0].Sunset, FormatFixed(raw.times.sunset.value, 8, 2));
  // The three worked wraps.
  EXPECT_NEAR(WrapEventTime(HourMin(-0.20)).value, 23.40, 1e-9);
  EXPECT_NEAR(WrapEventTime(HourMin(24.30)).value, 0.30, 1e-9);
}

TEST(RouteAirfieldEvents, OneEntryPerAirfieldInGridOrder) {
  const RouteTask task = Task(24.09, 97, 3);
  const AirfieldResults r = AirfieldEvents(task, {{DegMin(56.00), DegMin(37.37), 0},
                                                  {DegMin(56.00), DegMin(37.37), 1000},
                                                  {DegMin(56.00), DegMin(37.37), -400}});
  ASSERT_EQ(r.size(), 3u);
  // From a height the sun rises earlier and sets later; below sea level it
  // is as at sea level.
  EXPECT_LT(r[1].Sunrise, r[0].Sunrise);
  EXPECT_GT(r[1].Sunset, r[0].Sunset);
  EXPECT_EQ(r[2].Sunrise, r[0].Sunrise);
  EXPECT_EQ(r[2].Darkness, r[0].Darkness);
}

}  // namespace
}  // namespace natlight
