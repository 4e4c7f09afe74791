// The printing library that natlight-cli loads at run time: its one entry.

#include "render/api/render_api.hpp"
#include "render/chart_files.hpp"
#include "render/entry_guard.hpp"
#include "render/qt_print_canvas.hpp"

// C linkage and default visibility keep the one exported symbol findable by its plain name at run
// time.
extern "C" __attribute__((visibility("default"))) const natlight::render::RenderApi* natlight_render_api() {
  using namespace natlight::render;
  // The text is static, so the pointer from c_str stays valid for the rest of the process.
  static const std::string stamp = RenderApiStamp();
  // The table is built once, on the first call. Each entry is wrapped in guarded, so exceptions
  // come back as failure texts and never cross into the program.
  static const RenderApi api{
      stamp.c_str(),
      &guarded<&writeMonthPdf, natlight::print::MonthPrintout>,
      &guarded<&writeRoutePdf, natlight::print::RoutePrintout>,
      &guarded<&writeDaylightChart, natlight::DaylightChartData, natlight::DaylightCaption>,
      &guarded<&writeRouteCharts, natlight::RouteChartData>,
      &guarded<&writeMonthNightsChart, natlight::MonthNightsData, natlight::DaylightCaption>,
      &guarded<&writeTakeoffChart, natlight::ScanChartData>};
  return &api;
}
