// The lit route written for map programs, read back by a second XML reader
// (xmllint, from libxml2) and, for GPX, by the program's own importer.
#include "core/export/route_maps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <map>
#include <sstream>

#include "core/charts/route_chart.hpp"
#include "core/route/example.hpp"
#include "core/route/exchange/plan.hpp"
#include "core/route/exchange/route_import.hpp"
#include "support/files.hpp"

namespace natlight {
namespace {

struct Solved {
  RouteInput input;
  RouteSolution solution;
};

Solved Solve(const RouteSettings& s, const RouteGrids& g) {
  const RouteInput input = BuildRouteInput(SettingsLines(s), GridLines(g)).input;
  RouteSolveOutcome o = SolveRoute(input);
  EXPECT_TRUE(o.ok());
  return {input, std::move(o.solution)};
}

// What xmllint prints for a command on a file, and its exit status.
std::pair<std::string, int> Xmllint(const std::string& args, const std::filesystem::path& file) {
  const std::string cmd = "xmllint " + args + " '" + file.string() + "' 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (pipe && fgets(buf, sizeof buf, pipe)) out += buf;
  const int status = pipe ? pclose(pipe) : -1;
  return {out, status};
}

int Count(const std::filesystem::path& file, const std::string& xpath) {
  const auto [out, status] = Xmllint("--xpath \"count(" + xpath + ")\"", file);
  EXPECT_EQ(status, 0) << out;
  return std::stoi(out);
}

std::string Local(const std::string& name) { return "*[local-name()='" + name + "']"; }

// The samples the GPX track writes: of samples of one minute, the last.
std::vector<std::size_t> TrackSamples(const std::vector<RouteSample>& samples) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (i + 1 == samples.size() || samples[i + 1].minutes != samples[i].minutes) out.push_back(i);
  return out;
}

class RouteMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    route_ = Solve(ExampleRouteSettings(), ExampleRouteGrids());
    data_ = RouteMapDataOf(route_.input, route_.solution);
  }
  Solved route_;
  RouteMapData data_;
  testsupport::TempFolder dir_;
};

TEST_F(RouteMaps, KmlCarriesTheRunsPlacemarksAndLegend) {
  const std::filesystem::path file = dir_ / "route.kml";
  testsupport::WriteBytes(file, RouteKml(data_));
  const auto [lint, status] = Xmllint("--noout", file);
  ASSERT_EQ(status, 0) << lint;

  const std::vector<StateRun> runs = StateRuns(data_.chart.samples);
  std::map<Band, int> byBand;
  for (const StateRun& r : runs) ++byBand[r.band];
  ASSERT_GE(runs.size(), 3u) << "the example flies from day through twilight into night";
  const std::string line = "//" + Local("Folder") + "[" + Local("name") + "='Трасса']/" + Local("Placemark") +
                           "[" + Local("LineString") + "]";
  EXPECT_EQ(Count(file, line), static_cast<int>(runs.size() + data_.chart.timed_legs.size()));
  const std::pair<const char*, Band> styles[] = {
      {"#day", Band::Day}, {"#twilight", Band::Twilight}, {"#night", Band::Night}};
  for (const auto& [style, band] : styles)
    EXPECT_EQ(Count(file, line + "[" + Local("styleUrl") + "='" + style + "']"), byBand[band]) << style;
  EXPECT_EQ(Count(file, line + "[" + Local("styleUrl") + "='#timed']"), 3)
      << "take-off, return and landing legs";
  EXPECT_EQ(Count(file, "//" + Local("Style") + "[@id='day']/" + Local("LineStyle") + "/" + Local("color") +
                            "[.='ff0095e6']"),
            1);

  // Each line's coordinates are its run's samples, in order.
  const auto [first, st] =
      Xmllint("--xpath \"string((" + line + ")[1]//" + Local("coordinates") + ")\"", file);
  const RouteSample& s0 = data_.chart.samples[runs[0].first];
  EXPECT_EQ(first.substr(0, first.find(' ')),
            std::to_string(s0.longitude) + "," + std::to_string(s0.latitude));

  const auto folder = [&](const char* name) {
    return Count(file,
                 "//" + Local("Folder") + "[" + Local("name") + "='" + name + "']/" + Local("Placemark"));
  };
  EXPECT_EQ(folder("Пункты маршрута"), static_cast<int>(route_.solution.module.points.size()));
  EXPECT_EQ(folder("Аэродромы"), 2);
  const auto [takeoff, s3] =
      Xmllint("--xpath \"string((//" + Local("Folder") + "[" + Local("name") + "='Пункты маршрута']/" +
                  Local("Placemark") + ")[1]/" + Local("name") + ")\"",
              file);
  EXPECT_EQ(takeoff, "Взлет: Внуково\n");
  int events = 0;
  for (const RouteMark& m : data_.chart.marks) events += m.kind != RouteMarkKind::Point;
  EXPECT_GT(events, 0);
  EXPECT_EQ(folder("Астроявления на маршруте"), events);
  EXPECT_EQ(folder("Условные обозначения"), 4 + kIlluminanceClassCount);

  // An airfield tells its events; names are UTF-8 as they are.
  const auto [vnukovo, s2] = Xmllint("--xpath \"string(//" + Local("Placemark") + "[" + Local("name") +
                                         "='Внуково']/" + Local("description") + ")\"",
                                     file);
  const AirfieldResult& a = route_.solution.module.airfields[0];
  EXPECT_NE(vnukovo.find("Восход"), std::string::npos) << vnukovo;
  EXPECT_NE(vnukovo.find(a.Sunset.substr(a.Sunset.find_first_not_of(' '))), std::string::npos) << vnukovo;
}

