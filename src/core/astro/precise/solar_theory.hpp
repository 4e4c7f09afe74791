#pragma once
// The sun's apparent place from a modern solar theory. The precise mode
// builds everything on this, the calendar and time scales
// (time_scales.hpp), the Earth's rotation (earth_rotation.hpp) and the
// nutation (nutation.hpp); the design formulas of the default mode use none
// of them. Angles are radians.
//
// Validity: the theory reproduces the Bretagnon-Francou planetary solution
// to better than 1" in longitude over 1900-2100 (it stays good to a few
// arcseconds for centuries beyond).

#include "core/astro/precise/earth_rotation.hpp"
#include "core/astro/precise/nutation.hpp"
#include "core/astro/precise/time_scales.hpp"
#include "core/astro/precise/units.hpp"

namespace natlight::precise {

struct EclipticSun {
  double longitude = 0.0;              // λ, radians, not reduced to 0..2π
  double rate = 0.0;                   // dλ/dt, radians per day
  double acceleration = 0.0;           // d²λ/dt², radians per day²
  double latitude = 0.0;               // β, radians
  double distance = 1.0;               // astronomical units
  double obliquity = 0.0;              // true obliquity of date, ε0 + Δε
  double equation_of_equinoxes = 0.0;  // Δψ·cos ε: apparent minus mean sidereal time
};

// SunEcliptic: the sun's apparent geocentric place, ecliptic and equinox of
// date.
//   Given:     TT days from J2000.0
//   Returned:  EclipticSun: λ with its first two rates, β, the distance, the
//              true obliquity and the equation of the equinoxes
//   Notes:     the heliocentric Earth from the terms of at least 0.1" over
//              1900-2100 (57 in longitude: within 1" of the full series
//              there, 0.25" rms; latitude within 0.4"), turned round to the
//              sun, reduced to FK5 (-0.09033"), with the nutation in
//              longitude and the aberration -20.4898"/R (light time
//              included). The rates are the series' own derivatives.
//   Reference: VSOP87D, Bretagnon and Francou 1988, A&A 202, 309; Meeus,
//              Astronomical Algorithms, 2nd ed., chapter 25.
EclipticSun SunEcliptic(double tt_days);

struct Equatorial {
  double right_ascension = 0.0;  // radians, 0..2π
  double declination = 0.0;      // radians
};

// ToEquator: ecliptic of date to equator of date.
//   Given:     ecliptic longitude and latitude, obliquity (radians)
//   Returned:  right ascension (0..2π) and declination
//   Reference: Meeus, Astronomical Algorithms, 2nd ed., eq. 13.3 and 13.4.
Equatorial ToEquator(double longitude, double latitude, double obliquity);

// SunParallax: the sun's equatorial horizontal parallax.
//   Given:     distance in astronomical units
//   Returned:  parallax in radians
//   Notes:     8.794148" at 1 au.
//   Reference: IAU 1976 system of astronomical constants.
double SunParallax(double distance_au);

}  // namespace natlight::precise
