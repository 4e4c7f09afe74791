// Daylight chart data: the bands of a day over the clock face, the shapes and
// curves over a run of days, and whole months and years solved against the
// month table and the daily events task.

#include "core/charts/daylight.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/tasks/day_solve.hpp"
#include "core/tasks/month_solve.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {
namespace {

constexpr double kTol = 1e-9;
constexpr Band N = Band::Night;
constexpr Band T = Band::Twilight;
constexpr Band D = Band::Day;

HourMin WrapIfNeeded(HourMin t) { return NeedsWrap(t) ? WrapEventTime(t) : t; }

EventTimes Times(double sunrise, double sunset, double dawn, double darkness) {
  return {HourMin(sunrise), HourMin(sunset), HourMin(dawn), HourMin(darkness)};
}

std::string Describe(const std::vector<BandPiece>& pieces) {
  std::string s;
  for (const BandPiece& p : pieces)
    s += std::string(p.band == N   ? "N"
                     : p.band == T ? "T"
                                   : "D") +
         "[" + std::to_string(p.from) + "," + std::to_string(p.to) + "] ";
  return s;
}

void ExpectPieces(const std::vector<BandPiece>& got, const std::vector<BandPiece>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what << ": got " << Describe(got) << " want " << Describe(want);
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].band, want[i].band) << what << " piece " << i << ": " << Describe(got);
    EXPECT_NEAR(got[i].from, want[i].from, kTol) << what << " piece " << i;
    EXPECT_NEAR(got[i].to, want[i].to, kTol) << what << " piece " << i;
  }
}

// Packed times in hours by hand: 5.41 is 5 h 41 min = 5.683333 h.
TEST(DaylightBands, OneDayOverTheClockFace) {
  struct Case {
    const char* what;
    EventKind kind;
    EventTimes times;
    std::vector<BandPiece> want;
  };
  const double none = kNoEvent;
  const Case cases[] = {
      // 24 September 1997 at Moscow (the month table's row).
      {"all events",
       EventKind::AllEvents,
       Times(6.18, 18.22, 5.41, 18.59),
       {{0, 5 + 41 / 60.0, N},
        {5 + 41 / 60.0, 6.3, T},
        {6.3, 18 + 22 / 60.0, D},
        {18 + 22 / 60.0, 18 + 59 / 60.0, T},
        {18 + 59 / 60.0, 24, N}}},
      // 56° N 170° E in zone 3: sunrise and dawn come out negative, so the
      // day runs over midnight and the night lies in the middle of the face.
      {"morning before midnight",
       EventKind::AllEvents,
       Times(-2.26, 9.46, -3.03, 10.23),
       {{0, 9 + 46 / 60.0, D},
        {9 + 46 / 60.0, 10 + 23 / 60.0, T},
        {10 + 23 / 60.0, 24 - 3.05, N},
        {24 - 3.05, 24 - (2 + 26 / 60.0), T},
        {24 - (2 + 26 / 60.0), 24, D}}},
      {"darkness after midnight",
       EventKind::AllEvents,
       Times(4.00, 22.30, 3.00, 24.45),
       {{0, 0.75, T}, {0.75, 3, N}, {3, 4, T}, {4, 22.5, D}, {22.5, 24, T}}},
      {"white night",
       EventKind::WhiteNight,
       Times(1.00, 23.00, none, none),
       {{0, 1, T}, {1, 23, D}, {23, 24, T}}},
      {"white night, sunset after midnight",
       EventKind::WhiteNight,
       Times(2.00, 25.00, none, none),
       {{0, 1, D}, {1, 2, T}, {2, 24, D}}},
      // 70° N at the winter solstice: only twilight around noon.
      {"twilight day",
       EventKind::TwilightDay,
       Times(none, none, 9.56, 14.03),
       {{0, 9 + 56 / 60.0, N}, {9 + 56 / 60.0, 14.05, T}, {14.05, 24, N}}},
      {"polar day", EventKind::PolarDay, Times(none, none, none, none), {{0, 24, D}}},
      {"twilight all day round", EventKind::TwilightDays, Times(none, none, none, none), {{0, 24, T}}},
      {"polar night", EventKind::PolarNight, Times(none, none, none, none), {{0, 24, N}}},
      // Equal times leave no empty pieces behind.
      {"no twilight",
       EventKind::AllEvents,
       Times(6.00, 18.00, 6.00, 18.00),
       {{0, 6, N}, {6, 18, D}, {18, 24, N}}},
  };
  for (const Case& c : cases) ExpectPieces(DayBands(c.kind, c.times), c.want, c.what);
}

