#pragma once
// The entry of the printing library (natlight-render.so), which natlight-cli
// loads only when a printout is asked for, so that its other requests start
// without Qt. The library is built from the same sources by the same compiler
// as the program, so its table takes the program's own C++ types; the stamp
// makes sure that program and library come from one build.

#include <string>

#include "core/charts/daylight.hpp"
#include "core/charts/route_chart.hpp"
#include "core/version.hpp"
#include "print/month_printout.hpp"
#include "print/route_printout.hpp"

namespace natlight::render {

// Counts the changes of the table below.
inline constexpr int kRenderApiRevision = 2;

// The version, the table's revision and the compiler that built the caller.
inline std::string RenderApiStamp() {
  return std::string(kVersion) + "/" + std::to_string(kRenderApiRevision) + "/" + __VERSION__;
}

// What the library offers. New entries (such as chart pages) go at the end,
// with the revision counted up.
struct RenderApi {
  // RenderApiStamp() of the library's build.
  const char* stamp = nullptr;
  // The printouts as PDF files, written in full or not at all. `path` is in
  // the file system's own bytes. An empty text on success, else the failure.
  std::string (*writeMonthPdf)(const std::string& path, const print::MonthPrintout& printout) = nullptr;
  std::string (*writeRoutePdf)(const std::string& path, const print::RoutePrintout& printout) = nullptr;
  // Chart pages as PNG, SVG or PDF files, the format by the extension of
  // `path` (any case), written in full or not at all; the same texts back.
  // A place's daylight over a month or a year.
  std::string (*writeDaylightChart)(const std::string& path, const DaylightChartData& data,
                                    const DaylightCaption& caption) = nullptr;
  // Both charts of a flown route on one page.
  std::string (*writeRouteCharts)(const std::string& path, const RouteChartData& data) = nullptr;
};

}  // namespace natlight::render

// The one symbol the library exports.
extern "C" const natlight::render::RenderApi* natlight_render_api();
