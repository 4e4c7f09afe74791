#pragma once
// A flight plan mapped onto the route task: the two stored files' contents
// that the route input window builds its grids from and `natlight-cli route`
// solves.
//
// The first point becomes the take-off airfield (and so the take-off row),
// the last the landing airfield, the others the route points in order. A plan
// of two or three points has too few points between its ends for the grid
// (two at least): then every point is a route point as well, the ends
// included, so the whole flight is flown minute by minute and the legs from
// and to the airfields take no time. Places are rounded to the whole minute
// of arc; each leg's course is its initial great-circle course; the flight
// times of the first and last legs follow from their lengths and speeds.

#include <optional>
#include <string>

#include "core/route/exchange/plan.hpp"
#include "core/route/solve.hpp"
#include "core/route/stored_files.hpp"

namespace natlight {

// What the plan does not give: the speed (km/h) and the flight height (m) of
// its points. Without a speed, a plan that has none is refused. The heights
// the route is solved at, when chosen; else at flight heights when a route
// point has one above 0, at the ground otherwise.
struct ImportChoices {
  ImportChoices(std::optional<double> speed = std::nullopt, double height = 0,
                std::optional<HeightMode> chosen = std::nullopt)
      : speed_kmh(speed), height_m(height), heights(chosen) {}
  std::optional<double> speed_kmh;
  double height_m = 0;
  std::optional<HeightMode> heights;
};

struct RouteImport {
  RouteGrids grids;
  HourMin Tipm;   // flight time take-off -> first route point
  HourMin Tkpm;   // flight time last route point -> landing
  HourMin Tipom;  // flight time target -> its next point, where the plan marks a target
  HeightMode heights = HeightMode::Ground;
  // What was taken, for the user: the count of points, what part of the
  // file, how a track or a long route was thinned, the heights flown.
  std::string notice;
};

struct RouteImportOutcome {
  std::optional<RouteImport> route;
  std::optional<PlanRefusal> refusal;
  bool ok() const { return route.has_value(); }
};

// A route of more than 22 points is thinned to 22 as a track is, its ends
// kept, and the notice names the points left out. Refuses fewer than 2
// points, points all in one place, a place south of 70° S (after the
// rounding to the minute), a point without a speed when no speed is chosen,
// a speed that is not positive or above the solve's limit, a height or
// airfield elevation outside what a cell takes, and a first or last leg that
// would take a day or more.
RouteImportOutcome PlanToRoute(const FlightPlan& plan, const ImportChoices& choices);

// The settings with the import's flight times: the first and last legs' and
// the target's return leg's from the plan (none without a target).
RouteSettings WithImportTimes(RouteSettings settings, const RouteImport& route);

// What a route's input offers for what a plan lacks: the speed and the
// flight height of its first route point (the grid's row 2), where they are
// numbers.
ImportChoices ChoicesOf(const RouteInput& input);

// The input window's state with an imported route: the import's grids, counts,
// flight times and height variant; the date, take-off time, zone and summer
// time as they were.
RouteInput WithImport(const RouteInput& input, const RouteImport& route);

// A decimal angle in degrees as the packed degrees.minutes, rounded to the
// nearest whole minute (an exact half minute to the even one).
DegMin PackedToMinute(double degrees);

}  // namespace natlight
