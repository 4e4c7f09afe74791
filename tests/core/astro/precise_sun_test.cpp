#include "core/astro/precise/precise_sun.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/text/messages.hpp"
#include "support/files.hpp"
#include "support/sun_reference.hpp"

namespace natlight {
namespace {

using reference::EventCase;
using reference::MinutesOf;

std::string DataFile(const std::string& name) {
  const char* dir = std::getenv("NATLIGHT_TEST_DATA");
  return std::string(dir ? dir : "tests/core/astro/data") + "/sun_reference/" + name;
}

// A damaged reference table must stop the comparison with its file and line,
// never hand shifted columns to it.
TEST(ReferenceTable, DamagedTableNamesFileAndLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;  // after the file's path
  };
  const std::string heading = "# comment\nlat,lon,clock\n";
  const Case cases[] = {
      {"a cell missing", heading + "56.00,37.37,12.00\n56.00,37.37\n", ":4: 2 columns, the heading has 3"},
      {"a cell too many", heading + "56.00,37.37,12.00,1\n", ":3: 4 columns, the heading has 3"},
      {"not a number", heading + "56.00,x,12.00\n", ":3: column lon: not a number: 'x'"},
      {"number with a tail", heading + "56.00,37.37,12.00h\n", ":3: column clock: not a number: '12.00h'"},
      {"empty cell read as a number", heading + "56.00,,12.00\n", ":3: column lon: not a number: ''"},
  };
  const testsupport::TempFolder folder;
  for (const Case& c : cases) {
    const std::string path = (folder.path() / "table.csv").string();
    testsupport::WriteBytes(path, c.text);
    try {
      const reference::Table table(path);
      for (std::size_t r = 0; r < table.size(); ++r)
        for (const char* column : {"lat", "lon", "clock"}) table.Number(r, column);
      ADD_FAILURE() << c.what << ": read without complaint";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), path + c.message) << c.what;
    }
  }
}

TEST(ReferenceTable, ReadsCellsByColumnName) {
  const testsupport::TempFolder folder;
  const std::string path = (folder.path() / "table.csv").string();
  testsupport::WriteBytes(path, "# made by hand\nlat,lon,note\n56.30,-37.37,\n");
  const reference::Table table(path);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.Number(0, "lon"), -37.37);
  EXPECT_EQ(table.Text(0, "note"), "");
  EXPECT_THROW(table.Text(0, "height_m"), std::runtime_error);
}

// Positions of EventTimes each kind shows.
bool Shows(EventKind kind, EventPosition position) {
  const bool riseOrSet = position == EventPosition::Sunrise || position == EventPosition::Sunset;
  switch (kind) {
    case EventKind::AllEvents: return true;
    case EventKind::WhiteNight: return riseOrSet;
    case EventKind::TwilightDay: return !riseOrSet;
    default: return false;
  }
}

DayEvents Precise(const EventCase& c) {
  return PreciseSunEvents(c.latitude, c.longitude, c.height_km, c.Date(), c.Year(), c.zone);
}

TvDay PreciseTv(const EventCase& c) {
  return PreciseAltitudeCrossing(c.latitude, c.longitude, c.height_km, c.tv_depression, c.Date(), c.Year(),
                                 c.zone);
}

// The levels of the six events of a case, topocentric degrees.
double LevelDeg(const EventCase& c, int event) {
  constexpr double kToDeg = 180.0 / 3.14159265358979323846;
  switch (event / 2) {
    case 0: return -RiseDepression(c.height_km) * kToDeg;
    case 1: return -DarkDepression(c.height_km) * kToDeg;
    default: return -(HorizonDip(c.height_km) * kToDeg + c.tv_depression * (kDegToRad * kToDeg));
  }
}

// How close the level comes to the sun's extreme altitudes that day: below
// a few thousandths of a degree the reference and the theory may well
// disagree on whether the sun gets there.
double GrazeMargin(const EventCase& c, int event) {
  const double level = LevelDeg(c, event);
  return std::min(
      {std::fabs(c.lower_before - level), std::fabs(c.transit - level), std::fabs(c.lower_after - level)});
}
constexpr double kGraze = 0.01;

