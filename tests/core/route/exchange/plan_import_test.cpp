// Flight plans read from the exchange formats and mapped onto the route
// task's stored grids. Fixtures are in data/ (see its README); the expected
// places are the fixtures' own decimal degrees rounded to the minute by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/route/example.hpp"
#include "core/route/exchange/plan.hpp"
#include "core/route/exchange/route_import.hpp"
#include "core/route/geometry.hpp"
#include "core/route/solve.hpp"
#include "support/files.hpp"

namespace natlight {
namespace {

PlanPoint At(std::string name, double lat, double lon) {
  PlanPoint p;
  p.name = std::move(name);
  p.latitude = lat;
  p.longitude = lon;
  return p;
}

PlanRead ReadFixture(const char* name) { return ReadPlanFile(testsupport::TestData() / name); }

std::string Gpx(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
         body + "</gpx>\n";
}

std::string Wpts(int count, double lat0 = 55.0) {
  std::string body;
  for (int i = 0; i < count; ++i)
    body += "<wpt lat=\"" + std::to_string(lat0 + 0.1 * i) + "\" lon=\"37\"><name>W" + std::to_string(i + 1) +
            "</name></wpt>\n";
  return Gpx(body);
}

// Every fixture: the count, the ends' names, one inner point and what the file
// says of heights and speeds.
TEST(PlanReaders, FixturesGiveTheirPointsInFlightOrder) {
  struct Case {
    const char* file;
    std::size_t count;
    const char* first;
    const char* last;
    std::size_t inner;  // index of the checked inner point
    const char* innerName;
    double lat, lon;
    std::optional<double> innerHeight, firstElevation;
  };
  const Case cases[] = {
      {"route.gpx", 5, "Внуково", "Шереметьево", 2, "Тула", 54.2, 37.616667, 3000.0, 204.0},
      {"waypoints.gpx", 5, "Пулково", "Пулково", 3, "Ноль", -0.25, -0.5, 2400.0, 24.0},
      {"plan.fpl", 4, "UUWW", "UUEE", 1, "KLG", 54.55, 36.366667, std::nullopt, std::nullopt},
      {"plan.lnmpln", 4, "Vnukovo", "Sheremetyevo", 2, "WP1", 54.2, 37.6, 3048.0, 685 * 0.3048},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const PlanRead r = ReadFixture(c.file);
    ASSERT_TRUE(r.ok()) << r.refusal->text;
    const auto& p = r.plan->points;
    ASSERT_EQ(p.size(), c.count);
    EXPECT_EQ(p.front().name, c.first);
    EXPECT_EQ(p.back().name, c.last);
    EXPECT_EQ(p[c.inner].name, c.innerName);
    EXPECT_NEAR(p[c.inner].latitude, c.lat, 1e-9);
    EXPECT_NEAR(p[c.inner].longitude, c.lon, 1e-9);
    EXPECT_EQ(p[c.inner].height_m.has_value(), c.innerHeight.has_value());
    if (c.innerHeight) {
      EXPECT_NEAR(*p[c.inner].height_m, *c.innerHeight, 1e-9);
    }
    if (c.firstElevation) {
      EXPECT_NEAR(p.front().elevation_m.value_or(-1), *c.firstElevation, 1e-9);
    }
    EXPECT_FALSE(p.front().height_m) << "an airfield's height is its elevation";
    EXPECT_FALSE(p[c.inner].speed_kmh) << "none of these formats has speeds";
  }
}

TEST(PlanReaders, GarminRouteMatchesWaypointsByIdentifierTypeAndCountry) {
  const PlanRead r = ReadFixture("plan.fpl");
  ASSERT_TRUE(r.ok());
  // KLG as a VOR, not the NDB of the same name at 54.4.
  EXPECT_NEAR(r.plan->points[1].latitude, 54.55, 1e-9);

  const std::string missing =
      "<flight-plan><waypoint-table><waypoint><identifier>A</identifier><type>AIRPORT</type>"
      "<lat>1</lat><lon>2</lon></waypoint></waypoint-table><route>"
      "<route-point><waypoint-identifier>A</waypoint-identifier><waypoint-type>AIRPORT</waypoint-type></route-point>"
      "<route-point><waypoint-identifier>B</waypoint-identifier><waypoint-type>VOR</waypoint-type></route-point>"
      "</route></flight-plan>";
  const PlanRead bad = ReadPlanText(missing, "x.fpl");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.refusal->message, Message::PlanWaypointMissing);
  EXPECT_NE(bad.refusal->text.find(" B "), std::string::npos) << bad.refusal->text;
}

// Each bad input is refused with one message that names what is wrong.
TEST(PlanReaders, BadInputsAreRefusedWithTheirMessage) {
  struct Case {
    const char* what;
    std::string text;
    Message message;
    const char* named;  // a part of the message's text
  };
  const Case cases[] = {
      {"not XML", "hello", Message::PlanXmlBroken, "строка 1"},
      {"unknown root", "<kml><Document/></kml>", Message::PlanFormatUnknown, "in.gpx"},
      {"no points", Gpx("<rte/>"), Message::PlanNoPoints, "in.gpx"},
      {"no latitude", Gpx("<wpt lon=\"3\"><name>A</name></wpt>"), Message::PlanPointBroken, "точка 1"},
      {"latitude beyond 90", Gpx("<wpt lat=\"1\" lon=\"2\"><name>A</name></wpt><wpt lat=\"91\" lon=\"2\"/>"),
       Message::PlanPointBroken, "точка 2"},
      {"comma decimal", Gpx("<wpt lat=\"55,5\" lon=\"2\"><name>A</name></wpt>"), Message::PlanPointBroken,
       "точка 1"},
      {"empty name",
       Gpx("<wpt lat=\"1\" lon=\"2\"><name>A</name></wpt><wpt lat=\"1\" lon=\"3\"><name> </name></wpt>"),
       Message::PlanPointNameEmpty, "точка 2"},
      {"LNM without names",
       "<LittleNavmap><Flightplan><Waypoints><Waypoint><Pos Lat=\"1\" Lon=\"2\"/></Waypoint>"
       "</Waypoints></Flightplan></LittleNavmap>",
       Message::PlanPointNameEmpty, "точка 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlanRead r = ReadPlanText(c.text, "in.gpx");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal->message, c.message);
    EXPECT_NE(r.refusal->text.find(c.named), std::string::npos) << r.refusal->text;
  }
}

TEST(PlanReaders, FileErrorsNameTheFileAndTheLine) {
  const PlanRead broken = ReadFixture("broken.gpx");
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.refusal->message, Message::PlanXmlBroken);
  EXPECT_NE(broken.refusal->text.find("broken.gpx, строка 6"), std::string::npos) << broken.refusal->text;

  const PlanRead missing = ReadPlanFile(testsupport::TestData() / "no_such.gpx");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.refusal->message, Message::PlanFileMissing);
  EXPECT_EQ(missing.refusal->text, "Нет файла плана " + (testsupport::TestData() / "no_such.gpx").string());
  const PlanRead folder = ReadPlanFile(testsupport::TestData());
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.refusal->message, Message::PlanFileUnreadable);
}

