#pragma once
// The sun's altitude and azimuth for a place and a moment.

#include "core/astro/ephemeris.hpp"
#include "core/astro/numbers.hpp"

namespace natlight {

// Quadrant-resolved angle routine (y, x) -> radians 0..2π used for the
// azimuth. The point tasks use FullAngle; the route walk passes its own.
using AngleRoutine = double (*)(double y, double x);

struct SunPlace {
  // Degrees: Int(h) + Int(Frac(h)·100 + 5)·0.01, the hundredths truncated and
  // 0.05 added (19.3445 -> 19.39); not a packed angle.
  double altitude = 0.0;
  // Whole degrees, truncated, 0..360 from north through east; 360 rather
  // than 0 just west of north.
  double azimuth = 0.0;
};

// The design's sun before any rounding: the sine of its true altitude and
// the east and north parts of its direction on the horizon (azimuth =
// FullAngle(east, north)). SunPosition and the design mode's natural light
// both place the sun by it.
struct SunDirection {
  double sin_altitude = 0.0;
  double east = 0.0;
  double north = 0.0;
};
SunDirection SunDirectionAt(DayFraction day_fraction, const Ephemeris& sun, DegMin latitude);
// Its sine of the altitude alone, from the sine and cosine of the latitude
// in radians (DegMinToRad), for a caller that keeps them per place.
double SunSineAltitude(DayFraction day_fraction, const Ephemeris& sun, double sin_latitude,
                       double cos_latitude);
// The altitude in degrees from that sine: as SunPosition shows it, and the
// true one the natural light takes (unrounded, radians to degrees exactly).
double ShownSunAltitude(double sin_altitude);
double TrueSunAltitude(double sin_altitude);

// day_fraction: local mean time / 24 of the moment, the same value given to
// SunEphemeris; sun: its outputs; latitude north positive. Radians become
// degrees by 57.3.
SunPlace SunPosition(DayFraction day_fraction, const Ephemeris& sun, DegMin latitude,
                     AngleRoutine full_angle = FullAngle);

// Degrees of altitude in the form SunPosition returns: the hundredths
// truncated toward zero and 0.05 added (30.456 -> 30.50, -5.456 -> -5.40).
double ShownAltitude(double degrees);

// Azimuth minus flight course in degrees, not reduced into any interval
// (100 - 150 = -50, 350 - 10 = 340).
double CourseAngle(double azimuth, double course);

}  // namespace natlight
