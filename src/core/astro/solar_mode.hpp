#pragma once
// The two ways the program can place the sun: the design formulas (the
// default, whose every digit the stored examples pin) and the precise mode,
// which keeps the same definitions and forms but computes each event from a
// modern solar theory at its own instant and works in the real calendar. The
// solves of every task take a mode and reach the sun only through the
// routines below, so one switch changes them all.

#include <functional>

#include "core/astro/calendar.hpp"
#include "core/astro/events.hpp"
#include "core/astro/illumination.hpp"
#include "core/astro/numbers.hpp"
#include "core/astro/sun_position.hpp"

namespace natlight {

// A program setting, not a task input: the stored files do not change with it.
enum class SolarMode { Design, Precise };

// Whether a date may be computed: the design takes every date its calendar
// offers; the precise mode refuses 29 February of 1900 and 2100, which the
// real calendar lacks (Message::DateNotInRealCalendar).
bool DateExistsIn(SolarMode mode, DayMonth date, YearSince1900 year);

// The day after `date` in the mode's calendar (NextDay): in the precise mode
// 28 February 1900 and 2100 are followed by 1 March.
DayMonth NextDayIn(SolarMode mode, DayMonth date, YearSince1900 year);

// Days of month 1..12 of a calendar year: the design's calendar, or the real
// one with 28 days in February 1900 and 2100.
int DaysInMonthIn(SolarMode mode, int month, int year);

// The day after a calendar date in the mode's calendar, over the month's and
// the year's end: the one "next day" of the dates the answers carry (the
// precise mode's is the real calendar's). A date past its month's end, as the
// design's 29 February 1900 is in the real calendar, is followed by the 1st
// of the next month.
CivilDate NextDateIn(SolarMode mode, CivilDate date);

// The day's events and kind: SunEvents on the date's ephemeris at day
// fraction 0, or PreciseSunEvents. Times packed, not wrapped.
DayEvents SunEventsIn(SolarMode mode, DegMin latitude, DegMin longitude, double height_km, DayMonth date,
                      YearSince1900 year, int zone_number);

// The crossings of the television day's altitude (depression in degrees):
// AltitudeCrossing, or PreciseAltitudeCrossing, whose verdict follows the
// sun's real course.
TvDay AltitudeCrossingIn(SolarMode mode, DegMin latitude, DegMin longitude, double height_km,
                         double depression_deg, DayMonth date, YearSince1900 year, int zone_number);

// The television day of a date whose kind of day is known, for a required
// illuminance (lux) and cover; the one rule the day task and the daylight
// chart share. TooBright when no depression gives that light; in the design
// mode TvDayDecision from the kind of day before any crossing is sought; then
// the crossings of the required depression, found by `crossing` (depression
// in degrees, positive below the horizon). Times as computed, not wrapped.
TvDay TelevisionDayIn(SolarMode mode, EventKind kind, double lux, CoverPair cover,
                      const std::function<TvDay(double depression_deg)>& crossing);

// The sun at a zone clock time of a date, in SunPosition's form: the design's
// day fraction of the local mean time with the ephemeris at that fraction, or
// PreciseSunPosition (which also takes a clock outside 0..24 as a moment of
// the neighbouring day).
SunPlace SunPositionIn(SolarMode mode, DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year,
                       HourMin clock, int zone_number, AngleRoutine full_angle = FullAngle);

// The sun of the natural light in the design mode: its true altitude and
// azimuth in degrees, unrounded, at a zone clock time in hours (past 24 for
// the night after the date), by SunPosition's formulas (SunDirectionAt) with
// the ephemeris at that moment's day fraction.
struct SunDegrees {
  double altitude = 0.0;
  double azimuth = 0.0;
};
SunDegrees DesignSunDegrees(DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year,
                            double clock, int zone_number);

// The sun of the natural light at a zone clock time in hours: DesignSunDegrees,
// or in the precise mode `precise()`, the sun from the solar theory that the
// caller computes at the same instant as the moon (with the moon's place, or
// from the night's interpolation of both), so that the two bodies share one
// evaluation; it is called only in the precise mode.
template <class PreciseSun>
SunDegrees LightSunIn(SolarMode mode, DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year,
                      double clock, int zone_number, PreciseSun&& precise) {
  if (mode == SolarMode::Precise) return precise();
  return DesignSunDegrees(latitude, longitude, date, year, clock, zone_number);
}

}  // namespace natlight
