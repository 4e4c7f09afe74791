#include "core/astro/natural_light.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/astro/numbers.hpp"

namespace natlight {

namespace {

// One altitude range of a fit: from `lowest` degrees up.
struct Fit {
  double lowest;
  double c[4];
};

double Evaluate(const Fit& fit, double altitude_deg) {
  const double x = altitude_deg / 90.0;
  return std::pow(10.0, fit.c[0] + x * (fit.c[1] + x * (fit.c[2] + x * fit.c[3])));
}

// Ranges from the top down; the first whose lower bound the altitude
// reaches applies.
constexpr Fit kSun[] = {
    {20.0, {3.74, 3.97, -4.07, 1.47}},         {5.0, {3.05, 13.28, -45.98, 64.33}},
    {-0.8, {2.88, 22.26, -207.64, 1034.30}},   {-5.0, {2.88, 21.81, -258.11, -858.36}},
    {-12.0, {2.70, 12.17, -431.69, -1899.83}}, {-18.0, {13.84, 262.72, 1447.42, 2797.93}},
};
constexpr Fit kMoon[] = {
    {20.0, {-1.95, 4.06, -4.24, 1.56}},
    {5.0, {-2.58, 12.58, -42.58, 59.06}},
    {-0.8, {-2.79, 24.27, -252.95, 1321.29}},
};

template <std::size_t N>
double FromFits(const Fit (&fits)[N], double altitude_deg) {
  for (const Fit& fit : fits)
    if (altitude_deg >= fit.lowest) return Evaluate(fit, altitude_deg);
  return 0.0;
}

// The least and greatest of a set of fits over lo..hi: each fit over its
// own range, at the ends and where its cubic turns, and nothing below the
// lowest fit.
template <std::size_t N>
LuxSpan FitsOver(const Fit (&fits)[N], double lo, double hi) {
  lo = std::min(lo, 90.0);
  hi = std::min(hi, 90.0);
  LuxSpan out{std::numeric_limits<double>::infinity(), 0.0};
  if (lo < fits[N - 1].lowest) out.least = 0.0;
  double upper = 90.0;  // each fit's range ends just below the next one's start
  for (const Fit& fit : fits) {
    const double a = std::max(lo, fit.lowest), b = std::min(hi, upper);
    upper = std::nextafter(fit.lowest, -std::numeric_limits<double>::infinity());
    if (a > b) continue;
    auto take = [&](double h) {
      const double e = Evaluate(fit, h);
      out.least = std::min(out.least, e);
      out.greatest = std::max(out.greatest, e);
    };
    take(a);
    take(b);
    // Turning points of c0 + c1·x + c2·x² + c3·x³, x = h / 90.
    const double qa = 3.0 * fit.c[3], qb = 2.0 * fit.c[2], qc = fit.c[1];
    const double disc = qb * qb - 4.0 * qa * qc;
    if (qa != 0.0 && disc >= 0.0)
      for (const double x : {(-qb - std::sqrt(disc)) / (2.0 * qa), (-qb + std::sqrt(disc)) / (2.0 * qa)})
        if (x * 90.0 > a && x * 90.0 < b) take(x * 90.0);
  }
  if (!std::isfinite(out.least)) out.least = 0.0;
  out.least *= 1.0 - 1e-9;
  out.greatest *= 1.0 + 1e-9;
  return out;
}

double Saemundsson(double h) { return 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kDegToRadExact) / 60.0; }

}  // namespace

std::optional<SkyCondition> SkyConditionOf(int code) {
  switch (code) {
    case 1: return SkyCondition::Clear;
    case 2: return SkyCondition::ThinCloud;
    case 3: return SkyCondition::AverageCloud;
    case 10: return SkyCondition::Overcast;
    default: return std::nullopt;
  }
}

double RefractionDegrees(double true_altitude_deg) {
  if (!std::isfinite(true_altitude_deg)) return 0.0;
  if (true_altitude_deg >= -1.0) {
    // Near the zenith the formula dips just below zero; hold it at zero.
    return std::max(0.0, Saemundsson(std::min(true_altitude_deg, 90.0)));
  }
  if (true_altitude_deg <= -3.0) return 0.0;
  return Saemundsson(-1.0) * (true_altitude_deg + 3.0) / 2.0;
}

double SunLux(double altitude_deg) { return FromFits(kSun, std::min(altitude_deg, 90.0)); }

LuxSpan SunLuxOver(double lo, double hi) { return FitsOver(kSun, lo, hi); }

LuxSpan FullMoonLuxOver(double lo, double hi) { return FitsOver(kMoon, lo, hi); }

double MoonLux(double altitude_deg, double phase_angle_deg, double parallax_deg) {
  const double full = FromFits(kMoon, std::min(altitude_deg, 90.0));
  if (full == 0.0) return 0.0;
  const double f = phase_angle_deg;
  const double phase = std::pow(10.0, -8.68e-3 * f - 2.2e-9 * (f * f) * (f * f));
  const double distance = (parallax_deg / 0.951) * (parallax_deg / 0.951);
  return full * phase * distance;
}

Lux CombineLux(double sun_clear, double moon_clear, SkyCondition sky) {
  Lux out;
  out.sun = sun_clear / Divisor(sky);
  out.moon = moon_clear / Divisor(sky);
  out.sky = kNightSkyLux;
  out.total = out.sun + out.moon + out.sky;
  return out;
}

namespace {
constexpr double kClassFloors[kIlluminanceClassCount] = {0.0, 0.001, 0.01, 0.1, 3.4, 400.0};
constexpr const char* kClassNames[kIlluminanceClassCount] = {"Безлунная ночь", "Серп Луны", "Четверть Луны",
                                                             "Полная Луна",    "Сумерки",   "День"};
}  // namespace

IlluminanceClass IlluminanceClassOf(double total_lux) {
  int c = 0;
  while (c + 1 < kIlluminanceClassCount && total_lux >= kClassFloors[c + 1]) ++c;
  return static_cast<IlluminanceClass>(c);
}

double IlluminanceClassFloor(IlluminanceClass c) { return kClassFloors[static_cast<int>(c)]; }

const char* IlluminanceClassName(IlluminanceClass c) { return kClassNames[static_cast<int>(c)]; }

}  // namespace natlight
