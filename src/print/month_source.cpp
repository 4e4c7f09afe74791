/*
 * Builds the month printout's header from the window's controls and the coordinates of its last
 * solve, then pairs it with the table as it now stands.
 */
#include "print/month_source.hpp"

namespace natlight::print {

MonthHeader monthHeaderOf(const MonthInput& controls, const Place& lastSolve) {
  MonthHeader h;
  h.month = controls.month;
  h.year = controls.year;
  h.place = controls.place;
  // Coordinates come from the solve, not the controls, so they match the table.
  h.latitude = lastSolve.latitude.value;
  h.longitude = lastSolve.longitude.value;
  h.zone_index = controls.zone_index;
  h.summer_time = static_cast<int>(SummerTimeOf(controls.summer));
  return h;
}

MonthPrintout monthPrintoutOf(const MonthInput& controls, const Place& lastSolve, const MonthCells& shown) {
  return {monthHeaderOf(controls, lastSolve), shown};
}

}  // namespace natlight::print
