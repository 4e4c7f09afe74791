#include "core/astro/precise/earth_rotation.hpp"

#include <cmath>
#include <numbers>

#include "core/astro/numbers.hpp"

namespace natlight::precise {

namespace {}  // namespace

double MeanSiderealTime(double ut_days) {
  const double t = ut_days / kDaysPerJulianCentury;
  // 360.98564736629° a day, split so that the whole turns drop out exactly.
  const double whole = std::floor(ut_days);
  double deg = 280.46061837 + 360.0 * (ut_days - whole) + 0.98564736629 * ut_days +
               t * t * (0.000387933 - t / 38710000.0);
  deg = std::fmod(deg, 360.0);
  if (deg < 0.0) deg += 360.0;
  return deg * kDegToRadExact;
}

}  // namespace natlight::precise