// The six shown times of a case: the day's four, then the television day's
// start and end (kNoEvent unless computed).
std::array<HourMin, 6> ShownTimes(const EventCase& c) {
  const DayEvents d = Precise(c);
  const TvDay tv = PreciseTv(c);
  const bool tv_shown = tv.verdict == TvVerdict::Compute;
  return {d.times.sunrise,
          d.times.sunset,
          d.times.dawn,
          d.times.darkness,
          tv_shown ? tv.start : HourMin(kNoEvent),
          tv_shown ? tv.end : HourMin(kNoEvent)};
}

struct Agreement {
  long compared = 0, right = 0, within1 = 0;
};

// Against every case of a table: no time where the reference has none, none
// missing where it has both of a pair (unless at a graze), every time within
// a minute of the right one; returns the counts.
Agreement CheckTable(const std::vector<EventCase>& cases) {
  Agreement a;
  for (const EventCase& c : cases) {
    const auto shown = ShownTimes(c);
    for (int e = 0; e < reference::kEventCount; ++e) {
      const auto& ref = c.minute[e];
      const bool pair_in_reference = c.minute[e & ~1] && c.minute[e | 1];
      SCOPED_TRACE(testing::Message() << "lat " << c.latitude.value << " lon " << c.longitude.value << " "
                                      << c.year << "-" << c.month << "-" << c.day << " zone " << c.zone
                                      << " event " << reference::kEventNames[e]);
      if (!Happens(shown[e])) {
        if (pair_in_reference) {
          EXPECT_LT(GrazeMargin(c, e), kGraze) << "time missing";
        }
        continue;
      }
      if (!ref) {
        ADD_FAILURE() << "time invented: " << shown[e].value;
        continue;
      }
      const long d = std::labs(MinutesOf(shown[e]) - *ref);
      EXPECT_LE(d, 1) << shown[e].value << " against minute " << *ref;
      ++a.compared;
      a.right += d == 0;
      a.within1 += d <= 1;
    }
  }
  return a;
}

TEST(PreciseReference, TimesAreTheRightMinute) {
  const auto cases = reference::ReadEvents(DataFile("events.csv"));
  ASSERT_EQ(cases.size(), 4000u);
  const Agreement a = CheckTable(cases);
  ASSERT_GT(a.compared, 20000);
  EXPECT_EQ(a.within1, a.compared);
  // A few events fall within milliseconds of a minute's edge, where the two
  // theories may land on either side; anything else is a fault.
  EXPECT_GE(static_cast<double>(a.right) / a.compared, 0.99) << a.right << " of " << a.compared;
}

TEST(PreciseReference, PolarDaysAndTheirTimes) {
  const auto cases = reference::ReadEvents(DataFile("polar_events.csv"));
  ASSERT_EQ(cases.size(), 1500u);
  const Agreement a = CheckTable(cases);
  EXPECT_EQ(a.within1, a.compared);
  EXPECT_GE(static_cast<double>(a.right) / a.compared, 0.99) << a.right << " of " << a.compared;
}

// The kind of day the reference's crossings make, by the rule of the
// precise mode: a depression passed on both sides of the transit is crossed,
// never reached is below, otherwise above.
EventKind ReferenceKind(const EventCase& c) {
  auto side = [&](int first) {  // 0 crossed, 1 below, 2 above
    if (c.minute[first] && c.minute[first + 1]) return 0;
    return c.transit < LevelDeg(c, first) ? 1 : 2;
  };
  const int rise = side(0), dark = side(2);
  if (rise == 2) return EventKind::PolarDay;
  if (rise == 0) return dark == 0 ? EventKind::AllEvents : EventKind::WhiteNight;
  return dark == 0 ? EventKind::TwilightDay : dark == 2 ? EventKind::TwilightDays : EventKind::PolarNight;
}

