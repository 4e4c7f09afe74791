#include "cli/place_options.hpp"

#include "cli/charts.hpp"

namespace natlight::cli {

MonthInput PlaceInput(const PlaceArgs& a) {
  MonthInput in;
  SetZonePlace(a, GreenwichSummer::Unchecked, in);
  in.place = a.place;
  return in;
}

std::optional<TvRequest> ChartTv(const PlaceArgs& a) {
  return ChartTvRequest(a.chart, a.lux, a.snow, a.cloud);
}

}  // namespace natlight::cli
