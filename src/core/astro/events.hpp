#pragma once
// Sunrise, sunset, dawn and darkness in a legal clock, and the kind of day
// when some of them do not happen.

#include "core/astro/ephemeris.hpp"
#include "core/astro/numbers.hpp"

namespace natlight {

// Marks an event that does not happen that day.
inline constexpr double kNoEvent = 111.0;

enum class EventKind : int {
  AllEvents = 0,     // sunrise, sunset, dawn and darkness all happen
  TwilightDay = 1,   // no sunrise, but the sun climbs above the dark depression
  PolarDay = 2,      // the sun stays above the rise depression
  TwilightDays = 3,  // the sun stays between the two depressions
  WhiteNight = 4,    // sunrise and sunset, but no darkness
  PolarNight = 5,    // the sun stays below the dark depression
};

// The four events of a day in their fixed order, the order in which the
// windows show them.
enum class EventPosition : int { Sunrise = 1, Sunset = 2, Dawn = 3, Darkness = 4 };
inline constexpr EventPosition kEventPositions[] = {EventPosition::Sunrise, EventPosition::Sunset,
                                                    EventPosition::Dawn, EventPosition::Darkness};
// 0..3, for tables kept in that order.
constexpr int IndexOf(EventPosition position) { return static_cast<int>(position) - 1; }

// Packed clock times (HourMin) in the chosen legal clock, kNoEvent where the
// event does not happen. A time may lie below 0 or above 24; it is brought
// into the day by WrapEventTime only when shown.
struct EventTimes {
  HourMin sunrise{kNoEvent};
  HourMin sunset{kNoEvent};
  HourMin dawn{kNoEvent};
  HourMin darkness{kNoEvent};

  // The time of one event; kNoEvent for a value that names none.
  HourMin At(EventPosition position) const;
};

inline bool Happens(HourMin t) { return t.value != kNoEvent; }

struct DayEvents {
  EventKind kind = EventKind::AllEvents;
  EventTimes times;
};

// Depressions below the true horizon, radians, from the height in km.
// Dip of the horizon: atan(sqrt(h·(h/6371 + 2)/6371)); 0 for h <= 0 (places
// below sea level are taken as at sea level).
double HorizonDip(double height_km);
// Sun's centre at sunrise and sunset: the dip plus 0°51' (0.014835298 as
// written) below 2 km, plus 0.02 from 2 km on.
double RiseDepression(double height_km);
// Sun's centre at dawn and darkness: 6° plus 8' per km; the dip does not enter.
double DarkDepression(double height_km);

// Whether the sun crosses the altitude -depression during the day at
// latitude phi with declination delta (radians): phi <= π/2 - |d + δ|,
// equality counting as a crossing. South of the equator the latitude and
// the declination are mirrored, so the test holds there too.
bool CrossesAltitude(double phi, double declination, double depression);

// Morning and evening clock times at which the sun stands at -depression, and
// the cosine c of the hour angle; outside -1..1 the sun does not reach that
// altitude and the times are formal. Truncated to whole minutes.
struct Crossing {
  HourMin morning;
  HourMin evening;
  double cosine = 0.0;
};
Crossing CrossingTimes(DegMin latitude, DegMin longitude, const Ephemeris& sun, double depression,
                       int zone_number);

// The day's events for a date's ephemeris (day fraction 0), at a latitude and
// longitude (east positive), a height in km and a zone number.
DayEvents SunEvents(DegMin latitude, DegMin longitude, double height_km, const Ephemeris& sun,
                    int zone_number);

}  // namespace natlight
