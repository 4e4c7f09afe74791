#include "core/astro/precise/solar_theory.hpp"

#include <cmath>
#include <numbers>

#include "core/astro/precise/fast_trig.hpp"

namespace natlight::precise {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kDaysPerMillennium = 365250.0;

// One term A·cos(B + C·τ) of the planetary series; τ in Julian millennia of
// TT from J2000, A in radians (au for the distance), B in radians, C in
// radians per millennium.
struct Term {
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
constexpr Term kL1[] = {
    {6283.31966747491, 0.00000000000, 0.00000000000},
    {0.00206058863, 2.67823455584, 6283.07584999140},
    {0.00004303430, 2.63512650414, 12566.15169998280},
};
constexpr Term kL2[] = {
    {0.00052918870, 0.00000000000, 0.00000000000},
    {0.00008719837, 1.07209665242, 6283.07584999140},
};
constexpr Term kB0[] = {
    {0.00000279620, 3.19870156017, 84334.66158130829},
    {0.00000101643, 5.42248619256, 5507.55323866740},
    {0.00000080445, 3.88013204458, 5223.69391980220},
};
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
  for (const Term& t : terms) {
    const SinCosPair sc = SinCos(t.b + t.c * tau);
    s += t.a * sc.cos;
    s1 -= t.a * t.c * sc.sin;
    s2 -= t.a * t.c * t.c * sc.cos;
  }
}

template <std::size_t N>
double SumSeries(const Term (&terms)[N], double tau) {
  double s = 0.0;
  for (const Term& t : terms) s += t.a * SinCos(t.b + t.c * tau).cos;
  return s;
}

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

double Cube(double x) { return x * x * x; }

// The long-term parabola of Morrison and Stephenson and its rate per year.
double LongTermDeltaT(double year) {
  const double u = (year - 1820.0) * 0.01;
  return -20.0 + 32.0 * u * u;
}
double LongTermDeltaTRate(double year) { return 0.64 * (year - 1820.0) * 0.01; }

// The quadratic fitted to the observed values 2005-2018.
double RecentDeltaT(double year) {
  const double t = year - 2005.0;
  return 64.69585714 + (0.21615934 + 0.00854396 * t) * t;
}

}  // namespace

bool IsGregorianDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

double UtDaysAtDate(int year, int month, int day) {
  // Days from 1 March of year 0 of a proleptic Gregorian count, then from
  // 2000-01-01.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = month > 2 ? month - 3 : month + 9;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t days = era * 146097 + doe - 730425;  // 730425: 2000-01-01
  return static_cast<double>(days) - 0.5;
}

double DecimalYear(double ut_days) { return 2000.0 + (ut_days + 0.5) / 365.2425; }

double DeltaTSeconds(double y) {
  if (y < 1860.0) return LongTermDeltaT(y);
  if (y < 1900.0) {
    const double t = y - 1860.0;
    return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
  }
  if (y < 1920.0) {
    const double t = y - 1900.0;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - 0.000197 * t)));
  }
  if (y < 1941.0) {
    const double t = y - 1920.0;
    return 21.20 + t * (0.84493 + t * (-0.076100 + 0.0020936 * t));
  }
  if (y < 1961.0) {
    const double t = y - 1950.0;
    return 29.07 + 0.407 * t - t * t / 233.0 + Cube(t) / 2547.0;
  }
  if (y < 1986.0) {
    const double t = y - 1975.0;
    return 45.45 + 1.067 * t - t * t / 260.0 - Cube(t) / 718.0;
  }
  if (y < 2005.0) {
    const double t = y - 2000.0;
    return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + 0.00002373599 * t))));
  }
  if (y < 2018.0) return RecentDeltaT(y);
  if (y < 2118.0) {
    // Cubic Hermite from 2018 (value of the fit, mean rate 2008-2018) to the
    // parabola in 2118 (its value and rate).
    constexpr double kY0 = 2018.0, kY1 = 2118.0, kSpan = kY1 - kY0;
    const double p0 = RecentDeltaT(kY0), m0 = 0.351;
    const double p1 = LongTermDeltaT(kY1), m1 = LongTermDeltaTRate(kY1);
    const double s = (y - kY0) / kSpan;
    const double s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * kSpan * m0 + (-2 * s3 + 3 * s2) * p1 +
           (s3 - s2) * kSpan * m1;
  }
  return LongTermDeltaT(y);
}

