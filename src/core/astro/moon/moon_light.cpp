/*
 * Computes the light of one moment, a noon-to-noon night curve, one date's moon events and phase,
 * and a month's moon table for a site. Zone clock times become UT days through UtOfClock. The
 * moon's and sun's geocentric places come from MoonAndSunAt, or from the interpolated MoonSpan
 * over a span. They are made topocentric for the site's Observer, and LightOfBodies then refracts
 * them and turns them into lux. The sun's place passes through LightSun with the solar mode and a
 * callable that gives the precise place. BodyTable lets repeated LightAt calls share geocentric
 * places by instant.
 */
#include "core/astro/moon/moon_light.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/astro/ephemeris.hpp"
#include "core/astro/events.hpp"
#include "core/astro/numbers.hpp"
#include "core/astro/precise/sun_course.hpp"
#include "core/astro/zones.hpp"

namespace natlight {

// Packed degrees-and-minutes become decimal degrees and then radians; the height passes through
// unchanged.
moon::Observer ObserverOf(const MoonSite& site) {
  moon::Observer o;
  o.latitude = DegMinToDegrees(site.latitude) * kDegToRadExact;
  o.east_longitude = DegMinToDegrees(site.longitude) * kDegToRadExact;
  o.height_m = site.height_m;
  return o;
}

namespace {

// True altitude plus refraction; from -3° down RefractionDegrees adds nothing, so deep depressions
// stay geometric.
double Apparent(double altitude_deg) { return altitude_deg + RefractionDegrees(altitude_deg); }

// The sun of the light at a clock time of the date in the mode's way;
// `precise` gives the precise one.
template <class PreciseSun>
SunDegrees LightSun(SolarMode mode, const MoonSite& site, CivilDate date, double clock, int zone_number,
                    PreciseSun&& precise) {
  // LightSunIn takes the day and month packed together and the year counted from 1900, so 2024
  // becomes 124.
  return LightSunIn(mode, site.latitude, site.longitude, MakeDayMonth(date.day, date.month), date.year - 1900,
                    clock, zone_number, std::forward<PreciseSun>(precise));
}

double Degrees(double radians) { return radians * kRadToDegExact; }

SunDegrees DegreesOf(const moon::Horizontal& h) { return {Degrees(h.altitude), Degrees(h.azimuth)}; }

// A sample from the moon's topocentric place, geocentric distance and phase
// angle and the sun's true place: both refracted, their light and the sky's.
LightSample SampleOf(ClockMinute clock, const moon::Horizontal& moon, double moon_km, double phase_angle,
                     const SunDegrees& sun, SkyCondition sky) {
  LightSample s;
  s.clock = clock;
  // The moon's phase angle arrives in radians and is converted, and its horizontal parallax is
  // derived from the geocentric distance in km.
  const BodiesLight light = LightOfBodies(sun.altitude, Degrees(moon.altitude), Degrees(phase_angle),
                                          Degrees(moon::HorizontalParallax(moon_km)), sky);
  s.moon_altitude = light.moon_altitude;
  s.moon_azimuth = Degrees(moon.azimuth);
  // (1 + cos i) / 2 of the phase angle: i = 0 gives 1, and i = π/2 gives 0.5.
  s.moon_fraction = 0.5 * (1.0 + std::cos(phase_angle));
  s.sun_altitude = light.sun_altitude;
  s.sun_azimuth = sun.azimuth;
  s.lux = light.lux;
  return s;
}

}  // namespace

BodiesLight LightOfBodies(double sun_altitude, double moon_altitude, double moon_phase_angle,
                          double moon_parallax, SkyCondition sky) {
  BodiesLight out;
  // Both fits take apparent altitudes, so each altitude is refracted before its lux is computed.
  out.moon_altitude = Apparent(moon_altitude);
  const double moon_clear = MoonLux(out.moon_altitude, moon_phase_angle, moon_parallax);
  out.sun_altitude = Apparent(sun_altitude);
  out.lux = CombineLux(SunLux(out.sun_altitude), moon_clear, sky);
  return out;
}

double UtOfClock(CivilDate date, double clock, int zone_number) {
  // Clock hours minus the zone number, as a day fraction: 12:00 in zone 3 is the date's UT day
  // plus 9/24. A clock past 24 runs into the next day.
  return precise::UtDaysAtDate(date.year, date.month, date.day) + (clock - zone_number) / 24.0;
}

const moon::MoonAndSun& BodyTable::At(double ut_days) {
  // The key is the nearest whole minute of UT, so ut_days = 100.00035 gives 144000.504, which
  // rounds to 144001.
  const auto key = static_cast<std::int64_t>(std::llround(ut_days * 1440.0));
  const auto [it, added] = places_.try_emplace(key);
  if (added) {
    it->second.ut = ut_days;
    it->second.bodies = moon::MoonAndSunAt(ut_days);
  } else if (it->second.ut != ut_days) {
    scratch_ = moon::MoonAndSunAt(ut_days);
    return scratch_;
  }
  // References to unordered_map values stay valid across later insertions and rehashing.
  return it->second.bodies;
}

LightSample LightAt(SolarMode mode, const MoonSite& site, CivilDate date, ClockMinute clock, int zone_number,
                    SkyCondition sky) {
  return LightAt(mode, site, date, clock, zone_number, sky, nullptr);
}

LightSample LightAt(SolarMode mode, const MoonSite& site, CivilDate date, ClockMinute clock, int zone_number,
                    SkyCondition sky, BodyTable* bodies) {
  const moon::Observer obs = ObserverOf(site);
  const double ut = UtOfClock(date, clock.hours(), zone_number);
  moon::MoonAndSun computed;
  // `computed` is filled only when there is no table; `ms` refers to whichever source applies.
  if (!bodies) computed = moon::MoonAndSunAt(ut);
  const moon::MoonAndSun& ms = bodies ? bodies->At(ut) : computed;
  const SunDegrees sun = LightSun(mode, site, date, clock.hours(), zone_number, [&] {
    // The sun's topocentric place from its geocentric right ascension, declination and distance
    // (AU converted to km).
    return DegreesOf(moon::TopocentricPlace(ms.sun.right_ascension, ms.sun.declination,
                                            ms.sun_distance_au * moon::kAstronomicalUnitKm, ms.sidereal_time,
                                            obs));
  });
  return SampleOf(clock,
                  moon::TopocentricPlace(ms.moon.right_ascension, ms.moon.declination, ms.moon.distance_km,
                                         ms.sidereal_time, obs),
                  ms.moon.distance_km, ms.phase.phase_angle, sun, sky);
}

NightCurve NightCurveAt(SolarMode mode, const MoonSite& site, CivilDate date, int zone_number,
                        SkyCondition sky, double threshold_lux, int step_minutes) {
  // Keeps the step within 1..1440 so the sample loop below always advances and ends.
  step_minutes = std::clamp(step_minutes, 1, 1440);
  const moon::Observer obs = ObserverOf(site);
  // The curve runs from the date's noon to the next noon, with midnight at the halfway point.
  const double ut_noon = UtOfClock(date, 12.0, zone_number);
  const double ut_midnight = ut_noon + 0.5;
  const double ut_next_noon = ut_noon + 1.0;
  const moon::MoonSpan span(ut_noon, ut_next_noon, true);
  std::optional<precise::SunDay> sun_day;  // the precise sun over the night, made at its first sample

  NightCurve out;
  out.threshold = threshold_lux;
  // With a step that does not divide 1440 an extra sample is clamped to 1440. Step 7 gives count
  // 205 and 207 samples (minutes 0..1435, then 1440), hence count + 2.
  const int count = 1440 / step_minutes;
  out.samples.reserve(count + 2);
  for (int i = 0;; ++i) {
    // The last index overshoots to 1442 for step 7; the clamp makes the final sample fall exactly
    // on the next noon.
    const int minute = std::min(i * step_minutes, 1440);
    // The design's sun takes the sample's clock in hours from 00:00.
    const double hours = 12.0 + minute / 60.0;
    const double ut = ut_noon + minute / 1440.0;
    const moon::MoonSpan::Place p = span.At(ut);
    const SunDegrees sun = LightSun(mode, site, date, hours, zone_number, [&] {
      // The precise sun is built only when the callable first runs, centred on the night's
      // midnight, and is reused for every later sample.
      if (!sun_day) sun_day.emplace(ut_midnight);
      return DegreesOf(moon::TopocentricPlace(sun_day->RightAscension(ut), sun_day->Declination(ut),
                                              sun_day->Distance() * moon::kAstronomicalUnitKm,
                                              sun_day->SiderealTime(ut), obs));
    });
    out.samples.push_back(SampleOf(
        ClockAt(12, minute),
        moon::TopocentricPlace(p.right_ascension, p.declination, p.distance_km, p.sidereal_time, obs),
        p.distance_km, p.phase_angle, sun, sky));
    // The 1440 sample is always the last one, whatever the step.
    if (minute == 1440) break;
  }

  const ClockMinute next_noon = ClockAt(36, 0);
  for (const LightSample& s : out.samples) {
    const bool above = s.lux.total >= threshold_lux;
    // A new stretch opens whenever the side of the threshold changes. The open stretch ends at
    // that sample's clock, and each new stretch ends at next noon until it is closed.
    if (out.stretches.empty() || out.stretches.back().above != above) {
      if (!out.stretches.empty()) out.stretches.back().end = s.clock;
      out.stretches.push_back({s.clock, next_noon, above});
    }
  }
  // The last sample (12:00) only closes the night.
  if (out.stretches.size() > 1 && out.stretches.back().start >= next_noon) {
    out.stretches.pop_back();
    out.stretches.back().end = next_noon;
  }

  // The horizon dip for the site's height, taken in km.
  const double dip = HorizonDip(site.height_m / 1000.0);
  // Events are searched in two halves, noon to midnight and midnight to noon. Each half can add at
  // most one rise and one set.
  for (const auto& [from, to] : {std::pair{ut_noon, ut_midnight}, std::pair{ut_midnight, ut_next_noon}}) {
    const moon::MoonEvents e = moon::FindMoonEvents(span, obs, from, to, dip);
    // Rise UT becomes clock hours 12..36: a rise at ut_noon + 0.25 gives 18.0.
    if (e.rise) out.moonrises.push_back(12.0 + (*e.rise - ut_noon) * 24.0);
    if (e.set) out.moonsets.push_back(12.0 + (*e.set - ut_noon) * 24.0);
  }
  return out;
}

std::string_view PhaseWord(MoonPhase phase) {
  // Crescent and gibbous on the same side share a word; a value outside the enum falls through to
  // the empty string.
  switch (phase) {
    case MoonPhase::NewMoon: return "новолуние";
    case MoonPhase::WaxingCrescent: return "растущая";
    case MoonPhase::FirstQuarter: return "первая четверть";
    case MoonPhase::WaxingGibbous: return "растущая";
    case MoonPhase::FullMoon: return "полнолуние";
    case MoonPhase::WaningGibbous: return "убывающая";
    case MoonPhase::LastQuarter: return "последняя четверть";
    case MoonPhase::WaningCrescent: return "убывающая";
  }
  return "";
}

MoonPhase PrincipalPhaseOf(int quarter) {
  static constexpr MoonPhase kPrincipal[] = {MoonPhase::NewMoon, MoonPhase::FirstQuarter, MoonPhase::FullMoon,
                                             MoonPhase::LastQuarter};
  // The double modulo also maps negative quarters into range: -1 gives LastQuarter, and 5 gives
  // FirstQuarter.
  return kPrincipal[((quarter % 4) + 4) % 4];
}

moon::MoonEvents MoonEventsOfDate(const MoonSite& site, CivilDate date, int zone_number) {
  // The window is the clock date 00:00-24:00 in UT.
  const double start = UtOfClock(date, 0.0, zone_number);
  const double end = start + 1.0;
  const moon::MoonSpan span(start, end);
  return moon::FindMoonEvents(span, ObserverOf(site), start, end, HorizonDip(site.height_m / 1000.0));
}

MoonAllDay AllDayOf(const moon::MoonEvents& e) {
  // Any rise or set means the moon is not up or down all day; otherwise its state at 00:00
  // decides.
  if (e.rise || e.set) return MoonAllDay::No;
  return e.up_at_start ? MoonAllDay::Up : MoonAllDay::Down;
}

MoonDayEvents MoonDayAt(const MoonSite& site, CivilDate date, int zone_number) {
  const double start = UtOfClock(date, 0.0, zone_number);
  const moon::MoonEvents e = MoonEventsOfDate(site, date, zone_number);
  MoonDayEvents out;
  // Converts an event's UT instant to clock hours from the date's 00:00, keeping absence as
  // nullopt.
  auto clock = [start](std::optional<double> ut) -> std::optional<double> {
    if (!ut) return std::nullopt;
    return (*ut - start) * 24.0;
  };
  out.moonrise = clock(e.rise);
  out.moonset = clock(e.set);
  out.transit = clock(e.transit);
  out.transit_altitude = Apparent(Degrees(e.transit_altitude));
  out.all_day = AllDayOf(e);
  // Fraction, phase angle and age are all taken at the date's 00:00.
  const moon::MoonAndSun ms = moon::MoonAndSunAt(start);
  out.fraction = ms.phase.fraction;
  out.phase_angle = Degrees(ms.phase.phase_angle);
  out.age_days = start - moon::PreviousNewMoon(start);
  // Only the first principal phase inside the date is reported, together with its clock time.
  const auto principal = moon::PrincipalPhases(start, start + 1.0);
  if (!principal.empty()) {
    out.phase = PrincipalPhaseOf(principal.front().quarter);
    out.phase_time = (principal.front().ut - start) * 24.0;
  } else {
    const double e0 = ms.phase.elongation;
    const double quarter = std::numbers::pi / 2.0;
    static constexpr MoonPhase kBetween[] = {MoonPhase::WaxingCrescent, MoonPhase::WaxingGibbous,
                                             MoonPhase::WaningGibbous, MoonPhase::WaningCrescent};
    // Elongation in quarter turns picks the phase: 2.0 rad / 1.571 gives 1, WaxingGibbous. The
    // clamp keeps the index within 0..3, and phase_time stays empty here.
    out.phase = kBetween[std::clamp(static_cast<int>(e0 / quarter), 0, 3)];
  }
  return out;
}

MoonMonth MoonMonthOf(const MoonSite& site, int year, int month, int zone_number) {
  MoonMonth out;
  const int days = DaysInMonthIn(SolarMode::Precise, month, year);
  const CivilDate first{year, month, 1};
  // The month's phases are found from the first day's 00:00, and their hours are counted from that
  // point.
  const double start = UtOfClock(first, 0.0, zone_number);
  for (int d = 1; d <= days; ++d) {
    const CivilDate date{year, month, d};
    const double day_start = UtOfClock(date, 0.0, zone_number);
    const moon::MoonEvents e = MoonEventsOfDate(site, date, zone_number);
    MonthMoonDay row;
    row.day = d;
    if (e.rise) row.moonrise = (*e.rise - day_start) * 24.0;
    if (e.set) row.moonset = (*e.set - day_start) * 24.0;
    row.all_day = AllDayOf(e);
    // Each row's fraction is taken at that day's 00:00.
    row.fraction = moon::MoonAndSunAt(day_start).phase.fraction;
    out.days.push_back(row);
  }
  for (const moon::PrincipalPhase& p : moon::PrincipalPhases(start, start + days)) {
    const double hours = (p.ut - start) * 24.0;
    // Hours from the month start become a day index: 50.5 h gives index 2, so day 3 at clock 2.5.
    // The clamp keeps instants at the edges inside the month.
    const int day = std::clamp(static_cast<int>(std::floor(hours / 24.0)), 0, days - 1);
    out.phases.push_back({PrincipalPhaseOf(p.quarter), day + 1, hours - day * 24.0});
  }
  return out;
}

}  // namespace natlight
