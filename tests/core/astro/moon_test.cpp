// The lunar theory, the moon's events and phases, the Circ. 171 illuminance
// and the night's curve.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "core/astro/moon/lunar_theory.hpp"
#include "core/astro/moon/moon_day.hpp"
#include "core/astro/moon/moon_light.hpp"
#include "core/astro/natural_light.hpp"
#include "core/export/moon_csv.hpp"
#include "core/tasks/month_solve.hpp"
#include "core/tasks/moon_solve.hpp"
#include "support/moon_reference.hpp"

namespace natlight {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

std::string DataPath(const std::string& name) {
  const char* dir = std::getenv("NATLIGHT_TEST_DATA");
  return std::string(dir ? dir : "tests/core/astro/data") + "/moon_reference/" + name;
}

double Reduced(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0.0 ? r + 360.0 : r;
}

// Meeus, Astronomical Algorithms, examples 47.a and 48.a: 1992 April 12,
// 0 h TD (JDE 2448724.5).
TEST(LunarTheory, WorkedExampleOfTheTextbook) {
  const double tt = 2448724.5 - 2451545.0;
  const moon::LunarEcliptic g = moon::MoonGeometric(tt);
  EXPECT_NEAR(Reduced(g.longitude / kDeg), 133.162655, 2e-6);
  EXPECT_NEAR(g.latitude / kDeg, -3.229126, 2e-6);
  EXPECT_NEAR(g.distance_km, 368409.7, 0.1);
  EXPECT_NEAR(moon::HorizontalParallax(g.distance_km) / kDeg, 0.991990, 2e-6);

  const moon::LunarEquatorial a = moon::MoonApparent(tt);
  // The book's Δψ (+0.004610°) comes from the same nutation series.
  EXPECT_NEAR(Reduced(a.longitude / kDeg), 133.167265, 2e-5);
  EXPECT_NEAR(a.right_ascension / kDeg, 134.688470, 5e-5);
  EXPECT_NEAR(a.declination / kDeg, 13.768368, 5e-5);
}

TEST(LunarTheory, PhaseOfTheWorkedExample) {
  // Example 48.a: the sun at α0 = 20.6579°, δ0 = 8.6964°, R = 149971520 km
  // gives i = 69.0756° and k = 0.6786. Its ecliptic longitude, ε = 23.440636°:
  const double a0 = 20.6579 * kDeg, d0 = 8.6964 * kDeg, eps = 23.440636 * kDeg;
  const double sun_longitude =
      std::atan2(std::sin(a0) * std::cos(eps) + std::tan(d0) * std::sin(eps), std::cos(a0));
  const moon::Phase p = moon::PhaseOf(133.167265 * kDeg, -3.229126 * kDeg, 368410.0, sun_longitude,
                                      149971520.0 / moon::kAstronomicalUnitKm);
  EXPECT_NEAR(p.phase_angle / kDeg, 69.0756, 2e-3);
  EXPECT_NEAR(p.fraction, 0.6786, 1e-4);
}

// The figures published with Circ. 171's fits.
TEST(Illuminance, PublishedFigures) {
  struct Case {
    const char* what;
    double lux;
    double want;
  };
  const Case cases[] = {
      {"sun at the zenith", SunLux(90.0), 1.29e5},
      {"sun at -6°", SunLux(-6.0), 3.4},
      {"sun at -12°", SunLux(-12.0), 0.008},
      {"full moon at the zenith, mean distance", MoonLux(90.0, 0.0, 0.951), 0.27},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.lux / c.want, 1.0, 0.02) << c.what << ": got " << c.lux << " lux";
}

TEST(Illuminance, RangesAndTerms) {
  // Nothing below a fit's lowest range.
  EXPECT_EQ(SunLux(-18.01), 0.0);
  EXPECT_GT(SunLux(-18.0), 0.0);
  EXPECT_EQ(MoonLux(-0.81, 0.0, 0.951), 0.0);
  EXPECT_GT(MoonLux(-0.8, 0.0, 0.951), 0.0);
  // Phase and distance: a quarter moon (f = 90°) is 10^-(0.7812 + 0.1443)
  // of the full; nearer, brighter by the square of the parallaxes.
  EXPECT_NEAR(MoonLux(40.0, 90.0, 0.951) / MoonLux(40.0, 0.0, 0.951), std::pow(10.0, -0.7812 - 0.144342),
              1e-9);
  EXPECT_NEAR(MoonLux(40.0, 0.0, 1.025) / MoonLux(40.0, 0.0, 0.951), (1.025 / 0.951) * (1.025 / 0.951),
              1e-12);
  // The fits meet at the range boundaries within a few per cent, and the
  // light grows with the altitude across every one of them.
  for (double b : {20.0, 5.0, -0.8, -5.0, -12.0}) {
    EXPECT_NEAR(SunLux(b - 1e-9) / SunLux(b), 1.0, 0.12) << "sun at " << b;
    EXPECT_LT(SunLux(b - 0.5), SunLux(b + 0.5)) << "sun at " << b;
  }
  for (double b : {20.0, 5.0}) EXPECT_NEAR(MoonLux(b - 1e-9, 0, 0.951) / MoonLux(b, 0, 0.951), 1.0, 0.12);
}

// Classes of a total by their floors, and the lights they are named after
// falling in them.
TEST(Illuminance, ClassesOfATotal) {
  using C = IlluminanceClass;
  const double sky = kNightSkyLux;
  struct Case {
    const char* what;
    double lux;
    C want;
  };
  const Case cases[] = {
      {"night sky alone", sky, C::Dark},
      {"just under a floor", 0.000999, C::Dark},
      {"on a floor", 0.001, C::Crescent},
      {"sun at -12°", SunLux(-12.0) + sky, C::Crescent},
      {"high quarter moon", MoonLux(60.0, 90.0, 0.951) + sky, C::QuarterMoon},
      {"full moon at the zenith", MoonLux(90.0, 0.0, 0.951) + sky, C::FullMoon},
      {"full moon at 20°", MoonLux(20.0, 0.0, 0.951) + sky, C::QuarterMoon},
      {"end of civil twilight", 3.4, C::Twilight},
      {"sun at -3°", SunLux(-3.0), C::Twilight},
      {"sun at 5°", SunLux(5.0), C::Day},
      {"not a number", std::nan(""), C::Dark},
      {"infinite", HUGE_VAL, C::Day},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IlluminanceClassOf(c.lux), c.want) << c.what << ": " << c.lux << " lux";
  // Each floor is in its own class and the floors rise with the classes.
  for (int i = 1; i < kIlluminanceClassCount; ++i) {
    const auto c = static_cast<C>(i);
    EXPECT_EQ(IlluminanceClassOf(IlluminanceClassFloor(c)), c);
    EXPECT_GT(IlluminanceClassFloor(c), IlluminanceClassFloor(static_cast<C>(i - 1)));
  }
}

TEST(Illuminance, SkyConditionsDivideTheDirectLightOnly) {
  for (int code : {1, 2, 3, 10}) {
    const auto sky = SkyConditionOf(code);
    ASSERT_TRUE(sky) << code;
    const Lux lux = CombineLux(30.0, 0.2, *sky);
    EXPECT_DOUBLE_EQ(lux.sun, 30.0 / code);
    EXPECT_DOUBLE_EQ(lux.moon, 0.2 / code);
    EXPECT_DOUBLE_EQ(lux.sky, 0.0005);
    EXPECT_DOUBLE_EQ(lux.total, lux.sun + lux.moon + lux.sky);
  }
  for (int code : {0, 4, 5, 9, 11, -1}) EXPECT_FALSE(SkyConditionOf(code)) << code;
}

// The least and greatest illuminance over a range of altitudes hold every
// altitude of the range, across the fits' seams (where the sun's jumps from
// nothing below -18°, and the fits turn), and meet the sampled extremes.
TEST(Illuminance, RangesHoldEveryAltitudeOfTheRange) {
  const std::pair<double, double> ranges[] = {
      {-30.0, -19.0}, {-18.5, -17.5}, {-19.0, 95.0}, {-12.3, -4.1},  {-1.0, 0.0},
      {4.9, 5.1},     {19.5, 21.0},   {60.0, 92.0},  {-0.85, -0.75}, {-5.0, -4.95},
  };
  for (const auto& [lo, hi] : ranges) {
    const LuxSpan sun = SunLuxOver(lo, hi), moon = FullMoonLuxOver(lo, hi);
    double sun_least = INFINITY, sun_most = 0, moon_least = INFINITY, moon_most = 0;
    for (int k = 0; k <= 20000; ++k) {
      const double h = lo + (hi - lo) * k / 20000.0;
      const double s = SunLux(h), m = MoonLux(h, 0.0, 0.951);
      ASSERT_LE(sun.least, s) << lo << ".." << hi << " at " << h;
      ASSERT_GE(sun.greatest, s) << lo << ".." << hi << " at " << h;
      ASSERT_LE(moon.least, m) << lo << ".." << hi << " at " << h;
      ASSERT_GE(moon.greatest, m) << lo << ".." << hi << " at " << h;
      sun_least = std::min(sun_least, s), sun_most = std::max(sun_most, s);
      moon_least = std::min(moon_least, m), moon_most = std::max(moon_most, m);
    }
    EXPECT_NEAR(sun.least, sun_least, 1e-4 * sun_least + 1e-12) << lo << ".." << hi;
    EXPECT_NEAR(sun.greatest, sun_most, 1e-4 * sun_most + 1e-12) << lo << ".." << hi;
    EXPECT_NEAR(moon.least, moon_least, 1e-4 * moon_least + 1e-12) << lo << ".." << hi;
    EXPECT_NEAR(moon.greatest, moon_most, 1e-4 * moon_most + 1e-12) << lo << ".." << hi;
  }
}

TEST(Illuminance, Refraction) {
  // 34' at the apparent horizon: a true altitude of -0.575° is seen at 0°.
  EXPECT_NEAR(-0.575 + RefractionDegrees(-0.575), 0.0, 0.005);
  EXPECT_NEAR(RefractionDegrees(45.0) * 60.0, 1.0, 0.05);
  EXPECT_EQ(RefractionDegrees(90.0), 0.0);
  // Below the horizon it fades out continuously; twilight stays geometric.
  EXPECT_NEAR(RefractionDegrees(-1.0 - 1e-9), RefractionDegrees(-1.0), 1e-6);
  EXPECT_GT(RefractionDegrees(-2.0), 0.0);
  EXPECT_EQ(RefractionDegrees(-3.0), 0.0);
  EXPECT_EQ(RefractionDegrees(-6.0), 0.0);
}

// PyEphem's moon under the program's definitions (make_moon_reference.py).
TEST(MoonReference, RisingAndSettingTimes) {
  const auto cases = reference::ReadMoonEvents(DataPath("events.csv"));
  ASSERT_GT(cases.size(), 2000u);
  const reference::MoonEventScore s = reference::ScoreMoonEvents(cases);
  EXPECT_GE(static_cast<double>(s.within_one), 0.99 * s.times)
      << s.within_one << " of " << s.times << " within a minute, worst " << s.worst << " min";
  EXPECT_LE(s.worst, 2) << "minutes";
  EXPECT_EQ(s.unmatched, 0) << "events on one side only, away from the date's edges";
}

TEST(MoonReference, PolarRisingAndSetting) {
  const auto cases = reference::ReadMoonEvents(DataPath("polar_events.csv"));
  ASSERT_GT(cases.size(), 500u);
  const reference::MoonEventScore s = reference::ScoreMoonEvents(cases);
  EXPECT_GE(static_cast<double>(s.within_one), 0.98 * s.times)
      << s.within_one << " of " << s.times << " within a minute, worst " << s.worst << " min";
  EXPECT_EQ(s.unmatched, 0);
}

TEST(MoonReference, TransitTimesAndAltitudes) {
  const auto cases = reference::ReadMoonEvents(DataPath("events.csv"));
  long compared = 0, close = 0;
  for (const auto& c : cases) {
    const MoonDayEvents d = MoonDayAt(c.site, c.date, c.zone);
    if (!c.transit || !d.transit) continue;
    ++compared;
    const double want = *c.transit + c.transit_s / 60.0;
    if (std::fabs(*d.transit * 60.0 - want) <= 1.0) ++close;
    // Refraction taken back off the shown altitude.
    const double shown = d.transit_altitude;
    EXPECT_NEAR(shown - RefractionDegrees(c.transit_altitude), c.transit_altitude, 0.05)
        << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
  EXPECT_GT(compared, 2500);
  EXPECT_GE(close, 0.99 * compared) << close << " of " << compared;
}

TEST(MoonReference, PlaceAndFraction) {
  const auto cases = reference::ReadMoonPositions(DataPath("positions.csv"));
  ASSERT_GT(cases.size(), 1000u);
  double worst_altitude = 0.0, worst_fraction = 0.0, worst_lux = 0.0;
  for (const auto& c : cases) {
    const LightSample s = LightAt(SolarMode::Precise, c.site, c.date, c.clock, c.zone, SkyCondition::Clear);
    const double altitude = s.moon_altitude - RefractionDegrees(c.altitude);
    worst_altitude = std::max(worst_altitude, std::fabs(altitude - c.altitude));
    worst_fraction = std::max(worst_fraction, std::fabs(s.moon_fraction - c.fraction));
    if (c.altitude > -0.5) {
      EXPECT_NEAR(std::remainder(s.moon_azimuth - c.azimuth, 360.0) * std::cos(c.altitude * kDeg), 0.0, 0.05);
    }
    // The light at the reference's altitude, phase and distance.
    const double phase = std::acos(2.0 * c.fraction - 1.0) / kDeg;
    const double parallax = std::asin(moon::kEarthEquatorialRadiusKm / c.distance_km) / kDeg;
    const double want = MoonLux(c.altitude + RefractionDegrees(c.altitude), phase, parallax);
    if (want > 1e-6) worst_lux = std::max(worst_lux, std::fabs(s.lux.moon / want - 1.0));
  }
  EXPECT_LT(worst_altitude, 0.05) << "degrees";
  EXPECT_LT(worst_fraction, 0.002);
  EXPECT_LT(worst_lux, 0.02);
}

// Principal phases of January 2024 (USNO's phases of the moon, UT):
// last quarter 4th 03:30, new 11th 11:57, first quarter 18th 03:52, full
// 25th 17:54.
TEST(MoonPhases, MonthOfJanuary2024) {
  const MoonMonth m = MoonMonthOf({DegMin(56.00), DegMin(37.37), 0.0}, 2024, 1, 0);
  ASSERT_EQ(m.days.size(), 31u);
  ASSERT_EQ(m.phases.size(), 4u);
  struct Want {
    MoonPhase phase;
    int day;
    double clock;
  };
  const Want want[] = {{MoonPhase::LastQuarter, 4, 3.5},
                       {MoonPhase::NewMoon, 11, 11.95},
                       {MoonPhase::FirstQuarter, 18, 3.8667},
                       {MoonPhase::FullMoon, 25, 17.9}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.phases[i].phase, want[i].phase) << i;
    EXPECT_EQ(m.phases[i].day, want[i].day) << i;
    EXPECT_NEAR(m.phases[i].clock * 60.0, want[i].clock * 60.0, 1.5) << "minutes, phase " << i;
  }
  // Fraction at 00:00 near the phases: dark at new, whole at full.
  EXPECT_LT(m.days[10].fraction, 0.01);
  EXPECT_GT(m.days[25].fraction, 0.98);
  EXPECT_NEAR(m.days[3].fraction, 0.5, 0.06);
}

TEST(MoonPhases, WordsAndAgeOfADay) {
  const MoonSite moscow{DegMin(56.00), DegMin(37.37), 0.0};
  struct Case {
    CivilDate date;
    const char* word;
    double age;  // days at 00:00 UT+3 since the new moons of 12 December 2023
                 // 23:32 UT and 11 January 2024 11:57 UT
  };
  const Case cases[] = {
      {{2024, 1, 11}, "новолуние", 28.89},      {{2024, 1, 14}, "растущая", 2.38},
      {{2024, 1, 18}, "первая четверть", 6.38}, {{2024, 1, 21}, "растущая", 9.38},
      {{2024, 1, 25}, "полнолуние", 13.38},     {{2024, 1, 28}, "убывающая", 16.38},
  };
  for (const Case& c : cases) {
    const MoonDayEvents d = MoonDayAt(moscow, c.date, 3);
    EXPECT_EQ(PhaseWord(d.phase), c.word) << c.date.day;
    EXPECT_NEAR(d.age_days, c.age, 0.01) << c.date.day;
  }
}

// A winter night at 56° N under a full moon, and one without a moon.
TEST(NightCurve, FullAndNewMoonAt56North) {
  const MoonSite moscow{DegMin(56.00), DegMin(37.37), 0.0};
  const NightCurve full =
      NightCurveAt(SolarMode::Precise, moscow, {2024, 1, 25}, 3, SkyCondition::Clear, 0.0022, 1);
  ASSERT_EQ(full.samples.size(), 1441u);
  const LightSample& midnight = full.samples[720];
  EXPECT_EQ(midnight.clock, ClockAt(24, 0));
  EXPECT_GT(midnight.moon_altitude, 40.0);
  EXPECT_GT(midnight.lux.moon, 0.1);
  EXPECT_LT(midnight.lux.sun, 1e-9);
  // Always above 0.0022 lux: the moon is up all the dark hours.
  ASSERT_EQ(full.stretches.size(), 1u);
  EXPECT_TRUE(full.stretches[0].above);

  const NightCurve dark =
      NightCurveAt(SolarMode::Precise, moscow, {2024, 1, 11}, 3, SkyCondition::Clear, 0.0022, 1);
  EXPECT_EQ(dark.samples[720].lux.moon, 0.0);
  EXPECT_DOUBLE_EQ(dark.samples[720].lux.total, kNightSkyLux);
  // Light, a dark night from the end of twilight to its start, light again;
  // the twilight and the night sky together give 0.0022 lux with the sun
  // about 15.5° down.
  ASSERT_EQ(dark.stretches.size(), 3u);
  EXPECT_TRUE(dark.stretches[0].above);
  EXPECT_FALSE(dark.stretches[1].above);
  EXPECT_EQ(dark.stretches[2].end, ClockAt(36, 0));
  for (const ClockMinute edge : {dark.stretches[1].start, dark.stretches[2].start}) {
    const LightSample s = LightAt(SolarMode::Precise, moscow, {2024, 1, 11}, edge, 3, SkyCondition::Clear);
    EXPECT_NEAR(s.sun_altitude, -15.55, 0.1) << ClockFaceText(edge);
    EXPECT_NEAR(s.lux.total, 0.0022, 0.0001) << "lux, a minute's change, at " << ClockFaceText(edge);
  }
  // The design's sun gives the same night within minutes.
  const NightCurve design =
      NightCurveAt(SolarMode::Design, moscow, {2024, 1, 11}, 3, SkyCondition::Clear, 0.0022, 1);
  ASSERT_EQ(design.stretches.size(), 3u);
  EXPECT_NEAR(design.stretches[1].start.minutes(), dark.stretches[1].start.minutes(), 6);
  // A dark overcast divides the direct light by 10.
  const NightCurve overcast =
      NightCurveAt(SolarMode::Precise, moscow, {2024, 1, 25}, 3, SkyCondition::Overcast, 0.0022, 60);
  ASSERT_EQ(overcast.samples.size(), 25u);
  EXPECT_NEAR(overcast.samples[12].lux.moon, full.samples[720].lux.moon / 10.0, 1e-12);
}

// At 69° N in December 2024 the moon (near its major standstill, δ ±28°)
// stays up all day near full moon and below the horizon all day two weeks
// later; the days between have both events.
TEST(MoonEvents, PolarWinterAt69North) {
  const MoonSite site{DegMin(69.00), DegMin(33.00), 0.0};
  const MoonDayEvents up = MoonDayAt(site, {2024, 12, 15}, 3);
  EXPECT_FALSE(up.moonrise);
  EXPECT_FALSE(up.moonset);
  ASSERT_TRUE(up.transit);
  EXPECT_GT(up.transit_altitude, 40.0);
  const MoonDayEvents down = MoonDayAt(site, {2024, 12, 29}, 3);
  EXPECT_FALSE(down.moonrise);
  EXPECT_FALSE(down.moonset);
  ASSERT_TRUE(down.transit);
  EXPECT_LT(down.transit_altitude, -5.0);
  const NightCurve night =
      NightCurveAt(SolarMode::Precise, site, {2024, 12, 29}, 3, SkyCondition::Clear, 0.0022, 10);
  for (const LightSample& s : night.samples) EXPECT_EQ(s.lux.moon, 0.0) << ClockFaceText(s.clock);
}

// The window's solve: its refusals in order, and the texts it shows.
TEST(MoonSolve, RefusalsAndTexts) {
  struct Case {
    void (*change)(MoonPlaceInput&);
    std::string threshold;
    Message message;
  };
  const Case cases[] = {
      {[](MoonPlaceInput& in) { in.latitude = "56.0x"; }, "0.0022", Message::LatitudeNotNumber},
      {[](MoonPlaceInput& in) { in.height = "high"; }, "0.0022", Message::HeightNotNumber},
      {[](MoonPlaceInput& in) { in.latitude = "-71.00"; }, "0.0022", Message::SouthLatitudeLimit},
      {[](MoonPlaceInput& in) { in.year = 1900, in.month = 2, in.day = 29; }, "0.0022",
       Message::MoonDateNotInRealCalendar},
      {[](MoonPlaceInput& in) { in.sky = 4; }, "0.0022", Message::SkyOutOfRange},
      {[](MoonPlaceInput&) {}, "lux", Message::IlluminanceNotNumber},
      {[](MoonPlaceInput&) {}, "0", Message::ThresholdOutOfRange},
  };
  for (const Case& c : cases) {
    MoonPlaceInput in;
    c.change(in);
    const auto solved = SolveMoonDay(in, c.threshold);
    const Refusal* r = RefusalOf(solved);
    ASSERT_NE(r, nullptr) << static_cast<int>(c.message);
    EXPECT_EQ(r->message, c.message);
  }

  // A zone position outside the list is the caller's fault, not the user's.
  MoonPlaceInput outside;
  outside.zone_index = 25;
  EXPECT_THROW(SolveMoonDay(outside, std::string("0.0022")), std::out_of_range);

  MoonPlaceInput in;
  in.day = 25, in.month = 1, in.year = 2024;
  const auto solved = SolveMoonDay(in, std::string("0.0022"));
  const MoonDayResult* r = ResultOf(solved);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->phase, "полнолуние");
  EXPECT_EQ(r->phase_time, "20:53");
  EXPECT_EQ(r->moonrise, "15:49");
  EXPECT_EQ(r->moonset, "09:18");
  // The night's own rising and setting, as its chart labels them: the
  // setting of the next morning says its date.
  EXPECT_EQ(r->night_moonrises, (std::vector<std::string>{"15:49"}));
  EXPECT_EQ(r->night_moonsets, (std::vector<std::string>{"09:35 26.01"}));
  EXPECT_EQ(r->fraction, "0.991");
  ASSERT_EQ(r->night.samples.size(), 1441u);
  ASSERT_EQ(r->stretches.size(), r->night.stretches.size());
  EXPECT_EQ(r->stretches.front().substr(0, 6), "12:00-");
  // The curve as CSV: a row per minute from 12:00 to 12:00, then the
  // stretches; the last one ends at 12:00 of the next day.
  const std::string csv = NightCurveCsv(r->night);
  EXPECT_EQ(csv.rfind("Время,Высота Солнца,Высота Луны,Солнце лк,Луна лк,Небо лк,Всего лк\r\n12:00,", 0), 0u);
  EXPECT_NE(csv.find("\r\n11:59,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n\r\nНачало,Конец,Освещенность\r\n12:00,"), std::string::npos);
  const std::string last = "12:00,выше порога\r\n";
  EXPECT_EQ(csv.substr(csv.size() - last.size()), last);
  // Without a threshold the day's events alone.
  const auto events = SolveMoonDay(in, std::nullopt);
  ASSERT_NE(ResultOf(events), nullptr);
  EXPECT_TRUE(ResultOf(events)->night.samples.empty());
  EXPECT_EQ(ResultOf(events)->moonrise, "15:49");
  // 3 January 2024: the moon rose at 23:21 the day before and rises again
  // at 00:36 on the 4th.
  in.day = 3;
  const auto third = SolveMoonDay(in, std::nullopt);
  const MoonDayResult* none = ResultOf(third);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->moonrise, kNoTimeText);

  // Past midnight at a month's and a year's end the next day is named.
  in.day = 31, in.month = 12, in.year = 2023;
  const auto year = SolveMoonDay(in, std::string("0.0022"));
  ASSERT_NE(ResultOf(year), nullptr);
  std::vector<std::string> past;
  for (const auto* list : {&ResultOf(year)->night_moonrises, &ResultOf(year)->night_moonsets})
    for (const std::string& t : *list)
      if (t.size() > 5) past.push_back(t.substr(6));
  ASSERT_FALSE(past.empty());
  for (const std::string& d : past) EXPECT_EQ(d, "01.01");
}

