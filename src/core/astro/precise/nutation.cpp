#include "core/astro/precise/nutation.hpp"

#include <numbers>

#include "core/astro/numbers.hpp"
#include "core/astro/precise/fast_trig.hpp"

namespace natlight::precise {

namespace {

// One row of the nutation table: multiples of D, M, M', F, Ω, then Δψ = (a +
// b·t)·sin(arg) and Δε = (c + d·t)·cos(arg) in units of 0.0001".
struct NutationTerm {
  signed char d, m, mm, f, om;
  double a, b, c, e;
};

// clang-format off
constexpr NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9},
    {-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1},
    {0, 0, 0, 2, 2, -2274, -0.2, 977, -0.5},
    {0, 0, 0, 0, 2, 2062, 0.2, -895, 0.5},
    {0, 1, 0, 0, 0, 1426, -3.4, 54, -0.1},
    {0, 0, 1, 0, 0, 712, 0.1, -7, 0},
    {-2, 1, 0, 2, 2, -517, 1.2, 224, -0.6},
    {0, 0, 0, 2, 1, -386, -0.4, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -0.1},
    {-2, -1, 0, 2, 2, 217, -0.5, -95, 0.3},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 0.1, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 0.1, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -0.1, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
    {2, 0, 0, 2, 2, -38, 0, 16, 0},
    {0, 0, 2, 2, 2, -31, 0, 13, 0},
    {0, 0, 2, 0, 0, 29, 0, 0, 0},
    {-2, 0, 1, 2, 2, 29, 0, -12, 0},
    {0, 0, 0, 2, 0, 26, 0, 0, 0},
    {-2, 0, 0, 2, 0, -22, 0, 0, 0},
    {0, 0, -1, 2, 1, 21, 0, -10, 0},
    {0, 2, 0, 0, 0, 17, -0.1, 0, 0},
    {2, 0, -1, 0, 1, 16, 0, -8, 0},
    {-2, 2, 0, 2, 2, -16, 0.1, 7, 0},
    {0, 1, 0, 0, 1, -15, 0, 9, 0},
    {-2, 0, 1, 0, 1, -13, 0, 7, 0},
    {0, -1, 0, 0, 1, -12, 0, 6, 0},
};
// clang-format on

}  // namespace

Nutation NutationAt(double t) {
  const double args[5] = {
      (297.85036 + t * (445267.111480 + t * (-0.0019142 + t / 189474.0))) * kDegToRadExact,  // D
      (357.52772 + t * (35999.050340 + t * (-0.0001603 - t / 300000.0))) * kDegToRadExact,   // M
      (134.96298 + t * (477198.867398 + t * (0.0086972 + t / 56250.0))) * kDegToRadExact,    // M'
      (93.27191 + t * (483202.017538 + t * (-0.0036825 + t / 327270.0))) * kDegToRadExact,   // F
      (125.04452 + t * (-1934.136261 + t * (0.0020708 + t / 450000.0))) * kDegToRadExact,    // Ω
  };
  // e^(ik·arg) for k = -2..2 of each argument: every term's sine and cosine
  // are then a product of five of them instead of a sine and a cosine.
  struct Turn {
    double c, s;
    Turn operator*(const Turn& o) const { return {c * o.c - s * o.s, c * o.s + s * o.c}; }
  };
  Turn powers[5][5];
  for (int j = 0; j < 5; ++j) {
    const SinCosPair sc = SinCos(args[j]);
    const Turn one{sc.cos, sc.sin};
    const Turn two = one * one;
    powers[j][0] = {two.c, -two.s};
    powers[j][1] = {one.c, -one.s};
    powers[j][2] = {1.0, 0.0};
    powers[j][3] = one;
    powers[j][4] = two;
  }
  double dpsi = 0.0, deps = 0.0;
  for (const NutationTerm& n : kNutation) {
    const Turn z = powers[0][n.d + 2] * powers[1][n.m + 2] * powers[2][n.mm + 2] * powers[3][n.f + 2] *
                   powers[4][n.om + 2];
    dpsi += (n.a + n.b * t) * z.s;
    deps += (n.c + n.e * t) * z.c;
  }
  return {dpsi * 1e-4 * kArcsecond, deps * 1e-4 * kArcsecond};
}

double MeanObliquity(double t) {
  return (84381.448 + t * (-46.8150 + t * (-0.00059 + 0.001813 * t))) * kArcsecond;
}

}  // namespace natlight::precise
