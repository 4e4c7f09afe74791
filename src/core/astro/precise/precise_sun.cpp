/*
 * Computes sunrise, sunset, dawn and darkness, and the sun's altitude and azimuth at a clock time,
 * from the precise solar theory instead of the design formulas. MakePlaceDate turns packed place
 * and date values into radians and UT days. SunCourse then follows the sun through the day around
 * local mean noon. Passes asks the course on which side of a depression the sun stays, and where
 * it crosses, turns the two crossings into floored zone clock times. For a single instant,
 * PreciseSunAt gathers everything PreciseAltitude needs, so many altitudes can be taken from one
 * evaluation of the theory.
 */
#include "core/astro/precise/precise_sun.hpp"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/astro/precise/solar_theory.hpp"
#include "core/astro/precise/sun_course.hpp"

namespace natlight {

namespace {

using precise::Side;
using precise::SunCourse;

// A place and a date in the units of the theory.
struct PlaceDate {
  double latitude;        // radians
  double east_longitude;  // radians
  double midnight;        // 0 h UT of the date, UT days from J2000
  double noon;            // local mean noon of the date, UT days
};

// The year is rounded and added to 1900 before the calendar conversion, so 97.0 is 1997.
PlaceDate MakePlaceDate(DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year) {
  PlaceDate p;
  p.latitude = DegMinToDegrees(latitude) * kDegToRadExact;
  p.east_longitude = DegMinToDegrees(longitude) * kDegToRadExact;
  p.midnight = precise::UtDaysAtDate(1900 + static_cast<int>(std::lround(year)), MonthOf(date), DayOf(date));
  // With east longitude positive, local mean noon falls earlier in UT: 15°00' east is 1 h, so noon
  // is midnight plus 11/24 day.
  p.noon = p.midnight + (12.0 - LongitudeHours(longitude)) / 24.0;
  return p;
}

// Minutes of the zone clock from midnight at the start of the date, cut down.
HourMin ZoneTime(const PlaceDate& p, double ut, int zone_number) {
  // Hours from 0 h UT of the date plus the zone number, floored to a minute: UT midnight + 0.25
  // day in zone 2 gives 8.00. A crossing in the previous or next day comes out below 0 or from 24
  // upward.
  return FloorToHourMin((ut - p.midnight) * 24.0 + zone_number);
}

// Both times start as kNoEvent, and Passes writes them only when the sun crosses the depression.
struct Pair {
  HourMin morning{kNoEvent};
  HourMin evening{kNoEvent};
};

// The side of the day on which the sun stands at a depression, and for a
// crossed one its two times.
Side Passes(const SunCourse& course, const PlaceDate& p, double depression, int zone_number, Pair& out) {
  // The sun's altitude is compared with minus the depression, so a larger depression lies further
  // below the horizon.
  Side side = course.SideOf(-depression);
  if (side != Side::Crossed) return side;
  const auto morning = course.Crossing(-depression, true);
  const auto evening = course.Crossing(-depression, false);
  if (!morning || !evening) return Side::Above;  // not met in practice: the bracket holds a root
  out.morning = ZoneTime(p, *morning, zone_number);
  out.evening = ZoneTime(p, *evening, zone_number);
  return side;
}

}  // namespace

bool ExistsInRealCalendar(DayMonth date, YearSince1900 year) {
  return precise::IsGregorianDate(1900 + static_cast<int>(std::lround(year)), MonthOf(date), DayOf(date));
}

HourMin FloorToHourMin(double hours) {
  // Non-finite or absurdly large hours have no clock reading and give kNoEvent.
  if (!std::isfinite(hours) || std::fabs(hours) > 1e9) return HourMin(kNoEvent);
  // Floor goes toward minus infinity, so -0.51 h is -31 min and packs as -0.31. 7.999 h is 479 min
  // and packs as 7.59.
  const double minutes = std::floor(hours * 60.0);
  const double whole = std::fabs(minutes);
  const double h = std::floor(whole / 60.0);
  const double packed = h + (whole - h * 60.0) * kHundredth;
  return HourMin(minutes < 0.0 ? -packed : packed);
}

DayEvents PreciseSunEvents(DegMin latitude, DegMin longitude, double height_km, DayMonth date,
                           YearSince1900 year, int zone_number) {
  const PlaceDate p = MakePlaceDate(latitude, longitude, date, year);
  const SunCourse course(p.latitude, p.east_longitude, p.noon);

  DayEvents out;
  Pair rise, dark;
  // A sun that stays above the rise depression all day makes a polar day, and nothing further is
  // computed.
  const Side rise_side = Passes(course, p, RiseDepression(height_km), zone_number, rise);
  if (rise_side == Side::Above) {
    out.kind = EventKind::PolarDay;
    return out;
  }
  const Side dark_side = Passes(course, p, DarkDepression(height_km), zone_number, dark);
  // Once the sun rises and sets, the dark depression only decides whether the night gets dark
  // enough for dawn and darkness times.
  if (rise_side == Side::Crossed) {
    if (dark_side == Side::Below) {
      // Only for a dark depression above the rise one (heights far below sea
      // level), as the design formulas end such a day.
      out.kind = EventKind::PolarNight;
      return out;
    }
    out.times.sunrise = rise.morning;
    out.times.sunset = rise.evening;
    if (dark_side == Side::Above) {
      out.kind = EventKind::WhiteNight;
      return out;
    }
    out.times.dawn = dark.morning;
    out.times.darkness = dark.evening;
    return out;
  }
  // From here on the sun never reaches the rise depression. The dark depression tells a single
  // twilight (crossed) from twilight all day (above) and polar night (below).
  switch (dark_side) {
    case Side::Crossed:
      out.kind = EventKind::TwilightDay;
      out.times.dawn = dark.morning;
      out.times.darkness = dark.evening;
      break;
    case Side::Above: out.kind = EventKind::TwilightDays; break;
    case Side::Below: out.kind = EventKind::PolarNight; break;
  }
  return out;
}

TvDay PreciseAltitudeCrossing(DegMin latitude, DegMin longitude, double height_km, double depression_deg,
                              DayMonth date, YearSince1900 year, int zone_number) {
  const PlaceDate p = MakePlaceDate(latitude, longitude, date, year);
  const SunCourse course(p.latitude, p.east_longitude, p.noon);
  // The horizon dip for the height is added to the requested depression, which is taken to radians
  // by the design factor kDegToRad.
  const double depression = HorizonDip(height_km) + depression_deg * kDegToRad;

  TvDay out;
  // The crossing cosine is set whatever the verdict turns out to be.
  out.cosine = course.CrossingCosine(-depression);
  Pair pair;
  switch (Passes(course, p, depression, zone_number, pair)) {
    case Side::Crossed:
      out.verdict = TvVerdict::Compute;
      out.start = pair.morning;
      out.end = pair.evening;
      break;
    case Side::Below: out.verdict = TvVerdict::Impossible; break;
    case Side::Above: out.verdict = TvVerdict::RoundTheClock; break;
  }
  return out;
}

double PreciseSunUt(DayMonth date, YearSince1900 year, double clock_hours, int zone_number) {
  const double midnight =
      precise::UtDaysAtDate(1900 + static_cast<int>(std::lround(year)), MonthOf(date), DayOf(date));
  // Zone clock hours become UT by subtracting the zone number: 14.0 h in zone 2 is midnight +
  // 12/24.
  return midnight + (clock_hours - zone_number) / 24.0;
}

PreciseSunInstant PreciseSunAt(DayMonth date, YearSince1900 year, double clock_hours, int zone_number) {
  PreciseSunInstant out;
  out.ut = PreciseSunUt(date, year, clock_hours, zone_number);
  // The theory runs in TT, while sidereal time and the returned instant stay in UT.
  const precise::EclipticSun sun = precise::SunEcliptic(precise::TtFromUt(out.ut));
  const precise::Equatorial eq = precise::ToEquator(sun.longitude, sun.latitude, sun.obliquity);
  // Adding the equation of equinoxes turns mean sidereal time into apparent sidereal time, to
  // match the apparent right ascension.
  out.sidereal_time = precise::MeanSiderealTime(out.ut) + sun.equation_of_equinoxes;
  out.right_ascension = eq.right_ascension;
  out.sin_declination = std::sin(eq.declination);
  out.cos_declination = std::cos(eq.declination);
  out.parallax = precise::SunParallax(sun.distance);
  return out;
}

double PreciseAltitude(const PreciseSunInstant& sun, double sin_latitude, double cos_latitude,
                       double east_longitude) {
  // The hour angle is positive west of the meridian.
  const double t = sun.sidereal_time + east_longitude - sun.right_ascension;  // hour angle
  const double sd = sun.sin_declination, cd = sun.cos_declination;
  // The clamp keeps rounding just beyond ±1 from making asin return NaN.
  const double h =
      std::asin(std::fmax(-1.0, std::fmin(1.0, sin_latitude * sd + cos_latitude * cd * std::cos(t))));
  // Subtracting parallax·cos h lowers the geocentric altitude to the observer's; the result is in
  // degrees.
  return (h - sun.parallax * std::cos(h)) / kDegToRadExact;
}

SunHorizontal PreciseHorizontal(DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year,
                                double clock_hours, int zone_number, AngleRoutine full_angle) {
  const PlaceDate p = MakePlaceDate(latitude, longitude, date, year);
  const PreciseSunInstant sun = PreciseSunAt(date, year, clock_hours, zone_number);
  const double t = sun.sidereal_time + p.east_longitude - sun.right_ascension;  // hour angle
  const double sd = sun.sin_declination, cd = sun.cos_declination;
  const double sp = std::sin(p.latitude), cp = std::cos(p.latitude);
  const double east = std::sin(t) * (-cd);
  const double north = sd * cp + std::cos(t) * (cd * (-sp));

  SunHorizontal out;
  out.altitude = PreciseAltitude(sun, sp, cp, p.east_longitude);
  // With north as the x axis and east as the y axis, the routine measures the azimuth from north
  // through east. In the afternoon the east part is negative, which gives a western azimuth above
  // 180°.
  out.azimuth = full_angle(east, north) / kDegToRadExact;
  return out;
}

double PreciseHours(HourMin clock) {
  // Packed clock to hours as ZoneTimeToLocalMean reads it, any sign.
  const double whole = Int(clock.value);
  // The sign carries through both parts: -1.30 is -1 h plus -0.30·100/60 h, that is -1.5 h.
  return (clock.value - whole) * 100.0 * kOneSixtieth + whole;
}

SunPlace PreciseSunPosition(DegMin latitude, DegMin longitude, DayMonth date, YearSince1900 year,
                            HourMin clock, int zone_number, AngleRoutine full_angle) {
  const SunHorizontal at =
      PreciseHorizontal(latitude, longitude, date, year, PreciseHours(clock), zone_number, full_angle);
  SunPlace out;
  out.altitude = ShownAltitude(at.altitude);
  // The shown azimuth is truncated to whole degrees toward zero, not rounded.
  out.azimuth = Int(at.azimuth);
  return out;
}

}  // namespace natlight
