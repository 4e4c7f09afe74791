#pragma once
// The route printout's inputs taken from the route task: the header from the
// input the solve took, the tables from the results window's grids. The
// results window and natlight-cli route --pdf both print through here.

#include "core/route/solve.hpp"
#include "print/route_printout.hpp"

namespace natlight::print {

// Take-off time, date, month and zone list items, zone and summer time as the
// input window's controls held them for the solve.
RouteHeader routeHeaderOf(const RouteInput& input);

// The whole printout: the header from `input`, the airfield and route tables
// from the results window's grids (each with its heading row and a spare row).
RoutePrintout routePrintoutOf(const RouteInput& input, const RouteResultsView& view);
// The same with what the tables cannot hold: the mode of the solve and the
// flight's least illuminance.
RoutePrintout routePrintoutOf(const RouteInput& input, const RouteResultsView& view,
                              const RouteSolution& solution);

}  // namespace natlight::print