// The month table's inputs ask for the moon of the same month, clock and
// place; every field differs from both structs' defaults so none is missed.
TEST(MoonSolve, MonthTableInputsAskForTheirMonth) {
  MonthInput month;
  month.place = "ТИКСИ";
  month.latitude = "71.35";
  month.longitude = "128.55";
  month.height = "5";
  month.month = 2;
  month.year = 2024;
  month.zone_index = 11;
  month.summer = CheckState::Checked;
  MoonPlaceInput want;
  want.day = 1;
  want.month = 2;
  want.year = 2024;
  want.zone_index = 11;
  want.summer = CheckState::Checked;
  want.latitude = "71.35";
  want.longitude = "128.55";
  want.height = "5";
  EXPECT_EQ(MoonInputOf(month), want);
  const auto solved = SolveMoonMonth(MoonInputOf(month));
  ASSERT_NE(ResultOf(solved), nullptr);
  EXPECT_EQ(ResultOf(solved)->moonrise.size(), 29u);  // February of a leap year
}

// The first column of every row of a CSV table up to its first empty line.
std::vector<std::string> FirstColumn(const std::string& csv) {
  std::vector<std::string> out;
  std::size_t at = csv.find("\r\n") + 2;  // past the header
  for (std::size_t end; (end = csv.find("\r\n", at)) != std::string::npos && end > at; at = end + 2)
    out.push_back(csv.substr(at, csv.find(',', at) - at));
  return out;
}

