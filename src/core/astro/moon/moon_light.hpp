#pragma once
// What the moon and light answers show for a place: the light of one moment
// (sun, moon, night sky), the night's illuminance from noon to noon with the
// stretches above and below a threshold, and the moon's day (rising,
// setting, transit, fraction, phase and age). The moon always comes from the
// lunar theory; the sun's part follows the chosen solar mode.
//
// Common inputs: latitude and longitude packed (north and east positive),
// height in metres, the date (a real calendar date), the zone number (hours
// the clock is ahead of UT, summer hour included). Clock times are hours of
// the zone clock from 00:00 of the date; they may run past 24 into the next
// day. A moment asked for is a whole minute (ClockMinute); the moon's events
// are instants, cut to their minute only where they are written.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/astro/calendar.hpp"
#include "core/astro/clock.hpp"
#include "core/astro/moon/moon_day.hpp"
#include "core/astro/natural_light.hpp"
#include "core/astro/numbers.hpp"
#include "core/astro/solar_mode.hpp"

namespace natlight {

struct MoonSite {
  DegMin latitude;
  DegMin longitude;
  double height_m = 0.0;
};

// The site as the lunar theory takes an observer (radians).
moon::Observer ObserverOf(const MoonSite& site);

// The light of one moment.
struct LightSample {
  ClockMinute clock;           // zone clock minute from 00:00 of the date
  double sun_altitude = 0.0;   // degrees, topocentric centre, refracted
  double sun_azimuth = 0.0;    // degrees from north through east, 0..360
  double moon_altitude = 0.0;  // the same for the moon
  double moon_azimuth = 0.0;
  double moon_fraction = 0.0;  // illuminated fraction, geocentric
  Lux lux;
};

// Given:    the solar mode, site, date, clock hours, zone number, sky.
// Returned: both bodies' places and the illuminance parts.
// Notes:    the design mode places the sun by the design formulas at the
//           clock's day fraction (unrounded, radians to degrees exactly);
//           the precise mode by the solar theory at the instant.
LightSample LightAt(SolarMode mode, const MoonSite& site, CivilDate date, ClockMinute clock, int zone_number,
                    SkyCondition sky);

// The light of one moment from the bodies' true topocentric altitudes
// (degrees), the moon's phase angle and horizontal parallax (degrees): both
// refracted, their light and the sky's, as LightAt takes them.
struct BodiesLight {
  double sun_altitude = 0.0;   // refracted
  double moon_altitude = 0.0;  // refracted
  Lux lux;
};
BodiesLight LightOfBodies(double sun_altitude, double moon_altitude, double moon_phase_angle,
                          double moon_parallax, SkyCondition sky);

// The moon's and the sun's geocentric places (MoonAndSunAt) kept by instant,
// for a caller that meets the same instants at many places (a scan of
// take-off times along one track). An instant is found again only when its
// UT is the same double, so a sample from the table equals one computed anew.
class BodyTable {
 public:
  const moon::MoonAndSun& At(double ut_days);
  std::size_t size() const { return places_.size(); }

 private:
  struct Entry {
    double ut = 0.0;
    moon::MoonAndSun bodies;
  };
  std::unordered_map<std::int64_t, Entry> places_;  // by the nearest whole minute of UT
  moon::MoonAndSun scratch_;                        // an instant off the whole minute
};

// LightAt with the bodies' places taken from `bodies` (null: computed anew).
LightSample LightAt(SolarMode mode, const MoonSite& site, CivilDate date, ClockMinute clock, int zone_number,
                    SkyCondition sky, BodyTable* bodies);

// A stretch of the night on one side of the threshold: [start, end) clock
// minutes from 00:00 of the date.
struct LightStretch {
  ClockMinute start;
  ClockMinute end;
  bool above = false;  // total at or above the threshold
};

struct NightCurve {
  double threshold = 0.0;            // lux
  std::vector<LightSample> samples;  // from 12:00 of the date to 12:00 of the next
  std::vector<LightStretch> stretches;
  // Moon's rising and setting within the curve, clock hours 12..36.
  std::vector<double> moonrises;
  std::vector<double> moonsets;
};

// Given:    as LightAt, a threshold in lux and the step in minutes (1..1440).
// Returned: the samples from 12:00 to 12:00 inclusive, the stretches (each
//           starting at its first sample; the last ends at 12:00) and the
//           moon's risings and settings in between.
// Notes:    the moon's place over the night is interpolated between
//           evaluations of its theory six hours apart (MoonSpan), the
//           precise sun's between noon and the midnights (SunDay).
NightCurve NightCurveAt(SolarMode mode, const MoonSite& site, CivilDate date, int zone_number,
                        SkyCondition sky, double threshold_lux, int step_minutes);

// Principal phases and the phase words of a date.
enum class MoonPhase {
  NewMoon,
  WaxingCrescent,
  FirstQuarter,
  WaxingGibbous,
  FullMoon,
  WaningGibbous,
  LastQuarter,
  WaningCrescent,
};
// "новолуние", "растущая", "первая четверть", "растущая", "полнолуние",
// "убывающая", "последняя четверть", "убывающая".
std::string_view PhaseWord(MoonPhase phase);
// A principal phase of quarter 0..3.
MoonPhase PrincipalPhaseOf(int quarter);

// A date without moonrise and moonset: the moon up all day, or down.
enum class MoonAllDay { No, Up, Down };
MoonAllDay AllDayOf(const moon::MoonEvents& events);

struct MoonDayEvents {
  std::optional<double> moonrise;  // clock hours 0..24 of the date, exact
  std::optional<double> moonset;
  std::optional<double> transit;
  double transit_altitude = 0.0;  // degrees, topocentric centre, refracted
  double fraction = 0.0;          // at 00:00 of the date
  double phase_angle = 0.0;       // degrees, at 00:00
  double age_days = 0.0;          // days since the last new moon, at 00:00
  // The principal phase whose instant falls within the date, else waxing or
  // waning by the elongation at 00:00.
  MoonPhase phase = MoonPhase::NewMoon;
  std::optional<double> phase_time;  // clock hours of that principal phase
  MoonAllDay all_day = MoonAllDay::No;
};

// Given:    site, date, zone number.
// Returned: the moon's events of the clock date 00:00-24:00 and its phase.
MoonDayEvents MoonDayAt(const MoonSite& site, CivilDate date, int zone_number);

// The events alone (the part the month table repeats for every day).
moon::MoonEvents MoonEventsOfDate(const MoonSite& site, CivilDate date, int zone_number);

// UT days from J2000.0 of a clock time of a date.
double UtOfClock(CivilDate date, double clock, int zone_number);

// The moon table of a month: every day's events and fraction at 00:00, and
// the principal phases with their dates and clock times.
struct MonthMoonDay {
  int day = 1;
  std::optional<double> moonrise;
  std::optional<double> moonset;
  double fraction = 0.0;
  MoonAllDay all_day = MoonAllDay::No;
};
struct MonthPhase {
  MoonPhase phase = MoonPhase::NewMoon;
  int day = 1;
  double clock = 0.0;  // hours of that day
};
struct MoonMonth {
  std::vector<MonthMoonDay> days;
  std::vector<MonthPhase> phases;
};
MoonMonth MoonMonthOf(const MoonSite& site, int year, int month, int zone_number);

}  // namespace natlight
