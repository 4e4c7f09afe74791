/*
 * Turns a month or year command's shared options into its MonthInput, and writes that input and
 * then the days as one JSON line.
 */
#include "cli/place_options.hpp"

#include "cli/charts.hpp"

namespace natlight::cli {

MonthInput PlaceInput(const PlaceArgs& a) {
  MonthInput in;
  // Unchecked: --summer counts only in zones that have a summer hour.
  SetZonePlace(a, GreenwichSummer::Unchecked, in);
  in.place = a.place;
  return in;
}

std::optional<TvRequest> ChartTv(const PlaceArgs& a) {
  return ChartTvRequest(a.chart, a.lux, a.snow, a.cloud);
}

void WritePlaceInput(JsonWriter& j, const MonthInput& in, bool precise, bool wholeYear) {
  j.key("input").beginObject();
  if (wholeYear)
    j.key("year").integer(in.year);
  else
    j.key("month").string(IsoDate(in.year, in.month, 1).substr(0, 7));
  WriteZone(j, in.zone_index, SummerTimeOf(in.summer));
  WritePlace(j, in.latitude, in.longitude, &in.height);
  j.key("place_name").textOrNull(in.place);
  WriteMode(j, precise);
  j.endObject();
}

void WriteDaysJson(const MonthInput& in, bool precise, bool wholeYear, const std::vector<DatedEvents>& days,
                   std::string& out) {
  JsonWriter j(out);
  j.beginObject();
  WritePlaceInput(j, in, precise, wholeYear);
  WriteDays(j, days);
  j.endObject();
  out += '\n';
}

}  // namespace natlight::cli
