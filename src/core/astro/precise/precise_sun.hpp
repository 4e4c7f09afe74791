#pragma once
// The precise mode: the same events, television day and sun position as the
// design formulas give, under the same definitions (the depressions of
// RiseDepression and DarkDepression, the zone clocks, times cut to whole
// minutes), computed from a modern solar theory at the moment of each event.
// The results have the types of the default mode, so a caller switches by
// calling these instead.
//
// Common inputs: latitude and longitude packed (north and east positive),
// height in km, the date with the year - 1900, the zone number (hours the
// clock is ahead of UT). The date must exist in the real calendar (see
// ExistsInRealCalendar); 29 February of 1900 or 2100 would be taken as
// 1 March.

#include "core/astro/events.hpp"
#include "core/astro/illumination.hpp"
#include "core/astro/numbers.hpp"
#include "core/astro/sun_position.hpp"

namespace natlight {

// ExistsInRealCalendar: whether the precise mode takes a date.
//   Given:     the date and the year - 1900
//   Returned:  true when the Gregorian calendar has that day
//   Notes:     the design's calendar takes every year divisible by 4 as a
//              leap year; the real one has no 29 February in 1900 and 2100,
//              and the precise mode refuses those dates.
bool ExistsInRealCalendar(DayMonth date, YearSince1900 year);

// PreciseSunEvents: the day's events, like SunEvents.
//   Given:     the common inputs above
//   Returned:  sunrise, sunset, dawn and darkness as packed zone clock times
//              from midnight at the start of the date, cut down to the whole
//              minute (floor, also below 0: -0.31 is 23.29 of the day
//              before), not wrapped into 0..24; and the kind of day
//   Notes:     "the day" is the one around the sun's transit nearest local
//              mean noon of the date: the morning events lie between the
//              lower culmination before it and the transit, the evening
//              events between the transit and the next lower culmination.
//              The kind comes from the sun's real course that day, and its
//              times are exactly those the kind shows (AllEvents all four,
//              WhiteNight sunrise and sunset, TwilightDay dawn and darkness,
//              the others none). A depression counts as crossed only when the
//              sun passes it both before and after the transit; passed on one
//              side only (the first or last day of a polar day or a white
//              night, near midnight) it counts as not crossed, the sun above
//              it, and no time is shown for it.
//   Reference: the sun's place from solar_theory.hpp; each crossing found by
//              iteration on that place at its own instant (sun_course.hpp).
DayEvents PreciseSunEvents(DegMin latitude, DegMin longitude, double height_km, DayMonth date,
                           YearSince1900 year, int zone_number);

// PreciseAltitudeCrossing: the television day, like AltitudeCrossing.
//   Given:     the common inputs above and the required depression D in
//              degrees (positive below the horizon)
//   Returned:  the crossings of the altitude -(HorizonDip + D) and a verdict:
//              Compute with both times when the sun passes it before and
//              after the transit; Impossible when the sun stays below it all
//              day; RoundTheClock when it stays above it, or passes it on one
//              side of the transit only. Without Compute the times are
//              kNoEvent.
//   Notes:     the cosine is that of the hour angle at the transit's
//              declination, for information only: the verdict follows the
//              real course.
TvDay PreciseAltitudeCrossing(DegMin latitude, DegMin longitude, double height_km, double depression_deg,
                              DayMonth date, YearSince1900 year, int zone_number);

// The sun's topocentric altitude (no refraction) and azimuth in degrees
// (north through east, 0..360), unrounded.
struct SunHorizontal {
  double altitude = 0.0;
  double azimuth = 0.0;
};

// PreciseHorizontal: the sun's place in the sky at a moment.
//   Given:     latitude, longitude, the date, a zone clock time in hours (any
//              value: below 0 or above 24 moves into the neighbouring days),
//              the zone number, and the routine that turns (east, north) into
//              an azimuth
//   Returned:  SunHorizontal, unrounded
//   Notes:     the azimuth comes from full_angle(east, north) like
//              SunPosition's, so the route walk can pass its own routine.
//              The sun's parallax is taken off the altitude.
SunHorizontal PreciseHorizontal(DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year,
                                double clock_hours, int zone_number, AngleRoutine full_angle = FullAngle);

// PreciseHorizontal in two parts, for a caller that places the sun at one
// instant over many places (a scan of take-off times): what depends on the
// instant alone, and the altitude at a place from it. The same numbers as
// PreciseHorizontal's.
struct PreciseSunInstant {
  double ut = 0.0;             // UT days from J2000
  double sidereal_time = 0.0;  // Greenwich apparent, radians
  double right_ascension = 0.0;
  double sin_declination = 0.0, cos_declination = 1.0;
  double parallax = 0.0;  // radians
};
PreciseSunInstant PreciseSunAt(DayMonth date, YearSince1900 year, double clock_hours, int zone_number);
// Its instant alone.
double PreciseSunUt(DayMonth date, YearSince1900 year, double clock_hours, int zone_number);
double PreciseAltitude(const PreciseSunInstant& sun, double sin_latitude, double cos_latitude,
                       double east_longitude);
// A packed clock time in hours as the precise sun reads it, any sign.
double PreciseHours(HourMin clock);

// PreciseSunPosition: PreciseHorizontal in the form SunPosition returns.
//   Given:     as PreciseHorizontal, the clock a packed zone clock time, also
//              outside 0..24 (an unwrapped event time)
//   Returned:  the altitude by ShownAltitude, the azimuth in whole degrees,
//              truncated
SunPlace PreciseSunPosition(DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year,
                            HourMin clock, int zone_number, AngleRoutine full_angle = FullAngle);

// FloorToHourMin: a clock time in hours as a packed time.
//   Given:     hours, any value
//   Returned:  the packed time cut down to the whole minute (floor):
//              6.999 -> 6.59, -0.51 -> -0.31, 24.5 -> 24.30; kNoEvent for
//              NaN or infinity
HourMin FloorToHourMin(double hours);

}  // namespace natlight