TEST(PreciseReference, KindsAgreeWithTheTimesShown) {
  std::map<EventKind, int> seen;
  for (const char* table : {"events.csv", "polar_events.csv"}) {
    for (const EventCase& c : reference::ReadEvents(DataFile(table))) {
      const DayEvents d = Precise(c);
      ++seen[d.kind];
      for (const EventPosition p : kEventPositions)
        EXPECT_EQ(Happens(d.times.At(p)), Shows(d.kind, p)) << static_cast<int>(d.kind);
      const bool graze = GrazeMargin(c, 0) < kGraze || GrazeMargin(c, 1) < kGraze ||
                         GrazeMargin(c, 2) < kGraze || GrazeMargin(c, 3) < kGraze;
      if (!graze) {
        EXPECT_EQ(d.kind, ReferenceKind(c))
            << "lat " << c.latitude.value << " " << c.year << "-" << c.month << "-" << c.day;
      }
    }
  }
  // The tables hold every kind the latitudes allow.
  for (EventKind k : {EventKind::AllEvents, EventKind::WhiteNight, EventKind::PolarDay,
                      EventKind::TwilightDay, EventKind::PolarNight})
    EXPECT_GT(seen[k], 0) << static_cast<int>(k);
}

// At every shown time the sun, as computed directly for that instant, stands
// on one side of the level at the start of the minute and on the other at
// its end: the time is where the sun really passes the level.
TEST(PreciseReference, SunPassesTheLevelWithinTheShownMinute) {
  for (const char* table : {"events.csv", "polar_events.csv"}) {
    const auto cases = reference::ReadEvents(DataFile(table));
    for (std::size_t i = 0; i < cases.size(); i += 3) {
      const EventCase& c = cases[i];
      const auto shown = ShownTimes(c);
      for (int e = 0; e < reference::kEventCount; ++e) {
        if (!Happens(shown[e])) continue;
        const double start = MinutesOf(shown[e]) / 60.0;
        auto altitude = [&](double hours) {
          return PreciseHorizontal(c.latitude, c.longitude, c.Date(), c.Year(), hours, c.zone).altitude;
        };
        const double level = LevelDeg(c, e);
        const double before = altitude(start) - level, after = altitude(start + 1.0 / 60.0) - level;
        const bool rising = e % 2 == 0;
        constexpr double kSlack = 2e-5;  // degrees: the interpolation against the direct theory
        EXPECT_LE(rising ? before : -before, kSlack) << table << " " << i << " " << e;
        EXPECT_GE(rising ? after : -after, -kSlack) << table << " " << i << " " << e;
      }
    }
  }
}

TEST(PreciseReference, AltitudeAndAzimuth) {
  const auto cases = reference::ReadPositions(DataFile("positions.csv"));
  ASSERT_EQ(cases.size(), 2000u);
  double worst_alt = 0, worst_az = 0;
  for (const auto& c : cases) {
    const double hours = std::trunc(c.clock.value) + std::round(std::fmod(c.clock.value, 1.0) * 100.0) / 60.0;
    const SunHorizontal s = PreciseHorizontal(c.latitude, c.longitude, MakeDayMonth(c.day, c.month),
                                              c.year - 1900, hours, c.zone);
    const double dalt = std::fabs(s.altitude - c.altitude);
    // The azimuth's error as an angle on the sky: it means nothing at the zenith.
    const double daz =
        std::fabs(std::remainder(s.azimuth - c.azimuth, 360.0)) * std::cos(c.altitude * kDegToRad);
    worst_alt = std::max(worst_alt, dalt);
    worst_az = std::max(worst_az, daz);
    EXPECT_LT(dalt, 0.005) << c.latitude.value << " " << c.year << "-" << c.month << "-" << c.day;
    EXPECT_LT(daz, 0.005) << c.latitude.value << " " << c.year << "-" << c.month << "-" << c.day;
    // The shown form is SunPosition's, made from the same numbers.
    const SunPlace p = PreciseSunPosition(c.latitude, c.longitude, MakeDayMonth(c.day, c.month),
                                          c.year - 1900, c.clock, c.zone);
    EXPECT_EQ(p.altitude, ShownAltitude(s.altitude));
    EXPECT_EQ(p.azimuth, std::trunc(s.azimuth));
  }
  RecordProperty("worst_altitude_deg", std::to_string(worst_alt));
  RecordProperty("worst_azimuth_deg", std::to_string(worst_az));
}

