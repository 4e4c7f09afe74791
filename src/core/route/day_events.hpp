#pragma once
// The day's events at one place, as the route walk's timed points and the
// airfield step need them: the sun's ephemeris at the start of the date, then
// sunrise, sunset, dawn and darkness; or the same events in the precise mode.

#include "core/astro/events.hpp"
#include "core/astro/solar_mode.hpp"

namespace natlight {

// flight_year: year - 1900; height_km above sea level; zone_number: hours
// the chosen clock is ahead of Universal Time.
DayEvents EventsOfTheDay(DegMin latitude, DegMin longitude, double height_km, DayMonth date, int flight_year,
                         int zone_number, SolarMode mode = SolarMode::Design);

}  // namespace natlight
