#pragma once
// Sunrise, sunset, dawn and darkness at the airfields on the flight date, and
// the Greenwich clock of the input window's take-off labels.

#include <vector>

#include "core/astro/numbers.hpp"
#include "core/route/tables.hpp"

namespace natlight {

// An airfield as its grid row gives it.
struct AirfieldPlace {
  DegMin latitude;
  DegMin longitude;
  double elevation_m = 0;  // metres above sea level; below it counts as 0 for the horizon
};

// One entry per airfield: each time in 8:2, wrapped into the day when it lies
// below 0 or above 24; eight blanks for an event that does not happen. On a
// day without all four events the kind is spelt over two neighbouring fields
// ("полярный"/" день", "   белая"/"   ночь", ...). task: FlightDate,
// FlightYear, ZoneNumber and Mode are read.
AirfieldResults AirfieldEvents(const RouteTask& task, const std::vector<AirfieldPlace>& airfields);

// A clock time of the zone `zone_number` hours ahead of Universal Time on the
// Greenwich clock; the hours are wrapped into 0..23 (an hour of 24 is 0 first).
HourMin ZoneToGreenwich(HourMin t, int zone_number);

}  // namespace natlight