// Kinds of day at and beyond the polar circles, at the solstices and an
// equinox, with the times each kind shows.
TEST(PreciseKinds, PolarCircles) {
  struct Case {
    double lat;
    int day, month;
    EventKind kind;
  };
  const Case cases[] = {
      {0.00, 21, 6, EventKind::AllEvents},     {56.00, 21, 6, EventKind::AllEvents},
      {65.00, 21, 6, EventKind::WhiteNight},    // lowest sun -1.6°
      {70.00, 21, 6, EventKind::PolarDay},      // lowest +3.4°
      {70.00, 21, 12, EventKind::TwilightDay},  // highest -3.4°
      {80.00, 21, 12, EventKind::PolarNight},   // highest -13.4°
      {89.00, 10, 3, EventKind::TwilightDays},  // -5.1° .. -3.1°
      {-70.00, 21, 12, EventKind::PolarDay},   {-65.00, 21, 12, EventKind::WhiteNight},
      {-70.00, 21, 6, EventKind::TwilightDay},
  };
  for (const Case& c : cases) {
    const DayEvents d =
        PreciseSunEvents(DegMin(c.lat), DegMin(25.00), 0.0, MakeDayMonth(c.day, c.month), 100, 2);
    EXPECT_EQ(d.kind, c.kind) << c.lat << " " << c.day << "." << c.month;
    for (const EventPosition p : kEventPositions)
      EXPECT_EQ(Happens(d.times.At(p)), Shows(d.kind, p)) << c.lat << " " << static_cast<int>(p);
  }
}

// Day after day through the start and end of the white nights and the polar
// day: the kind changes only at those few days, always with the times it
// shows, and the times move smoothly (by a few minutes a day) up to the last
// day that shows them.
TEST(PreciseKinds, ThroughTheGrazes) {
  for (double lat : {60.33, 64.00, 66.34, 67.00, 69.30}) {
    EventKind previous = EventKind::AllEvents;
    int changes = 0;
    DayEvents last{};
    for (int doy = 60; doy <= 300; ++doy) {
      // Day of year 2001 -> date.
      static constexpr int kStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
      int month = 1;
      while (doy > kStart[month]) ++month;
      const DayMonth date = MakeDayMonth(doy - kStart[month - 1], month);
      const DayEvents d = PreciseSunEvents(DegMin(lat), DegMin(30.00), 0.0, date, 101, 3);
      for (const EventPosition p : kEventPositions)
        ASSERT_EQ(Happens(d.times.At(p)), Shows(d.kind, p)) << lat << " " << doy;
      if (d.kind != previous) ++changes;
      for (const EventPosition p : kEventPositions) {
        if (Happens(d.times.At(p)) && Happens(last.times.At(p))) {
          EXPECT_LT(std::labs(MinutesOf(d.times.At(p)) - MinutesOf(last.times.At(p))), 60)
              << lat << " " << doy;
        }
      }
      previous = d.kind;
      last = d;
    }
    EXPECT_LE(changes, 4) << lat;
  }
}

// Moving the zone by whole hours moves every time by as many hours, minute
// for minute, also across midnight at either end of the date.
TEST(PreciseTimes, ZonesShiftWholeHours) {
  const DegMin lat(56.00), lon(170.00);
  const DayMonth date = MakeDayMonth(24, 9);
  const DayEvents own = PreciseSunEvents(lat, lon, 0.0, date, 97, 11);
  for (int zone : {-11, -3, 0, 3, 14}) {
    const DayEvents other = PreciseSunEvents(lat, lon, 0.0, date, 97, zone);
    ASSERT_EQ(other.kind, own.kind);
    for (const EventPosition p : kEventPositions)
      EXPECT_EQ(MinutesOf(other.times.At(p)) - MinutesOf(own.times.At(p)), (zone - 11) * 60)
          << zone << " " << static_cast<int>(p);
  }
  // In zone 3 the morning lies before the date's midnight, as unwrapped
  // negative times that WrapEventTime brings into the day.
  const DayEvents z3 = PreciseSunEvents(lat, lon, 0.0, date, 97, 3);
  EXPECT_LT(z3.times.sunrise.value, 0.0);
  EXPECT_LT(z3.times.dawn.value, 0.0);
  EXPECT_EQ(MinutesOf(WrapEventTime(z3.times.sunrise)), MinutesOf(z3.times.sunrise) + 1440);
}

