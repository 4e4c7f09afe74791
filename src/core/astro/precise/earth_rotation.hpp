#pragma once
// The Earth's rotation: the sidereal clock of the precise mode.

#include "core/astro/precise/units.hpp"

namespace natlight::precise {

// MeanSiderealTime: Greenwich mean sidereal time.
//   Given:     UT days from J2000.0
//   Returned:  GMST in radians, 0..2π
//   Notes:     the whole turns of the day rate are taken out before the
//              multiplication, so that they drop out exactly; good to about
//              0.1 ms of time over 1900-2100 (the difference to the
//              Earth-rotation-angle form of IAU 2006 is below that).
//   Reference: IAU 1982 (Aoki et al. 1982, A&A 105, 359); Meeus, Astronomical
//              Algorithms, 2nd ed., eq. 12.4.
double MeanSiderealTime(double ut_days);

}  // namespace natlight::precise
