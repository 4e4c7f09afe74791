/*
 * Computes the sun's sunrise, sunset, dawn and darkness clock times and classifies days on which
 * some of them do not happen. SunEvents tests CrossesAltitude first at the rise depression and
 * then at the dark depression. For each depression that is crossed, it takes the morning and
 * evening times from CrossingTimes. The depressions come from HorizonDip, RiseDepression and
 * DarkDepression.
 */
#include "core/astro/events.hpp"

#include <cmath>

namespace natlight {

namespace {
constexpr double kEarthRadiusInverse = 1.0 / kEarthRadiusKm;
constexpr double kRefraction = 0.014835298;  // 0°51', as written
constexpr double kRefractionHigh = 0.02;
constexpr double kSixDegrees = 0.1047197551196274624;
constexpr double kHoursPerRadian = 3.8197186;  // 12/π cut to eight digits
}  // namespace

HourMin EventTimes::At(EventPosition position) const {
  switch (position) {
    case EventPosition::Sunrise: return sunrise;
    case EventPosition::Sunset: return sunset;
    case EventPosition::Dawn: return dawn;
    case EventPosition::Darkness: return darkness;
  }
  // Reached only for a value outside the four enumerators, such as an integer cast to
  // EventPosition.
  return HourMin(kNoEvent);
}

double HorizonDip(double height_km) {
  // The negated test also sends NaN to 0.
  if (!(height_km > 0.0)) return 0.0;
  // With g = h/R + 2, the root holds h·(h/R + 2)/R, the header's formula.
  const double g = height_km * kEarthRadiusInverse + 2.0;
  return std::atan(std::sqrt((height_km * g) * kEarthRadiusInverse));
}

double RiseDepression(double height_km) {
  return HorizonDip(height_km) + (height_km < 2.0 ? kRefraction : kRefractionHigh);
}

double DarkDepression(double height_km) {
  // 0.1333 of a degree is the 8' per km.
  return (height_km * 0.13333333333333333) * kDegToRad + kSixDegrees;
}

bool CrossesAltitude(double phi, double declination, double depression) {
  if (phi < 0.0) {
    phi = -phi;
    declination = -declination;
  }
  return phi <= kHalfPi - std::fabs(depression + declination);
}

Crossing CrossingTimes(DegMin latitude, DegMin longitude, const Ephemeris& sun, double depression,
                       int zone_number) {
  const double phi = DegMinToRad(latitude);
  const double lambda_hours = LongitudeHours(longitude);
  const double delta = sun.declination;

  Crossing out;
  // Solves sin(-d) = sin δ sin φ + cos δ cos φ cos t for cos t.
  out.cosine = -(std::sin(delta) * std::sin(phi) + std::sin(depression)) / (std::cos(delta) * std::cos(phi));
  // fabs keeps the root real when the cosine lies outside -1..1, where the times are only formal.
  const double s = std::sqrt(std::fabs(1.0 - out.cosine * out.cosine));
  const double t = FullAngle(s, out.cosine);  // hour angle of the crossing, 0..π
  const double zone = zone_number;
  // The hour angle t is taken before and after the sun's transit at ra_offset + π. Hours per
  // radian turn it into clock hours, the zone number is added and the longitude's hours are
  // subtracted.
  out.morning = HoursToHourMin((zone + (sun.ra_offset + kPi - t) * kHoursPerRadian) - lambda_hours);
  out.evening = HoursToHourMin((zone + (sun.ra_offset + kPi + t) * kHoursPerRadian) - lambda_hours);
  return out;
}

DayEvents SunEvents(DegMin latitude, DegMin longitude, double height_km, const Ephemeris& sun,
                    int zone_number) {
  const double phi = DegMinToRad(latitude);
  // The "sun above" decision on the mirrored declination south of the equator.
  const double delta = phi < 0.0 ? -sun.declination : sun.declination;
  const double dark = DarkDepression(height_km);

  // One test at the rise depression, then tests at the dark depression,
  // until the day is classified or dawn and darkness are known.
  enum class Pass { Start, NoRise, RiseDone, Final };
  Pass pass = Pass::Start;
  double d = RiseDepression(height_km);
  DayEvents out;
  for (;;) {
    // From Start, a failed test with d + δ above 0 means the sun never sinks to the rise
    // depression, so the day is PolarDay. Otherwise the test is repeated at the dark depression as
    // NoRise. A second failure there gives TwilightDays when above and PolarNight when below.
    if (!CrossesAltitude(phi, sun.declination, d)) {
      if (d + delta > 0.0) {
        out.kind = pass == Pass::Start    ? EventKind::PolarDay
                   : pass == Pass::NoRise ? EventKind::TwilightDays
                                          : EventKind::WhiteNight;
        return out;
      }
      if (pass == Pass::NoRise) {
        out.kind = EventKind::PolarNight;
        return out;
      }
      pass = Pass::NoRise;
      d = dark;
      continue;
    }
    if (pass == Pass::Start) {
      pass = Pass::RiseDone;
    } else {
      // No sunrise, but the dark depression is crossed: TwilightDay. After a sunrise the kind
      // stays AllEvents unless a later test fails.
      if (pass == Pass::NoRise) out.kind = EventKind::TwilightDay;
      pass = Pass::Final;
    }
    const Crossing c = CrossingTimes(latitude, longitude, sun, d, zone_number);
    // The crossing found second lies at the dark depression, so its times are dawn and darkness.
    if (pass == Pass::Final) {
      out.times.dawn = c.morning;
      out.times.darkness = c.evening;
      return out;
    }
    // The first crossing lies at the rise depression; the next pass uses the dark depression.
    out.times.sunrise = c.morning;
    out.times.sunset = c.evening;
    d = dark;
  }
}

}  // namespace natlight