TEST(PreciseTimes, FloorToWholeMinutes) {
  struct Case {
    double hours;
    double packed;
  };
  const Case cases[] = {
      {0.0, 0.0},    {6.999, 6.59},  {5.9999, 5.59}, {12.5, 12.30}, {24.5, 24.30},
      {-0.5, -0.30}, {-0.51, -0.31}, {-1e-9, -0.01}, {-1.5, -1.30}, {-23.99, -24.00},
  };
  for (const Case& c : cases) EXPECT_NEAR(FloorToHourMin(c.hours).value, c.packed, 1e-12) << c.hours;
  // The packed form of a time cut down to the minute, wrapped, is its clock
  // reading: 31 minutes before midnight is 23.29.
  EXPECT_EQ(FormatFixed(WrapEventTime(FloorToHourMin(-0.51)).value, 6, 2), " 23.29");
  EXPECT_EQ(FloorToHourMin(std::nan("")).value, kNoEvent);
  EXPECT_EQ(FloorToHourMin(INFINITY).value, kNoEvent);
}

// The television day's verdicts follow the sun's real course.
TEST(PreciseTvDay, Verdicts) {
  struct Case {
    double lat;
    int day, month;
    double depression;
    TvVerdict verdict;
  };
  const Case cases[] = {
      {56.00, 24, 9, 8.5, TvVerdict::Compute},         {56.00, 24, 9, -5.0, TvVerdict::Compute},
      {70.00, 21, 6, -0.61, TvVerdict::RoundTheClock},  // lowest sun +3.4°
      {70.00, 21, 6, -5.0, TvVerdict::Compute},         // 5° above: passed at night
      {80.00, 21, 12, 8.5, TvVerdict::Impossible},      // highest -13.4°
      {80.00, 21, 12, 16.5, TvVerdict::Compute},
  };
  for (const Case& c : cases) {
    const TvDay tv = PreciseAltitudeCrossing(DegMin(c.lat), DegMin(37.37), 0.0, c.depression,
                                             MakeDayMonth(c.day, c.month), 97, 3);
    EXPECT_EQ(tv.verdict, c.verdict) << c.lat << " " << c.depression;
    EXPECT_EQ(Happens(tv.start), c.verdict == TvVerdict::Compute);
    EXPECT_EQ(Happens(tv.end), c.verdict == TvVerdict::Compute);
  }
  // A depression of 0 at sea level lies between sunrise (0°51' lower) and
  // noon: the television day starts after sunrise and ends before sunset.
  const DayEvents d = PreciseSunEvents(DegMin(56.00), DegMin(37.37), 0.0, MakeDayMonth(24, 9), 97, 3);
  const TvDay tv =
      PreciseAltitudeCrossing(DegMin(56.00), DegMin(37.37), 0.0, 0.0, MakeDayMonth(24, 9), 97, 3);
  EXPECT_GT(MinutesOf(tv.start), MinutesOf(d.times.sunrise));
  EXPECT_LT(MinutesOf(tv.end), MinutesOf(d.times.sunset));
}

TEST(PreciseCalendar, RefusesDaysTheRealCalendarLacks) {
  EXPECT_FALSE(ExistsInRealCalendar(MakeDayMonth(29, 2), 0));    // 1900
  EXPECT_FALSE(ExistsInRealCalendar(MakeDayMonth(29, 2), 200));  // 2100
  EXPECT_TRUE(ExistsInRealCalendar(MakeDayMonth(29, 2), 100));   // 2000
  EXPECT_TRUE(ExistsInRealCalendar(MakeDayMonth(29, 2), 96));
  EXPECT_TRUE(ExistsInRealCalendar(MakeDayMonth(28, 2), 0));
  EXPECT_TRUE(ExistsInRealCalendar(MakeDayMonth(1, 3), 200));
  EXPECT_TRUE(ExistsInRealCalendar(MakeDayMonth(31, 12), 200));
  const MessageText text = TextOf(Message::DateNotInRealCalendar);
  EXPECT_EQ(text.title, "Внимание");
  ASSERT_EQ(text.lines.size(), 2u);
}

}  // namespace
}  // namespace natlight
