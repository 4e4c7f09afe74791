#pragma once
// The printed route results: a three-line header (take-off time and date, the
// legal clock), the airfield table and the route table. Everything is placed on
// a page 800 units wide, one scale for both axes. A route table that runs past
// the bottom of the page goes on over further pages, each with the table's
// title, frame and headings repeated, so no row is lost. Names are printed
// whole, on more lines where they must; the flight's least illuminance
// follows the route table.

#include <array>
#include <string>
#include <vector>

#include "core/route/tables.hpp"
#include "print/canvas.hpp"

namespace natlight::print {

// Header values, from the route input window's controls as the solve took
// them.
struct RouteHeader {
  int takeoff_hour = 0;                // take-off hour spin box
  int takeoff_minute = 0;              // take-off minute spin box
  int day = 1;                         // day spin box
  std::string month_item;              // month list entry of the flight month, e.g. "СЕНТЯБРЯ"
  int year = 1997;                     // year spin box, four digits
  std::string zone_item;               // zone list entry, e.g. "Московское"
  int zone_index = 0;                  // 0..24; 0 (Greenwich) prints no season word
  int summer_time = 0;                 // 0 or 1
  SolarMode mode = SolarMode::Design;  // the mode of the solve, named beside the table's title when precise
};

// The header and the results grids as the results window holds them (row 0
// the headings, column 0 unused); missing rows or cells print as empty texts.
struct RoutePrintout {
  RouteHeader header;
  int airfield_count = 0;   // airfield rows 1..airfield_count of `airfields` are printed
  GridTexts airfields;      // 10 columns, 1..9 printed
  int route_row_count = 0;  // route rows 1..route_row_count of `route` are printed
  GridTexts route;          // 13 columns, 1..12 printed
  // The flight's least illuminance as the results window shows it
  // (DarkestText), printed under the route table; empty prints nothing.
  std::string darkest;
};

std::array<std::string, 3> routeHeaderLines(const RouteHeader& header);

// One scale for both axes: s = page width in pixels × 0.00125.
struct RoutePageScale {
  double s;
  explicit RoutePageScale(int pageWidth);
  int at(double units) const;
};

// The part of the route table on one page: the table's top edge R in units,
// and which rows (1-based, as in the grid) it holds.
struct RouteTablePage {
  int page = 0;
  int top = 0;
  int first_row = 1;
  int row_count = 0;
};

// Where the route table goes for a page size, airfield count and row count.
// A single entry on page 0 at R = (airfieldCount + 1)·30 + 230 when the whole
// table fits; otherwise the rows that fit, then continuation pages.
std::vector<RouteTablePage> planRouteTable(int pageWidth, int pageHeight, int airfieldCount, int rowCount);

// Top edge of the route table on a continuation page, in units; its title
// stands 30 units above.
inline constexpr int kContinuationTop = 60;

// Draws the route printout; returns the number of pages used.
int drawRoutePrintout(const RoutePrintout& printout, Canvas& canvas);

}  // namespace natlight::print