// Minutes of the day of an "HH:MM" text, read on its own terms.
int MinutesOfText(const std::string& text) {
  EXPECT_EQ(text.size(), 5u) << text;
  EXPECT_EQ(text[2], ':') << text;
  return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
}

// The night's curve is sampled and written at consecutive minutes, 12:00 to
// 12:00, in both modes and with a stretch's edges among them: no minute is
// written twice or skipped (a fractional clock cut to the minute used to
// give 16:01 twice and no 16:02).
TEST(NightCurve, SamplesAreConsecutiveMinutes) {
  const MoonSite moscow{DegMin(56.00), DegMin(37.37), 0.0};
  for (const SolarMode mode : {SolarMode::Design, SolarMode::Precise}) {
    const NightCurve night = NightCurveAt(mode, moscow, {2024, 1, 25}, 3, SkyCondition::Clear, 0.0022, 1);
    ASSERT_EQ(night.samples.size(), 1441u);
    const std::vector<std::string> times = FirstColumn(NightCurveCsv(night));
    ASSERT_EQ(times.size(), 1441u);
    for (std::size_t i = 0; i < times.size(); ++i) {
      EXPECT_EQ(night.samples[i].clock, ClockAt(12, 0) + static_cast<std::int64_t>(i)) << i;
      EXPECT_EQ(MinutesOfText(times[i]), (720 + static_cast<int>(i)) % 1440) << i << " " << times[i];
    }
    for (const LightStretch& s : night.stretches) {
      EXPECT_GE(s.start, ClockAt(12, 0));
      EXPECT_LE(s.end, ClockAt(36, 0));
      EXPECT_LT(s.start, s.end);
    }
  }
}

