#include "cli/place_options.hpp"

#include "cli/charts.hpp"
#include "core/astro/zones.hpp"

namespace natlight::cli {

MonthInput PlaceInput(const PlaceArgs& a) {
  MonthInput in;
  in.zone_index = ParseZoneIndex(a.zone);
  in.summer = a.summer && HasSummerTime(in.zone_index) ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  in.height = a.height;
  in.place = a.place;
  return in;
}

std::optional<TvRequest> ChartTv(const PlaceArgs& a) {
  return ChartTvRequest(a.chart, a.lux, a.snow, a.cloud);
}

}  // namespace natlight::cli
