#pragma once
// natlight-cli's --chart: the chart data solved by the core, drawn into a
// PNG, SVG or PDF file by the printing library. Each chart is drawn into
// `files`, which the request writes at its end with its other files.

#include <optional>
#include <string>

#include "cli/output.hpp"
#include "core/charts/daylight.hpp"
#include "core/charts/takeoff_chart.hpp"
#include "core/route/solve.hpp"
#include "core/tasks/month_solve.hpp"
#include "core/tasks/moon_solve.hpp"

namespace natlight::cli {

// Refuses (before any solve) a chart file whose extension is none of .png,
// .svg and .pdf, in any case.
void CheckChartFile(const std::string& path);

// The daylight chart of the place of `in`: of its month, or of its whole
// year. The input has been solved already, so its fields read.
void WriteDaylightChart(RunFiles& files, const std::string& path, const MonthInput& in, SolarMode mode,
                        bool wholeYear, const std::optional<TvRequest>& tv);

// The chart of the nights of the month of `moon` (its day is not used) at
// its place, in the month command's zone list; `place` names it in the title.
void WriteMonthNightsChart(RunFiles& files, const std::string& path, const MoonPlaceInput& moon,
                           const std::string& place, SolarMode mode);

// The chart options of month and year, checked before any solve: the chart
// file's name (empty when no chart is asked for), and the television day it
// draws, --lux with --snow and --cloud, read and refused as the day command
// reads them, and only with a chart. Returns that television day, nullopt
// when no lux is given. `lux` and `cloud` are empty when not given.
std::optional<TvRequest> ChartTvRequest(const std::string& chart, const std::string& lux, bool snow,
                                        const std::string& cloud);

// Both charts of a solved route on one page.
// `mapByLight`: the map's track coloured by light class instead of by band.
void WriteRouteCharts(RunFiles& files, const std::string& path, const RouteInput& input,
                      const RouteSolution& solution, bool mapByLight = false);

// The chart of a take-off scan: dates against take-off times of day.
void WriteTakeoffChart(RunFiles& files, const std::string& path, const ScanChartData& data);

}  // namespace natlight::cli
