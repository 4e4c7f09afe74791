/*
 * Turns a truncated VSOP87D series for the Earth into the sun's apparent geocentric ecliptic
 * place, with the nutation and obliquity of date, then offers the conversion to right ascension
 * and declination and the sun's parallax from its distance. SunEcliptic sums each series once per
 * call and also returns the longitude's first two time derivatives, so a caller can extrapolate
 * the longitude across a day without evaluating the series again. ToEquator and SunParallax are
 * pure functions of their arguments.
 */
#include "core/astro/precise/solar_theory.hpp"

#include <cmath>
#include <numbers>

#include "core/astro/numbers.hpp"
#include "core/astro/precise/fast_trig.hpp"

namespace natlight::precise {

namespace {

// τ = TT days / 365250, so a rate per millennium divided by this is a rate per day.
constexpr double kDaysPerMillennium = 365250.0;

// One term A·cos(B + C·τ) of the planetary series; τ in Julian millennia of
// TT from J2000, A in radians (au for the distance), B in radians, C in
// radians per millennium.
struct Term {
  // a is the amplitude, b the phase at J2000 and c the frequency, as in A·cos(B + C·τ).
  double a, b, c;
};

// Heliocentric ecliptic longitude (L), latitude (B) and distance (R) of the
// Earth, ecliptic and equinox of date: the terms of VSOP87D whose amplitude,
// times τ to the power of the series over 1900-2100, is at least 5e-7 rad
// (1e-4 au for the distance, which only scales the aberration: 0.002").
// clang-format off
constexpr Term kL0[] = {
    {1.75347045673, 0.00000000000, 0.00000000000},
    {0.03341656456, 4.66925680417, 6283.07584999140},
    {0.00034894275, 4.62610241759, 12566.15169998280},
    {0.00003417571, 2.82886579606, 3.52311834900},
    {0.00003497056, 2.74411800971, 5753.38488489680},
    {0.00003135896, 3.62767041758, 77713.77146812050},
    {0.00002676218, 4.41808351397, 7860.41939243920},
    {0.00002342687, 6.13516237631, 3930.20969621960},
    {0.00001273166, 2.03709655772, 529.69096509460},
    {0.00001324292, 0.74246356352, 11506.76976979360},
    {0.00000901855, 2.04505443513, 26.29831979980},
    {0.00001199167, 1.10962944315, 1577.34354244780},
    {0.00000857223, 3.50849156957, 398.14900340820},
    {0.00000779786, 1.17882652114, 5223.69391980220},
    {0.00000990250, 5.23268129594, 5884.92684658320},
    {0.00000753141, 2.53339053818, 5507.55323866740},
    {0.00000505264, 4.58292563052, 18849.22754997420},
    {0.00000492379, 4.20506639861, 775.52261132400},
    {0.00000356655, 2.91954116867, 0.06731030280},
    {0.00000284125, 1.89869034186, 796.29800681640},
    {0.00000242810, 0.34481140906, 5486.77784317500},
    {0.00000317087, 5.84901952218, 11790.62908865880},
    {0.00000271039, 0.31488607649, 10977.07880469900},
    {0.00000206160, 4.80646606059, 2544.31441988340},
    {0.00000205385, 1.86947813692, 5573.14280143310},
    {0.00000202261, 2.45767795458, 6069.77675455340},
    {0.00000126184, 1.08302630210, 20.77539549240},
    {0.00000155516, 0.83306073807, 213.29909543800},
    {0.00000115132, 0.64544911683, 0.98032106820},
    {0.00000102851, 0.63599846727, 4694.00295470760},
    {0.00000101724, 4.26679821365, 7.11354700080},
    {0.00000099206, 6.20992940258, 2146.16541647520},
    {0.00000132212, 3.41118275555, 2942.46342329160},
    {0.00000097607, 0.68101272270, 155.42039943420},
    {0.00000085128, 1.29870743025, 6275.96230299060},
    {0.00000074651, 1.75508916159, 5088.62883976680},
    {0.00000101895, 0.97569221824, 15720.83878487840},
    {0.00000084711, 3.67080093025, 71430.69561812909},
    {0.00000073547, 4.67926565481, 801.82093112380},
    {0.00000073874, 3.50319443167, 3154.68708489560},
    {0.00000078756, 3.03698313141, 12036.46073488820},
    {0.00000079637, 1.80791330700, 17260.15465469040},
    {0.00000085803, 5.98322631256, 161000.68573767410},
    {0.00000056963, 2.78430398043, 6286.59896834040},
    {0.00000061148, 1.81839811024, 7084.89678111520},
    {0.00000069627, 0.83297596966, 9437.76293488700},
    {0.00000056116, 4.38694880779, 14143.49524243060},
    {0.00000062449, 3.97763880587, 8827.39026987480},
    {0.00000051145, 0.28306864501, 5856.47765911540},
    {0.00000055577, 3.47006009062, 6279.55273164240},
    {0.00000051605, 1.33282746983, 1748.01641306700},
    {0.00000051992, 0.18914945834, 12139.55350910680},
};
// L1 is multiplied by τ and L2 by τ²; the leading L1 term, about 2π per millennium, is the Earth's
// mean motion of one turn a year.
constexpr Term kL1[] = {
    {6283.31966747491, 0.00000000000, 0.00000000000},
    {0.00206058863, 2.67823455584, 6283.07584999140},
    {0.00004303430, 2.63512650414, 12566.15169998280},
};
constexpr Term kL2[] = {
    {0.00052918870, 0.00000000000, 0.00000000000},
    {0.00008719837, 1.07209665242, 6283.07584999140},
};
// Only a B0 series is kept; no τ-power terms for the latitude appear.
constexpr Term kB0[] = {
    {0.00000279620, 3.19870156017, 84334.66158130829},
    {0.00000101643, 5.42248619256, 5507.55323866740},
    {0.00000080445, 3.88013204458, 5223.69391980220},
};
// R = R0 + τ·R1; the constant term near 1 au carries the mean distance.
constexpr Term kR0[] = {
    {1.00013988799, 0.00000000000, 0.00000000000},
    {0.01670699626, 3.09846350771, 6283.07584999140},
    {0.00013956023, 3.05524609620, 12566.15169998280},
};
constexpr Term kR1[] = {
    {0.00103018608, 1.10748969588, 6283.07584999140},
};
// clang-format on

// Σ A·cos(B + Cτ) and its first two derivatives in τ, added to the sums.
template <std::size_t N>
void AddSeries(const Term (&terms)[N], double tau, double& s, double& s1, double& s2) {
  // The derivatives come straight from d/dτ cos(B + Cτ) = -C·sin and d²/dτ² = -C²·cos, accumulated
  // term by term.
  for (const Term& t : terms) {
    const SinCosPair sc = SinCos(t.b + t.c * tau);
    s += t.a * sc.cos;
    s1 -= t.a * t.c * sc.sin;
    s2 -= t.a * t.c * t.c * sc.cos;
  }
}

// SumSeries gives the value alone, for the latitude and distance, whose rates are never needed.
template <std::size_t N>
double SumSeries(const Term (&terms)[N], double tau) {
  double s = 0.0;
  for (const Term& t : terms) s += t.a * SinCos(t.b + t.c * tau).cos;
  return s;
}

}  // namespace

EclipticSun SunEcliptic(double tt_days) {
  // An input of 0 (J2000.0 TT) gives τ = 0, where every series reduces to the sum of A·cos B.
  const double tau = tt_days / kDaysPerMillennium;
  double s0 = 0, s0d = 0, s0dd = 0, s1 = 0, s1d = 0, s1dd = 0, s2 = 0, s2d = 0, s2dd = 0;
  AddSeries(kL0, tau, s0, s0d, s0dd);
  AddSeries(kL1, tau, s1, s1d, s1dd);
  AddSeries(kL2, tau, s2, s2d, s2dd);
  // L = L0 + τ(L1 + τL2), heliocentric and not reduced to 0..2π.
  const double l = s0 + tau * (s1 + tau * s2);
  // Product rule: dL/dτ = L0' + L1 + τ(L1' + 2L2) + τ²L2'.
  const double l1 = s0d + s1 + tau * (s1d + 2.0 * s2) + tau * tau * s2d;
  // d²L/dτ² = L0'' + 2L1' + 2L2 + τ(L1'' + 4L2') + τ²L2''.
  const double l2 = s0dd + 2.0 * s1d + tau * (s1dd + 4.0 * s2d) + 2.0 * s2 + tau * tau * s2dd;
  const double b = SumSeries(kB0, tau);
  const double r = SumSeries(kR0, tau) + tau * SumSeries(kR1, tau);

  // The nutation and obliquity take Julian centuries from the same TT days, not millennia.
  const double t = tt_days / kDaysPerJulianCentury;
  const Nutation n = NutationAt(t);
  const double obliquity = MeanObliquity(t) + n.obliquity;

  EclipticSun sun;
  // Adding π turns the Earth's heliocentric longitude into the sun's geocentric one; the FK5 shift
  // and the aberration (20.4898"/R, so larger when the sun is nearer) are in arcseconds before
  // scaling.
  sun.longitude = l + kPi + (-0.09033 - 20.4898 / r) * kArcsecond + n.longitude;
  // Dividing by 365250 (and by its square for the acceleration) turns the τ derivatives into
  // per-day derivatives; the nutation's own rate is not included.
  sun.rate = l1 / kDaysPerMillennium;
  sun.acceleration = l2 / (kDaysPerMillennium * kDaysPerMillennium);
  // The sun's geocentric latitude is the negative of the Earth's heliocentric one.
  sun.latitude = -b;
  sun.distance = r;
  sun.obliquity = obliquity;
  // Δψ·cos ε uses the true obliquity just computed.
  sun.equation_of_equinoxes = n.longitude * std::cos(obliquity);
  return sun;
}

Equatorial ToEquator(double longitude, double latitude, double obliquity) {
  const auto [sl, cl] = SinCos(longitude);
  const auto [sb, cb] = SinCos(latitude);
  const auto [se, ce] = SinCos(obliquity);
  Equatorial out;
  out.right_ascension = std::atan2(sl * ce * cb - sb * se, cl * cb);
  // atan2 returns -π..π; adding 2π keeps right ascension in 0..2π.
  if (out.right_ascension < 0.0) out.right_ascension += kTwoPi;
  out.declination = std::asin(sb * ce + cb * se * sl);
  return out;
}

// At 1 au this gives 8.794148"; at 1.0167 au it gives about 8.65".
double SunParallax(double distance_au) { return 8.794148 * kArcsecond / distance_au; }

}  // namespace natlight::precise