// Every fixture cut short at any byte is read or refused with a message;
// never a crash (the sanitizer build watches the readers here).
TEST(PlanReaders, CutFilesAreReadOrRefused) {
  for (const char* name : {"route.gpx", "waypoints.gpx", "plan.fpl", "plan.lnmpln"}) {
    const std::string text = testsupport::ReadBytes(testsupport::TestData() / name);
    ASSERT_FALSE(text.empty()) << name;
    for (std::size_t n = 0; n < text.size(); ++n) {
      const PlanRead r = ReadPlanText(std::string_view(text).substr(0, n), name);
      if (!r.ok()) {
        ASSERT_FALSE(r.refusal->text.empty()) << name << " cut at " << n;
      } else {
        ASSERT_FALSE(r.plan->points.empty()) << name << " cut at " << n;
      }
    }
  }
  for (std::string_view route : {"/", "N", "N0320", "5536N", "5536N03717", "55N037E/", "55N037E//K0600S0300"})
    EXPECT_FALSE(ReadIcaoRoute(route).ok()) << route;
}

// A track along a polyline of 22 corners, sampled densely: the thinning keeps
// exactly the corners, and the plan reports the track's length.
TEST(TrackThinning, KeepsTheCornersOfADenselySampledPolyline) {
  std::vector<PlanPoint> corners;
  for (int i = 0; i < 22; ++i) corners.push_back(At("", 50.0 + (i % 2) * 0.5, 30.0 + i * 0.4));
  std::string body = "<trk><name>t</name><trkseg>\n";
  std::vector<std::size_t> cornerIndex;
  int n = 0;
  for (int i = 0; i < 21; ++i) {
    const int steps = i < 4 ? 96 : 95;  // 2,000 points in all with the last corner
    for (int s = 0; s < steps; ++s, ++n) {
      if (s == 0) cornerIndex.push_back(n);
      const double f = static_cast<double>(s) / steps;
      const double lat = corners[i].latitude + f * (corners[i + 1].latitude - corners[i].latitude);
      const double lon = corners[i].longitude + f * (corners[i + 1].longitude - corners[i].longitude);
      body += "<trkpt lat=\"" + std::to_string(lat) + "\" lon=\"" + std::to_string(lon) + "\"/>\n";
      if (i == 10 && s == 1) body += "</trkseg><trkseg>\n";  // segments are joined
    }
  }
  body += "<trkpt lat=\"" + std::to_string(corners[21].latitude) + "\" lon=\"" +
          std::to_string(corners[21].longitude) + "\"/>\n</trkseg></trk>\n";
  cornerIndex.push_back(n++);
  ASSERT_EQ(n, 2000);

  const PlanRead r = ReadPlanText(Gpx(body), "track.gpx");
  ASSERT_TRUE(r.ok()) << r.refusal->text;
  const FlightPlan& plan = *r.plan;
  EXPECT_EQ(plan.track_points, 2000);
  ASSERT_EQ(plan.points.size(), 22u);
  for (std::size_t i = 0; i < 22; ++i) {
    EXPECT_NEAR(plan.points[i].latitude, corners[i].latitude, 1e-6) << i;
    EXPECT_NEAR(plan.points[i].longitude, corners[i].longitude, 1e-6) << i;
    EXPECT_EQ(plan.points[i].name, "Точка " + std::to_string(cornerIndex[i] + 1));
  }
  // Straight lines in degrees are not great circles: what is left over is a
  // few hundred metres at most on legs of 40 km.
  EXPECT_LT(plan.thinning_km, 0.5);

  const RouteImportOutcome o = PlanToRoute(plan, {600.0, 1000});
  ASSERT_TRUE(o.ok()) << o.refusal->text;
  EXPECT_EQ(o.route->grids.points.size(), 20u);
  EXPECT_NE(o.route->notice.find("В треке 2000 точек; оставлено: 22 точки;"), std::string::npos)
      << o.route->notice;
  // The distance with a point, as every number the program shows.
  EXPECT_NE(o.route->notice.find("не дальше " + FormatFixed(plan.thinning_km, 0, 2) + " км"),
            std::string::npos)
      << o.route->notice;
}

TEST(TrackThinning, ReportsTheFarthestDroppedPoint) {
  // A meridian track with one bump of 0.1° of longitude at 60° N (5.56 km):
  // with 2 points the bump is the farthest, with 3 it is kept, and with 5 its
  // neighbours too, so that nothing dropped lies off the line.
  std::vector<PlanPoint> track;
  for (int i = 0; i <= 100; ++i) track.push_back(At("", 59.0 + i * 0.02, i == 50 ? 30.1 : 30.0));
  const Thinning two = ThinTrack(track, 2);
  EXPECT_EQ(two.kept, (std::vector<std::size_t>{0, 100}));
  EXPECT_NEAR(two.max_deviation_km, 0.1 * 0.017453292519943295 * 6371 * std::cos(60 * 0.017453292519943295),
              0.02);
  const Thinning three = ThinTrack(track, 3);
  EXPECT_EQ(three.kept, (std::vector<std::size_t>{0, 50, 100}));
  EXPECT_LT(three.max_deviation_km, two.max_deviation_km);
  const Thinning five = ThinTrack(track, 5);
  EXPECT_EQ(five.kept, (std::vector<std::size_t>{0, 49, 50, 51, 100}));
  EXPECT_NEAR(five.max_deviation_km, 0, 1e-6);
  EXPECT_EQ(ThinTrack(std::vector<PlanPoint>(5), 22).kept.size(), 5u) << "short tracks are kept whole";
}

