// The printing library that natlight-cli loads at run time: its one entry.

#include "render/chart_files.hpp"
#include "render/qt_print_canvas.hpp"
#include "render/render_api.hpp"

extern "C" __attribute__((visibility("default"))) const natlight::render::RenderApi* natlight_render_api() {
  static const std::string stamp = natlight::render::RenderApiStamp();
  static const natlight::render::RenderApi api{
      stamp.c_str(), &natlight::render::writeMonthPdf, &natlight::render::writeRoutePdf,
      &natlight::render::writeDaylightChart, &natlight::render::writeRouteCharts};
  return &api;
}