// The same track by the class of the natural illuminance: one line per run
// of a class, each with its class's style, in a folder of its own.
TEST_F(RouteMaps, KmlColoursTheTrackByIlluminanceClass) {
  const std::filesystem::path file = dir_ / "route.kml";
  testsupport::WriteBytes(file, RouteKml(data_));
  const auto [lint, status] = Xmllint("--noout", file);
  ASSERT_EQ(status, 0) << lint;

  const std::vector<LightRun> runs = LightRuns(data_.chart.samples);
  std::map<IlluminanceClass, int> byClass;
  for (const LightRun& r : runs) ++byClass[r.light_class];
  ASSERT_GE(byClass.size(), 2u) << "the example flies from day into night";
  const std::string line = "//" + Local("Folder") + "[" + Local("name") + "='Трасса по освещенности']/" +
                           Local("Placemark") + "[" + Local("LineString") + "]";
  EXPECT_EQ(Count(file, line), static_cast<int>(runs.size()));
  const std::pair<const char*, IlluminanceClass> styles[] = {
      {"light-dark", IlluminanceClass::Dark},
      {"light-crescent", IlluminanceClass::Crescent},
      {"light-quarter_moon", IlluminanceClass::QuarterMoon},
      {"light-full_moon", IlluminanceClass::FullMoon},
      {"light-twilight", IlluminanceClass::Twilight},
      {"light-day", IlluminanceClass::Day}};
  // The map's colour of the class, as aabbggrr.
  EXPECT_EQ(Count(file, "//" + Local("Style") + "[@id='light-day']/" + Local("LineStyle") + "/" +
                            Local("color") + "[.='ff20b4f0']"),
            1);
  for (const auto& [style, cls] : styles) {
    EXPECT_EQ(Count(file, "//" + Local("Style") + "[@id='" + style + "']/" + Local("LineStyle") + "/" +
                              Local("color")),
              1)
        << style;
    EXPECT_EQ(Count(file, line + "[" + Local("styleUrl") + "='#" + style + "']"), byClass[cls]) << style;
    // The legend names each class once.
    EXPECT_EQ(Count(file, "//" + Local("Folder") + "[" + Local("name") + "='Условные обозначения']/" +
                              Local("Placemark") + "[" + Local("styleUrl") + "='#" + style + "' and " +
                              Local("name") + "='" + IlluminanceClassName(cls) + "']"),
              1)
        << style;
  }
  // The first line starts at the take-off and names its class.
  const auto [name, s1] = Xmllint("--xpath \"string((" + line + ")[1]/" + Local("name") + ")\"", file);
  EXPECT_EQ(name.rfind(IlluminanceClassName(runs[0].light_class), 0), 0u) << name;
}