TEST(IcaoRoute, ReadsBothCoordinateFormsAndSpeedLevelChanges) {
  const PlanRead r =
      ReadIcaoRoute("N0320F100 5536N03717E DCT 55n036e dct 5412N03737E/K0600S0300 5600N03900E 5558S03725W");
  ASSERT_TRUE(r.ok()) << r.refusal->text;
  const auto& p = r.plan->points;
  ASSERT_EQ(p.size(), 5u);
  struct Want {
    const char* name;
    double lat, lon, speed, height;
  };
  const Want want[] = {
      {"5536N03717E", 55.6, 37 + 17 / 60.0, 320 * 1.852, 3048},
      {"55N036E", 55, 36, 320 * 1.852, 3048},
      {"5412N03737E", 54.2, 37 + 37 / 60.0, 600, 3000},  // the change holds from its point on
      {"5600N03900E", 56, 39, 600, 3000},
      {"5558S03725W", -(55 + 58 / 60.0), -(37 + 25 / 60.0), 600, 3000},
  };
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(p[i].name, want[i].name);
    EXPECT_NEAR(p[i].latitude, want[i].lat, 1e-12);
    EXPECT_NEAR(p[i].longitude, want[i].lon, 1e-12);
    EXPECT_NEAR(p[i].speed_kmh.value_or(0), want[i].speed, 1e-9);
    EXPECT_NEAR(p[i].height_m.value_or(0), want[i].height, 1e-9);
  }
  // A group standing alone after a point holds from that point, VFR keeps the height.
  const PlanRead alone = ReadIcaoRoute("55N037E 56N038E N0100VFR 57N039E");
  ASSERT_TRUE(alone.ok());
  EXPECT_FALSE(alone.plan->points[0].speed_kmh);
  EXPECT_NEAR(alone.plan->points[1].speed_kmh.value_or(0), 185.2, 1e-9);
  EXPECT_FALSE(alone.plan->points[2].height_m);
}

TEST(IcaoRoute, RefusesWhatItCannotPlace) {
  struct Case {
    const char* route;
    Message message;
    const char* named;
  };
  const Case cases[] = {
      {"5536N03717E DCT UUEE", Message::IcaoTokenNamed, "UUEE"},
      {"5536N03717E R22 5600N03900E", Message::IcaoTokenNamed, "R22"},
      {"5536N03717E 5560N03900E", Message::IcaoTokenBroken, "5560N03900E"},
      {"553N03717E", Message::IcaoTokenBroken, "553N03717E"},
      {"55N037E/N0320", Message::IcaoSpeedLevelBroken, "55N037E/N0320"},
      {"N046F310 55N037E", Message::IcaoSpeedLevelBroken, "N046F310"},
      {"K0250M0016/M0026 55N037E", Message::IcaoSpeedLevelBroken, "K0250M0016/M0026"},
      {"55N037E M0016", Message::IcaoSpeedLevelBroken, "M0016"},
      {"-UUEE 55N037E", Message::IcaoTokenNamed, "UUEE"},
      {"--N0460F310 55N037E", Message::IcaoTokenNamed, "-N0460F310"},
      {"M082F350 55N037E", Message::IcaoMachSpeed, "M082F350"},
      {"  DCT  ", Message::IcaoRouteEmpty, "нет ни одной точки"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    const PlanRead r = ReadIcaoRoute(c.route);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal->message, c.message);
    EXPECT_NE(r.refusal->text.find(c.named), std::string::npos) << r.refusal->text;
  }
}

TEST(RouteImport, RoundsPlacesToTheMinute) {
  struct Case {
    double degrees;
    double packed;
  };
  const Case cases[] = {{55.6, 55.36},           {55.99999, 56.00},       {-37.2916666, -37.17},
                        {0.004, 0.00},           {-0.004, 0.00},          {179.9999, 180.00},
                        {55 + 30.5 / 60, 55.30}, {55 + 31.5 / 60, 55.32}, {-(70 + 0.4 / 60), -70.00}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(PackedToMinute(c.degrees).value, 8, 2), FormatFixed(c.packed, 8, 2)) << c.degrees;
    EXPECT_FALSE(std::signbit(PackedToMinute(c.degrees).value) && c.packed == 0) << c.degrees;
  }
}

