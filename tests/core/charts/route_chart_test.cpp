// Route chart geometry: bands of the walk's states and their runs along the
// flight, the clock ticks of the time axes, and the map's frame, graticule
// and great-circle tracks.

#include "core/charts/route_chart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace natlight {
namespace {

TEST(RouteChartData, BandOfEveryState) {
  const Band want[9] = {Band::Night, Band::Night,    Band::Twilight, Band::Twilight, Band::Day,
                        Band::Day,   Band::Twilight, Band::Night,    Band::Twilight};
  for (int state = 0; state <= 8; ++state)
    EXPECT_EQ(BandOfState(static_cast<IlluminationState>(state)), want[state]) << state;
}

RouteSample Sample(int state, bool afterTimedLeg = false) {
  RouteSample s;
  s.state = static_cast<IlluminationState>(state);
  s.after_timed_leg = afterTimedLeg;
  return s;
}

// A line takes the band of the minute that ends it; a timed leg breaks it.
TEST(RouteChartData, RunsOfOneBandShareTheirEnds) {
  const std::vector<RouteSample> samples = {
      Sample(1), Sample(1), Sample(2), Sample(3), Sample(3), Sample(4, true),  // reached by a timed leg
      Sample(5), Sample(5), Sample(6),
  };
  EXPECT_EQ(StateRuns(samples),
            (std::vector<StateRun>{
                {Band::Night, 0, 1}, {Band::Twilight, 1, 4}, {Band::Day, 5, 7}, {Band::Twilight, 7, 8}}));
  EXPECT_TRUE(StateRuns({Sample(1)}).empty());
  EXPECT_TRUE(StateRuns({Sample(1), Sample(5, true)}).empty());
}

TEST(RouteChartData, ClockTicksAtRoundTimes) {
  struct Case {
    double startHours, span;
    int maxTicks;
    std::vector<AxisTick> want;
  };
  const Case cases[] = {
      // Take-off 14:30, 3 h 20 min of flight: half hours.
      {14.5,
       200,
       12,
       {{0, "14:30"},
        {30, "15:00"},
        {60, "15:30"},
        {90, "16:00"},
        {120, "16:30"},
        {150, "17:00"},
        {180, "17:30"}}},
      // Over midnight: ten minutes, the face starts again at 0:00.
      {23.75, 60, 12, {{5, "23:50"}, {15, "0:00"}, {25, "0:10"}, {35, "0:20"}, {45, "0:30"}, {55, "0:40"}}},
      // Greenwich before midnight of the day before (take-off 2:00 in zone 3).
      {-1.0, 120, 4, {{0, "23:00"}, {60, "0:00"}, {120, "1:00"}}},
      // A long flight: two-hour steps keep the axis readable.
      {6.0,
       1200,
       12,
       {{0, "6:00"},
        {120, "8:00"},
        {240, "10:00"},
        {360, "12:00"},
        {480, "14:00"},
        {600, "16:00"},
        {720, "18:00"},
        {840, "20:00"},
        {960, "22:00"},
        {1080, "0:00"},
        {1200, "2:00"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClockTicks(c.startHours, c.span, c.maxTicks), c.want) << c.startHours;
  // A take-off time given in minutes that are not a whole number of hours.
  EXPECT_EQ(ClockTicks(HourMinToHours(HourMin(10.20)), 50, 12).front(), (AxisTick{0, "10:20"}));
}

// The altitude chart's frame: 2 % beyond the flight each side, whole 5°
// with room beyond the sun and both thresholds, 10° labels over a range
// above 60°.
TEST(RouteChartData, AltitudeFrameAroundTheFlight) {
  auto sample = [](double minutes, double sun) {
    RouteSample s;
    s.minutes = minutes;
    s.sun_altitude = sun;
    s.twilight_altitude = -7.5;
    s.rise_altitude = -1.2;
    return s;
  };
  EXPECT_EQ(FitAltitudeFrame({}), (AltitudeFrame{60, -1.2, 61.2, -5, 5, 5}));
  EXPECT_EQ(FitAltitudeFrame({sample(0, 8.4), sample(150, -3)}), (AltitudeFrame{150, -3, 153, -15, 15, 5}));
  EXPECT_EQ(FitAltitudeFrame({sample(0, 12), sample(0.4, 13)}), (AltitudeFrame{1, -0.02, 1.02, -15, 20, 5}));
  EXPECT_EQ(FitAltitudeFrame({sample(0, 58), sample(300, -20)}), (AltitudeFrame{300, -6, 306, -25, 65, 10}));
}

// The illuminance frame: whole decades from below the least of the samples
// and the threshold to above the greatest, labelled in lux, every second
// decade over a wide range.
TEST(RouteChartData, IlluminanceFrameInWholeDecades) {
  auto lit = [](std::initializer_list<double> totals) {
    std::vector<RouteSample> s;
    for (double lux : totals) {
      RouteSample p;
      p.minutes = 10.0 * static_cast<double>(s.size());
      p.total_lux = lux;
      s.push_back(p);
    }
    return s;
  };
  auto labels = [](const IlluminanceFrame& f) {
    std::vector<std::string> out;
    for (const AxisTick& t : f.ticks) out.push_back(t.label);
    return out;
  };
  struct Case {
    const char* what;
    std::vector<RouteSample> samples;
    double y_min, y_max;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"no samples: the threshold's decades", {}, -3, -1, {"0.001", "0.01", "0.1"}},
      {"night sky to a quarter moon", lit({0.0005, 0.02}), -4, -1, {"0.0001", "0.001", "0.01", "0.1"}},
      {"a decade's own value gets room",
       lit({0.001, 1000}),
       -4,
       4,
       {"0.0001", "0.001", "0.01", "0.1", "1", "10", "100", "1000", "10 000"}},
      {"night to full day: every second decade",
       lit({0.0005, 1.2e5}),
       -4,
       6,
       {"0.0001", "0.01", "1", "100", "10 000", "1 000 000"}},
      {"nothing but zero and not-a-number", lit({0.0, std::nan("")}), -3, -1, {"0.001", "0.01", "0.1"}},
  };
  for (const Case& c : cases) {
    const IlluminanceFrame f = FitIlluminanceFrame(c.samples);
    EXPECT_EQ(f.y_min, c.y_min) << c.what;
    EXPECT_EQ(f.y_max, c.y_max) << c.what;
    EXPECT_EQ(labels(f), c.labels) << c.what;
    for (const AxisTick& t : f.ticks) EXPECT_EQ(t.value, std::round(t.value)) << c.what;
    // The same minutes across as the altitude chart above it.
    const AltitudeFrame a = FitAltitudeFrame(c.samples);
    EXPECT_EQ(f.x_min, a.x_min);
    EXPECT_EQ(f.x_max, a.x_max);
  }
}

// The map's track by light: runs of one class, broken by timed legs.
TEST(RouteChartData, RunsOfOneLightClass) {
  using C = IlluminanceClass;
  auto sample = [](C c, bool timed = false) {
    RouteSample s;
    s.light_class = c;
    s.after_timed_leg = timed;
    return s;
  };
  const std::vector<RouteSample> samples = {
      sample(C::Dark),           sample(C::Dark),     sample(C::Crescent), sample(C::Crescent),
      sample(C::FullMoon, true), sample(C::FullMoon), sample(C::Twilight)};
  EXPECT_EQ(LightRuns(samples),
            (std::vector<LightRun>{
                {C::Dark, 0, 1}, {C::Crescent, 1, 3}, {C::FullMoon, 4, 5}, {C::Twilight, 5, 6}}));
  EXPECT_TRUE(LightRuns({sample(C::Day)}).empty());
}

// The map's share of a route page follows the route's shape.
TEST(RouteChartData, MapShareFollowsTheRoutesShape) {
  auto at = [](double latitude, double longitude) {
    RouteSample s;
    s.latitude = latitude;
    s.longitude = longitude;
    return s;
  };
  EXPECT_EQ(RouteMapShare({}, 1000), 700);
  EXPECT_EQ(RouteMapShare({at(56, 30), at(56.2, 60)}, 1000), 320 + 190);  // east: the least map
  EXPECT_EQ(RouteMapShare({at(40, 37), at(60, 37.5)}, 1000), 900 + 190);  // north: the most
  const double between = RouteMapShare({at(55, 35), at(57, 40)}, 1000);
  EXPECT_GT(between, 510);
  EXPECT_LT(between, 1090);
  // Over the date line the route is as narrow as it is.
  EXPECT_EQ(RouteMapShare({at(60, 179), at(70, -179)}, 1000), RouteMapShare({at(60, -1), at(70, 1)}, 1000));
}

TEST(RouteChartData, LongitudesStayContinuousOverTheDateLine) {
  EXPECT_EQ(UnwrapLongitudes({170, 179, -178, -170, 175}), (std::vector<double>{170, 179, 182, 190, 175}));
  EXPECT_EQ(UnwrapLongitudes({-175, 178}), (std::vector<double>{-175, -182}));
  EXPECT_TRUE(UnwrapLongitudes({}).empty());
}

double ShapeOf(const MapFrame& f) { return (f.east - f.west) * MapScale(f) / (f.north - f.south); }

TEST(RouteChartData, MapFrameHoldsThePointsUnstretched) {
  struct Case {
    std::vector<GeoPoint> points;
    double width, height;
  };
  const Case cases[] = {
      {{{55.75, 37.6}, {59.9, 30.3}}, 900, 600},   // wide plot: longitudes widened
      {{{55.75, 37.6}, {43.1, 131.9}}, 600, 900},  // tall plot: latitudes widened
      {{{56, 40}}, 800, 500},                      // one point
      {{{80, 0}, {89, 10}}, 200, 1000},            // near the pole: kept on the globe
  };
  for (const Case& c : cases) {
    const MapFrame f = FitMapFrame(c.points, c.width, c.height);
    for (const GeoPoint& p : c.points) {
      EXPECT_LT(f.west, p.longitude);
      EXPECT_GT(f.east, p.longitude);
      EXPECT_LT(f.south, p.latitude);
      EXPECT_GT(f.north, p.latitude);
    }
    EXPECT_GE(f.south, -90);
    EXPECT_LE(f.north, 90);
    EXPECT_NEAR(ShapeOf(f), c.width / c.height, 1e-9) << c.points.front().latitude;
    // The finest step whose labels keep their room.
    EXPECT_LE((f.east - f.west) / f.step * kLongitudeLabelRoom, c.width);
    EXPECT_LE((f.north - f.south) / f.latitude_step * kLatitudeLabelRoom, c.height);
  }
  EXPECT_EQ(FitMapFrame({{56, 40}}, 800, 500).step, 1);
  // A flight mostly east on a wide, low plot: several latitudes named, not
  // one, and the longitudes still apart.
  const MapFrame wide = FitMapFrame({{55.6, 37.3}, {54.2, 36.3}, {56.1, 40.4}, {56.3, 36.7}}, 960, 330);
  EXPECT_EQ(wide.latitude_step, 1);
  EXPECT_GE(LatitudeTicks(wide).size(), 3u);
  EXPECT_LE(LongitudeTicks(wide).size(), 960 / kLongitudeLabelRoom);
  EXPECT_NEAR(MapScale(FitMapFrame({{60, 30}}, 800, 500)), 0.5, 1e-9);
  EXPECT_EQ(MapScale(FitMapFrame({{89, 30}}, 800, 500)), 0.1);
}

TEST(RouteChartData, GraticuleLabels) {
  MapFrame f;
  f.west = 168;
  f.east = 192;
  f.south = -12;
  f.north = 12;
  f.step = 5;
  f.latitude_step = 5;
  EXPECT_EQ(
      LongitudeTicks(f),
      (std::vector<AxisTick>{
          {170, "170° в.д."}, {175, "175° в.д."}, {180, "180°"}, {185, "175° з.д."}, {190, "170° з.д."}}));
  EXPECT_EQ(LatitudeTicks(f),
            (std::vector<AxisTick>{
                {-10, "10° ю.ш."}, {-5, "5° ю.ш."}, {0, "0°"}, {5, "5° с.ш."}, {10, "10° с.ш."}}));
  f.west = -32;
  f.east = 4;
  f.step = 10;
  EXPECT_EQ(LongitudeTicks(f),
            (std::vector<AxisTick>{{-30, "30° з.д."}, {-20, "20° з.д."}, {-10, "10° з.д."}, {0, "0°"}}));
}

TEST(RouteChartData, LegTrackFollowsTheGreatCircle) {
  // Along a meridian the great circle is the meridian itself.
  const std::vector<GeoPoint> meridian =
      LegTrack(DegMin(50.00), DegMin(30.00), DegMin(60.00), DegMin(30.00), 4);
  ASSERT_EQ(meridian.size(), 5u);
  EXPECT_EQ(meridian.front(), (GeoPoint{50, 30}));
  EXPECT_EQ(meridian.back(), (GeoPoint{60, 30}));
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_NEAR(meridian[i].latitude, 50 + 2.5 * i, 0.1) << i;
    EXPECT_NEAR(meridian[i].longitude, 30, 1e-6) << i;
  }
  // Moscow to Vladivostok bulges north of both ends, as a great circle does.
  const std::vector<GeoPoint> east =
      LegTrack(DegMin(55.45), DegMin(37.37), DegMin(43.07), DegMin(131.54), 10);
  EXPECT_GT(east[3].latitude, 56.0);
  EXPECT_EQ(east.back(), (GeoPoint{DegMinToDegrees(DegMin(43.07)), DegMinToDegrees(DegMin(131.54))}));
}

}  // namespace
}  // namespace natlight