double TtFromUt(double ut_days) { return ut_days + DeltaTSeconds(DecimalYear(ut_days)) / 86400.0; }

double MeanSiderealTime(double ut_days) {
  const double t = ut_days / kDaysPerJulianCentury;
  // 360.98564736629° a day, split so that the whole turns drop out exactly.
  const double whole = std::floor(ut_days);
  double deg = 280.46061837 + 360.0 * (ut_days - whole) + 0.98564736629 * ut_days +
               t * t * (0.000387933 - t / 38710000.0);
  deg = std::fmod(deg, 360.0);
  if (deg < 0.0) deg += 360.0;
  return deg * kDegree;
}

Nutation NutationAt(double t) {
  const double args[5] = {
      (297.85036 + t * (445267.111480 + t * (-0.0019142 + t / 189474.0))) * kDegree,  // D
      (357.52772 + t * (35999.050340 + t * (-0.0001603 - t / 300000.0))) * kDegree,   // M
      (134.96298 + t * (477198.867398 + t * (0.0086972 + t / 56250.0))) * kDegree,    // M'
      (93.27191 + t * (483202.017538 + t * (-0.0036825 + t / 327270.0))) * kDegree,   // F
      (125.04452 + t * (-1934.136261 + t * (0.0020708 + t / 450000.0))) * kDegree,    // Ω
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

EclipticSun SunEcliptic(double tt_days) {
  const double tau = tt_days / kDaysPerMillennium;
  double s0 = 0, s0d = 0, s0dd = 0, s1 = 0, s1d = 0, s1dd = 0, s2 = 0, s2d = 0, s2dd = 0;
  AddSeries(kL0, tau, s0, s0d, s0dd);
  AddSeries(kL1, tau, s1, s1d, s1dd);
  AddSeries(kL2, tau, s2, s2d, s2dd);
  const double l = s0 + tau * (s1 + tau * s2);
  const double l1 = s0d + s1 + tau * (s1d + 2.0 * s2) + tau * tau * s2d;
  const double l2 = s0dd + 2.0 * s1d + tau * (s1dd + 4.0 * s2d) + 2.0 * s2 + tau * tau * s2dd;
  const double b = SumSeries(kB0, tau);
  const double r = SumSeries(kR0, tau) + tau * SumSeries(kR1, tau);

  const double t = tt_days / kDaysPerJulianCentury;
  const Nutation n = NutationAt(t);
  const double obliquity = MeanObliquity(t) + n.obliquity;

  EclipticSun sun;
  sun.longitude = l + kPi + (-0.09033 - 20.4898 / r) * kArcsecond + n.longitude;
  sun.rate = l1 / kDaysPerMillennium;
  sun.acceleration = l2 / (kDaysPerMillennium * kDaysPerMillennium);
  sun.latitude = -b;
  sun.distance = r;
  sun.obliquity = obliquity;
  sun.equation_of_equinoxes = n.longitude * std::cos(obliquity);
  return sun;
}

Equatorial ToEquator(double longitude, double latitude, double obliquity) {
  const auto [sl, cl] = SinCos(longitude);
  const auto [sb, cb] = SinCos(latitude);
  const auto [se, ce] = SinCos(obliquity);
  Equatorial out;
  out.right_ascension = std::atan2(sl * ce * cb - sb * se, cl * cb);
  if (out.right_ascension < 0.0) out.right_ascension += kTwoPi;
  out.declination = std::asin(sb * ce + cb * se * sl);
  return out;
}

double SunParallax(double distance_au) { return 8.794148 * kArcsecond / distance_au; }

}  // namespace natlight::precise
