#pragma once
// The printed moon and natural illuminance: a title (with the mark of the
// precise mode beside it), the header lines of the date, place, clock and sky,
// then either the night (the moon's day, the
// illuminance chart from noon to noon on a log scale, the stretches above
// and below the threshold) or the month's moon table and principal phases,
// on one portrait page.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/tasks/moon_solve.hpp"
#include "print/canvas.hpp"

namespace natlight::print {

inline constexpr const char* kMoonTitle = "ЛУНА И ЕСТЕСТВЕННАЯ ОСВЕЩЕННОСТЬ";

struct MoonPrintout {
  std::string mark;                 // beside the title: the solar mode's mark, empty for the default
  std::vector<std::string> header;  // lines under the title
  // The night: the moon's day as caption and value, the curve, the
  // stretches as printed ("20:14-05:31  ниже порога").
  std::vector<std::pair<std::string, std::string>> results;
  std::optional<NightCurve> night;
  std::vector<std::string> stretches;
  // The month: day, moonrise, moonset, fraction; the principal phases.
  std::vector<std::array<std::string, 4>> month_rows;
  std::vector<std::string> phases;
  // The chart's title and clock, also the window's chart's, and the texts
  // at its marks of the moon's risings and settings.
  std::string caption;
  std::string clock;
  std::vector<std::string> moonrise_marks;
  std::vector<std::string> moonset_marks;
};

// The printouts of a solve, under the header of the inputs it solved, marked
// with the solar mode the solve's sun was computed in (the moon is always
// computed from the lunar theory, so the month's table is the same in both
// modes; its page is marked all the same, as every printout of that mode).
MoonPrintout moonDayPrintout(const MoonWindowInput& input, const MoonDayResult& day, SolarMode mode);
MoonPrintout moonMonthPrintout(const MoonWindowInput& input, const MoonMonthResult& month, SolarMode mode);

// Draws it on one page of the canvas.
void drawMoonPrintout(const MoonPrintout& printout, Canvas& canvas);

}  // namespace natlight::print