TEST_F(RouteMaps, GpxHasAPointPerMinuteWithUtcTimeAndTheSun) {
  const std::filesystem::path file = dir_ / "route.gpx";
  testsupport::WriteBytes(file, RouteGpx(data_));
  const auto [lint, status] = Xmllint("--noout", file);
  ASSERT_EQ(status, 0) << lint;

  const std::vector<RouteSample>& samples = data_.chart.samples;
  const std::vector<std::size_t> track = TrackSamples(samples);
  EXPECT_EQ(Count(file, "//" + Local("trkpt")), static_cast<int>(track.size()));
  EXPECT_EQ(Count(file, "//" + Local("trkseg")), 4) << "the three timed legs split the track";
  EXPECT_EQ(Count(file, "//" + Local("wpt")), static_cast<int>(route_.solution.module.points.size()));
  EXPECT_EQ(Count(file, "//" + Local("trkpt") + "/" + Local("extensions") + "/*[namespace-uri()='" +
                            kGpxSunNamespace + "' and local-name()='altitude']"),
            static_cast<int>(track.size()));

  // 16:20 Moscow winter time on 15 October 2024 is 13:20 UTC.
  const auto text = [&](const std::string& xpath) {
    std::string out = Xmllint("--xpath \"string(" + xpath + ")\"", file).first;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  };
  EXPECT_EQ(text("(//" + Local("trkpt") + ")[1]/" + Local("time")), "2024-10-15T13:20:00Z");
  // Within a flown leg the points are a minute apart.
  std::size_t flown = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    if (!samples[i].after_timed_leg) {
      EXPECT_LE(samples[i].minutes - samples[i - 1].minutes, 1.0 + 1e-9) << i;
      ++flown;
    }
  EXPECT_GT(flown, 40u);
  const std::size_t n = track.size() / 2, k = track[n];
  const std::string nth = "(//" + Local("trkpt") + ")[" + std::to_string(n + 1) + "]";
  EXPECT_EQ(text(nth + "/" + Local("ele")), "3000");
  EXPECT_NEAR(std::stod(text(nth + "//" + Local("altitude"))), samples[k].sun_altitude, 0.005);
  EXPECT_EQ(text("(//" + Local("wpt") + ")[1]/" + Local("name")), "Внуково");
}

// No two track points share a moment: a point reached in the minute of the
// step before it (13:44 twice, 4 km apart, in the example) or a leg of no
// time would give a speed without end to whoever reads the file. Every speed
// between neighbouring track points is finite and within reach of the
// aircraft, and the track's times only go forward.
TEST_F(RouteMaps, GpxTrackPointsHaveTimesOfTheirOwn) {
  struct TrackPoint {
    double minutes;  // since 1970
    double lat, lon;
    int segment;
  };
  const auto trackOf = [](const Solved& r) {
    std::vector<TrackPoint> out;
    const std::string gpx = RouteGpx(RouteMapDataOf(r.input, r.solution));
    int segment = 0;
    std::size_t from = 0;
    for (std::size_t at = gpx.find("<trkpt "); at != std::string::npos; at = gpx.find("<trkpt ", at + 1)) {
      for (std::size_t seg = gpx.find("<trkseg>", from); seg < at; seg = gpx.find("<trkseg>", seg + 1))
        ++segment;
      from = at;
      const auto attr = [&](const std::string& name) {
        const std::size_t v = gpx.find(name + "=\"", at) + name.size() + 2;
        return std::stod(gpx.substr(v, gpx.find('"', v) - v));
      };
      const std::size_t t = gpx.find("<time>", at) + 6;
      std::tm tm{};
      std::istringstream(gpx.substr(t, 19)) >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
      out.push_back({static_cast<double>(timegm(&tm)) / 60.0, attr("lat"), attr("lon"), segment});
    }
    return out;
  };
  const auto km = [](const TrackPoint& a, const TrackPoint& b) {
    constexpr double rad = 3.14159265358979323846 / 180;
    const double c = std::sin(a.lat * rad) * std::sin(b.lat * rad) +
                     std::cos(a.lat * rad) * std::cos(b.lat * rad) * std::cos((b.lon - a.lon) * rad);
    return 6371.0 * std::acos(std::min(1.0, c));
  };
  // The example; and a route whose legs to and from the airfields take no
  // time, as a plan of two points gives.
  RouteSettings s = ExampleRouteSettings();
  s.Tipm = s.Tipom = s.Tkpm = HourMin(0.0);
  for (const Solved& r : {route_, Solve(s, ExampleRouteGrids())}) {
    const std::vector<RouteSample>& samples = RouteMapDataOf(r.input, r.solution).chart.samples;
    ASSERT_NE(TrackSamples(samples).size(), samples.size()) << "the route has samples of one minute";
    const std::vector<TrackPoint> track = trackOf(r);
    ASSERT_EQ(track.size(), TrackSamples(samples).size());
    for (std::size_t i = 1; i < track.size(); ++i) {
      const double dt = track[i].minutes - track[i - 1].minutes;
      ASSERT_GT(dt, 0) << "track point " << i + 1;
      if (track[i].segment == track[i - 1].segment) {
        EXPECT_LT(km(track[i - 1], track[i]) / dt * 60.0, 1000.0) << "track point " << i + 1;
      }
    }
  }
}

