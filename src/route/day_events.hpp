#pragma once
// Sunrise, sunset, dawn and darkness of one day at one place, as the route
// walk's timed points and the airfield step need them.

#include "astro/numbers.hpp"

namespace natlight {

// HourMin times as the day's events give them (not wrapped into 0..24);
// 111 where an event does not happen.
struct DayEventTimes {
    double sunrise = 111, sunset = 111, dawn = 111, darkness = 111;
};

struct DayEvents {
    DayEventTimes times;
    int kind = 0;  // 0 all events, 1 twilight day, 2 polar day, 3 twilight days,
                   // 4 white night, 5 polar night
};

// The sun's ephemeris at the start of `date` (flight_year: year - 1900) and
// the day's events at the place on the clock `zone_number` hours ahead of
// Universal Time; height_km above sea level.
DayEvents EventsOfTheDay(DegMin latitude, DegMin longitude, double height_km, DayMonth date,
                         int flight_year, int zone_number);

}  // namespace natlight
