/*
 * Copies the route task's input and results into the printout structs. routeHeaderOf turns the
 * input's month and zone numbers into their list texts. The two routePrintoutOf overloads add the
 * grids, and the second also adds the solve's mode and, when the solution has points, the
 * darkest-light text.
 */
#include "print/route_source.hpp"

#include <algorithm>

#include "core/route/route_light.hpp"
#include "core/route/texts.hpp"

namespace natlight::print {

RouteHeader routeHeaderOf(const RouteInput& input) {
  RouteHeader h;
  h.takeoff_hour = input.takeoff.hour;
  h.takeoff_minute = input.takeoff.minute;
  h.day = input.day;
  // A month outside 1..12 leaves month_item at its default; month 3 reads index 2.
  if (input.month >= 1 && input.month <= 12)
    h.month_item = kMonthGenitiveUpper[static_cast<std::size_t>(input.month - 1)];
  h.year = input.year;
  // An out-of-range zone leaves zone_item at its default, but zone_index is still copied as given.
  if (input.zone_index >= 0 && input.zone_index < static_cast<int>(kRouteZoneNames.size()))
    h.zone_item = kRouteZoneNames[static_cast<std::size_t>(input.zone_index)];
  h.zone_index = input.zone_index;
  h.summer_time = static_cast<int>(input.summer_time);
  return h;
}

RoutePrintout routePrintoutOf(const RouteInput& input, const RouteResultsView& view) {
  RoutePrintout p;
  p.header = routeHeaderOf(input);
  // The grids hold the heading row and a spare row besides their results.
  p.airfield_count = std::max(0, static_cast<int>(view.airfields.size()) - 2);
  p.airfields = view.airfields;
  p.route_row_count = std::max(0, static_cast<int>(view.route.size()) - 2);
  p.route = view.route;
  return p;
}

RoutePrintout routePrintoutOf(const RouteInput& input, const RouteResultsView& view,
                              const RouteSolution& solution) {
  RoutePrintout p = routePrintoutOf(input, view);
  p.header.mode = solution.module.task.Mode;
  // With no route points there is no light to compute, so darkest keeps its default.
  if (!solution.module.points.empty()) p.darkest = DarkestText(RouteLightOf(input, solution));
  return p;
}

}  // namespace natlight::print
