#pragma once
// A ready route to try the task with at once: an evening flight from Vnukovo
// over central Russia with one target, landing at Sheremetyevo.

#include "core/route/stored_files.hpp"

namespace natlight {

RouteSettings ExampleRouteSettings();
RouteGrids ExampleRouteGrids();

}  // namespace natlight
