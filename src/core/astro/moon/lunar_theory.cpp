/*
 * Computes the moon's place in stages. A truncated periodic series gives the geocentric ecliptic
 * place. Nutation and the true obliquity turn it into an apparent equatorial place. Subtracting
 * the observer's vector on the ellipsoid then gives the topocentric altitude, azimuth and hour
 * angle, and the moon and sun longitudes give the phase. Multiples builds the sines and cosines of
 * all needed multiples of D, M, M' and F once per instant, so each series term costs products
 * rather than trigonometric calls. MoonAndSunAt evaluates the solar theory once and derives from
 * it the nutation that both bodies share.
 */
#include "core/astro/moon/lunar_theory.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/astro/numbers.hpp"
#include "core/astro/precise/fast_trig.hpp"

namespace natlight::moon {

namespace {

using precise::SinCos;
using precise::SinCosPair;

// One periodic term: multiples of D, M, M', F; the sine coefficient of the
// longitude (or latitude) in 1e-6 degree and the cosine coefficient of the
// distance in metres.
struct Term {
  // These multipliers index Multiples<4>, <2>, <4> and <3> in MoonGeometric, so each must stay
  // within d 0..4, m -2..2, mp -3..4 and f -3..3 as in both tables; a larger one would read
  // outside the arrays.
  signed char d, m, mp, f;
  int sine;
  int cosine;
};

// Longitude and distance (Meeus table 47.A).
constexpr Term kLongitudeDistance[] = {
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
};

// Latitude (Meeus table 47.B); no distance part.
constexpr Term kLatitude[] = {
    {0, 0, 0, 1, 5128122, 0}, {0, 0, 1, 1, 280602, 0},  {0, 0, 1, -1, 277693, 0}, {2, 0, 0, -1, 173237, 0},
    {2, 0, -1, 1, 55413, 0},  {2, 0, -1, -1, 46271, 0}, {2, 0, 0, 1, 32573, 0},   {0, 0, 2, 1, 17198, 0},
    {2, 0, 1, -1, 9266, 0},   {0, 0, 2, -1, 8822, 0},   {2, -1, 0, -1, 8216, 0},  {2, 0, -2, -1, 4324, 0},
    {2, 0, 1, 1, 4200, 0},    {2, 1, 0, -1, -3359, 0},  {2, -1, -1, 1, 2463, 0},  {2, -1, 0, 1, 2211, 0},
    {2, -1, -1, -1, 2065, 0}, {0, 1, -1, -1, -1870, 0}, {4, 0, -1, -1, 1828, 0},  {0, 1, 0, 1, -1794, 0},
    {0, 0, 0, 3, -1749, 0},   {0, 1, -1, 1, -1565, 0},  {1, 0, 0, 1, -1491, 0},   {0, 1, 1, 1, -1475, 0},
    {0, 1, 1, -1, -1410, 0},  {0, 1, 0, -1, -1344, 0},  {1, 0, 0, -1, -1335, 0},  {0, 0, 3, 1, 1107, 0},
    {4, 0, 0, -1, 1021, 0},   {4, 0, -1, 1, 833, 0},    {0, 0, 1, -3, 777, 0},    {4, 0, -2, 1, 671, 0},
    {2, 0, 0, -3, 607, 0},    {2, 0, 2, -1, 596, 0},    {2, -1, 1, -1, 491, 0},   {2, 0, -2, 1, -451, 0},
    {0, 0, 3, -1, 439, 0},    {2, 0, 2, 1, 422, 0},     {2, 0, -3, -1, 421, 0},   {2, 1, -1, 1, -366, 0},
    {2, 1, 0, 1, -351, 0},    {4, 0, 0, 1, 331, 0},     {2, -1, 1, 1, 315, 0},    {2, -2, 0, -1, 302, 0},
    {0, 0, 1, 3, -283, 0},    {2, 1, 1, -1, -229, 0},   {1, 1, 0, -1, 223, 0},    {1, 1, 0, 1, 223, 0},
    {0, 1, -2, -1, -220, 0},  {2, 1, -1, -1, -220, 0},  {1, 0, 1, 1, -185, 0},    {2, -1, -2, -1, 181, 0},
    {0, 1, 2, 1, -177, 0},    {4, 0, -2, -1, 176, 0},   {4, -1, -1, -1, 166, 0},  {1, 0, 1, -1, -164, 0},
    {4, 0, 1, -1, 132, 0},    {1, 0, -1, -1, -119, 0},  {4, -1, 0, -1, 115, 0},   {2, -2, 0, 1, 107, 0},
};

// sin and cos of k·x for k = -n..n, by the addition theorems from one SinCos.
template <int N>
struct Multiples {
  // Index N + k holds sin and cos of k·x, so k = 0 sits in the middle and negative multiples sit
  // below it.
  SinCosPair value[2 * N + 1];
  explicit Multiples(double x) {
    value[N] = {0.0, 1.0};
    const SinCosPair one = SinCos(x);
    // Each step adds x to the previous multiple by the addition theorem, so rounding error grows
    // with k; N is at most 4 here.
    for (int k = 1; k <= N; ++k) {
      const SinCosPair& p = value[N + k - 1];
      value[N + k] = {p.sin * one.cos + p.cos * one.sin, p.cos * one.cos - p.sin * one.sin};
      // Negative multiples come from sine being odd and cosine even, with no further products.
      value[N - k] = {-value[N + k].sin, value[N + k].cos};
    }
  }
  // k must lie in -N..N; no bounds check.
  const SinCosPair& operator[](int k) const { return value[N + k]; }
};

// Sine and cosine of the sum of two angles given as pairs; argument chains three of these to reach
// D·d + M·m + M'·mp + F·f.
SinCosPair Times(const SinCosPair& a, const SinCosPair& b) {
  return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

// Degrees of a polynomial in T, reduced to radians.
double Angle(double c0, double c1, double c2, double c3, double c4, double t) {
  // Horner form of c0 + c1·T + ... + c4·T⁴ in degrees.
  const double degrees = c0 + t * (c1 + t * (c2 + t * (c3 + t * c4)));
  // Reducing to -180..180 degrees before the conversion keeps the large T·rate products from
  // carrying whole turns into the sine and cosine.
  return std::remainder(degrees, 360.0) * kDegToRadExact;
}

}  // namespace

LunarEcliptic MoonGeometric(double tt_days) {
  // Julian centuries of TT from J2000.0.
  const double t = tt_days / precise::kDaysPerJulianCentury;
  // Mean elements (Meeus eqs. 47.1-47.5), degrees.
  const double lp = Angle(218.3164477, 481267.88123421, -0.0015786, 1.0 / 538841.0, -1.0 / 65194000.0, t);
  const double d = Angle(297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868.0, -1.0 / 113065000.0, t);
  const double m = Angle(357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000.0, 0.0, t);
  const double mp = Angle(134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699.0, -1.0 / 14712000.0, t);
  const double f = Angle(93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000.0, 1.0 / 863310000.0, t);
  const double a1 = Angle(119.75, 131.849, 0.0, 0.0, 0.0, t);
  const double a2 = Angle(53.09, 479264.290, 0.0, 0.0, 0.0, t);
  const double a3 = Angle(313.45, 481266.484, 0.0, 0.0, 0.0, t);
  // E shrinks with time; at T = 1 it is 1 - 0.002516 - 0.0000074 = 0.9974766.
  const double e = 1.0 + t * (-0.002516 - 0.0000074 * t);
  // Indexed by |m|: terms with M once carry E, with M twice carry E².
  const double eccentricity[3] = {1.0, e, e * e};

  const Multiples<4> md(d);
  const Multiples<2> mm(m);
  const Multiples<4> mmp(mp);
  const Multiples<3> mf(f);
  auto argument = [&](const Term& term) {
    return Times(Times(md[term.d], mm[term.m]), Times(mmp[term.mp], mf[term.f]));
  };

  double sum_l = 0.0, sum_r = 0.0, sum_b = 0.0;
  for (const Term& term : kLongitudeDistance) {
    const SinCosPair a = argument(term);
    // For example, the term {2, -1, -1, 0} has |m| = 1 and is scaled by E.
    const double factor = eccentricity[term.m < 0 ? -term.m : term.m];
    sum_l += factor * term.sine * a.sin;
    sum_r += factor * term.cosine * a.cos;
  }
  for (const Term& term : kLatitude) {
    const SinCosPair a = argument(term);
    sum_b += eccentricity[term.m < 0 ? -term.m : term.m] * term.sine * a.sin;
  }
  // Venus (A1), Jupiter (A2) and the flattening of the Earth (L' - F, ...).
  sum_l += 3958.0 * std::sin(a1) + 1962.0 * std::sin(lp - f) + 318.0 * std::sin(a2);
  // Latitude additive terms, in the same 1e-6 degree units as the series sums.
  sum_b += -2235.0 * std::sin(lp) + 382.0 * std::sin(a3) + 175.0 * std::sin(a1 - f) +
           175.0 * std::sin(a1 + f) + 127.0 * std::sin(lp - mp) - 115.0 * std::sin(lp + mp);

  LunarEcliptic out;
  // lp was reduced by Angle, so the longitude lies near -π..π plus the periodic sum and is not
  // brought to 0..2π.
  out.longitude = lp + sum_l * 1e-6 * kDegToRadExact;
  out.latitude = sum_b * 1e-6 * kDegToRadExact;
  // The distance series is in metres around a mean of 385000.56 km; the 1e-3 converts it to km.
  out.distance_km = 385000.56 + sum_r * 1e-3;
  return out;
}

LunarEquatorial MoonApparent(double tt_days, const precise::Nutation& nutation, double true_obliquity) {
  const LunarEcliptic g = MoonGeometric(tt_days);
  LunarEquatorial out;
  // Nutation in longitude shifts λ only; the latitude and distance pass through unchanged.
  out.longitude = g.longitude + nutation.longitude;
  out.latitude = g.latitude;
  out.distance_km = g.distance_km;
  const precise::Equatorial q = precise::ToEquator(out.longitude, out.latitude, true_obliquity);
  out.right_ascension = q.right_ascension;
  out.declination = q.declination;
  return out;
}

LunarEquatorial MoonApparent(double tt_days) {
  const double t = tt_days / precise::kDaysPerJulianCentury;
  const precise::Nutation n = precise::NutationAt(t);
  // True obliquity is the mean obliquity plus the nutation in obliquity of the same instant.
  return MoonApparent(tt_days, n, precise::MeanObliquity(t) + n.obliquity);
}

// At the mean distance 385000.56 km: 6378.14 / 385000.56 = 0.016566, asin gives about 0.949°.
double HorizontalParallax(double distance_km) { return std::asin(kEarthEquatorialRadiusKm / distance_km); }

double Semidiameter(double distance_km) {
  // At the same distance: 0.272481 · 0.016566 = 0.004514 rad, about 15.5'.
  return std::asin(kMoonRadiusRatio * kEarthEquatorialRadiusKm / distance_km);
}

ObserverFrame FrameOf(const Observer& observer) {
  constexpr double kAxisRatio = 0.99664719;
  const SinCosPair phi = SinCos(observer.latitude);
  // u is the reduced latitude of the ellipsoid, tan u = (b/a) tan φ.
  const SinCosPair u = SinCos(std::atan(kAxisRatio * phi.sin / phi.cos));
  // Height in equatorial radii; 1000 m gives 1000 / 6378140 ≈ 1.57e-4.
  const double h = observer.height_m / (kEarthEquatorialRadiusKm * 1000.0);
  ObserverFrame f;
  f.sin_latitude = phi.sin;
  f.cos_latitude = phi.cos;
  f.rho_sin = kAxisRatio * u.sin + h * phi.sin;  // ρ sin φ'
  f.rho_cos = u.cos + h * phi.cos;               // ρ cos φ'
  f.east_longitude = observer.east_longitude;
  return f;
}

namespace {

// The body relative to the observer in Earth radii, in the frame of the hour
// angle: x to the meridian on the equator, y west, z to the pole.
struct Relative {
  // Observer-to-body vector and its length, all in equatorial Earth radii.
  double x, y, z, rho;
};
Relative RelativeOf(double right_ascension, double declination, double distance_km, double sidereal_time,
                    const ObserverFrame& f) {
  // Local hour angle from Greenwich sidereal time plus east longitude minus right ascension, west
  // positive.
  const double hour_angle = sidereal_time + f.east_longitude - right_ascension;
  const SinCosPair ha = SinCos(hour_angle);
  const SinCosPair dec = SinCos(declination);
  const double r = distance_km / kEarthEquatorialRadiusKm;  // in Earth radii
  Relative v;
  // The observer sits on the meridian of this frame at (ρ cos φ', 0, ρ sin φ'). Subtracting that
  // point from the geocentric vector applies the full parallax without any series.
  v.x = r * dec.cos * ha.cos - f.rho_cos;
  v.y = r * dec.cos * ha.sin;
  v.z = r * dec.sin - f.rho_sin;
  v.rho = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return v;
}

}  // namespace

Horizontal TopocentricPlace(double right_ascension, double declination, double distance_km,
                            double sidereal_time, const ObserverFrame& f) {
  const Relative v = RelativeOf(right_ascension, declination, distance_km, sidereal_time, f);
  Horizontal out;
  // atan2 keeps the topocentric hour angle in -π..π.
  out.hour_angle = std::atan2(v.y, v.x);
  out.distance_km = v.rho * kEarthEquatorialRadiusKm;
  // To the horizon of the geodetic latitude: zenith, north and west parts.
  const double up = v.x * f.cos_latitude + v.z * f.sin_latitude;
  const double north = v.z * f.cos_latitude - v.x * f.sin_latitude;
  const double west = v.y;
  out.altitude = std::asin(up / v.rho);
  // Negating west turns the angle from north into one through east; the shift below brings it into
  // 0..2π.
  double azimuth = std::atan2(-west, north);
  if (azimuth < 0.0) azimuth += kTwoPi;
  out.azimuth = azimuth;
  return out;
}

double TopocentricAltitude(double right_ascension, double declination, double distance_km,
                           double sidereal_time, const ObserverFrame& f) {
  const Relative v = RelativeOf(right_ascension, declination, distance_km, sidereal_time, f);
  // The same altitude as TopocentricPlace, without the azimuth and hour-angle work.
  return std::asin((v.x * f.cos_latitude + v.z * f.sin_latitude) / v.rho);
}

Horizontal TopocentricPlace(double right_ascension, double declination, double distance_km,
                            double sidereal_time, const Observer& observer) {
  // Builds the frame on every call; callers placing many instants from one place can keep a
  // FrameOf result instead.
  return TopocentricPlace(right_ascension, declination, distance_km, sidereal_time, FrameOf(observer));
}

Phase PhaseOf(double moon_longitude, double moon_latitude, double moon_distance_km, double sun_longitude,
              double sun_distance_au) {
  // Sun distance in km so it combines with the moon's km distance.
  const double r = sun_distance_au * kAstronomicalUnitKm;
  const double cos_psi = std::cos(moon_latitude) * std::cos(moon_longitude - sun_longitude);
  // The clamp keeps rounding from passing a tiny negative to sqrt; sin ψ is taken non-negative, so
  // the phase angle stays in 0..π.
  const double sin_psi = std::sqrt(std::max(0.0, 1.0 - cos_psi * cos_psi));
  Phase out;
  // Full moon, ψ = π: atan2(0, Δ + r) = 0 and the fraction is 1. New moon, ψ = 0: Δ - r is
  // negative, so i = π and the fraction is 0.
  out.phase_angle = std::atan2(r * sin_psi, moon_distance_km - r * cos_psi);
  out.fraction = 0.5 * (1.0 + std::cos(out.phase_angle));
  // The elongation uses the longitude difference alone, not ψ, and is shifted into 0..2π.
  double elongation = std::fmod(moon_longitude - sun_longitude, kTwoPi);
  if (elongation < 0.0) elongation += kTwoPi;
  out.elongation = elongation;
  return out;
}

MoonAndSun MoonAndSunAt(double ut_days) {
  // The theories run in TT, while sidereal time below is taken from UT.
  const double tt = precise::TtFromUt(ut_days);
  const double t = tt / precise::kDaysPerJulianCentury;
  const precise::EclipticSun sun = precise::SunEcliptic(tt);
  // The sun's theory has the nutation of this instant inside: Δψ·cos ε is
  // its equation of the equinoxes.
  precise::Nutation n;
  // Δψ recovered by dividing the equation of the equinoxes by cos ε.
  n.longitude = sun.equation_of_equinoxes / std::cos(sun.obliquity);
  // Nutation in obliquity is the difference between the sun's true obliquity and the mean
  // obliquity.
  n.obliquity = sun.obliquity - precise::MeanObliquity(t);
  MoonAndSun out;
  out.moon = MoonApparent(tt, n, sun.obliquity);
  out.sun = precise::ToEquator(sun.longitude, sun.latitude, sun.obliquity);
  out.sun_distance_au = sun.distance;
  // Apparent sidereal time is the mean sidereal time plus the equation of the equinoxes.
  out.sidereal_time = precise::MeanSiderealTime(ut_days) + sun.equation_of_equinoxes;
  out.phase =
      PhaseOf(out.moon.longitude, out.moon.latitude, out.moon.distance_km, sun.longitude, sun.distance);
  return out;
}

}  // namespace natlight::moon
