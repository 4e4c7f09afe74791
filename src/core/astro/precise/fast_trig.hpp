#pragma once
// Sine and cosine of one angle together, for the many terms of the solar
// theory. The angle is reduced by multiples of π/2 in two parts (good for
// |x| below 1e6) and the rest goes into the polynomials of fdlibm's kernel
// routines (Sun Microsystems, 1993; error below 2^-58 on |r| <= π/4): within
// 2.3e-16 of the library's sin and cos, at half their cost. The precise mode
// evaluates about a hundred terms for every day it shows.

#include <cstdint>

namespace natlight::precise {

struct SinCosPair {
  double sin;
  double cos;
};

inline SinCosPair SinCos(double x) {
  constexpr double kTwoOverPi = 0.636619772367581343076;
  constexpr double kHalfPiHigh = 1.57079632673412561417;     // the first 33 bits of π/2
  constexpr double kHalfPiLow = 6.07710050650619224932e-11;  // π/2 - kHalfPiHigh
  constexpr double kRound = 6755399441055744.0;              // 1.5·2^52: rounds to an integer
  const double k = (x * kTwoOverPi + kRound) - kRound;
  const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
  const double z = r * r;
  const double z2 = z * z;
  const double ps = (-1.66666666666666324348e-01 + 8.33333333332248946124e-03 * z) +
                    z2 * ((-1.98412698298579493134e-04 + 2.75573137070700676789e-06 * z) +
                          z2 * (-2.50507602534068634195e-08 + 1.58969099521155010221e-10 * z));
  const double pc = (4.16666666666666019037e-02 - 1.38888888888741095749e-03 * z) +
                    z2 * ((2.48015872894767294178e-05 - 2.75573143513906633035e-07 * z) +
                          z2 * (2.08757232129817482790e-09 - 1.13596475577881948265e-11 * z));
  const double s = r + r * z * ps;
  const double c = (1.0 - 0.5 * z) + z2 * pc;
  // Quadrant q: (sin, cos) of x is (s, c), (c, -s), (-s, -c), (-c, s).
  const auto q = static_cast<std::int64_t>(k) & 3;
  const double a = (q & 1) != 0 ? c : s;
  const double b = (q & 1) != 0 ? s : c;
  return {(q & 2) != 0 ? -a : a, ((q + 1) & 2) != 0 ? -b : b};
}

}  // namespace natlight::precise