// The fixture route mapped onto the grids: airfields at the ends, courses of
// the great circles, heights from the file, speeds from the choices, the
// times of the first and last legs from their lengths.
TEST(RouteImport, MapsAPlanOntoTheGrids) {
  const PlanRead r = ReadFixture("route.gpx");
  ASSERT_TRUE(r.ok());
  const RouteImportOutcome o = PlanToRoute(*r.plan, {600.0, 1500});
  ASSERT_TRUE(o.ok()) << o.refusal->text;
  const RouteGrids& g = o.route->grids;
  ASSERT_EQ(g.airfields.size(), 2u);
  EXPECT_EQ(
      g.airfields[0],
      (StoredAirfield{
          "Внуково", "   55.36", "   37.17", "    204",
          FormatInt(LegDistance(DegMin(55.36), DegMin(37.17), DegMin(54.31), DegMin(36.16)).course_deg, 6)}));
  EXPECT_EQ(g.airfields[1][0], "Шереметьево");
  EXPECT_EQ(g.airfields[1][3], "    192");
  ASSERT_EQ(g.points.size(), 3u);
  EXPECT_EQ(
      g.points[1],
      (StoredRoutePoint{
          "Тула", "   54.12", "   37.37",
          FormatInt(LegDistance(DegMin(54.12), DegMin(37.37), DegMin(54.37), DegMin(39.44)).course_deg, 5),
          "   600", "    3000", "       0", ""}));
  // The last route point faces the landing airfield.
  EXPECT_EQ(g.points[2][3],
            FormatInt(LegDistance(DegMin(54.37), DegMin(39.44), DegMin(55.58), DegMin(37.25)).course_deg, 5));
  const double first = LegDistance(DegMin(55.36), DegMin(37.17), DegMin(54.31), DegMin(36.16)).length_km;
  const int minutes = static_cast<int>(Round(first / 600 * 60));
  EXPECT_EQ(o.route->Tipm, MakeHourMin(minutes / 60, minutes % 60));
  EXPECT_EQ(
      o.route->notice,
      "Маршрут загружен: 5 точек, из них 3 пункта маршрута. Взят маршрут «Внуково - Шереметьево» (5 точек); не взято: "
      "путевые точки (1 точка). Чтобы взять другое, оставьте в файле только его. Расчет на высотах полета.");

  // The grids and times make a route the solve takes.
  const RouteSettings s = WithImportTimes(RouteSettings{}, *o.route);
  const RouteSolveOutcome solved = SolveRoute(BuildRouteInput(SettingsLines(s), GridLines(g)).input);
  EXPECT_TRUE(solved.ok());
}

// The input window's import: the grid's first route point offers the speed
// and height; the import replaces the grids, counts and leg times and keeps
// the date, clock, zone and height variant.
TEST(RouteImport, WindowStateTakesTheImportAndKeepsItsSettings) {
  RouteSettings s = ExampleRouteSettings();
  s.Tipom = HourMin(0.20);
  const RouteInput before = BuildRouteInput(SettingsLines(s), GridLines(ExampleRouteGrids())).input;
  const ImportChoices offered = ChoicesOf(before);
  EXPECT_EQ(offered.speed_kmh, 600.0);
  EXPECT_EQ(offered.height_m, 3000.0);

  const RouteImportOutcome o = PlanToRoute(*ReadFixture("waypoints.gpx").plan, offered);
  ASSERT_TRUE(o.ok()) << o.refusal->text;
  const RouteInput after = WithImport(before, *o.route);
  EXPECT_EQ(after.route_point_count, 3);
  EXPECT_EQ(after.airfield_count, 2);
  EXPECT_EQ(after.to_ipm.value(), o.route->Tipm);
  EXPECT_EQ(after.kpm_to_landing.value(), o.route->Tkpm);
  EXPECT_EQ(after.target_to_ipom, (HourMinute{0, 0}));
  EXPECT_EQ(
      std::tie(after.day, after.month, after.year, after.zone_index, after.takeoff, after.height_variant),
      std::tie(before.day, before.month, before.year, before.zone_index, before.takeoff,
               before.height_variant));
  EXPECT_EQ(CellText(after.route, kRouteNameCol, 4), "Ноль");
  EXPECT_EQ(CellText(after.route, kRouteLatitudeCol, 4), "   -0.15");
  EXPECT_EQ(CellText(after.route, kRouteLongitudeCol, 4), "   -0.30");
  EXPECT_EQ(CellText(after.route, kRouteSpeedCol, 4), "   600");
  EXPECT_EQ(CellText(after.airfields, kAirfieldNameCol, 1), "Пулково");
  EXPECT_TRUE(SolveRoute(after).ok());
}

TEST(RouteImport, NamesAreCutToTwentyCharactersOnACharacterBoundary) {
  FlightPlan plan;
  const std::string longName = "Аэропорт Пулково имени Пушкина";  // 30 characters, 2 bytes each mostly
  for (int i = 0; i < 4; ++i) plan.points.push_back(At(longName, 55.0 + i * 0.1, 37.0));
  const RouteImportOutcome o = PlanToRoute(plan, {500.0, 0});
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.route->grids.points[0][0], "Аэропорт Пулково име");
  EXPECT_EQ(o.route->grids.airfields[0][0], "Аэропорт Пулково име");
}

TEST(RouteImport, ShortPlansAreFlownWhole) {
  // Two points: both are route points too, and the legs from and to the
  // airfields take no time.
  FlightPlan two;
  two.points = {At("A", 55.6, 37.28), At("B", 59.8, 30.26)};
  const RouteImportOutcome o = PlanToRoute(two, {700.0, 2000});
  ASSERT_TRUE(o.ok()) << o.refusal->text;
  ASSERT_EQ(o.route->grids.points.size(), 2u);
  EXPECT_EQ(o.route->grids.points[0][0], "A");
  EXPECT_EQ(o.route->grids.points[1][0], "B");
  EXPECT_EQ(o.route->Tipm, HourMin(0.0));
  EXPECT_EQ(o.route->Tkpm, HourMin(0.0));
  // The doubled end keeps the course of the leg that leads to it.
  EXPECT_EQ(o.route->grids.points[1][3], o.route->grids.points[0][3]);

  FlightPlan three = two;
  three.points.insert(three.points.begin() + 1, At("M", 57.0, 34.0));
  const RouteImportOutcome o3 = PlanToRoute(three, {700.0, 2000});
  ASSERT_TRUE(o3.ok());
  EXPECT_EQ(o3.route->grids.points.size(), 3u);
}

// A point repeated by the plan (or kept twice by a thinned track) makes a leg
// of no length: the take-off, the points and the landing take the course of
// the route's next leg that goes somewhere (else of the one before), never the
// 180 of a meridian leg. The route flies north-east throughout.
TEST(RouteImport, DoubledPointsTakeTheCourseOfTheRoute) {
  const std::vector<PlanPoint> base = {At("A", 55.0, 37.0), At("B", 55.5, 38.0), At("C", 56.0, 39.0),
                                       At("D", 56.5, 40.0), At("E", 57.0, 41.0)};
  for (std::size_t doubled : {0u, 2u, 4u}) {
    SCOPED_TRACE(doubled);
    FlightPlan plan;
    plan.points = base;
    plan.points.insert(plan.points.begin() + static_cast<std::ptrdiff_t>(doubled) + 1, base[doubled]);
    const RouteImportOutcome o = PlanToRoute(plan, {500.0, 1000});
    ASSERT_TRUE(o.ok()) << o.refusal->text;
    std::vector<std::string> courses = {o.route->grids.airfields[0][4], o.route->grids.airfields[1][4]};
    for (const StoredRoutePoint& p : o.route->grids.points) courses.push_back(p[3]);
    for (const std::string& course : courses) {
      EXPECT_GT(std::stoi(course), 40) << course;
      EXPECT_LT(std::stoi(course), 60) << course;
    }
  }
}

