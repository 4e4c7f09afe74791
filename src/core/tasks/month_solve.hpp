#pragma once
// The monthly table task: sunrise, sunset, dawn and darkness for every day of
// a month at one named place, with the special kinds of day in words. Inputs
// are what the window's controls hold; the result is every cell of its grid.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/astro/events.hpp"
#include "core/astro/solar_mode.hpp"
#include "core/store/line_records.hpp"
#include "core/tasks/control_rules.hpp"
#include "core/tasks/month_cells.hpp"
#include "core/tasks/solve_common.hpp"
#include "core/tasks/stored_fields.hpp"

namespace natlight {

// The controls of the monthly table window; defaults are its design values
// (the month and zone lists have no design entry; September and Moscow time
// stand in for them, as in the other point-task windows).
struct MonthInput {
  std::string place = "ВЛАДИВОСТОК";  // `editPunkt`: only stored and printed
  std::string latitude = "  56.00";   // `editBgeo`: packed degrees.minutes, south negative
  std::string longitude = "-136.00";  // `editLgeo`: packed degrees.minutes, west negative
  std::string height = " 10000 ";     // `editH`: height above sea level in metres
  int month = 9;                      // `ComboBoxNm` entry + 1, 1..12
  int year = 1997;                    // `God`, 1900..2100
  int zone_index = 3;                 // `ComboBoxTime` entry, 0..24
  // `Perehod`; unchecked and disabled while Greenwich (zone 0) is chosen.
  CheckState summer = CheckState::Unchecked;

  friend bool operator==(const MonthInput&, const MonthInput&) = default;
};

// Headings of each half, columns 1..5 and again 6..10.
inline constexpr std::array<std::string_view, 5> kMonthHeadings = {"Число", " Восход", "    Заход",
                                                                   "   Рассвет", "Темнота"};

// A cleared cell: six blanks.
inline const std::string kMonthCleared = "      ";

// The grid as the window shows it before a solve and after any change of an
// input: the headings, and six blanks in rows 1..16 of columns 1..10.
MonthCells ClearedMonthCells();

struct MonthResult {
  // The grid after a solve that followed a clear: row 16 of the right half
  // keeps the clearing texts, days past the month's end are blanked.
  MonthCells cells;
  // Latitude and longitude as this solve read them (for the printout header).
  Place place;
  int days = 0;  // days of the month
  // Each day's events as computed (element d - 1 is day d, up to `days`),
  // for the exports that give times and kinds of day rather than cell texts.
  std::array<DayEvents, 31> events{};
};

// "РЕШЕНИЕ": refused for a field that is not a number, a latitude above 90 or
// south of 70° S, a longitude beyond ±180. The precise mode works in the real
// calendar: February 1900 and 2100 have 28 days there, and the 29th is
// blanked like the days a month lacks.
Solved<MonthResult> SolveMonth(const MonthInput& input, SolarMode mode = SolarMode::Design);

// osvd3.dat: its lines and the format of each.
struct MonthLine {
  enum : std::size_t { Month, Year, Zone, Latitude, Longitude, Place, Height, Summer, Count };
};
inline constexpr stored::Layout<MonthLine::Count> kMonthLayout{
    stored::Whole(2),  stored::Whole(4),  stored::Whole(2),  stored::kTextLine,
    stored::kTextLine, stored::kTextLine, stored::kTextLine, stored::Whole(1)};
inline constexpr int kMonthLineCount = MonthLine::Count;
inline constexpr int kMonthReadPosition = 8;
inline constexpr const char* kMonthFile = "osvd3.dat";

// The 8 stored lines after a solve: month, year, zone index, the latitude,
// longitude, place and height texts, summer time flag.
std::vector<std::string> MonthLines(const MonthInput& input);

// The controls as the window sets them from its stored lines; the design
// values when the file could not be read, and for single values that are not
// numbers or name no list entry. Greenwich leaves the summer box unchecked.
MonthInput MonthInputFromLines(const LoadedLines& loaded);

}  // namespace natlight
