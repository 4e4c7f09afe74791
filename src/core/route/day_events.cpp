#include "core/route/day_events.hpp"

namespace natlight {

DayEvents EventsOfTheDay(DegMin latitude, DegMin longitude, double height_km, DayMonth date, int flight_year,
                         int zone_number) {
  return SunEvents(latitude, longitude, height_km, SunEphemeris(date, flight_year, 0), zone_number);
}

}  // namespace natlight