TEST(RouteImport, RefusesWhatTheGridCannotHold) {
  struct Case {
    const char* what;
    FlightPlan plan;
    ImportChoices choices;
    Message message;
  };
  const auto plan = [](int n, double lat0 = 55) {
    FlightPlan p;
    for (int i = 0; i < n; ++i) p.points.push_back(At("P" + std::to_string(i + 1), lat0 + 0.1 * i, 37));
    return p;
  };
  FlightPlan south = plan(4);
  south.points[2].latitude = -75;
  FlightPlan noSpeed = plan(4);
  FlightPlan zeroSpeed = plan(4);
  zeroSpeed.points[1].speed_kmh = 0.2;
  FlightPlan same = plan(3);
  for (PlanPoint& p : same.points) p.latitude = 55 + 0.2 / 60 * static_cast<double>(&p - same.points.data());
  FlightPlan farEnd = plan(4);
  farEnd.points[3].latitude = -60;  // 115° of arc at 300 km/h
  // Numbers past what an integer holds (2^63 is about 9.22e18) must be
  // refused for their range, not converted first.
  const auto with = [&](int point, void (*set)(PlanPoint&)) {
    FlightPlan p = plan(4);
    set(p.points[point]);
    return p;
  };
  const FlightPlan hugeSpeed = with(1, [](PlanPoint& p) { p.speed_kmh = 9.3e18; });
  const FlightPlan fastSpeed = with(2, [](PlanPoint& p) { p.speed_kmh = 4000.6; });
  const FlightPlan infiniteSpeed = with(1, [](PlanPoint& p) { p.speed_kmh = HUGE_VAL; });
  const FlightPlan hugeHeight = with(2, [](PlanPoint& p) { p.height_m = 9.3e18; });
  const FlightPlan deepHeight = with(1, [](PlanPoint& p) { p.height_m = -1e300; });
  const FlightPlan hugeElevation = with(3, [](PlanPoint& p) { p.elevation_m = 9.3e18; });
  const Case cases[] = {
      {"one point", plan(1), {600.0, 0}, Message::PlanTooFewPoints},
      {"all in one place", same, {600.0, 0}, Message::PlanNoMovement},
      {"latitude -75", south, {600.0, 0}, Message::PlanSouthLatitude},
      {"no speed", noSpeed, {std::nullopt, 0}, Message::PlanSpeedNotGiven},
      {"speed rounds to 0", zeroSpeed, {600.0, 0}, Message::PlanSpeedNotPositive},
      {"last leg a day long", farEnd, {300.0, 0}, Message::PlanLegTooLong},
      {"speed 9.3e18 in the plan", hugeSpeed, {600.0, 0}, Message::PlanSpeedOutOfRange},
      {"speed 9.3e18 chosen", plan(4), {9.3e18, 0}, Message::PlanSpeedOutOfRange},
      {"speed 1e300 chosen", plan(4), {1e300, 0}, Message::PlanSpeedOutOfRange},
      {"speed rounds to 4001", fastSpeed, {600.0, 0}, Message::PlanSpeedOutOfRange},
      {"infinite speed", infiniteSpeed, {600.0, 0}, Message::PlanSpeedOutOfRange},
      {"height 9.3e18 in the plan", hugeHeight, {600.0, 0}, Message::PlanHeightOutOfRange},
      {"height -1e300 in the plan", deepHeight, {600.0, 0}, Message::PlanHeightOutOfRange},
      {"height 9.3e18 chosen", plan(4), {600.0, 9.3e18}, Message::PlanHeightOutOfRange},
      {"height 30001 chosen", plan(4), {600.0, 30001}, Message::PlanHeightOutOfRange},
      {"elevation 9.3e18", hugeElevation, {600.0, 0}, Message::PlanHeightOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RouteImportOutcome o = PlanToRoute(c.plan, c.choices);
    ASSERT_FALSE(o.ok());
    EXPECT_EQ(o.refusal->message, c.message);
    EXPECT_EQ(o.refusal->text.find('%'), std::string::npos) << o.refusal->text;
  }
  // Latitude -70.00 is the southern limit; 4000 km/h and -500..30000 m are
  // the limits of speed and height.
  EXPECT_TRUE(PlanToRoute(plan(4), {4000.4, 30000}).ok());
  EXPECT_TRUE(PlanToRoute(plan(4), {600.0, -500}).ok());
  FlightPlan limit = plan(4);
  limit.points[1].latitude = -70.0;
  EXPECT_TRUE(PlanToRoute(limit, {600.0, 0}).ok());
}

}  // namespace
}  // namespace natlight

