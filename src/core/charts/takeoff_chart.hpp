#pragma once
// The chart of a take-off scan: take-off dates down, take-off times of day
// across, one cell per take-off time coloured by its verdict or by the
// darkest light its flight meets, and the windows of take-off times drawn
// as outlines over the cells (a window over midnight goes on in the next
// row). Also the texts that the window and the printout show beside it:
// the list of windows and one take-off's worst values.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/charts/route_chart.hpp"
#include "core/charts/track_colours.hpp"
#include "core/route/takeoff_scan.hpp"

namespace natlight {

// What a cell's colour tells: whether every requirement holds there, or the
// light class of the flight's least illuminance (the route map's classes).
enum class ScanColouring { ByVerdict, ByLight };

// One cell: its colour (an index into ScanChartData::legend) and the take-off
// it stands for (an index into ScanResult::takeoffs); no take-off (and no
// colour) where the scan has none.
struct ScanCell {
  int colour = -1;
  std::optional<std::size_t> takeoff;
};

// A window's piece on one row: cells first_column..last_column. A piece that
// goes on from the row before (over midnight) is open on its left side, one
// that goes on in the next row on its right side.
struct ScanOutline {
  std::size_t window = 0;  // index in ScanResult::windows
  int row = 0;
  int first_column = 0;
  int last_column = 0;
  bool open_left = false;
  bool open_right = false;
  friend bool operator==(const ScanOutline&, const ScanOutline&) = default;
};

struct ScanLegendEntry {
  Rgb colour;
  std::string name;
};

struct ScanChartData {
  std::string title;     // "Окна вылета" and the precise mode's mark
  std::string subtitle;  // dates, step and sky
  std::string needs;     // "Требования: day; land-before sunset 15"
  std::string clock;     // the time axis: "Время взлета, ч: Московское"
  std::string dates;     // the date axis
  int rows = 0;          // take-off dates, the first one on top
  int columns = 0;       // take-off times of a day: 00:00, step, 2·step, ...
  int step_minutes = 10;
  ScanColouring colouring = ScanColouring::ByVerdict;
  std::vector<CivilDate> row_dates;
  std::vector<ScanCell> cells;  // row by row, rows × columns
  std::vector<ScanLegendEntry> legend;
  std::vector<ScanOutline> outlines;
  std::vector<AxisTick> row_ticks;     // value: the row; label: "15 окт"
  std::vector<AxisTick> column_ticks;  // value: hours of the day 0..24; label "6:00"
  const ScanCell& cell(int row, int column) const {
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                 static_cast<std::size_t>(column)];
  }
};

// The chart of a scan made from `request` (in `mode`).
ScanChartData ScanChartOf(const ScanRequest& request, const ScanResult& scan, SolarMode mode,
                          ScanColouring colouring);

// A date as a row of the chart and the lists name it: "15 окт".
std::string ScanShortDate(const CivilDate& date);
// A date as the window's texts give it: "15.10.2024"; with a clock time of
// whole minutes of the day: "15.10.2024 06:30".
std::string ScanDateText(const CivilDate& date);
std::string ScanDateTime(const CivilDate& date, int clock);
// A length in minutes as "5 ч 20 мин".
std::string ScanDuration(int minutes);

// One row of the list of windows: number, first and last take-off, length,
// number of take-offs and the least margin of each requirement.
struct ScanWindowRow {
  std::string number;
  std::string first;  // "15.10.2024 06:30"
  std::string last;
  std::string length;  // "5 ч 20 мин"
  std::string takeoffs;
  std::string margins;  // "day 1.25; lux>=0.0022 0.0013", or "—" without any
};
std::vector<ScanWindowRow> ScanWindowRows(const ScanRequest& request, const ScanResult& scan);

// One take-off time in words, for the details under the chart: its verdict,
// the flight's least illuminance and, per requirement, its worst value and
// where it occurs (clock time, flight minute, place).
std::vector<std::string> ScanTakeoffDetails(const ScanRequest& request, const ScanResult& scan,
                                            std::size_t takeoff);

}  // namespace natlight
