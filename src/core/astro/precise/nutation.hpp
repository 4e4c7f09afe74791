#pragma once
// Nutation and the obliquity of the ecliptic.

#include "core/astro/precise/units.hpp"

namespace natlight::precise {

struct Nutation {
  double longitude = 0.0;  // Δψ, radians
  double obliquity = 0.0;  // Δε, radians
};

// NutationAt: nutation in longitude and in obliquity.
//   Given:     t, TT Julian centuries from J2000.0
//   Returned:  Δψ and Δε in radians
//   Notes:     the 33 largest terms of the theory, down to 0.0012"; the
//              neglected terms add up to less than 0.02". The sines and
//              cosines of each term are products of powers of e^(i·arg) of
//              the five fundamental arguments, computed once per call.
//   Reference: IAU 1980 theory of nutation (Wahr 1981, Geophys. J. R. Astr.
//              Soc. 64, 705); Meeus, Astronomical Algorithms, 2nd ed., table
//              22.A.
Nutation NutationAt(double t);

// MeanObliquity: the mean obliquity of the ecliptic ε0.
//   Given:     t, TT Julian centuries from J2000.0
//   Returned:  ε0 in radians
//   Notes:     good to 0.01" over 1000 years around J2000.
//   Reference: Lieske et al. 1977, A&A 58, 1 (IAU 1976); Meeus eq. 22.2.
double MeanObliquity(double t);

}  // namespace natlight::precise
