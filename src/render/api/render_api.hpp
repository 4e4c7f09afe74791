#pragma once
// The seam between natlight-cli and its printing library (natlight-render.so),
// which the program loads only when a printout or chart is asked for, so that
// its other requests start without Qt. This header is the whole contract and
// the only part of the rendering layer the command line may include.
//
// What crosses the seam are C++ objects of this build: std::string and the
// core's and print layer's structs below, by reference, and std::string back.
// That holds only because program and library are built from the same sources
// by the same compiler against the same libstdc++ headers; the stamp (the
// version, this table's revision and the compiler's version) is compared
// before the first call, and a library of another build is refused. The
// program links libstdc++ statically
// and the library uses the shared one, so a string made on one side is freed
// on the other: both go through the same C library's allocator. No exception
// crosses: every entry is noexcept and reports any failure as its text.

#include <string>

#include "core/charts/daylight.hpp"
#include "core/charts/month_nights.hpp"
#include "core/charts/route_chart.hpp"
#include "core/charts/takeoff_chart.hpp"
#include "core/version.hpp"
#include "print/month_printout.hpp"
#include "print/route_printout.hpp"

namespace natlight::render {

// Counts the changes of the table below.
inline constexpr int kRenderApiRevision = 7;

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
  // Every entry ends with `held`: when it is not null the file is checked
  // (a target that would be refused is refused at once) but not written, and
  // its bytes go there, so that the program writes all files of one request
  // together, all or none.
  std::string (*writeMonthPdf)(const std::string& path, const print::MonthPrintout& printout,
                               std::string* held) noexcept = nullptr;
  std::string (*writeRoutePdf)(const std::string& path, const print::RoutePrintout& printout,
                               std::string* held) noexcept = nullptr;
  // Chart pages as PNG, SVG or PDF files, the format by the extension of
  // `path` (any case), written in full or not at all; the same texts back.
  // A place's daylight over a month or a year.
  std::string (*writeDaylightChart)(const std::string& path, const DaylightChartData& data,
                                    const DaylightCaption& caption, std::string* held) noexcept = nullptr;
  // Both charts of a flown route on one page.
  std::string (*writeRouteCharts)(const std::string& path, const RouteChartData& data,
                                  std::string* held) noexcept = nullptr;
  // A place's nights over a month, by light class.
  std::string (*writeMonthNightsChart)(const std::string& path, const MonthNightsData& data,
                                       const DaylightCaption& caption, std::string* held) noexcept = nullptr;
  // The take-off times of a scan, dates against times of day.
  std::string (*writeTakeoffChart)(const std::string& path, const ScanChartData& data,
                                   std::string* held) noexcept = nullptr;
};

}  // namespace natlight::render

// The one symbol the library exports.
extern "C" const natlight::render::RenderApi* natlight_render_api();
