#pragma once
// The data of the route charts from a solved route: the walk flown once more
// with its trace attached, in the mode the route was solved in, so the
// charts show exactly the minutes, states, meetings and passed events that
// the result rows show, with the light of every sample (as the results'
// light columns give it). The results window and the command line both call
// it.

#include "core/charts/route_chart.hpp"
#include "core/route/solve.hpp"

namespace natlight {

// `input`: the input window's state the route was solved from (its route
// grid's names of the points, its airfield grid); `solution`: that solve
// (its task, mode included, and its records). Samples are the walk's
// evaluations in flight order: the take-off, every minute step and arrival
// of the flown legs, and every point reached by a timed leg (marked
// afterTimedLeg). Marks are its point, meeting and passed-event rows; their
// labels are the rows' names and event texts without the blanks around
// them. The airfields are those of the airfield grid, all of them.
RouteChartData RouteChartOf(const RouteInput& input, const RouteSolution& solution);

}  // namespace natlight
