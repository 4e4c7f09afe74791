/*
 * Computes legs on a sphere whose latitudes are first reduced by SphereLatitude. Frame builds the
 * quantities a leg needs: reduced latitudes, longitudes in radians, their difference and the
 * initial course. LegDistance and PointAlongLeg both start from that frame. ShownCourse pairs
 * SamePlace with LegDistance to give a course to legs of no length. The angle conversions stand on
 * their own.
 */
#include "core/route/geometry.hpp"

#include <cmath>
#include <numbers>

#include "core/astro/numbers.hpp"

namespace natlight {
namespace {

// Angles held at the precision of the original constants, used as written.
constexpr double kTwoPiStored = 6.283185307176609;
constexpr double kPiStored = 3.1415926535883045;
constexpr double kInvPi = 0.3183098861837907;
constexpr double kCourseDegPerRad = 57.3;

// The reduced latitudes and longitudes of a leg, and its initial course.
struct LegFrame {
  double mu1, lambda1, mu2, lambda2, dlambda;
  double alpha;  // radians, 0..2π
  int course_deg;
};

LegFrame Frame(DegMin lat1, DegMin lon1, DegMin lat2, DegMin lon2) {
  LegFrame f{};
  f.mu1 = SphereLatitude(DegMinToRad(lat1));
  f.lambda1 = DegMinToRad(lon1);
  f.mu2 = SphereLatitude(DegMinToRad(lat2));
  f.lambda2 = DegMinToRad(lon2);
  f.dlambda = f.lambda2 - f.lambda1;
  const double y = std::sin(f.dlambda);
  // With y = sin Δλ, x is tan μ2·cos μ1 − cos Δλ·sin μ1, so RouteFullAngle(y, x) gives the initial
  // course from north through east.
  const double x =
      (std::sin(f.mu2) * std::cos(f.mu1)) / std::cos(f.mu2) - std::cos(f.dlambda) * std::sin(f.mu1);
  if (y == 0.0) {
    // Worked numbers: 2π as stored × 57.3 is 360.02, which rounds to 360; π as stored × 57.3 is
    // 180.01, which rounds to 180.
    f.alpha = lat1.value < lat2.value ? kTwoPiStored : kPiStored;
  } else {
    f.alpha = RouteFullAngle(y, x);
  }
  f.course_deg = static_cast<int>(Round(f.alpha * kCourseDegPerRad));
  return f;
}

}  // namespace

double RouteFullAngle(double y, double x) {
  if (y == 0.0) return kTwoPiStored;
  return FullAngle(y, x);
}

double ArcCos(double x) {
  double r = kStoredHalfPi;
  // The atan gives −π/2..π/2, so a negative x needs π added: x = −0.5 gives atan(0.866/−0.5) =
  // −1.0472, plus π = 2.0944 (120°).
  if (x != 0.0) r = std::atan(std::sqrt(std::fabs(1.0 - x * x)) / x);
  if (x < 0.0) r += std::numbers::pi;
  return r;
}

double SphereLatitude(double phi) { return phi - 0.0025185 * std::sin(2.0 * phi); }

DegMin RadToDegMin(double a) {
  const double d = (a * 180.0) * kInvPi;
  // Truncation keeps the sign for negative angles: −0.5 rad is −28.6479°, giving −28 and −38′, so
  // the result is −28.38.
  const double i = std::trunc(d);
  const double m = std::trunc((d - i) * 60.0) * 0.01;
  return DegMin(m + i);
}

LegMeasure LegDistance(DegMin lat1, DegMin lon1, DegMin lat2, DegMin lon2) {
  const LegFrame f = Frame(lat1, lon1, lat2, lon2);
  // Spherical law of cosines on the reduced latitudes; q is the cosine of the leg's central angle.
  const double q =
      std::cos(f.dlambda) * (std::cos(f.mu2) * std::cos(f.mu1)) + std::sin(f.mu2) * std::sin(f.mu1);
  return {ArcCos(q) * kEarthRadiusKm, f.course_deg};
}

bool SamePlace(DegMin lat1, DegMin lon1, DegMin lat2, DegMin lon2) {
  if (lat1 != lat2) return false;
  // Longitudes of 180 and −180 differ by exactly 360, so they count as one place.
  return lon1 == lon2 || std::fabs(lat1.value) == 90.0 || std::fabs(lon1.value - lon2.value) == 360.0;
}

// Searches forward from `leg` for a leg with distinct ends, then backward; for places A, A, B, leg
// 0 shows the course of A→B. A `leg` past the last leg gives 0.
int ShownCourse(std::span<const PackedPlace> places, std::size_t leg) {
  const auto goes = [&](std::size_t i) {
    return !SamePlace(places[i].latitude, places[i].longitude, places[i + 1].latitude,
                      places[i + 1].longitude);
  };
  const auto course = [&](std::size_t i) {
    return LegDistance(places[i].latitude, places[i].longitude, places[i + 1].latitude,
                       places[i + 1].longitude)
        .course_deg;
  };
  const std::size_t legs = places.size() < 2 ? 0 : places.size() - 1;
  if (leg >= legs) return 0;
  for (std::size_t i = leg; i < legs; ++i)
    if (goes(i)) return course(i);
  // The loop runs from leg − 1 down to 0 and does not run at all when leg is 0.
  for (std::size_t i = leg; i-- > 0;)
    if (goes(i)) return course(i);
  return course(leg);
}

LegPlace PointAlongLeg(DegMin lat1, DegMin lon1, DegMin lat2, DegMin lon2, double s_km) {
  const LegFrame f = Frame(lat1, lon1, lat2, lon2);
  const double sin_a = std::sin(f.alpha);
  const double cos_a = std::cos(f.alpha);
  const double r = (std::cos(f.mu1) * sin_a) * (std::cos(f.mu1) * sin_a) * 10.691 + 6367.554;
  const double sigma = s_km / r;

  // Beyond the angular distance v the leg has passed the point where the
  // longitude difference turns back; only legs reaching 90 degrees of
  // longitude eastward can get there.
  double v = std::atan(std::cos(f.mu1) / (std::sin(f.mu1) * cos_a));
  if (lon2.value - lon1.value < 90.0) v = 40000.0;

  // The latitude comes from the spherical sine formula. The longitude step comes from ArcSin, so
  // it only covers −π/2..π/2; the branch below mirrors it past v.
  double phi3 = ArcSin(cos_a * (std::cos(f.mu1) * std::sin(sigma)) + std::sin(f.mu1) * std::cos(sigma));
  phi3 = phi3 + 0.0028 * std::sin(phi3);
  double delta = ArcSin(std::sin(sigma) * sin_a / std::cos(phi3));

  constexpr double pi = std::numbers::pi;
  if (lon1 == lon2) {
    phi3 = lat1.value < lat2.value ? f.mu1 + sigma : f.mu1 - sigma;
    // A reflected example: μ1 + σ = 1.7 becomes π − 1.7 = 1.4416.
    if (phi3 > pi / 2) phi3 = pi / 2 - (phi3 - pi / 2);  // over the pole
    phi3 = phi3 + 0.0028 * std::sin(phi3);
  } else if (sigma > v) {
    // Courses from 0 to π (eastward) mirror to π − δ, and westward courses to −(δ + π).
    if (0.0 < f.alpha && f.alpha < pi) {
      delta = pi - delta;
    } else if (pi < f.alpha && f.alpha < 2 * pi) {
      delta = -(delta + pi);
    }
  }
  double lambda3 = f.lambda1 + delta;
  // A single wrap step brings the longitude back to −π..π.
  if (lambda3 > pi) lambda3 -= 2 * pi;
  if (lambda3 < -pi) lambda3 += 2 * pi;
  return {phi3, lambda3, f.course_deg};
}

}  // namespace natlight
