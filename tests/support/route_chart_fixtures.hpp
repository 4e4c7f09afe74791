#pragma once
// Flights made by hand for the route charts: places along great circles,
// the sun's altitude a simple function of the flight time, and the states,
// points and meetings that altitude implies. Header-only, test executables
// and benchmarks only.

#include <cmath>
#include <string>
#include <vector>

#include "core/charts/route_chart.hpp"
#include "core/route/walk.hpp"

namespace natlight::testing {

struct FlightPlan {
  struct Stop {
    const char* name;
    double lat, lon;  // packed DegMin
    int minutes;      // flight time of the leg that ends here (0 for the first)
    bool timed;       // reached by a timed leg
  };
  std::string title;
  HourMin takeoff;
  int zone_number = 3;
  double height_km = 0;
  std::vector<Stop> stops;
  double (*altitude)(double minutes);  // the sun's altitude in degrees
};

// The state of a flown minute from the altitude now and a minute before, as
// the walk decides it; meetings are the minutes that cross a threshold.
inline IlluminationState StateOf(double alt, double before, double twilight, double rise) {
  if (before >= rise && alt < rise) return IlluminationState::Sunset;
  if (before < rise && alt >= rise) return IlluminationState::Sunrise;
  if (before >= twilight && alt < twilight) return IlluminationState::Darkness;
  if (before < twilight && alt >= twilight) return IlluminationState::Dawn;
  if (alt >= rise) return IlluminationState::Day;
  if (alt >= twilight) return IlluminationState::Twilight;
  return IlluminationState::Night;
}

inline RouteChartData Fly(const FlightPlan& plan) {
  RouteChartData d;
  d.title = plan.title;
  d.zone_name = "Московское";
  d.zone_number = plan.zone_number;
  d.takeoff = plan.takeoff;
  const double twilight = TwilightAltitude(plan.height_km);
  const double rise = RiseAltitude(plan.height_km);
  const double start = HourMinToHours(plan.takeoff);
  auto sample = [&](double minutes, GeoPoint at, bool afterTimed) {
    RouteSample s;
    s.minutes = minutes;
    s.clock = HoursToHourMin(std::fmod(start + minutes / 60.0 + 1e-9, 24.0));
    s.greenwich = HoursToHourMin(std::fmod(start - plan.zone_number + 24.0 + minutes / 60.0 + 1e-9, 24.0));
    s.latitude = at.latitude;
    s.longitude = at.longitude;
    s.sun_altitude = plan.altitude(minutes);
    s.twilight_altitude = twilight;
    s.rise_altitude = rise;
    const double before = d.samples.empty() || afterTimed ? s.sun_altitude : d.samples.back().sun_altitude;
    s.state = StateOf(s.sun_altitude, before, twilight, rise);
    s.after_timed_leg = afterTimed;
    if (!d.samples.empty() && s.state != IlluminationState::Day && s.state != IlluminationState::Night &&
        s.state != IlluminationState::Twilight) {
      RouteMark m;
      m.kind = afterTimed ? RouteMarkKind::PassedEvent : RouteMarkKind::Meeting;
      m.label = std::string(EventName(s.state));
      m.minutes = minutes;
      m.from_minutes = d.samples.back().minutes;
      m.latitude = at.latitude;
      m.longitude = at.longitude;
      m.sun_altitude = s.sun_altitude;
      m.state = s.state;
      d.marks.push_back(m);
    }
    d.samples.push_back(s);
    return s;
  };
  auto point = [&](const FlightPlan::Stop& stop, const RouteSample& s) {
    RouteMark m;
    m.label = stop.name;
    m.minutes = s.minutes;
    m.latitude = s.latitude;
    m.longitude = s.longitude;
    m.sun_altitude = s.sun_altitude;
    m.state = s.state;
    d.marks.push_back(m);
  };
  double minutes = 0;
  const auto& first = plan.stops.front();
  point(first, sample(0, {DegMinToDegrees(DegMin(first.lat)), DegMinToDegrees(DegMin(first.lon))}, false));
  d.airfields.push_back({first.name, d.samples.back().latitude, d.samples.back().longitude});
  for (std::size_t i = 1; i < plan.stops.size(); ++i) {
    const auto& from = plan.stops[i - 1];
    const auto& to = plan.stops[i];
    const auto track = LegTrack(DegMin(from.lat), DegMin(from.lon), DegMin(to.lat), DegMin(to.lon),
                                to.timed ? 16 : to.minutes);
    if (to.timed) {
      d.timed_legs.push_back(track);
      minutes += to.minutes;
      point(to, sample(minutes, track.back(), true));
    } else {
      for (int k = 1; k <= to.minutes; ++k) sample(minutes + k, track[k], false);
      minutes += to.minutes;
      point(to, d.samples.back());
    }
  }
  const auto& last = plan.stops.back();
  d.airfields.push_back({last.name, d.samples.back().latitude, d.samples.back().longitude});
  return d;
}

// East from Moscow on an evening of late September at 10 km: the sun sets
// on the second flown leg and it is dark before the last point.
inline RouteChartData SunsetRoute() {
  FlightPlan p;
  p.title = "24 сентября 1997 г., взлёт 17:00";
  p.takeoff = HourMin(17.00);
  p.height_km = 10;
  p.stops = {{"Внуково", 55.36, 37.16, 0, false}, {"ИПМ", 56.00, 40.00, 20, true},
             {"Казань", 55.47, 49.08, 60, false}, {"Пермь", 58.00, 56.15, 60, false},
             {"КПМ", 56.30, 68.00, 60, false},    {"Толмачёво", 55.01, 82.40, 15, true}};
  p.altitude = [](double m) { return 12.0 - 0.11 * m; };
  return Fly(p);
}

// Over the Kola peninsula near midnight in June at the ground: the sun stays
// between the two thresholds the whole flight, so it is twilight throughout
// and nothing is met.
inline RouteChartData WhiteNightRoute() {
  FlightPlan p;
  p.title = "21 июня 1997 г., взлёт 23:30";
  p.takeoff = HourMin(23.30);
  p.stops = {{"Мурманск", 68.47, 32.45, 0, false},
             {"ИПМ", 68.00, 34.00, 15, true},
             {"ППМ", 66.30, 36.00, 50, false},
             {"КПМ", 65.00, 39.00, 50, false},
             {"Архангельск", 64.36, 40.43, 10, true}};
  p.altitude = [](double m) { return -3.0 + std::sin(m / 40.0); };
  return Fly(p);
}

}  // namespace natlight::testing