// Every minute of a day asked for is the minute answered: alone, and as the
// start of a series that runs across midnight at a step that does not divide
// an hour.
TEST(LightSolve, EveryTypedMinuteComesBack) {
  MoonPlaceInput in;
  in.day = 25, in.month = 1, in.year = 2024;
  for (int minute = 0; minute < 1440; ++minute) {
    LightRequest one;
    one.from = ClockAt(minute / 60, minute % 60);
    const auto solved = SolveLight(in, one);
    const auto* samples = ResultOf(solved);
    ASSERT_NE(samples, nullptr);
    ASSERT_EQ(samples->size(), 1u);
    EXPECT_EQ(MinutesOfText(ClockFaceText(samples->front().clock)), minute);
    EXPECT_EQ(MinutesOfText(FirstColumn(LightCsv(*samples)).at(0)), minute);
  }
  LightRequest series;
  series.from = ClockAt(23, 1);
  series.until = ClockAt(0, 50);
  series.step = 7;
  const auto solved = SolveLight(in, series);
  ASSERT_NE(ResultOf(solved), nullptr);
  const std::vector<std::string> times = FirstColumn(LightCsv(*ResultOf(solved)));
  ASSERT_EQ(times.size(), 16u);  // 23:01 .. 00:46, every 7 minutes
  for (std::size_t i = 0; i < times.size(); ++i)
    EXPECT_EQ(MinutesOfText(times[i]), (23 * 60 + 1 + 7 * static_cast<int>(i)) % 1440) << times[i];
}

}  // namespace
}  // namespace natlight
