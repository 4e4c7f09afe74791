#pragma once
// The month printout's inputs taken from the month window: the header from
// its controls and from the place of its own last solve, the table as shown.
// The window and natlight-cli month --pdf (the solve's place and table) both
// print through here.

#include "core/tasks/month_solve.hpp"
#include "print/month_printout.hpp"

namespace natlight::print {

// Month, year, place name, zone and summer time from the controls; latitude
// and longitude from `lastSolve`, the place this window's last solve read.
MonthHeader monthHeaderOf(const MonthInput& controls, const Place& lastSolve);

// The whole printout; `shown` is the table as it stands now (blank cells
// when an input changed since the solve).
MonthPrintout monthPrintoutOf(const MonthInput& controls, const Place& lastSolve, const MonthCells& shown);

}  // namespace natlight::print