// Every track point carries the illuminance, its class and the moon's
// altitude in the program's light extensions.
TEST_F(RouteMaps, GpxCarriesTheIlluminanceOfEveryPoint) {
  const std::filesystem::path file = dir_ / "route.gpx";
  testsupport::WriteBytes(file, RouteGpx(data_));
  const std::vector<RouteSample>& samples = data_.chart.samples;
  const std::vector<std::size_t> track = TrackSamples(samples);
  const auto light = [&](const char* name) {
    return "/" + Local("extensions") + "/*[namespace-uri()='" + kGpxLightNamespace + "' and local-name()='" +
           name + "']";
  };
  for (const char* name : {"lux", "class", "moonAltitude"})
    EXPECT_EQ(Count(file, "//" + Local("trkpt") + light(name)), static_cast<int>(track.size())) << name;
  const auto text = [&](const std::string& xpath) {
    std::string out = Xmllint("--xpath \"string(" + xpath + ")\"", file).first;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  };
  const char* const names[] = {"dark", "crescent", "quarter_moon", "full_moon", "twilight", "day"};
  // The take-off in daylight, the middle, and the landing at night.
  for (const std::size_t n : {std::size_t{0}, track.size() / 2, track.size() - 1}) {
    const std::size_t k = track[n];
    const std::string nth = "(//" + Local("trkpt") + ")[" + std::to_string(n + 1) + "]";
    const double lux = std::stod(text(nth + light("lux")));
    EXPECT_NEAR(lux, samples[k].total_lux, samples[k].total_lux * 5e-4) << k;
    EXPECT_EQ(text(nth + light("class")), names[static_cast<int>(IlluminanceClassOf(lux))]) << k;
    EXPECT_NEAR(std::stod(text(nth + light("moonAltitude"))), samples[k].moon_altitude, 0.005) << k;
  }
  EXPECT_GT(samples.front().total_lux, 1000 * samples.back().total_lux) << "day into night";
}

