/*
 * Places the design's sun from SunEphemeris output. The hour angle from the day fraction feeds the
 * spherical altitude formula and the east and north parts of the direction on the horizon. These
 * become either the unrounded true altitude or SunPosition's shown form, with the hundredths
 * truncated and the azimuth cut to whole degrees.
 */
#include "core/astro/sun_position.hpp"

#include <algorithm>
#include <cmath>

namespace natlight {

namespace {
// Hour angle: -ra_offset at local mean noon.
double HourAngle(DayFraction day_fraction, const Ephemeris& sun) {
  // One day is 2π of hour angle; subtracting π puts the mean sun on the meridian at day fraction
  // 0.5, shifted by ra_offset.
  return day_fraction * kTwoPi - sun.ra_offset - kPi;
}
}  // namespace

double SunSineAltitude(DayFraction day_fraction, const Ephemeris& sun, double sin_latitude,
                       double cos_latitude) {
  const double t = HourAngle(day_fraction, sun);
  const double delta = sun.declination;
  // sin h = cos t·cos δ·cos φ + sin δ·sin φ, with t the hour angle, δ the declination and φ the
  // latitude.
  return std::cos(t) * (std::cos(delta) * cos_latitude) + std::sin(delta) * sin_latitude;
}

SunDirection SunDirectionAt(DayFraction day_fraction, const Ephemeris& sun, DegMin latitude) {
  const double t = HourAngle(day_fraction, sun);
  const double phi = DegMinToRad(latitude);
  const double delta = sun.declination;
  SunDirection d;
  d.sin_altitude = SunSineAltitude(day_fraction, sun, std::sin(phi), std::cos(phi));
  d.east = std::sin(t) * (-std::cos(delta));
  d.north = std::sin(delta) * std::cos(phi) + std::cos(t) * (std::cos(delta) * (-std::sin(phi)));
  return d;
}

double ShownSunAltitude(double sin_altitude) { return ShownAltitude(ArcSin(sin_altitude) * kRadToDegShown); }

double TrueSunAltitude(double sin_altitude) {
  // The clamp keeps asin defined when rounding pushes the sine slightly beyond ±1.
  return std::asin(std::clamp(sin_altitude, -1.0, 1.0)) * kRadToDegExact;
}

SunPlace SunPosition(DayFraction day_fraction, const Ephemeris& sun, DegMin latitude,
                     AngleRoutine full_angle) {
  const SunDirection d = SunDirectionAt(day_fraction, sun, latitude);
  const double a = full_angle(d.east, d.north);

  SunPlace out;
  out.altitude = ShownSunAltitude(d.sin_altitude);
  // Int truncates, so a full angle of 359.7° is shown as 359.
  out.azimuth = Int(a * kRadToDegShown);
  return out;
}

double ShownAltitude(double degrees) { return Int(degrees) + Int(Frac(degrees) * 100.0 + 5.0) * kHundredth; }

double CourseAngle(double azimuth, double course) { return azimuth - course; }

}  // namespace natlight
