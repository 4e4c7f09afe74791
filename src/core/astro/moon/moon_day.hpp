#pragma once
// The moon over a span of a day or two: its place interpolated between
// evaluations of the theory, its rising, setting and upper transit, and the
// instants of the principal phases.

#include <optional>
#include <vector>

#include "core/astro/moon/lunar_theory.hpp"

namespace natlight::moon {

// The moon's apparent geocentric place over a span, from the theory
// evaluated every six hours and interpolated quadratically between the
// three nearest evaluations. The moon's longitude has a third derivative of
// at most 0.2°/day³, which keeps the interpolation within 0.2" of the theory.
class MoonSpan {
 public:
  // ut_start..ut_end: UT days, at most three days apart. with_phase: also
  // evaluate the sun for the phase angle (PhaseAngle), which the rising and
  // setting do not need.
  MoonSpan(double ut_start, double ut_end, bool with_phase = false);

  struct Place {
    double right_ascension = 0.0;  // continuous over the span, not reduced
    double declination = 0.0;
    double distance_km = 0.0;
    double sidereal_time = 0.0;  // Greenwich apparent, radians
    double phase_angle = 0.0;    // radians; 0 without with_phase
  };
  Place At(double ut) const;
  Horizontal Topocentric(double ut, const Observer& observer) const;

 private:
  static constexpr int kMaxNodes = 16;
  static constexpr double kStep = 0.25;  // days
  double start_ = 0.0;
  int count_ = 0;
  // Per node: right ascension, declination, distance, equation of the
  // equinoxes, phase angle.
  double node_[kMaxNodes][5] = {};
};

// The moon's events of one clock date.
struct MoonEvents {
  std::optional<double> rise;     // UT days
  std::optional<double> set;      // UT days
  std::optional<double> transit;  // UT days, upper transit (topocentric hour angle 0)
  double transit_altitude = 0.0;  // radians, topocentric centre, no refraction
  // Whether the moon stood above the rising altitude as the date began:
  // without a rising or setting, whether it is up all day.
  bool up_at_start = false;
};

// Given:    the span's moon, the observer, the clock date as UT days
//           [ut_start, ut_end), and the dip of the horizon (radians).
// Returned: the first rising, setting and upper transit within the date.
// Notes:    rising and setting when the upper limb stands at -(dip + 34'),
//           the centre at -(dip + 34' + semidiameter), topocentric. The
//           altitude is sampled every hour; a sign change, or an extremum of
//           the parabola through three samples that reaches past the
//           horizon, brackets a crossing (a graze that stays within one
//           hour is found too), and each is refined to 0.01 s.
// Reference: the bracketing follows O. Montenbruck and T. Pfleger,
//           Astronomy on the Personal Computer, 4th ed. (2000), sec. 3.8.
MoonEvents FindMoonEvents(const MoonSpan& span, const Observer& observer, double ut_start, double ut_end,
                          double dip);

// The topocentric altitude, radians, of the moon's centre at rising and
// setting for a semidiameter: -(dip + 34' + s).
double RiseAltitude(double dip, double semidiameter);

// The principal phases: 0 new moon, 1 first quarter, 2 full moon, 3 last
// quarter, when the apparent longitudes of moon and sun differ by 0°, 90°,
// 180°, 270°.
struct PrincipalPhase {
  int quarter = 0;
  double ut = 0.0;  // UT days
};

// Given:    a span of UT days [ut_start, ut_end).
// Returned: the principal phases in it, in order.
// Notes:    each instant is found by secant steps on the elongation from the
//           full theories (moon and sun), to about a second.
std::vector<PrincipalPhase> PrincipalPhases(double ut_start, double ut_end);

// The last new moon at or before an instant, UT days.
double PreviousNewMoon(double ut);

}  // namespace natlight::moon
