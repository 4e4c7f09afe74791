#pragma once
// The printed month table: a title, three header lines (month and year; the
// place and its coordinates; the legal clock) and the ruled table with the two
// halves of the month side by side, on one portrait page.

#include <array>
#include <string>

#include "core/astro/solar_mode.hpp"
#include "core/tasks/month_cells.hpp"
#include "print/canvas.hpp"

namespace natlight::print {

// Header values, taken from the month window at the moment of printing.
struct MonthHeader {
  int month = 1;           // 1..12, the month of the window's list
  int year = 1997;         // value of the year spin box
  std::string place;       // place name as typed
  double latitude = 0.0;   // packed degrees.minutes of the window's own last solve, south negative
  double longitude = 0.0;  // packed degrees.minutes of that solve, west negative
  int zone_index = 0;      // 0..24, position in the zone list
  int summer_time = 0;     // 0 or 1
  SolarMode mode = SolarMode::Design;  // the mode of the solve, named beside the title when precise
};

// The header texts, one per hidden header label of the month window.
struct MonthHeaderLabels {
  std::string month_name;  // "СЕНТЯБРЬ"; empty for a month outside 1..12
  std::string year_text;   // width 5: " 1997"
  std::string place;
  std::string latitude;        // |latitude| in 6:2
  std::string latitude_side;   // "с.ш." or "ю.ш."
  std::string longitude;       // |longitude| in 6:2
  std::string longitude_side;  // "в.д." or "з.д."
  std::string zone_name;       // capitals, some with a leading blank; empty outside 0..24
  std::string season;          // "зимнее" or "летнее"
};

struct MonthPrintout {
  MonthHeader header;
  MonthCells cells;
};

MonthHeaderLabels monthHeaderLabels(const MonthHeader& header);

// The three header lines as printed under the title.
std::array<std::string, 3> monthHeaderLines(const MonthHeaderLabels& labels);

// Zone name of the printout for a zone list position, empty outside 0..24.
std::string monthZoneName(int zoneIndex);

// The page grid: 206 units across, 270 down the printable area, each axis
// scaled on its own and rounded half to even.
struct MonthPageScale {
  double kx;
  double ky;
  MonthPageScale(int pageWidth, int pageHeight);
  int x(double units) const;
  int y(double units) const;
};

// Draws the month printout on one page of the canvas.
void drawMonthPrintout(const MonthPrintout& printout, Canvas& canvas);

}  // namespace natlight::print
