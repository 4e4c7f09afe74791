#pragma once
// The printed take-off windows: a title, the request in a few lines, a box
// that the chart of the scan fills (the page layout only keeps its place:
// the printer's back end draws the chart there), and the list of windows
// under it, going on over further pages with its headings repeated. Placed
// on a page 800 units wide, one scale for both axes, as the route printout.

#include <string>
#include <vector>

#include "core/charts/takeoff_chart.hpp"
#include "print/canvas.hpp"

namespace natlight::print {

struct TakeoffPrintout {
  std::string title;               // "ОКНА ВЫЛЕТА" and the precise mode's mark
  std::vector<std::string> lines;  // the request: route, dates, step, sky, requirements
  std::string summary;             // take-offs, how many met, how many windows
  std::vector<ScanWindowRow> windows;
};

// The printout of a scan as the window shows it; `route` names the route.
TakeoffPrintout takeoffPrintoutOf(const std::string& route, const ScanRequest& request,
                                  const ScanResult& scan, SolarMode mode);

// Where the chart goes on the first page, device pixels.
struct ChartBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const ChartBox&, const ChartBox&) = default;
};

// Draws the printout (the chart's box framed, empty); returns that box.
ChartBox drawTakeoffPrintout(const TakeoffPrintout& printout, Canvas& canvas);

}  // namespace natlight::print
