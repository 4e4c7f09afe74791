#include "core/astro/sun_position.hpp"

#include <cmath>

namespace natlight {

SunPlace SunPosition(DayFraction day_fraction, const Ephemeris& sun, DegMin latitude,
                     AngleRoutine full_angle) {
  // Hour angle: -ra_offset at local mean noon.
  const double t = day_fraction * kTwoPi - sun.ra_offset - kPi;
  const double phi = DegMinToRad(latitude);
  const double delta = sun.declination;

  const double s = std::cos(t) * (std::cos(delta) * std::cos(phi)) + std::sin(delta) * std::sin(phi);
  const double h = ArcSin(s) * kRadToDegShown;

  const double east = std::sin(t) * (-std::cos(delta));
  const double north = std::sin(delta) * std::cos(phi) + std::cos(t) * (std::cos(delta) * (-std::sin(phi)));
  const double a = full_angle(east, north);

  SunPlace out;
  out.altitude = ShownAltitude(h);
  out.azimuth = Int(a * kRadToDegShown);
  return out;
}

double ShownAltitude(double degrees) { return Int(degrees) + Int(Frac(degrees) * 100.0 + 5.0) * kHundredth; }

double CourseAngle(double azimuth, double course) { return azimuth - course; }

}  // namespace natlight