TEST(DaylightBands, FaceHoursOfComputedTimes) {
  struct Case {
    double packed, hours;
  };
  const Case cases[] = {
      {6.18, 6.3},   {-2.26, 24 - (2 + 26 / 60.0)},
      {24.00, 0},    {25.10, 1 + 10 / 60.0},
      {-0.30, 23.5}, {0.00, 0},
      {48.30, 0.5},  // still outside after one day's shift
  };
  for (const Case& c : cases) EXPECT_NEAR(FaceHours(HourMin(c.packed)), c.hours, kTol) << c.packed;
}

// A run of days made by hand: one curve value per day (or none) and bands.
DaylightDay Day(double x, std::vector<BandPiece> bands, std::optional<double> sunset = std::nullopt) {
  DaylightDay d;
  d.day = static_cast<int>(x);
  d.x = x;
  d.bands = std::move(bands);
  d.hours[static_cast<int>(DaylightCurve::Sunset)] = sunset;
  return d;
}

TEST(DaylightShapes, CurvesBreakWhereAnEventIsMissingOrPassesMidnight) {
  const std::vector<DaylightDay> days = {
      Day(1, {}, 23.5), Day(2, {}, 23.8), Day(3, {}, 0.1), Day(4, {}, 0.4), Day(5, {}), Day(6, {}, 0.9),
  };
  const std::vector<CurveSegment> segments = CurveSegments(days);
  ASSERT_EQ(segments.size(), 3u);
  for (const CurveSegment& s : segments) EXPECT_EQ(s.curve, DaylightCurve::Sunset);
  EXPECT_EQ(segments[0].points, (std::vector<CurvePoint>{{1, 23.5}, {2, 23.8}}));
  EXPECT_EQ(segments[1].points, (std::vector<CurvePoint>{{3, 0.1}, {4, 0.4}}));
  EXPECT_EQ(segments[2].points, (std::vector<CurvePoint>{{6, 0.9}}));  // a lone point
}

