#pragma once
// Chart pages written to files for natlight-cli: the daylight chart of a
// place, its nights over a month, a flown route's two charts on one page,
// and the take-off times of a scan. The format follows the file's extension (PNG, SVG or PDF); a file is
// written in full or not at all, like the printouts.

#include <string>

#include "core/charts/daylight.hpp"
#include "core/charts/month_nights.hpp"
#include "core/charts/route_chart.hpp"
#include "core/charts/takeoff_chart.hpp"

namespace natlight::render {

// `path` in the file system's own bytes. An empty text on success, else the
// failure on one line. With `held`, the file is checked but not written: its
// bytes go there, for the caller to write with its other files.
std::string writeDaylightChart(const std::string& path, const DaylightChartData& data,
                               const DaylightCaption& caption, std::string* held = nullptr);
std::string writeRouteCharts(const std::string& path, const RouteChartData& data,
                             std::string* held = nullptr);
std::string writeMonthNightsChart(const std::string& path, const MonthNightsData& data,
                                  const DaylightCaption& caption, std::string* held = nullptr);
std::string writeTakeoffChart(const std::string& path, const ScanChartData& data,
                              std::string* held = nullptr);

}  // namespace natlight::render