// The route read back from its own GPX gives the same stored route, flight
// times included, and solved again the same rows: an imported one whose legs
// are flown at three speeds, and the example, with its typed courses,
// terrain heights, target and legs of given flight times. No speed is given
// to the import: the file carries them.
TEST(RouteMapsRoundTrip, GpxReadBackIsTheSameRoute) {
  const PlanRead icao = ReadIcaoRoute(
      "K0650S0450 5536N03717E 5431N03616E/K0500S0450 5412N03737E 5437N03944E/K0800S0450 5608N04025E "
      "5558N03725E");
  ASSERT_TRUE(icao.ok());
  const RouteImportOutcome imported = PlanToRoute(*icao.plan, {});
  ASSERT_TRUE(imported.ok()) << imported.refusal->text;
  struct Case {
    const char* what;
    RouteSettings settings;
    RouteGrids grids;
  };
  const Case cases[] = {
      {"imported, three speeds", WithImportTimes(ExampleRouteSettings(), *imported.route),
       imported.route->grids},
      {"the example", ExampleRouteSettings(), ExampleRouteGrids()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Solved a = Solve(c.settings, c.grids);
    testsupport::TempFolder dir;
    testsupport::WriteBytes(dir / "a.gpx", RouteGpx(RouteMapDataOf(a.input, a.solution)));
    const PlanRead back = ReadPlanFile(dir / "a.gpx");
    ASSERT_TRUE(back.ok()) << back.refusal->text;
    const RouteImportOutcome second = PlanToRoute(*back.plan, {});
    ASSERT_TRUE(second.ok()) << second.refusal->text;
    EXPECT_EQ(second.route->grids.airfields, c.grids.airfields);
    EXPECT_EQ(second.route->grids.points, c.grids.points);
    const RouteSettings settings = WithImportTimes(c.settings, *second.route);
    EXPECT_EQ(SettingsLines(settings), SettingsLines(c.settings));
    const Solved b = Solve(settings, second.route->grids);

    ASSERT_EQ(b.solution.module.route.size(), a.solution.module.route.size());
    for (std::size_t i = 0; i < a.solution.module.route.size(); ++i) {
      const RouteResultRow &x = a.solution.module.route[i], &y = b.solution.module.route[i];
      EXPECT_EQ(std::tie(x.PointName, x.Latitude, x.Longitude, x.Course, x.Speed, x.Height, x.Time, x.Event,
                         x.SunAltitude, x.SunCourseAngle),
                std::tie(y.PointName, y.Latitude, y.Longitude, y.Course, y.Speed, y.Height, y.Time, y.Event,
                         y.SunAltitude, y.SunCourseAngle))
          << "row " << i + 1;
    }
  }
  // The speeds differ from leg to leg indeed.
  EXPECT_NE(imported.route->grids.points[0][4], imported.route->grids.points[2][4]);
}

// Another program's extensions of the same names are not the program's own:
// a Garmin speed in metres a second is passed over.
TEST(RouteMapsRoundTrip, OnlyTheProgramsOwnExtensionsAreRead) {
  const std::string gpx =
      "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:r=\"urn:natlight:gpx:route:1\" xmlns:gx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v2\">\n"
      "<wpt lat=\"55.6\" lon=\"37.28\"><name>A</name><extensions><gx:speed>150</gx:speed></extensions></wpt>\n"
      "<wpt lat=\"56\" lon=\"38\"><name>B</name><extensions><r:speed>420</r:speed><r:course>15</r:course>"
      "</extensions></wpt>\n</gpx>\n";
  const PlanRead read = ReadPlanText(gpx, "a.gpx");
  ASSERT_TRUE(read.ok()) << read.refusal->text;
  EXPECT_FALSE(read.plan->points[0].speed_kmh);
  EXPECT_EQ(read.plan->points[1].speed_kmh, 420.0);
  EXPECT_EQ(read.plan->points[1].course_deg, 15.0);
}

}  // namespace
}  // namespace natlight

namespace natlight {
namespace {

// Names with characters XML forbids (typed, or stored by an older import)
// still give well-formed files: the characters are left out, the rest kept.
TEST(RouteMapsNames, ControlCharactersNeverReachTheFiles) {
  RouteGrids g = ExampleRouteGrids();
  g.points[0][0] = std::string(
      "A\x01"
      "B\x1F"
      "C");
  g.airfields[0][0] = std::string(
      "\x0B"
      "Port\x7F");
  const Solved s = Solve(ExampleRouteSettings(), g);
  const RouteMapData data = RouteMapDataOf(s.input, s.solution);
  const testsupport::TempFolder dir;
  for (const auto& [name, text] : {std::pair{"a.kml", RouteKml(data)}, std::pair{"a.gpx", RouteGpx(data)}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(text.find('\x01'), std::string::npos);
    EXPECT_EQ(text.find('\x0B'), std::string::npos);
    EXPECT_NE(text.find("ABC"), std::string::npos);
    testsupport::WriteBytes(dir.path() / name, text);
    const auto [lint, status] = Xmllint("--noout", dir.path() / name);
    EXPECT_EQ(status, 0) << lint;
  }
}

}  // namespace
}  // namespace natlight
