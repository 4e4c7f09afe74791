#pragma once
// The largest route the input window allows, for the route benchmarks: 20
// route points along the equator and 10 airfields, legs of about 1000 km
// flown at 300 km/h.

#include <string>

#include "core/route/solve.hpp"

namespace natlight::bench {

inline RouteInput LargestRoute() {
  RouteSettings s;
  s.FlightDate = DayMonth(24.09);
  s.Year = 1997;
  s.ZoneIndex = 3;
  s.Tvzl = HourMin(6.00);
  s.Tipm = HourMin(0.30);
  s.Tipom = HourMin(0.30);
  s.Tkpm = HourMin(0.30);
  s.HeightVariant = HeightMode::Flight;
  RouteGrids g;
  for (int i = 0; i < 10; ++i)
    g.airfields.push_back(
        {"Аэродром " + std::to_string(i + 1), "55.00", std::to_string(30 + i), "150", "90"});
  // Along the equator 9 degrees of longitude are 1000.7 km.
  for (int j = 0; j < 20; ++j)
    g.points.push_back({"П" + std::to_string(j + 1), "0.00", std::to_string(-85 + 9 * j) + ".00", "90", "300",
                        "8000", "100", ""});
  return BuildRouteInput(SettingsLines(s), GridLines(g)).input;
}

}  // namespace natlight::bench
