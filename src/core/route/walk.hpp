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
  int days = 0;          // midnights passed since the take-off's date
};

// The clock moved on by `step` (HourMin, not negative), in whole minutes,
// passing into the next day(s) at 24 hours (NextDayIn the mode's calendar,
// with flight_year as the year); after 31 December comes 1 January of the
// same year. RealDateOf gives the real date of the result.
RouteClock AdvanceClock(RouteClock at, HourMin step, int flight_year, SolarMode mode = SolarMode::Design);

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

// One evaluation of the walk, for a caller that follows the flight itself
// (the route charts).
struct RouteTraceStep {
  double minutes = 0;  // flight time since take-off
  RouteClock at;       // zone clock and date of the evaluation
  DegMin latitude, longitude;
  double height_km = 0;                      // the height the sky was judged from
  double sun_altitude = 0, sun_azimuth = 0;  // degrees, in the forms the rows show
  double twilight_altitude = 0, rise_altitude = 0;
  IlluminationState state = IlluminationState::None;
  int point = 0;                 // the record reached here; 0 at a minute step of a flown leg
  bool after_timed_leg = false;  // reached by the timed leg from record point - 1
};

enum class RouteRowKind { Point, Meeting, PassedEvent };

// A row of the results and the evaluation that wrote it.
struct RouteTraceRow {
  RouteRowKind kind = RouteRowKind::Point;
  std::size_t row = 0;   // index in the results
  std::size_t step = 0;  // index in RouteTrace::steps
  // A meeting's place: where the sun passed the threshold, radians.
  double latitude_rad = 0, longitude_rad = 0;
};

// Everything a walk evaluated and wrote, in flight order.
struct RouteTrace {
  std::vector<RouteTraceStep> steps;
  std::vector<RouteTraceRow> rows;
};

// The rows of a flown route and the date of its landing (the take-off date
// or a later one: the walk's date moves only forward, a day at a time).
struct FlownRoute {
  RouteResults rows;
  DayMonth landing_date;
};

// Flies the route. task: RoutePointCount, IpomIndex, Tvzl, Tipm, Tipom, Tkpm,
// FlightDate, FlightYear, ZoneNumber and Mode are read. points: records
// 1..RoutePointCount + 2. point_names: element k - 1 is the name of record k
// (column 2 of the route grid's row k). A flown leg whose start record has no
// positive speed is taken as arrived at once (the solve refuses such routes
// before they get here), so the walk always ends. With a trace the walk also
// records every evaluation and row there; the rows are the same either way.
FlownRoute FlyRoute(const RouteTask& task, const RoutePoints& points,
                    const std::vector<std::string>& point_names, RouteTrace* trace = nullptr);

// The rows alone.
RouteResults ComputeRoute(const RouteTask& task, const RoutePoints& points,
                          const std::vector<std::string>& point_names);

}  // namespace natlight
