#include "core/astro/precise/sun_course.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/astro/numbers.hpp"
#include "core/astro/precise/fast_trig.hpp"

namespace natlight::precise {

namespace {

// Turns of sidereal time per UT day (360.98564736629°/360°), in radians.
constexpr double kSiderealRate = kTwoPi * 1.002737909350795;
// Instants are found to 1e-8 day (under a millisecond): a bracket that
// narrow, or a Newton step below kStepTolerance.
constexpr double kTimeTolerance = 1e-8;
constexpr double kStepTolerance = 1e-5;
// Safeguarded Newton steps before giving up; bisection alone would need 26
// to reach the tolerance from half a day.
constexpr int kMaxSteps = 60;

// Quadratic through f(-h), f(0), f(h): value, rate and half the second rate.
void Quadratic(double fm, double f0, double fp, double h, double out[3]) {
  out[0] = f0;
  out[1] = (fp - fm) / (2.0 * h);
  out[2] = (fp - 2.0 * f0 + fm) / (2.0 * h * h);
}

}  // namespace

SunDay::SunDay(double ut_mid) : mid_(ut_mid) {
  const double tt = TtFromUt(ut_mid);
  const EclipticSun sun = SunEcliptic(tt);
  constexpr double kHalfDay = 0.5;
  Equatorial node[3];
  for (int i = 0; i < 3; ++i) {
    const double x = (i - 1) * kHalfDay;
    const double longitude = sun.longitude + x * (sun.rate + 0.5 * x * sun.acceleration);
    node[i] = ToEquator(longitude, sun.latitude, sun.obliquity);
  }
  // Right ascension without its jumps at 0/2π.
  for (int i : {0, 2})
    node[i].right_ascension +=
        kTwoPi * std::round((node[1].right_ascension - node[i].right_ascension) / kTwoPi);
  Quadratic(node[0].right_ascension, node[1].right_ascension, node[2].right_ascension, kHalfDay, ra_);
  Quadratic(node[0].declination, node[1].declination, node[2].declination, kHalfDay, dec_);
  equation_of_equinoxes_ = sun.equation_of_equinoxes;
  distance_ = sun.distance;
}

double SunDay::RightAscension(double ut) const {
  const double x = ut - mid_;
  return ra_[0] + x * (ra_[1] + x * ra_[2]);
}
double SunDay::RightAscensionRate(double ut) const { return ra_[1] + 2.0 * (ut - mid_) * ra_[2]; }
double SunDay::Declination(double ut) const {
  const double x = ut - mid_;
  return dec_[0] + x * (dec_[1] + x * dec_[2]);
}
double SunDay::DeclinationRate(double ut) const { return dec_[1] + 2.0 * (ut - mid_) * dec_[2]; }
double SunDay::SiderealTime(double ut) const { return MeanSiderealTime(ut) + equation_of_equinoxes_; }

SunCourse::SunCourse(double latitude, double east_longitude, double ut_noon)
    : sun_(ut_noon),
      sin_phi_(SinCos(latitude).sin),
      cos_phi_(SinCos(latitude).cos),
      east_longitude_(east_longitude),
      parallax_(SunParallax(sun_.Distance())) {
  // Transit: hour angle 0 near local mean noon (within the equation of
  // time). Two steps bring it within a few milliseconds; it only bounds the
  // searches and starts them.
  double t = ut_noon;
  for (int i = 0; i < 2; ++i) t -= HourAngle(t) / HourAngleRate(t);
  transit_ = t;
  // Lower culminations, hour angle ±π on either side: only the sun's
  // altitude there matters, flat around them, so one step will do.
  auto lower = [this](double start) {
    return start - std::remainder(HourAngle(start) - kPi, kTwoPi) / HourAngleRate(start);
  };
  const double half_turn = kPi / HourAngleRate(transit_);
  lower_before_ = lower(transit_ - half_turn);
  lower_after_ = lower(transit_ + half_turn);
  sin_transit_ = AltitudeSine(transit_);
  sin_lower_before_ = AltitudeSine(lower_before_);
  sin_lower_after_ = AltitudeSine(lower_after_);
}

double SunCourse::HourAngle(double ut) const {
  return std::remainder(sun_.SiderealTime(ut) + east_longitude_ - sun_.RightAscension(ut), kTwoPi);
}

double SunCourse::HourAngleRate(double ut) const { return kSiderealRate - sun_.RightAscensionRate(ut); }

// Geocentric: the parallax enters through the level (GeocentricSine).
double SunCourse::AltitudeSine(double ut) const {
  const auto [sd, cd] = SinCos(sun_.Declination(ut));
  return sin_phi_ * sd + cos_phi_ * cd * SinCos(HourAngle(ut)).cos;
}

double SunCourse::Altitude(double ut) const {
  const double h = std::asin(std::clamp(AltitudeSine(ut), -1.0, 1.0));
  return h - parallax_ * std::cos(h);
}

// The geocentric altitude at which the topocentric one is `altitude`: the
// parallax lowers the sun by p·cos h.
double SunCourse::GeocentricSine(double altitude) const {
  return std::sin(altitude + parallax_ * std::cos(altitude));
}

Side SunCourse::SideOf(double altitude) const {
  const double s = GeocentricSine(altitude);
  if (!(sin_transit_ > s)) return Side::Below;
  if (sin_lower_before_ < s && sin_lower_after_ < s) return Side::Crossed;
  return Side::Above;
}

double SunCourse::CrossingCosine(double altitude) const {
  const auto [sd, cd] = SinCos(sun_.Declination(transit_));
  return (GeocentricSine(altitude) - sin_phi_ * sd) / (cos_phi_ * cd);
}

std::optional<double> SunCourse::Crossing(double altitude, bool morning) const {
  const double s = GeocentricSine(altitude);
  const double low_sine = morning ? sin_lower_before_ : sin_lower_after_;
  if (!(sin_transit_ > s && low_sine < s)) return std::nullopt;

  // f(t) = sin h(t) - sin h0 is negative at the lower culmination and
  // positive at the transit: a root lies between them. Newton's steps from
  // an estimate, kept inside the bracket that every step narrows; a step that
  // would leave it bisects instead.
  double lo = morning ? lower_before_ : transit_;  // f(lo) < 0 for the morning
  double hi = morning ? transit_ : lower_after_;
  const double sign = morning ? 1.0 : -1.0;  // f·sign rises from lo to hi
  // The hour angle of the altitude at the transit's declination, then once
  // more at the declination of that first estimate: within a fraction of a
  // second, so that one or two steps finish the search.
  const double rate = HourAngleRate(transit_);
  auto estimate = [&](double dec) {
    const auto [sd, cd] = SinCos(dec);
    const double c = (s - sin_phi_ * sd) / (cos_phi_ * cd);
    return transit_ - sign * std::acos(std::clamp(c, -1.0, 1.0)) / rate;
  };
  double t = estimate(sun_.Declination(transit_));
  if (t > lo && t < hi) t = estimate(sun_.Declination(t));
  if (!(t > lo && t < hi)) t = 0.5 * (lo + hi);
  for (int i = 0; i < kMaxSteps; ++i) {
    const auto [sd, cd] = SinCos(sun_.Declination(t));
    const auto [sh, ch] = SinCos(HourAngle(t));
    const double f = sin_phi_ * sd + cos_phi_ * cd * ch - s;
    if (f == 0.0) return t;
    if (f * sign < 0.0)
      lo = t;
    else
      hi = t;
    const double slope = -cos_phi_ * cd * sh * HourAngleRate(t) +
                         (sin_phi_ * cd - cos_phi_ * sd * ch) * sun_.DeclinationRate(t);
    const double next = t - f / slope;
    if (next > lo && next < hi) {
      // A Newton step of h leaves an error of about K·h² (K = f''/2f', a few
      // per day away from the culminations): under a millisecond.
      if (std::fabs(next - t) < kStepTolerance) return next;
      t = next;
    } else {
      t = 0.5 * (lo + hi);
    }
    if (hi - lo < kTimeTolerance) return t;
  }
  return std::isfinite(t) ? std::optional<double>(t) : std::nullopt;
}

}  // namespace natlight::precise
