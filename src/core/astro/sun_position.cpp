#include "core/astro/sun_position.hpp"

#include <cmath>

namespace natlight {

SunDirection SunDirectionAt(DayFraction day_fraction, const Ephemeris& sun, DegMin latitude) {
  // Hour angle: -ra_offset at local mean noon.
  const double t = day_fraction * kTwoPi - sun.ra_offset - kPi;
  const double phi = DegMinToRad(latitude);
  const double delta = sun.declination;
  SunDirection d;
  d.sin_altitude = std::cos(t) * (std::cos(delta) * std::cos(phi)) + std::sin(delta) * std::sin(phi);
  d.east = std::sin(t) * (-std::cos(delta));
  d.north = std::sin(delta) * std::cos(phi) + std::cos(t) * (std::cos(delta) * (-std::sin(phi)));
  return d;
}

SunPlace SunPosition(DayFraction day_fraction, const Ephemeris& sun, DegMin latitude,
                     AngleRoutine full_angle) {
  const SunDirection d = SunDirectionAt(day_fraction, sun, latitude);
  const double h = ArcSin(d.sin_altitude) * kRadToDegShown;
  const double a = full_angle(d.east, d.north);

  SunPlace out;
  out.altitude = ShownAltitude(h);
  out.azimuth = Int(a * kRadToDegShown);
  return out;
}

double ShownAltitude(double degrees) { return Int(degrees) + Int(Frac(degrees) * 100.0 + 5.0) * kHundredth; }

double CourseAngle(double azimuth, double course) { return azimuth - course; }

}  // namespace natlight