// A time dithering about midnight leaves no lone dots on the 0 and 24 h
// lines; a lone day away from midnight stays.
TEST(DaylightShapes, NoLonePointBesideAPassOverMidnight) {
  struct Case {
    const char* what;
    std::vector<std::optional<double>> hours;
    std::vector<std::vector<CurvePoint>> want;
  };
  const std::optional<double> none;
  const Case cases[] = {
      {"one day past midnight", {23.9, 0.05, 23.95, 23.97}, {{{3, 23.95}, {4, 23.97}}}},
      {"one day before it", {23.9, 23.95, 0.02, 23.99}, {{{1, 23.9}, {2, 23.95}}}},
      {"first day, then past", {23.99, 0.01, 0.03}, {{{2, 0.01}, {3, 0.03}}}},
      {"past on the last day", {23.9, 23.95, 0.01}, {{{1, 23.9}, {2, 23.95}}}},
      {"lone between missing days", {none, 5.5, none, 5.6, 5.7}, {{{2, 5.5}}, {{4, 5.6}, {5, 5.7}}}},
  };
  for (const Case& c : cases) {
    std::vector<DaylightDay> days;
    for (std::size_t i = 0; i < c.hours.size(); ++i) days.push_back(Day(i + 1.0, {}, c.hours[i]));
    std::vector<std::vector<CurvePoint>> got;
    for (const CurveSegment& s : CurveSegments(days)) got.push_back(s.points);
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(DaylightShapes, RibbonsJoinOverlappingPiecesOfOneBand) {
  const std::vector<DaylightDay> days = {
      Day(1, {{0, 5, N}, {5, 20, D}, {20, 24, N}}),
      Day(2, {{0, 5.1, N}, {5.1, 19.9, D}, {19.9, 24, N}}),
      Day(3, {{0, 24, D}}),  // polar day: continues the day shape only
      Day(4, {{0, 2, D}, {2, 3, T}, {3, 21, N}, {21, 22, T}, {22, 24, D}}),
      // Both day pieces overlap the next day's one piece: it joins only the first.
      Day(5, {{0, 24, D}}),
  };
  const std::vector<BandRibbon> ribbons = BandRibbons(days);
  struct Want {
    Band band;
    std::vector<RibbonStep> steps;
  };
  const std::vector<Want> want = {
      {N, {{1, 0, 5}, {2, 0, 5.1}}},
      {D, {{1, 5, 20}, {2, 5.1, 19.9}, {3, 0, 24}, {4, 0, 2}, {5, 0, 24}}},
      {N, {{1, 20, 24}, {2, 19.9, 24}}},
      {T, {{4, 2, 3}}},
      {N, {{4, 3, 21}}},
      {T, {{4, 21, 22}}},
      {D, {{4, 22, 24}}},
  };
  ASSERT_EQ(ribbons.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(ribbons[i].band, want[i].band) << "ribbon " << i;
    EXPECT_EQ(ribbons[i].steps, want[i].steps) << "ribbon " << i;
  }
}

DaylightPlace Place(double latitude, double longitude = 37.37, int zone = 3) {
  return {DegMin(latitude), DegMin(longitude), 0.0, zone};
}

// Every day's pieces tile 0..24 and every piece is one step of one ribbon.
void ExpectTiled(const DaylightChartData& data) {
  std::size_t pieces = 0;
  for (const DaylightDay& d : data.days) {
    ASSERT_FALSE(d.bands.empty()) << "day " << d.x;
    EXPECT_EQ(d.bands.front().from, 0) << "day " << d.x;
    EXPECT_EQ(d.bands.back().to, 24) << "day " << d.x;
    for (std::size_t i = 1; i < d.bands.size(); ++i) {
      EXPECT_EQ(d.bands[i].from, d.bands[i - 1].to) << "day " << d.x;
      EXPECT_NE(d.bands[i].band, d.bands[i - 1].band) << "day " << d.x;
    }
    pieces += d.bands.size();
  }
  std::size_t steps = 0;
  for (const BandRibbon& r : data.ribbons) {
    for (std::size_t i = 1; i < r.steps.size(); ++i) EXPECT_EQ(r.steps[i].x, r.steps[i - 1].x + 1);
    steps += r.steps.size();
  }
  EXPECT_EQ(steps, pieces);
}

std::size_t PointsOf(const DaylightChartData& data, DaylightCurve curve) {
  std::size_t n = 0;
  for (const CurveSegment& s : data.curves)
    if (s.curve == curve) n += s.points.size();
  return n;
}

// September 1997 at Moscow: the chart shows exactly the month table's times.
TEST(DaylightMonth, AllEventsAgreeWithTheMonthTable) {
  const DaylightChartData data = DaylightMonth(DefaultDaylightSolver(Place(56.00)), 9, 1997);
  MonthInput in;
  in.latitude = "56.00";
  in.longitude = "37.37";
  in.height = "0";
  const MonthCells cells = std::get<MonthResult>(SolveMonth(in)).cells;

  ASSERT_EQ(data.days.size(), 30u);
  EXPECT_FALSE(data.whole_year);
  for (const DaylightDay& d : data.days) {
    EXPECT_EQ(d.kind, EventKind::AllEvents);
    EXPECT_EQ(d.x, d.day);
    const auto& row = cells[d.day >= 17 ? d.day - 16 : d.day];
    const int first = d.day >= 17 ? 6 : 1;
    for (const EventPosition p : kEventPositions) {
      const int position = static_cast<int>(p);
      const std::string cell = row[first + position];
      EXPECT_EQ(std::stod(cell), d.shown.At(p).value) << "day " << d.day << " event " << position;
      EXPECT_NEAR(*d.hours[position - 1], HourMinToHours(d.shown.At(p)), kTol);
    }
  }
  // Worked day: 24 September.
  const DaylightDay& d24 = data.days[23];
  EXPECT_EQ(d24.times.sunrise, HourMin(6.18));
  EXPECT_EQ(d24.times.darkness, HourMin(18.59));
  // Two twilights, two nights and one day, each one shape over the month.
  EXPECT_EQ(data.ribbons.size(), 5u);
  for (const BandRibbon& r : data.ribbons) EXPECT_EQ(r.steps.size(), 30u);
  EXPECT_EQ(data.curves.size(), 4u);
  for (const CurveSegment& s : data.curves) EXPECT_EQ(s.points.size(), 30u);
  EXPECT_TRUE(data.kind_runs.empty());
  ExpectTiled(data);
}

// Far east in zone 3 the morning events wrap to the evening: still one
// tiling per day and the curves where the month table puts them.
TEST(DaylightMonth, WrappedTimesAtAFarLongitude) {
  const DaylightChartData data = DaylightMonth(DefaultDaylightSolver(Place(56.00, 170.00)), 3, 1997);
  ExpectTiled(data);
  for (const DaylightDay& d : data.days) {
    ASSERT_LT(d.times.sunrise.value, 0);
    EXPECT_GT(d.shown.sunrise.value, 12);
    EXPECT_NEAR(*d.hours[0], HourMinToHours(d.shown.sunrise), kTol);
    EXPECT_EQ(d.bands.front().band, Band::Day);  // the day runs over midnight
  }
}

// 70° N: December has twilight days only, June is polar day. A missing event
// leaves no point on its curve, and the whole-day kinds have one shape.
TEST(DaylightMonth, HighLatitudeKindsLeaveNoCurvePoints) {
  const DaylightSolver solver = DefaultDaylightSolver(Place(70.00));
  const DaylightChartData december = DaylightMonth(solver, 12, 1997);
  ASSERT_EQ(december.days.size(), 31u);
  for (const DaylightDay& d : december.days) {
    EXPECT_EQ(d.kind, EventKind::TwilightDay) << d.day;
    EXPECT_FALSE(d.hours[0] || d.hours[1]) << d.day;
  }
  EXPECT_EQ(PointsOf(december, DaylightCurve::Sunrise), 0u);
  EXPECT_EQ(PointsOf(december, DaylightCurve::Sunset), 0u);
  EXPECT_EQ(PointsOf(december, DaylightCurve::Dawn), 31u);
  EXPECT_EQ(PointsOf(december, DaylightCurve::Darkness), 31u);
  for (const BandRibbon& r : december.ribbons) EXPECT_NE(r.band, Band::Day);
  EXPECT_EQ(december.kind_runs, (std::vector<KindRun>{{EventKind::TwilightDay, 1, 31}}));
  ExpectTiled(december);

  const DaylightChartData june = DaylightMonth(solver, 6, 1997, TvRequest{});
  for (const DaylightDay& d : june.days) {
    EXPECT_EQ(d.kind, EventKind::PolarDay) << d.day;
    for (const auto& h : d.hours) EXPECT_FALSE(h.has_value()) << d.day;
  }
  EXPECT_TRUE(june.curves.empty());
  ASSERT_EQ(june.ribbons.size(), 1u);
  EXPECT_EQ(june.ribbons[0].band, Band::Day);
  EXPECT_EQ(june.ribbons[0].steps.size(), 30u);
  EXPECT_EQ(june.kind_runs, (std::vector<KindRun>{{EventKind::PolarDay, 1, 30}}));
}

// The kinds a month shows at a few places, with the events it then draws.
TEST(DaylightMonth, KindsOfDayByPlaceAndMonth) {
  struct Case {
    double latitude;
    int month;
    EventKind kind;   // every day of the month
    bool rise, dark;  // sunrise/sunset and dawn/darkness curves drawn
  };
  const Case cases[] = {
      {80.00, 12, EventKind::PolarNight, false, false},
      {65.00, 6, EventKind::WhiteNight, true, false},
      {70.00, 12, EventKind::TwilightDay, false, true},
      {56.00, 3, EventKind::AllEvents, true, true},
  };
  for (const Case& c : cases) {
    const DaylightChartData data = DaylightMonth(DefaultDaylightSolver(Place(c.latitude)), c.month, 1997);
    for (const DaylightDay& d : data.days) EXPECT_EQ(d.kind, c.kind) << c.latitude << " " << c.month;
    EXPECT_EQ(PointsOf(data, DaylightCurve::Sunrise) > 0, c.rise) << c.latitude;
    EXPECT_EQ(PointsOf(data, DaylightCurve::Darkness) > 0, c.dark) << c.latitude;
    ExpectTiled(data);
  }
}

// The television day agrees with the daily events task, day by day, where it
// is computed and where the verdict leaves no times, in either mode.
TEST(DaylightMonth, TelevisionDayAgreesWithTheDailyEventsTask) {
  struct Case {
    const char* latitude;
    int month;
    const char* lux;
  };
  const Case cases[] = {{"56.00", 9, "0.2"},
                        {"70.00", 12, "0.2"},
                        {"70.00", 12, "500"},
                        {"70.00", 6, "1000"},
                        {"65.00", 6, "0.2"}};
  for (const SolarMode mode : {SolarMode::Design, SolarMode::Precise})
    for (const Case& c : cases) {
      const TvRequest request{std::stod(c.lux), CoverPair{0, 0}};
      const DaylightChartData data =
          DaylightMonth(DaylightSolverFor(Place(std::stod(c.latitude)), mode), c.month, 1997, request);
      EXPECT_TRUE(data.has_tv);
      for (const DaylightDay& d : data.days) {
        DayInput in;
        in.day = d.day;
        in.month = c.month;
        in.latitude = c.latitude;
        in.longitude = "37.37";
        in.height = "0";
        in.illuminance = c.lux;
        const DayResult r = std::get<DayResult>(SolveDay(in, mode));
        ASSERT_TRUE(d.tv.has_value());
        EXPECT_EQ(d.tv->verdict, r.verdict)
            << c.latitude << " " << c.month << "/" << d.day << " mode " << static_cast<int>(mode);
        const auto& start = d.hours[static_cast<int>(DaylightCurve::TvStart)];
        EXPECT_EQ(start.has_value(), r.tv_start.shown) << d.day;
        if (start && r.tv_start.shown) {
          EXPECT_EQ(FormatFixed(WrapIfNeeded(d.tv->start).value, 6, 2), r.tv_start.text) << d.day;
          EXPECT_EQ(FormatFixed(WrapIfNeeded(d.tv->end).value, 6, 2), r.tv_end.text) << d.day;
        }
      }
    }
}

// The precise solver is the precise mode's month table, day for day, in the
// real calendar: February 1900 has 28 days there, and its year 365.
TEST(DaylightMonth, PreciseSolverAgreesWithThePreciseMonthTable) {
  struct Case {
    const char* latitude;
    int month, year;
    std::size_t days;
  };
  const Case cases[] = {
      {"56.00", 9, 1997, 30}, {"56.00", 2, 1900, 28}, {"56.00", 2, 2100, 28},
      {"56.00", 2, 2000, 29}, {"65.00", 6, 2020, 30},  // white nights: sunrise and sunset only
  };
  for (const Case& c : cases) {
    const DaylightSolver solver = DaylightSolverFor(Place(std::stod(c.latitude)), SolarMode::Precise);
    EXPECT_EQ(solver.mode, SolarMode::Precise);
    const DaylightChartData data = DaylightMonth(solver, c.month, c.year);
    MonthInput in;
    in.latitude = c.latitude;
    in.longitude = "37.37";
    in.height = "0";
    in.month = c.month;
    in.year = c.year;
    const MonthResult table = std::get<MonthResult>(SolveMonth(in, SolarMode::Precise));
    ASSERT_EQ(data.days.size(), c.days) << c.month << "." << c.year;
    ASSERT_EQ(table.days, static_cast<int>(c.days));
    for (const DaylightDay& d : data.days) {
      const auto& row = table.cells[d.day >= 17 ? d.day - 16 : d.day];
      const int first = d.day >= 17 ? 6 : 1;
      for (const EventPosition p : kEventPositions) {
        if (!Happens(d.times.At(p))) continue;
        EXPECT_NEAR(std::stod(row[first + static_cast<int>(p)]), d.shown.At(p).value, kTol)
            << c.month << "." << c.year << " day " << d.day << " event " << static_cast<int>(p);
      }
    }
    ExpectTiled(data);
  }
  const DaylightSolver precise = DaylightSolverFor(Place(56.00), SolarMode::Precise);
  EXPECT_EQ(DaylightYear(precise, 1900).days.size(), 365u);
  EXPECT_EQ(DaylightYear(precise, 2000).days.size(), 366u);
}

// The per-day solve is the one handed in: a stand-in solver drives kinds
// and times, and the year walks through every month.
TEST(DaylightYear, UsesTheSolverItIsGivenForEveryDayOfTheYear) {
  int calls = 0;
  DaylightSolver fake;
  double yearSeen = 0;
  fake.events = [&calls, &yearSeen](DayMonth date, YearSince1900 year) {
    ++calls;
    yearSeen = year;
    DayEvents e;
    if (MonthOf(date) == 6) {
      e.kind = EventKind::PolarDay;
    } else {
      e.times = Times(6.00 + DayOf(date) * 0.01, 18.00, 5.00, 19.00);
    }
    return e;
  };
  fake.tvCrossing = [](DayMonth, YearSince1900, double) { return TvDay{}; };
  const DaylightChartData year = DaylightYear(fake, 2000);
  EXPECT_TRUE(year.whole_year);
  EXPECT_EQ(calls, 366);
  EXPECT_EQ(yearSeen, 100);  // 2000 - 1900
  ASSERT_EQ(year.days.size(), 366u);
  EXPECT_EQ(year.month_starts, (std::vector<double>{1, 32, 61, 92, 122, 153, 183, 214, 245, 275, 306, 336}));
  for (std::size_t i = 0; i < year.days.size(); ++i) EXPECT_EQ(year.days[i].x, i + 1.0);
  EXPECT_EQ(year.days[59].day, 29);  // 29 February
  EXPECT_EQ(year.days[59].month, 2);
  EXPECT_EQ(year.kind_runs, (std::vector<KindRun>{{EventKind::PolarDay, 153, 182}}));
  // The sunrise curve stops for June and starts again on 1 July.
  std::vector<std::pair<double, double>> sunriseRuns;
  for (const CurveSegment& s : year.curves)
    if (s.curve == DaylightCurve::Sunrise) sunriseRuns.push_back({s.points.front().x, s.points.back().x});
  EXPECT_EQ(sunriseRuns, (std::vector<std::pair<double, double>>{{1, 152}, {183, 366}}));
  ExpectTiled(year);

  // The year's length follows the month table's calendar: 1900 counts as leap.
  EXPECT_EQ(DaylightYear(fake, 1997).days.size(), 365u);
  EXPECT_EQ(DaylightYear(fake, 1900).days.size(), 366u);
}

TEST(DaylightCaptions, PlaceAndPeriodInWords) {
  struct Case {
    double packed;
    const char *latitude, *longitude;
  };
  const Case cases[] = {
      {56.00, "56°00′ с.ш.", "56°00′ в.д."},
      {-138.23, "138°23′ ю.ш.", "138°23′ з.д."},
      {56.30, "56°30′ с.ш.", "56°30′ в.д."},  // 0.30 held as 0.2999...
      {56.75, "57°15′ с.ш.", "57°15′ в.д."},  // minutes past 59 as typed
      {0.00, "0°00′", "0°00′"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LatitudeText(DegMin(c.packed)), c.latitude);
    EXPECT_EQ(LongitudeText(DegMin(c.packed)), c.longitude);
  }
  const DaylightPlace moscow{DegMin(55.45), DegMin(37.37), 0.2, 3};
  DaylightChartData month;
  month.month = 9;
  month.year = 1997;
  const DaylightCaption c =
      MakeDaylightCaption("МОСКВА", moscow, "Московское (время 3-го пояса)", true, month);
  EXPECT_EQ(c.title, "Восход, заход, рассвет и темнота: МОСКВА");
  EXPECT_EQ(c.subtitle, "сентябрь 1997 г.; 55°45′ с.ш., 37°37′ в.д., высота 200 м");
  EXPECT_EQ(c.clock, "Время, ч: Московское (время 3-го пояса), летнее время");
  DaylightChartData year = month;
  year.whole_year = true;
  EXPECT_EQ(MakeDaylightCaption("", moscow, "Гринвич", false, year).subtitle,
            "1997 г.; 55°45′ с.ш., 37°37′ в.д., высота 200 м");
  EXPECT_EQ(MakeDaylightCaption("", moscow, "Гринвич", false, year).title,
            "Восход, заход, рассвет и темнота");
}

}  // namespace
}  // namespace natlight
