#include "core/astro/moon/moon_day.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/astro/numbers.hpp"

namespace natlight::moon {

namespace {

constexpr double kArcminute = std::numbers::pi / 180.0 / 60.0;
constexpr double kHour = 1.0 / 24.0;
// Crossings are found to 1e-7 day (0.01 s).
constexpr double kTimeTolerance = 1e-7;
constexpr double kSynodicMonth = 29.530588853;  // days, mean

// A root of f in [a, b] where f(a) and f(b) differ in sign: regula falsi
// with the Illinois modification (superlinear, never leaves the bracket).
template <class F>
double Root(F f, double a, double b, double fa, double fb) {
  int side = 0;
  for (int i = 0; i < 100 && b - a > kTimeTolerance; ++i) {
    double c = (a * fb - b * fa) / (fb - fa);
    if (!(c > a && c < b)) c = 0.5 * (a + b);
    const double fc = f(c);
    if ((fc < 0.0) == (fa < 0.0)) {
      a = c;
      fa = fc;
      if (side == -1) fb *= 0.5;
      side = -1;
    } else {
      b = c;
      fb = fc;
      if (side == 1) fa *= 0.5;
      side = 1;
    }
    if (fc == 0.0) return c;
  }
  return (a * fb - b * fa) / (fb - fa);
}

// An angle reduced to -π..π.
double Wrap(double x) { return std::remainder(x, kTwoPi); }

double ElongationAt(double ut) { return MoonAndSunAt(ut).phase.elongation; }

// The instant near `guess` at which the elongation equals `target`.
double ElongationInstant(double target, double guess) {
  constexpr double kMeanRate = kTwoPi / kSynodicMonth;
  double t0 = guess;
  double d0 = Wrap(ElongationAt(t0) - target);
  double t1 = t0 - d0 / kMeanRate;
  for (int i = 0; i < 20; ++i) {
    const double d1 = Wrap(ElongationAt(t1) - target);
    if (std::fabs(d1) < 1e-9 || d1 == d0) return t1;
    const double t2 = t1 - d1 * (t1 - t0) / (d1 - d0);
    t0 = t1;
    d0 = d1;
    // A step far off the mean motion means a jump of the wrap: take the
    // mean rate instead.
    t1 = std::fabs(t2 - t1) > 5.0 ? t1 - d1 / kMeanRate : t2;
  }
  return t1;
}

}  // namespace

MoonSpan::MoonSpan(double ut_start, double ut_end, bool with_phase) {
  start_ = ut_start - kStep;
  count_ = std::clamp(static_cast<int>(std::ceil((ut_end - start_) / kStep)) + 2, 3, kMaxNodes);
  for (int i = 0; i < count_; ++i) {
    const double ut = start_ + i * kStep;
    double* n = node_[i];
    if (with_phase) {
      const MoonAndSun ms = MoonAndSunAt(ut);
      n[0] = ms.moon.right_ascension;
      n[1] = ms.moon.declination;
      n[2] = ms.moon.distance_km;
      n[3] = ms.sidereal_time - precise::MeanSiderealTime(ut);
      n[4] = ms.phase.phase_angle;
    } else {
      const double tt = precise::TtFromUt(ut);
      const double t = tt / precise::kDaysPerJulianCentury;
      const precise::Nutation nut = precise::NutationAt(t);
      const double obliquity = precise::MeanObliquity(t) + nut.obliquity;
      const LunarEquatorial m = MoonApparent(tt, nut, obliquity);
      n[0] = m.right_ascension;
      n[1] = m.declination;
      n[2] = m.distance_km;
      n[3] = nut.longitude * std::cos(obliquity);
      n[4] = 0.0;
    }
    // Right ascension made continuous across 0/2π.
    if (i > 0) n[0] += kTwoPi * std::round((node_[i - 1][0] - n[0]) / kTwoPi);
  }
}

MoonSpan::Place MoonSpan::At(double ut) const {
  // The middle one of the three nearest nodes.
  const int k = std::clamp(static_cast<int>(std::lround((ut - start_) / kStep)), 1, count_ - 2);
  const double x = (ut - start_) / kStep - k;  // -0.5..0.5 inside the span
  double v[5];
  for (int c = 0; c < 5; ++c) {
    const double ym = node_[k - 1][c], y0 = node_[k][c], yp = node_[k + 1][c];
    v[c] = y0 + x * (0.5 * (yp - ym) + x * (0.5 * (yp + ym) - y0));
  }
  Place p;
  p.right_ascension = v[0];
  p.declination = v[1];
  p.distance_km = v[2];
  p.sidereal_time = precise::MeanSiderealTime(ut) + v[3];
  p.phase_angle = v[4];
  return p;
}

Horizontal MoonSpan::Topocentric(double ut, const Observer& observer) const {
  const Place p = At(ut);
  return TopocentricPlace(p.right_ascension, p.declination, p.distance_km, p.sidereal_time, observer);
}

double RiseAltitude(double dip, double semidiameter) { return -(dip + 34.0 * kArcminute + semidiameter); }

MoonEvents FindMoonEvents(const MoonSpan& span, const Observer& observer, double ut_start, double ut_end,
                          double dip) {
  auto height = [&](double ut) {
    const MoonSpan::Place p = span.At(ut);
    const Horizontal h =
        TopocentricPlace(p.right_ascension, p.declination, p.distance_km, p.sidereal_time, observer);
    return h.altitude - RiseAltitude(dip, Semidiameter(p.distance_km));
  };
  auto hour_angle = [&](double ut) { return span.Topocentric(ut, observer).hour_angle; };

  const int steps = std::max(1, static_cast<int>(std::ceil((ut_end - ut_start) / kHour - 1e-9)));
  const double step = (ut_end - ut_start) / steps;
  std::vector<double> t(steps + 1), f(steps + 1), ha(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    t[i] = ut_start + i * step;
    const MoonSpan::Place p = span.At(t[i]);
    const Horizontal h =
        TopocentricPlace(p.right_ascension, p.declination, p.distance_km, p.sidereal_time, observer);
    f[i] = h.altitude - RiseAltitude(dip, Semidiameter(p.distance_km));
    ha[i] = h.hour_angle;
  }

  MoonEvents out;
  out.up_at_start = f[0] >= 0.0;
  auto take = [&](double a, double b, double fa, double fb) {
    const double root = Root(height, a, b, fa, fb);
    if (root < ut_start || root >= ut_end) return;
    std::optional<double>& slot = fa < 0.0 ? out.rise : out.set;
    if (!slot) slot = root;
  };
  for (int i = 0; i < steps; ++i) {
    const double fa = f[i], fb = f[i + 1];
    if ((fa < 0.0) != (fb < 0.0)) {
      take(t[i], t[i + 1], fa, fb);
      continue;
    }
    // Both ends on one side: a parabola through three samples may still
    // reach across inside this interval (a short graze).
    const int j = i == 0 ? 1 : i;  // middle sample of the three
    if (j + 1 > steps) continue;
    const double ym = f[j - 1], y0 = f[j], yp = f[j + 1];
    const double a2 = 0.5 * (yp + ym) - y0, b1 = 0.5 * (yp - ym);
    if (a2 == 0.0) continue;
    const double xe = -b1 / (2.0 * a2);
    const double te = t[j] + xe * step;
    if (!(te > t[i] && te < t[i + 1])) continue;
    const double fe = height(te);
    if ((fe < 0.0) == (fa < 0.0)) continue;
    take(t[i], te, fa, fe);
    take(te, t[i + 1], fe, fb);
  }
  // Upper transit: the hour angle passes from negative to positive through
  // zero (not through ±π).
  for (int i = 0; i < steps && !out.transit; ++i) {
    if (ha[i] < 0.0 && ha[i + 1] >= 0.0 && ha[i + 1] - ha[i] < kPi) {
      const double root = Root(hour_angle, t[i], t[i + 1], ha[i], ha[i + 1]);
      if (root >= ut_start && root < ut_end) {
        out.transit = root;
        out.transit_altitude = span.Topocentric(root, observer).altitude;
      }
    }
  }
  return out;
}

std::vector<PrincipalPhase> PrincipalPhases(double ut_start, double ut_end) {
  std::vector<PrincipalPhase> out;
  const double quarter = kPi / 2.0;
  const double e0 = ElongationAt(ut_start);
  int next = static_cast<int>(std::floor(e0 / quarter)) + 1;
  double guess = ut_start + (next * quarter - e0) / (kTwoPi / kSynodicMonth);
  // One before the first estimate too: the estimate may be late by a day.
  for (int n = next - 1; guess - 2.0 < ut_end; ++n) {
    const double target = std::fmod(n * quarter + 4.0 * kTwoPi, kTwoPi);
    const double t = ElongationInstant(target, ut_start + (n * quarter - e0) / (kTwoPi / kSynodicMonth));
    if (t >= ut_start && t < ut_end && (out.empty() || t - out.back().ut > 1.0))
      out.push_back({((n % 4) + 4) % 4, t});
    guess = t;
  }
  return out;
}

double PreviousNewMoon(double ut) {
  const double e = ElongationAt(ut);
  double t = ElongationInstant(0.0, ut - e / (kTwoPi / kSynodicMonth));
  if (t > ut) t = ElongationInstant(0.0, t - kSynodicMonth);
  return t;
}

}  // namespace natlight::moon
