/*
 * Passes every argument on to SunEventsIn with the mode moved to the front, so both solar modes
 * answer through one call.
 */
#include "core/route/day_events.hpp"

namespace natlight {

DayEvents EventsOfTheDay(DegMin latitude, DegMin longitude, double height_km, DayMonth date, int flight_year,
                         int zone_number, SolarMode mode) {
  return SunEventsIn(mode, latitude, longitude, height_km, date, flight_year, zone_number);
}

}  // namespace natlight
