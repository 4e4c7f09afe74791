#pragma once
// The monthly table as its window's grid holds it: the solve fills it, the
// window shows it and the printout prints it.

#include <array>
#include <string>

namespace natlight {

// Grid `Tabl1`: 17 rows by 11 columns, cells[row][column]. Row 0 holds the
// headings; column 0 stays empty. Days 1..16 fill rows 1..16 of columns 1..5
// (day, sunrise, sunset, dawn, darkness), days 17..31 rows 1..15 of columns
// 6..10.
inline constexpr int kMonthRows = 17;
inline constexpr int kMonthColumns = 11;
using MonthCells = std::array<std::array<std::string, kMonthColumns>, kMonthRows>;

}  // namespace natlight
