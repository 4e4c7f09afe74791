#pragma once
// Where the route walk's clock meets the real calendar. The walk counts its
// days in the mode's calendar: the default mode's has 29 February in 1900 and
// 2100, and after 31 December the walk goes on with 1 January of the take-off's
// year. The moon, the natural light and the times other programs read need
// real instants, and every one of them comes from here: the take-off's date in
// the real calendar (the design's 29 February 1900 and 2100 is the real
// 1 March), moved on by the midnights the walk has passed. So a flight's
// moments run on without a jump whatever day the walk's calendar shows.

#include "core/astro/moon/moon_light.hpp"
#include "core/route/tables.hpp"
#include "core/route/walk.hpp"

namespace natlight {

// The take-off's date in the real calendar.
CivilDate TakeoffRealDate(const RouteTask& task);

// The same for a take-off date of the mode's calendar given as such, and the
// real date `days` midnights after it: what the two routines around them
// answer for a walk, without a task.
CivilDate RealDateOf(CivilDate takeoff);
CivilDate RealDateAfter(CivilDate takeoff, int days);

// The real date of a moment of the walk; its clock is the zone clock of that
// date (UtOfClock turns the pair into an instant).
CivilDate RealDateOf(const RouteTask& task, const RouteClock& at);

}  // namespace natlight
