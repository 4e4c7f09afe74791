#pragma once
// Small routes for the route task's tests, built through the stored-file
// forms as the input window builds them.

#include <string>
#include <vector>

#include "core/route/solve.hpp"
#include "core/route/stored_files.hpp"

namespace natlight::testing {

// Two airfields near Moscow and `points` route points eastward from them, at
// 600 km/h and 3000 m; 24 September 1997, take-off 12.00 Moscow time.
inline RouteSettings BasicSettings() {
  RouteSettings s;
  s.FlightDate = DayMonth(24.09);
  s.Year = 1997;
  s.ZoneIndex = 3;
  s.Tvzl = HourMin(12.00);
  s.Tipm = HourMin(0.20);
  s.Tipom = HourMin(0.15);
  s.Tkpm = HourMin(0.25);
  s.SummerTime = Summer::Off;
  s.HeightVariant = HeightMode::Flight;
  return s;
}

inline RouteGrids BasicGrids(int points) {
  RouteGrids g;
  g.airfields = {{"Внуково", "55.36", "37.17", "204", "240"}, {"Шереметьево", "55.58", "37.25", "192", "70"}};
  for (int j = 1; j <= points; ++j) {
    const double lon = 38.00 + j;  // one degree further east each
    g.points.push_back(
        {"П" + std::to_string(j), "56.00", std::to_string(lon), "90", "600", "3000", "150", ""});
  }
  return g;
}

inline RouteInput InputOf(const RouteSettings& s, const RouteGrids& g) {
  return BuildRouteInput(SettingsLines(s), GridLines(g)).input;
}

}  // namespace natlight::testing
