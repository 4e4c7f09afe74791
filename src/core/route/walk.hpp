#pragma once
// The route walk: the planned flight flown on paper from take-off to landing.
// Timed legs (take-off to ИПМ, target to ИПОМ, КПМ to landing) are jumped in
// one step of their flight time; every other leg is flown along the great
// circle in steps of one minute. At every point and every minute the sun is
// placed and the illumination state worked out; the result is one row per
// point of the route and one per event met on the way.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/astro/numbers.hpp"
#include "core/route/day_events.hpp"
#include "core/route/tables.hpp"

namespace natlight {

// Illumination states of the walk; None before the first evaluation. The
// numbers are the states' own (1..8).
enum class IlluminationState : int {
  None = 0,
  Night = 1,
  Dawn = 2,      // the sun has just climbed through the twilight altitude
  Twilight = 3,  // between the two altitudes (morning, at timed points)
  Sunrise = 4,   // the sun has just climbed through the rise altitude
  Day = 5,
  Sunset = 6,           // the sun has just sunk through the rise altitude
  Darkness = 7,         // the sun has just sunk through the twilight altitude
  EveningTwilight = 8,  // timed points only
};

// The "Астроявление" text of a state; None (nothing decided) is empty.
std::string_view EventName(IlluminationState state);

// Sun altitudes in degrees at which the sky seen from height_km turns:
// twilight at -(dip + 6), sunrise at -(dip + 0.85), the dip of the horizon
// rounded to hundredths of a degree. A negative height counts as 0
// (-6.0 and -0.85); at 10 km they are -9.21 and -4.06.
double TwilightAltitude(double height_km);
double RiseAltitude(double height_km);

// The walk's clock and date.
struct RouteClock {
  HourMin clock;  // legal time of the chosen zone, 0 <= clock < 24
  DayMonth date;
  bool wrapped = false;  // the last advance passed midnight
};

// The clock moved on by `step` (HourMin, not negative), in whole minutes,
// passing into the next day(s) at 24 hours (NextDay, with flight_year as the
// year); after 31 December comes 1 January of the same year.
RouteClock AdvanceClock(RouteClock at, HourMin step, int flight_year);

// The state at a timed point, from the sun's altitude and the day's event
// times: each test that holds overrides the ones before; p stays when none
// holds. "At t" is within 0.02 (two minutes, as packed numbers) of t.
IlluminationState ClassifyByEventTimes(IlluminationState p, double sun_alt, double twilight_alt,
                                       double rise_alt, HourMin clock, const EventTimes& events);

// The state on a flown leg, from the sun's altitude now and one step before.
// `crossed` is the threshold altitude passed in this step when the state
// became dawn, sunrise, sunset or darkness.
struct AltitudeClass {
  IlluminationState state = IlluminationState::None;
  bool crossing = false;
  double crossed = 0;
};
AltitudeClass ClassifyByAltitude(IlluminationState p, double sun_alt, double prev_alt, double twilight_alt,
                                 double rise_alt);

// The event passed during a timed leg, from the state before it (p) and the
// state at its end; empty when the pair names none.
std::string_view PassedEventText(IlluminationState p, IlluminationState state);

// Flies the route. task: RoutePointCount, IpomIndex, Tvzl, Tipm, Tipom, Tkpm,
// FlightDate, FlightYear and ZoneNumber are read. points: records
// 1..RoutePointCount + 2. point_names: element k - 1 is the name of record k
// (column 2 of the route grid's row k). A flown leg whose start record has no
// positive speed is taken as arrived at once (the solve refuses such routes
// before they get here), so the walk always ends.
RouteResults ComputeRoute(const RouteTask& task, const RoutePoints& points,
                          const std::vector<std::string>& point_names);

}  // namespace natlight
