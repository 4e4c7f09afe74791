/*
 * Dispatches each sun computation by SolarMode. The design branch builds SunEphemeris for the date
 * and calls the design routines: at day fraction 0 for events and crossings, and at the moment's
 * own fraction for positions. The precise branch hands the same inputs to the Precise* routines.
 * The calendar helpers differ from the plain calendar only where ExistsInRealCalendar refuses a
 * date the design calendar offers: NextDayIn skips such a day, and DaysInMonthIn trims a 29-day
 * February to 28.
 */
#include "core/astro/solar_mode.hpp"

#include <algorithm>
#include <cmath>

#include "core/astro/calendar.hpp"
#include "core/astro/ephemeris.hpp"
#include "core/astro/numbers.hpp"
#include "core/astro/precise/precise_sun.hpp"
#include "core/astro/zones.hpp"

namespace natlight {

bool DateExistsIn(SolarMode mode, DayMonth date, YearSince1900 year) {
  // The design mode accepts any date its calendar produces; only the precise mode consults the
  // real calendar.
  return mode == SolarMode::Design || ExistsInRealCalendar(date, year);
}

DayMonth NextDayIn(SolarMode mode, DayMonth date, YearSince1900 year) {
  const DayMonth next = NextDay(date, year);
  if (DateExistsIn(mode, next, year)) return next;
  // A day the mode lacks is passed by one more NextDay step, e.g. in the precise mode 28 February
  // 1900 leads to 29 February, which is refused, and so to 1 March; that second day is not checked
  // again.
  return NextDay(next, year);
}

int DaysInMonthIn(SolarMode mode, int month, int year) {
  const int days = DaysInMonth(month, year);
  // year - 1900 converts the calendar year to the YearSince1900 that ExistsInRealCalendar takes;
  // only a 29-day February is checked, so every other month keeps the design's count.
  if (mode == SolarMode::Precise && month == 2 && days == 29 &&
      !ExistsInRealCalendar(MakeDayMonth(29, 2), year - 1900))
    return 28;
  return days;
}

CivilDate NextDateIn(SolarMode mode, CivilDate d) {
  // Uses the mode's month length, so a date already past it (day 29 of a 28-day February) fails
  // this test and moves to the 1st of the next month.
  if (d.day < DaysInMonthIn(mode, d.month, d.year)) return {d.year, d.month, d.day + 1};
  if (d.month < 12) return {d.year, d.month + 1, 1};
  return {d.year + 1, 1, 1};
}

DayEvents SunEventsIn(SolarMode mode, DegMin latitude, DegMin longitude, double height_km, DayMonth date,
                      YearSince1900 year, int zone_number) {
  if (mode == SolarMode::Precise)
    return PreciseSunEvents(latitude, longitude, height_km, date, year, zone_number);
  return SunEvents(latitude, longitude, height_km, SunEphemeris(date, year, 0.0), zone_number);
}

TvDay AltitudeCrossingIn(SolarMode mode, DegMin latitude, DegMin longitude, double height_km,
                         double depression_deg, DayMonth date, YearSince1900 year, int zone_number) {
  if (mode == SolarMode::Precise)
    return PreciseAltitudeCrossing(latitude, longitude, height_km, depression_deg, date, year, zone_number);
  return AltitudeCrossing(latitude, longitude, height_km, depression_deg, SunEphemeris(date, year, 0.0),
                          zone_number);
}

TvDay TelevisionDayIn(SolarMode mode, EventKind kind, double lux, CoverPair cover,
                      const std::function<TvDay(double depression_deg)>& crossing) {
  const std::optional<double> depression = RequiredDepression(lux, cover);
  if (!depression) return TvDay{TvVerdict::TooBright};
  // Only the design mode lets the kind of day settle the verdict before any crossing, passing the
  // depression negated; the precise mode always asks `crossing`, whose own verdict follows the
  // sun's course.
  if (mode == SolarMode::Design) {
    const TvVerdict decision = TvDayDecision(kind, -*depression);
    if (decision != TvVerdict::Compute) return TvDay{decision};
  }
  return crossing(*depression);
}

SunPlace SunPositionIn(SolarMode mode, DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year,
                       HourMin clock, int zone_number, AngleRoutine full_angle) {
  if (mode == SolarMode::Precise)
    return PreciseSunPosition(latitude, longitude, date, year, clock, zone_number, full_angle);
  // Zone clock time becomes local mean hours, then the day fraction that both SunEphemeris and
  // SunPosition take, so the ephemeris is evaluated at the same moment as the position.
  const DayFraction f = LocalMeanToDayFraction(ZoneTimeToLocalMean(longitude, clock, zone_number));
  return SunPosition(f, SunEphemeris(date, year, f), latitude, full_angle);
}

SunDegrees DesignSunDegrees(DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year,
                            double clock, int zone_number) {
  // `clock` is already decimal hours, so this is ZoneTimeToLocalMean's sum without the minutes
  // conversion: longitude 2.5 h, clock 25.0, zone 3 gives 24.5 h, a day fraction past 1 for the
  // night after the date.
  const double local_mean = LongitudeHours(longitude) + (clock - zone_number);
  const DayFraction f = LocalMeanToDayFraction(local_mean);
  const SunDirection d = SunDirectionAt(f, SunEphemeris(date, year, f), latitude);
  // The altitude stays unrounded, and the azimuth uses FullAngle with the exact radians-to-degrees
  // factor, unlike SunPosition's shown values.
  return {TrueSunAltitude(d.sin_altitude), FullAngle(d.east, d.north) * kRadToDegExact};
}

}  // namespace natlight
