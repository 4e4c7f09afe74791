// Whole walks over small routes: leg timing, the clock over midnight, the
// meeting place when a threshold is passed at midnight, heights below sea
// level, and routes of more than fifty rows.
#include "core/route/walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/route/geometry.hpp"

namespace natlight {
namespace {

struct Place {
  double lat, lon, speed, height;
};

RouteTask Task(int route_points, double takeoff, double date = 24.09, int zone = 3) {
  RouteTask t;
  t.FlightDate = DayMonth(date);
  t.FlightYear = 97;
  t.ZoneNumber = zone;
  t.Tvzl = HourMin(takeoff);
  t.Tipm = HourMin(0.10);
  t.Tipom = HourMin(0.10);
  t.Tkpm = HourMin(0.10);
  t.RoutePointCount = route_points;
  return t;
}

RoutePoints Points(const std::vector<Place>& places) {
  RoutePoints p;
  int k = 0;
  for (const Place& pl : places) p.push_back({++k, DegMin(pl.lat), DegMin(pl.lon), 45, pl.speed, pl.height});
  return p;
}

std::vector<std::string> Names(std::size_t n) {
  std::vector<std::string> names;
  for (std::size_t k = 1; k <= n; ++k) names.push_back("R" + std::to_string(k));
  return names;
}

const RouteResultRow& RowNamed(const RouteResults& rows, const std::string& name) {
  const auto it =
      std::find_if(rows.begin(), rows.end(), [&](const RouteResultRow& r) { return r.PointName == name; });
  EXPECT_NE(it, rows.end()) << name;
  return *it;
}

int Minutes(const std::string& time_text) {
  const double t = std::stod(time_text);
  return static_cast<int>(std::lround(std::trunc(t) * 60 + (t - std::trunc(t)) * 100));
}

TEST(RouteWalk, FlownLegArrivesAtTheNearestWholeMinute) {
  // The leg R2 -> R3 is flown; its speed is set so the leg takes 100, 104
  // or 106 "km at 600 km/h": 10, 10 and 11 minutes (the tenth minute's
  // overshoot of 0 and 6 km against the half minute's 5 km). A leg whose
  // ends coincide arrives at once.
  const double leg = LegDistance(DegMin(56.00), DegMin(40.00), DegMin(56.00), DegMin(41.00)).length_km;
  struct Case {
    double per_100km;
    double lon_end;
    int minutes;
  };
  const Case cases[] = {{1.00, 41.00, 10}, {1.04, 41.00, 10}, {1.06, 41.00, 11}, {1.00, 40.00, 0}};
  for (const Case& c : cases) {
    const double speed = 600 * leg / (100 * c.per_100km);
    const RouteResults rows = ComputeRoute(Task(2, 12.00),
                                           Points({{55.00, 37.00, 0, 0},
                                                   {56.00, 40.00, speed, 1000},
                                                   {56.00, c.lon_end, 600, 1000},
                                                   {55.00, 37.00, 0, 0}}),
                                           Names(4));
    EXPECT_EQ(Minutes(RowNamed(rows, "R3").Time) - Minutes(RowNamed(rows, "R2").Time), c.minutes)
        << c.per_100km << " x 100 km";
  }
}

TEST(RouteWalk, ClockAndDateRunOverMidnight) {
  // Take-off 23.50, ten minutes to ИПМ: ИПМ at 0.10 of 25 September, with
  // the same sun as a take-off at 0.00 on that date.
  const RoutePoints route = Points(
      {{55.00, 37.00, 0, 0}, {56.00, 40.00, 600, 1000}, {56.00, 41.00, 600, 1000}, {55.00, 37.00, 0, 0}});
  RouteTask late = Task(2, 23.50);
  late.Tipm = HourMin(0.20);
  const RouteResults rows = ComputeRoute(late, route, Names(4));
  EXPECT_EQ(rows[0].Time, " 23.50");
  EXPECT_EQ(RowNamed(rows, "R2").Time, "  0.10");
  const RouteResults next_day = ComputeRoute(Task(2, 0.00, 25.09), route, Names(4));
  EXPECT_EQ(RowNamed(rows, "R2").SunAltitude, RowNamed(next_day, "R2").SunAltitude);
  EXPECT_EQ(RowNamed(rows, "R2").SunAzimuth, RowNamed(next_day, "R2").SunAzimuth);
  EXPECT_EQ(late.FlightDate.value, 24.09);
}

TEST(RouteWalk, PointRowCoursesAndCourseAngles) {
  const RouteResults rows = ComputeRoute(
      Task(2, 12.00),
      Points(
          {{55.00, 37.00, 0, 0}, {56.00, 40.00, 600, 1000}, {57.00, 40.00, 600, 1000}, {55.00, 37.00, 0, 0}}),
      Names(4));
  // Take-off and landing show their typed courses (45); ИПМ the course of
  // its flown leg due north (360); КПМ the course of the leg that led to it.
  EXPECT_EQ(rows.front().Course, "    45");
  EXPECT_EQ(rows.back().Course, "    45");
  const RouteResultRow& ipm = RowNamed(rows, "R2");
  EXPECT_EQ(ipm.Course, "   360");
  EXPECT_EQ(std::stoi(ipm.SunCourseAngle), std::stoi(ipm.SunAzimuth) - 360);
  EXPECT_EQ(RowNamed(rows, "R3").Course, "   360");
  EXPECT_EQ(std::stoi(rows.front().SunCourseAngle), std::stoi(rows.front().SunAzimuth) - 45);
}

// A route point doubled (a plan that repeats a point): the leg between the
// two copies has no length and no course, so the first copy shows the course
// the route flies on from there (the next leg that goes somewhere, not the 180
// of a meridian leg), and its course angle is taken from it; the copy is
// reached at the same minute. A КПМ shows the course of the leg that led to it.
TEST(RouteWalk, DoubledPointsShowTheCourseTheRouteFliesOn) {
  const int northEast = LegDistance(DegMin(56.00), DegMin(40.00), DegMin(56.30), DegMin(41.00)).course_deg;
  const int home = LegDistance(DegMin(56.30), DegMin(41.00), DegMin(55.00), DegMin(37.00)).course_deg;
  struct Case {
    const char* what;
    std::vector<Place> places;
    int courses[3];  // of R2, R3, R4
    const char* copies[2];
  };
  const Case cases[] = {
      {"ИПМ doubled",
       {{55.00, 37.00, 0, 0},
        {56.00, 40.00, 600, 1000},
        {56.00, 40.00, 600, 1000},
        {56.30, 41.00, 600, 1000},
        {55.00, 37.00, 0, 0}},
       {northEast, northEast, northEast},
       {"R2", "R3"}},
      {"КПМ doubled",
       {{55.00, 37.00, 0, 0},
        {56.00, 40.00, 600, 1000},
        {56.30, 41.00, 600, 1000},
        {56.30, 41.00, 600, 1000},
        {55.00, 37.00, 0, 0}},
       {northEast, home, home},
       {"R3", "R4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RouteResults rows = ComputeRoute(Task(3, 12.00), Points(c.places), Names(5));
    for (int k = 0; k < 3; ++k) {
      const RouteResultRow& row = RowNamed(rows, "R" + std::to_string(k + 2));
      EXPECT_EQ(std::stoi(row.Course), c.courses[k]) << row.PointName;
      EXPECT_EQ(std::stoi(row.SunCourseAngle), std::stoi(row.SunAzimuth) - c.courses[k]) << row.PointName;
    }
    EXPECT_EQ(RowNamed(rows, c.copies[0]).Time, RowNamed(rows, c.copies[1]).Time);
  }
  EXPECT_NE(northEast, 180);
  EXPECT_NE(home, 180);
}

TEST(RouteWalk, NegativeHeightsAreTakenAsSeaLevel) {
  auto route = [](double h) {
    return ComputeRoute(Task(3, 5.00),
                        Points({{55.00, 37.00, 0, 0},
                                {56.00, 40.00, 500, h},
                                {56.00, 44.00, 500, h},
                                {56.00, 48.00, 500, h},
                                {55.00, 50.00, 0, 0}}),
                        Names(5));
  };
  const RouteResults below = route(-400), sea = route(0);
  ASSERT_EQ(below.size(), sea.size());
  for (std::size_t i = 0; i < sea.size(); ++i) {
    EXPECT_EQ(below[i].Event, sea[i].Event) << "row " << i + 1;
    EXPECT_EQ(below[i].Time, sea[i].Time) << "row " << i + 1;
    EXPECT_EQ(below[i].SunAltitude.find("nan"), std::string::npos);
  }
}

TEST(RouteWalk, MeetingPlaceIsInterpolatedWithinItsMinute) {
  // Eastward from 40° E along 56° N at 600 km/h (10 km a minute) into the
  // September dusk: the sunset and the darkness are met on the flown leg.
  // A meeting row shows the clock of its minute step, but its place is where
  // the sun passed the threshold: on the leg, within the last minute flown.
  const RoutePoints route = Points(
      {{55.45, 37.37, 0, 0}, {56.00, 40.00, 600, 1000}, {56.00, 50.00, 600, 1000}, {56.00, 50.00, 0, 0}});
  const RouteResults rows = ComputeRoute(Task(2, 17.40), route, Names(4));
  const int leg_start = Minutes(RowNamed(rows, "R2").Time);
  const int course = LegDistance(DegMin(56.00), DegMin(40.00), DegMin(56.00), DegMin(50.00)).course_deg;
  int meetings = 0;
  for (const RouteResultRow& r : rows) {
    if (r.PointName != " Встреча" || r.Time.empty()) continue;
    ++meetings;
    // Distances from the leg's start, the meeting and the two minute steps
    // around it measured alike (places as shown, minutes truncated).
    auto from_start = [](double lat, double lon) {
      return LegDistance(DegMin(56.00), DegMin(40.00), DegMin(lat), DegMin(lon)).length_km;
    };
    auto step = [&](int minutes) {
      const LegPlace p =
          PointAlongLeg(DegMin(56.00), DegMin(40.00), DegMin(56.00), DegMin(50.00), minutes * 10.0);
      return from_start(RadToDegMin(p.latitude_rad).value, RadToDegMin(p.longitude_rad).value);
    };
    const int n = Minutes(r.Time) - leg_start;
    const double at = from_start(std::stod(r.Latitude), std::stod(r.Longitude));
    EXPECT_GE(at, step(n - 1) - 2) << r.Event << " at " << r.Time;
    EXPECT_LE(at, step(n) + 2) << r.Event << " at " << r.Time;
    EXPECT_EQ(std::stoi(r.Course), course) << r.Event << " at " << r.Time;
  }
  EXPECT_EQ(meetings, 2) << "sunset and darkness";
}

TEST(RouteWalk, MeetingAtMidnightLiesOnTheLeg) {
  // A leg northward along a meridian near 90 E on the equinox, in Universal
  // Time: sunrise falls near 0.00 UT there. Among meridians a quarter of a
  // degree apart, one puts the sunrise into the minute step that passes
  // midnight; its meeting place must lie on the leg, not thousands of km off.
  bool met_at_midnight = false;
  for (double lon = 85.00; lon <= 95.00 && !met_at_midnight; lon += 0.15) {
    const RoutePoints route =
        Points({{0.00, lon, 0, 0}, {-2.00, lon, 300, 0}, {6.00, lon, 300, 0}, {6.00, lon, 0, 0}});
    const RouteResults rows = ComputeRoute(Task(2, 23.00, 21.03, 0), route, Names(4));
    for (const RouteResultRow& r : rows) {
      if (r.PointName != " Встреча" || r.Time != "  0.00") continue;
      met_at_midnight = true;
      const double lat = std::stod(r.Latitude), mlon = std::stod(r.Longitude);
      EXPECT_GE(lat, -2.05) << "meeting at " << r.Latitude << ", " << r.Longitude;
      EXPECT_LE(lat, 6.05) << "meeting at " << r.Latitude << ", " << r.Longitude;
      EXPECT_NEAR(mlon, lon, 0.02);
    }
  }
  EXPECT_TRUE(met_at_midnight) << "no meridian put a meeting at midnight";
}

TEST(RouteWalk, MoreThanFiftyRowsAreAllKept) {
  // Twenty points zigzagging east and west across the evening terminator on
  // the equator at high speed: nearly every leg meets two events.
  std::vector<Place> places{{0.00, 0.00, 0, 0}};
  for (int j = 0; j < 20; ++j) {
    const double lon = 70.0 - 2.5 * j + (j % 2 == 0 ? -15.0 : 15.0);
    places.push_back({0.00, lon, 20000, 0});
  }
  places.push_back({0.00, 50.00, 0, 0});
  RouteTask task = Task(20, 13.00, 21.03, 0);
  const RouteResults rows = ComputeRoute(task, Points(places), Names(22));
  EXPECT_GT(rows.size(), 50u);
  // Every point row is there, in order.
  int next = 1;
  for (const RouteResultRow& r : rows)
    if (r.PointName == "R" + std::to_string(next)) ++next;
  EXPECT_EQ(next, 23);
}

}  // namespace
}  // namespace natlight