namespace natlight {
namespace {

// A route of more points than the grid holds is thinned as a track is, its
// ends kept, and the notice names what was left out and how far it lies.
TEST(RouteImport, LongRoutesAreThinnedKeepingTheirEnds) {
  // 30 waypoints up a meridian, every fifth one 0.2° of longitude aside:
  // the bends are kept, the points in line are the ones left out.
  std::string body;
  for (int i = 0; i < 30; ++i)
    body += "<wpt lat=\"" + std::to_string(55.0 + 0.1 * i) + "\" lon=\"" + (i % 5 == 2 ? "37.2" : "37") +
            "\"><name>W" + std::to_string(i + 1) + "</name></wpt>\n";
  const PlanRead r = ReadPlanText(Gpx(body), "ifr.gpx");
  ASSERT_TRUE(r.ok()) << r.refusal->text;
  ASSERT_EQ(r.plan->points.size(), 30u);
  const RouteImportOutcome o = PlanToRoute(*r.plan, {600.0, 3000});
  ASSERT_TRUE(o.ok()) << o.refusal->text;
  EXPECT_EQ(o.route->grids.airfields[0][0], "W1");
  EXPECT_EQ(o.route->grids.airfields[1][0], "W30");
  ASSERT_EQ(o.route->grids.points.size(), 20u);
  EXPECT_EQ(std::count_if(o.route->grids.points.begin(), o.route->grids.points.end(),
                          [](const StoredRoutePoint& p) { return p[2] == "   37.12"; }),
            6)
      << "every bend is kept";
  const std::string& notice = o.route->notice;
  EXPECT_NE(notice.find("Маршрут загружен: 22 точки, из них 20 пунктов маршрута."), std::string::npos)
      << notice;
  EXPECT_NE(notice.find("Таблица вмещает 22 точки: не взяты W"), std::string::npos) << notice;
  EXPECT_NE(notice.find("км от маршрута."), std::string::npos) << notice;
  EXPECT_EQ(std::count(notice.begin(), notice.end(), 'W'), 8) << "the 8 points left out, by name: " << notice;
  EXPECT_NE(notice.find(" 0.00 км"), std::string::npos) << "points in line lie on the route: " << notice;
}

// A file with several parts says which it took and what it left.
TEST(RouteImport, NoticeNamesThePartTakenAndThePartsLeft) {
  const std::string rte =
      "<rte><name>IFR</name><rtept lat=\"55\" lon=\"37\"><name>A</name></rtept>"
      "<rtept lat=\"56\" lon=\"37\"><name>B</name></rtept></rte>\n";
  const std::string wpts = "<wpt lat=\"55\" lon=\"38\"><name>X</name></wpt>\n";
  const std::string trk =
      "<trk><name>Полет</name><trkseg><trkpt lat=\"55\" lon=\"39\"/><trkpt lat=\"56\" "
      "lon=\"39\"/><trkpt lat=\"57\" lon=\"39\"/></trkseg></trk>\n";
  struct Case {
    std::string body;
    const char* notice;  // what the notice says after the counts; "" when it says nothing of parts
  };
  const Case cases[] = {
      {rte, ""},
      {wpts + rte + trk,
       "Взят маршрут «IFR» (2 точки); не взято: путевые точки (1 точка), трек «Полет» (3 точки)."},
      {trk + trk, "Взят трек «Полет» (3 точки); не взято: трек «Полет» (3 точки)."},
      {rte + rte, "Взят маршрут «IFR» (2 точки); не взято: маршрут «IFR» (2 точки)."},
  };
  for (const Case& c : cases) {
    const PlanRead r = ReadPlanText(Gpx(c.body), "parts.gpx");
    ASSERT_TRUE(r.ok()) << r.refusal->text;
    const RouteImportOutcome o = PlanToRoute(*r.plan, {600.0, 0});
    ASSERT_TRUE(o.ok()) << o.refusal->text;
    if (*c.notice == '\0') {
      EXPECT_EQ(o.route->notice.find("Взят"), std::string::npos) << o.route->notice;
    } else {
      EXPECT_NE(o.route->notice.find(c.notice), std::string::npos) << o.route->notice;
      EXPECT_NE(o.route->notice.find("оставьте в файле только его"), std::string::npos) << o.route->notice;
    }
  }
}

// A logger's track: many points a few metres apart are one stored place.
TEST(TrackThinning, PointsOfOneStoredPlaceAreOnePoint) {
  // 5.8 km north in 120 points, wobbling by 20 m: four stored minutes of
  // latitude at most, and nothing dropped lies beyond the rounding.
  std::string body = "<trk><trkseg>\n";
  for (int i = 0; i < 120; ++i)
    body += "<trkpt lat=\"" + std::to_string(55.0 + 5.8 / 111.2 * i / 119) + "\" lon=\"" +
            std::to_string(37.0 + (i % 2) * 0.0003) + "\"/>\n";
  const PlanRead r = ReadPlanText(Gpx(body + "</trkseg></trk>\n"), "log.gpx");
  ASSERT_TRUE(r.ok()) << r.refusal->text;
  const auto& p = r.plan->points;
  ASSERT_GE(p.size(), 2u);
  EXPECT_LE(p.size(), 5u);
  for (std::size_t i = 1; i < p.size(); ++i)
    EXPECT_NE(FormatFixed(PackedToMinute(p[i].latitude).value, 8, 2),
              FormatFixed(PackedToMinute(p[i - 1].latitude).value, 8, 2))
        << "points " << i - 1 << " and " << i << " share a stored place";
  EXPECT_EQ(p.back().name, "Точка 120") << "the track's end stays its end";
  EXPECT_LE(r.plan->thinning_km, 1.852 / 2);

  // Every point in one place: nothing to fly.
  std::string still = "<trk><trkseg>\n";
  for (int i = 0; i < 50; ++i) still += "<trkpt lat=\"0\" lon=\"0.00" + std::to_string(i % 3) + "\"/>\n";
  const PlanRead none = ReadPlanText(Gpx(still + "</trkseg></trk>\n"), "baro.gpx");
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.refusal->message, Message::PlanNoMovement);
}

// The flight heights a plan brings are flown: the import sets the height
// variant, unless one is chosen, and says so.
TEST(RouteImport, HeightsFromThePlanAreFlown) {
  FlightPlan plan;
  plan.points = {At("A", 55, 37), At("B", 55.5, 37), At("C", 56, 37), At("D", 56.5, 37)};
  struct Case {
    const char* what;
    std::optional<double> pointHeight;
    double chosenHeight;
    std::optional<HeightMode> chosen;
    HeightMode heights;
    const char* said;  // nullptr: nothing said of heights
  };
  const Case cases[] = {
      {"no heights", std::nullopt, 0, std::nullopt, HeightMode::Ground, nullptr},
      {"heights from the plan", 1500.0, 0, std::nullopt, HeightMode::Flight, "Расчет на высотах полета."},
      {"a height chosen", std::nullopt, 1500, std::nullopt, HeightMode::Flight, "Расчет на высотах полета."},
      {"ground chosen", 1500.0, 0, HeightMode::Ground, HeightMode::Ground, "Расчет у земли"},
      {"flight chosen, no heights", std::nullopt, 0, HeightMode::Flight, HeightMode::Flight,
       "Расчет на высотах полета."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlightPlan p = plan;
    for (PlanPoint& pt : p.points) pt.height_m = c.pointHeight;
    const RouteImportOutcome o = PlanToRoute(p, {600.0, c.chosenHeight, c.chosen});
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.route->heights, c.heights);
    if (c.said) {
      EXPECT_NE(o.route->notice.find(c.said), std::string::npos) << o.route->notice;
    } else {
      EXPECT_EQ(o.route->notice.find("Расчет"), std::string::npos) << o.route->notice;
    }
    // The window takes the variant with the route, and its solve flies it.
    const RouteInput after = WithImport(RouteInput{}, *o.route);
    EXPECT_EQ(after.height_variant, c.heights);
    const RouteSolveOutcome solved = SolveRoute(after);
    ASSERT_TRUE(solved.ok());
    EXPECT_EQ(solved.solution.module.task.HeightVariant, c.heights);
  }
}

// Little Navmap gives each point its altitude on the climb, cruise and
// descent: each point flies its own; one without (or at 0) the cruise.
TEST(PlanReaders, LittleNavmapPointsFlyTheirOwnAltitude) {
  const std::string lnm =
      "<LittleNavmap><Flightplan><Header><CruisingAlt>9000</CruisingAlt></Header><Waypoints>"
      "<Waypoint><Ident>UUWW</Ident><Pos Lat=\"55.6\" Lon=\"37.27\" Alt=\"685\"/></Waypoint>"
      "<Waypoint><Ident>TOC</Ident><Pos Lat=\"55.3\" Lon=\"37\" Alt=\"5000\"/></Waypoint>"
      "<Waypoint><Ident>MID</Ident><Pos Lat=\"55\" Lon=\"37\" Alt=\"0\"/></Waypoint>"
      "<Waypoint><Ident>USR</Ident><Pos Lat=\"54.8\" Lon=\"37\"/></Waypoint>"
      "<Waypoint><Ident>TOD</Ident><Pos Lat=\"54.6\" Lon=\"37\" Alt=\"3000\"/></Waypoint>"
      "<Waypoint><Ident>UUEE</Ident><Pos Lat=\"54.5\" Lon=\"37\" Alt=\"630\"/></Waypoint>"
      "</Waypoints></Flightplan></LittleNavmap>";
  const PlanRead r = ReadPlanText(lnm, "climb.lnmpln");
  ASSERT_TRUE(r.ok()) << r.refusal->text;
  const auto& p = r.plan->points;
  ASSERT_EQ(p.size(), 6u);
  const double want[] = {5000, 9000, 9000, 3000};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(p[i + 1].height_m.value_or(-1), want[i] * 0.3048, 1e-9) << i;
  EXPECT_NEAR(p.front().elevation_m.value_or(-1), 685 * 0.3048, 1e-9);
  EXPECT_NEAR(p.back().elevation_m.value_or(-1), 630 * 0.3048, 1e-9);
  EXPECT_FALSE(p.back().height_m);
}

// Encodings the XML declaration names: the names come out in UTF-8; any
// other encoding is refused by name.
TEST(PlanReaders, DecodesTheDeclaredEncodings) {
  const std::string name = "Внуково";  // UTF-8
  const auto file = [](const std::string& encoding, const std::string& nameBytes) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<gpx><wpt lat=\"55\" lon=\"37\"><name>" +
           nameBytes + "</name></wpt><wpt lat=\"56\" lon=\"37\"><name>B</name></wpt></gpx>\n";
  };
  const auto utf16 = [](const std::string& ascii, bool big, bool bom) {
    std::string out = bom ? (big ? std::string("\xFE\xFF") : std::string("\xFF\xFE")) : std::string();
    for (const char c : ascii) out += big ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
  };
  struct Case {
    const char* what;
    std::string bytes;
    std::string want;
  };
  std::string inUtf16 = file("UTF-16", "@");
  const auto at = inUtf16.find('@');
  const Case cases[] = {
      {"windows-1251", file("windows-1251", "\xC2\xED\xF3\xEA\xEE\xE2\xEE"), name},
      {"cp1251 in capitals", file("CP1251", "\xC2\xED\xF3\xEA\xEE\xE2\xEE"), name},
      {"KOI8-R", file("KOI8-R", "\xF7\xCE\xD5\xCB\xCF\xD7\xCF"), name},
      {"ISO-8859-1", file("ISO-8859-1", "Z\xFCrich"), "Zürich"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + file("UTF-8", name), name},
      {"UTF-16LE with its mark",
       utf16(inUtf16.substr(0, at), false, true) + std::string("\x12\x04\x3D\x04", 4) +
           utf16(inUtf16.substr(at + 1), false, false),
       "Вн"},
      {"UTF-16BE without a mark",
       utf16(inUtf16.substr(0, at), true, false) + std::string("\x04\x12\x04\x3D", 4) +
           utf16(inUtf16.substr(at + 1), true, false),
       "Вн"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlanRead r = ReadPlanText(c.bytes, "enc.gpx");
    ASSERT_TRUE(r.ok()) << r.refusal->text;
    EXPECT_EQ(r.plan->points.front().name, c.want);
  }
  const PlanRead other = ReadPlanText(file("Shift_JIS", "A"), "jp.gpx");
  ASSERT_FALSE(other.ok());
  EXPECT_EQ(other.refusal->message, Message::PlanEncodingUnknown);
  EXPECT_NE(other.refusal->text.find("кодировка Shift_JIS не читается"), std::string::npos)
      << other.refusal->text;
}

// What the XML parser lets pass is refused as not well-formed, with its
// line; the parser's own errors are told in Russian.
TEST(PlanReaders, RefusesXmlThatIsNotWellFormed) {
  const std::string wpt = "<wpt lat=\"55\" lon=\"37\"><name>A</name></wpt>";
  struct Case {
    const char* what;
    std::string text;
    const char* said;
  };
  const Case cases[] = {
      {"two roots", "<gpx>" + wpt + "</gpx>\n<gpx>" + wpt + "</gpx>",
       "строка 2: ошибка XML: второй корневой элемент"},
      {"text before the root", "junk\n<gpx>" + wpt + "</gpx>",
       "строка 1: ошибка XML: текст вне корневого элемента"},
      {"text after the root", "<gpx>" + wpt + "</gpx>\n\ntail",
       "строка 3: ошибка XML: текст вне корневого элемента"},
      {"repeated attribute", "<gpx>\n<wpt lat=\"55\" lon=\"37\" lat=\"56\"><name>A</name></wpt></gpx>",
       "строка 2: ошибка XML: атрибут lat повторен"},
      {"undefined entity", "<gpx>\n\n<wpt lat=\"55\" lon=\"37\"><name>&nosuch;</name></wpt></gpx>",
       "строка 3: ошибка XML: ссылка на неизвестную сущность &nosuch;"},
      {"a bare ampersand", "<gpx><wpt lat=\"55\" lon=\"37\"><name>A & B</name></wpt></gpx>",
       "строка 1: ошибка XML: ссылка на неизвестную сущность"},
      {"element left open", "<gpx>\n" + wpt, "строка 2: ошибка XML: "},
      {"mismatched end", "<gpx>" + wpt + "</rte>", "закрывающий тег не соответствует открывающему"},
      {"nothing", "", "нет корневого элемента"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlanRead r = ReadPlanText(c.text, "x.gpx");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal->message, Message::PlanXmlBroken);
    EXPECT_NE(r.refusal->text.find(c.said), std::string::npos) << r.refusal->text;
    for (const char* english : {"Error", "error", "parsing", "mismatch"})
      EXPECT_EQ(r.refusal->text.find(english), std::string::npos) << r.refusal->text;
  }
  // Entities XML defines, character references, and an ampersand in a
  // comment or CDATA are well-formed.
  const PlanRead fine = ReadPlanText(
      "<!-- a & b --><gpx><wpt lat=\"55\" lon=\"37\"><name>&lt;A&amp;&#66;&#x43;&quot;<![CDATA[&]]></name></wpt>"
      "<wpt lat=\"56\" lon=\"37\"><name>B</name></wpt></gpx>",
      "ok.gpx");
  ASSERT_TRUE(fine.ok()) << fine.refusal->text;
  EXPECT_EQ(fine.plan->points[0].name, "<A&BC\"");
}

// Characters XML forbids never reach a name: a control character is dropped,
// a line break becomes a blank.
TEST(PlanReaders, NamesLoseCharactersXmlForbids) {
  const PlanRead r = ReadPlanText(Gpx("<wpt lat=\"55\" lon=\"37\"><name>A&#1;B\x02&#x1F;C&#10;D</name></wpt>"
                                      "<wpt lat=\"56\" lon=\"37\"><name>E</name></wpt>"),
                                  "ctl.gpx");
  ASSERT_TRUE(r.ok()) << r.refusal->text;
  EXPECT_EQ(r.plan->points[0].name, "ABC D");
}

// Garmin plans are matched through an index: a plan of many points is read
// at once, and one listing more route points than any plan has is refused
// from its count, before any lookup.
TEST(PlanReaders, GarminPlansOfManyPoints) {
  const auto fpl = [](int tableSize, int routeSize) {
    std::string t = "<flight-plan><waypoint-table>";
    for (int i = 0; i < tableSize; ++i)
      t += "<waypoint><identifier>P" + std::to_string(i) + "</identifier><type>USER WAYPOINT</type><lat>" +
           std::to_string(50 + i % 1000 * 0.01) + "</lat><lon>" + std::to_string(30 + i / 1000 * 0.01) +
           "</lon></waypoint>";
    t += "</waypoint-table><route>";
    for (int i = 0; i < routeSize; ++i)
      t += "<route-point><waypoint-identifier>P" + std::to_string(tableSize - 1 - i) +
           "</waypoint-identifier><waypoint-type>USER WAYPOINT</waypoint-type></route-point>";
    return t + "</route></flight-plan>";
  };
  const PlanRead many = ReadPlanText(fpl(20000, kPlanMaxRoutePoints), "many.fpl");
  ASSERT_TRUE(many.ok()) << many.refusal->text;
  ASSERT_EQ(many.plan->points.size(), static_cast<std::size_t>(kPlanMaxRoutePoints));
  EXPECT_EQ(many.plan->points[0].name, "P19999");
  EXPECT_NEAR(many.plan->points[0].latitude, 50 + 999 * 0.01, 1e-9);
  EXPECT_NEAR(many.plan->points[0].longitude, 30 + 19 * 0.01, 1e-9);

  // Over the limit: refused by count although none of its points is in the table.
  const PlanRead over = ReadPlanText(fpl(0, kPlanMaxRoutePoints + 1), "over.fpl");
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.refusal->message, Message::PlanTooManyPoints);
  EXPECT_NE(over.refusal->text.find("В плане 1001 точка;"), std::string::npos) << over.refusal->text;
  const PlanRead wpts = ReadPlanText(Wpts(kPlanMaxRoutePoints + 2), "over.gpx");
  ASSERT_FALSE(wpts.ok());
  EXPECT_NE(wpts.refusal->text.find("В плане 1002 точки;"), std::string::npos) << wpts.refusal->text;
}

TEST(PlanReaders, FilesOverTheSizeLimitAreRefusedUnread) {
  testsupport::TempFolder dir;
  const auto big = dir.path() / "big.gpx";
  testsupport::WriteBytes(big, Gpx(std::string(kPlanMaxBytes, ' ')));
  const PlanRead r = ReadPlanFile(big);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal->message, Message::PlanFileTooLarge);
}

}  // namespace
}  // namespace natlight
