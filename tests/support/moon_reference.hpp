#pragma once
// Reads the reference tables of the moon (tools/reference/make_moon_reference.py),
// in the same form as the sun's. Shared by the moon's tests and the accuracy
// report.

#include <optional>
#include <string>
#include <vector>

#include "core/astro/moon/moon_light.hpp"
#include "support/sun_reference.hpp"

namespace natlight::reference {

// One place and clock date with its moon events.
struct MoonEventCase {
  MoonSite site;
  CivilDate date;
  int zone = 0;
  // Zone clock minute of 00:00..23:59 of the date, cut down, and the seconds
  // past it; nullopt where the date has no such event.
  std::optional<long> rise, set, transit;
  double rise_s = 0.0, set_s = 0.0, transit_s = 0.0;
  double transit_altitude = 0.0;  // degrees, topocentric, no refraction
};

inline std::vector<MoonEventCase> ReadMoonEvents(const std::string& path) {
  const Table t(path);
  std::vector<MoonEventCase> out;
  for (std::size_t r = 0; r < t.size(); ++r) {
    MoonEventCase c;
    c.site = {DegMin(t.Number(r, "lat")), DegMin(t.Number(r, "lon")), t.Number(r, "height_m")};
    c.date = {static_cast<int>(t.Number(r, "year")), static_cast<int>(t.Number(r, "month")),
              static_cast<int>(t.Number(r, "day"))};
    c.zone = static_cast<int>(t.Number(r, "zone"));
    auto read = [&](const std::string& name, std::optional<long>& minute, double& second) {
      if (t.Text(r, name + "_min").empty()) return;
      minute = std::stol(t.Text(r, name + "_min"));
      second = t.Number(r, name + "_s");
    };
    read("rise", c.rise, c.rise_s);
    read("set", c.set, c.set_s);
    read("transit", c.transit, c.transit_s);
    if (c.transit) c.transit_altitude = t.Number(r, "transit_alt");
    out.push_back(c);
  }
  return out;
}

// The moon at one zone clock time.
struct MoonPositionCase {
  MoonSite site;
  CivilDate date;
  int zone = 0;
  ClockMinute clock;      // whole minutes of the zone clock
  double altitude = 0.0;  // degrees, topocentric, no refraction
  double azimuth = 0.0;
  double fraction = 0.0;
  double distance_km = 0.0;
};

inline std::vector<MoonPositionCase> ReadMoonPositions(const std::string& path) {
  const Table t(path);
  std::vector<MoonPositionCase> out;
  for (std::size_t r = 0; r < t.size(); ++r) {
    MoonPositionCase c;
    c.site = {DegMin(t.Number(r, "lat")), DegMin(t.Number(r, "lon")), t.Number(r, "height_m")};
    c.date = {static_cast<int>(t.Number(r, "year")), static_cast<int>(t.Number(r, "month")),
              static_cast<int>(t.Number(r, "day"))};
    c.zone = static_cast<int>(t.Number(r, "zone"));
    c.clock = ClockOf(HourMin(t.Number(r, "clock")));
    c.altitude = t.Number(r, "altitude");
    c.azimuth = t.Number(r, "azimuth");
    c.fraction = t.Number(r, "fraction");
    c.distance_km = t.Number(r, "distance_km");
    out.push_back(c);
  }
  return out;
}

// How a table of moon events compares with the program's events.
struct MoonEventScore {
  long times = 0;         // reference times compared
  long right_minute = 0;  // the same minute shown
  long within_one = 0;    // at most one minute off
  long worst = 0;         // minutes
  long unmatched = 0;     // an event on one side only, not within a minute of the date's edges
  long edge_unmatched = 0;
};

// Compares rise and set of every case (transits are checked apart).
inline MoonEventScore ScoreMoonEvents(const std::vector<MoonEventCase>& cases) {
  MoonEventScore s;
  for (const MoonEventCase& c : cases) {
    const moon::MoonEvents e = MoonEventsOfDate(c.site, c.date, c.zone);
    const double start = UtOfClock(c.date, 0.0, c.zone);
    auto minute_of = [start](std::optional<double> ut) -> std::optional<double> {
      if (!ut) return std::nullopt;
      return (*ut - start) * 1440.0;
    };
    const std::optional<double> ours[2] = {minute_of(e.rise), minute_of(e.set)};
    const std::optional<long> theirs[2] = {c.rise, c.set};
    const double theirs_s[2] = {c.rise_s, c.set_s};
    for (int i = 0; i < 2; ++i) {
      if (ours[i].has_value() != theirs[i].has_value()) {
        const double at = ours[i] ? *ours[i] : static_cast<double>(*theirs[i]) + theirs_s[i] / 60.0;
        (at < 1.0 || at >= 1439.0 ? s.edge_unmatched : s.unmatched) += 1;
        continue;
      }
      if (!ours[i]) continue;
      ++s.times;
      const long diff = std::labs(static_cast<long>(std::floor(*ours[i])) - *theirs[i]);
      if (diff == 0) ++s.right_minute;
      if (diff <= 1) ++s.within_one;
      s.worst = std::max(s.worst, diff);
    }
  }
  return s;
}

}  // namespace natlight::reference
