/*
 * Turns already-checked inputs into chart files. Each writer solves or takes the core's chart
 * data, builds a caption where the chart has one, and hands everything to the printing library
 * from RenderLibrary(), along with the entry that files.add(path) gives. A non-empty string from
 * the library is its error and is thrown as Refused, as are the core's refusals found while
 * solving.
 */
#include "cli/charts.hpp"

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/render_library.hpp"
#include "core/charts/month_nights.hpp"
#include "core/charts/route_trace.hpp"
#include "core/text/fixed_lists.hpp"

namespace natlight::cli {
void CheckChartFile(const std::string& path) {
  // The extension is the text after the last dot only when that dot comes after the last slash.
  // "out/Day.PNG" gives "png"; "v1.2/day" and "day." give an empty extension and are refused. Only
  // ASCII A to Z are lowered.
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  std::string extension;
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    for (char c : path.substr(dot + 1))
      extension += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (extension != "png" && extension != "svg" && extension != "pdf")
    throw Refused(MessageWith(Message::ChartFormatUnknown, {OneLine(path)}));
}

void WriteDaylightChart(RunFiles& files, const std::string& path, const MonthInput& in, SolarMode mode,
                        bool wholeYear, const std::optional<TvRequest>& tv) {
  const auto solved = DaylightRequestOf(in, mode);
  // The variant holds either a refusal or the request. A refusal is rethrown here, before
  // std::get, which would otherwise throw on the wrong alternative.
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  const DaylightChartRequest& request = std::get<DaylightChartRequest>(solved);
  const DaylightChartData data = wholeYear ? DaylightYear(request.solver, request.year, tv)
                                           : DaylightMonth(request.solver, request.month, request.year, tv);
  const DaylightCaption caption =
      MakeDaylightCaption(request.place, request.where, request.zone_name, request.summer, data);
  const std::string error = RenderLibrary().writeDaylightChart(path, data, caption, &files.add(path));
  if (!error.empty()) throw Refused(error);
}

void WriteMonthNightsChart(RunFiles& files, const std::string& path, const MoonPlaceInput& moon,
                           const std::string& place, SolarMode mode) {
  MoonPlaceInput first = moon;
  // The place is read for day 1 of the month, so the caller's day never affects the chart.
  first.day = 1;
  const auto read = ReadMoonPlace(first);
  if (const Refusal* r = RefusalOf(read)) throw Refused(r->line());
  const MoonPlace& p = std::get<MoonPlace>(read);
  const MonthNightsData data = MonthNights(mode, p.site, moon.year, moon.month, p.zone_number, p.sky);
  const DaylightCaption caption = MakeMonthNightsCaption(
      place, p.site, std::string(kMonthZoneNames.at(static_cast<std::size_t>(moon.zone_index))),
      moon.summer == CheckState::Checked, data);
  const std::string error = RenderLibrary().writeMonthNightsChart(path, data, caption, &files.add(path));
  if (!error.empty()) throw Refused(error);
}

std::optional<TvRequest> ChartTvRequest(const std::string& chart, const std::string& lux, bool snow,
                                        const std::string& cloud) {
  // The checks run in this order. --lux with a bad chart extension gets the format refusal first.
  // --snow alone, with neither --lux nor --chart, passes the --lux check and is refused as needing
  // --lux.
  if (!chart.empty()) CheckChartFile(chart);
  if (!lux.empty() && chart.empty())
    throw Refused(MessageWith(CliMessage::OptionNeedsOther, {"--lux", "--chart"}));
  if (lux.empty()) {
    if (snow) throw Refused(MessageWith(CliMessage::OptionNeedsOther, {"--snow", "--lux"}));
    if (!cloud.empty()) throw Refused(MessageWith(CliMessage::OptionNeedsOther, {"--cloud", "--lux"}));
    return std::nullopt;
  }
  // Cloud kind 0 stands when --cloud is not given. The lux text is capped before it is read as a
  // number, and values below kMinIlluminance are refused.
  const int kind = cloud.empty() ? 0 : ParseCloudKind(cloud);
  const std::optional<double> value = ReadNumber(CapIlluminanceText(lux));
  if (!value) throw Refused(Refusal{Message::IlluminanceNotNumber}.line());
  if (*value < kMinIlluminance) throw Refused(Refusal{Message::IlluminanceTooLow}.line());
  // The cover moved to a pair the illuminance table has, as the day window does.
  return TvRequest{*value, KeepCoveredPair({snow ? 1 : 0, kind})};
}

void WriteRouteCharts(RunFiles& files, const std::string& path, const RouteInput& input,
                      const RouteSolution& solution, bool mapByLight) {
  // The route's chart data name the precise mode themselves.
  RouteChartData data = RouteChartOf(input, solution);
  // Set after RouteChartOf, so it overrides whatever colouring that data chose.
  if (mapByLight) data.map_colours = RouteMapColours::ByLight;
  const std::string error = RenderLibrary().writeRouteCharts(path, data, &files.add(path));
  if (!error.empty()) throw Refused(error);
}

void WriteTakeoffChart(RunFiles& files, const std::string& path, const ScanChartData& data) {
  const std::string error = RenderLibrary().writeTakeoffChart(path, data, &files.add(path));
  if (!error.empty()) throw Refused(error);
}

}  // namespace natlight::cli
