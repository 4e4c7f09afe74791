#pragma once
// The charts of a flown route. The sun along the route: flight time
// across (the chosen clock below, Greenwich time above), the sun's altitude
// up, the night, twilight and day bands between the walk's two threshold
// altitudes, the points and the meetings with the events marked and named.
// The route on a map: the legs on a latitude/longitude graticule, each
// minute drawn in the style of its band, points, meetings and airfields
// named, the map kept unstretched at any size; the track drawn by band or by
// light class as the data ask.

#include <vector>

#include "core/charts/route_chart.hpp"

class QChart;

namespace natlight::render {

class ChartPage;

inline constexpr const char* kAltitudeName = "Высота Солнца";
inline constexpr const char* kRiseLineName = "Уровень восхода, захода";
inline constexpr const char* kTwilightLineName = "Уровень рассвета, темноты";
inline constexpr const char* kTimedLegName = "Без расчёта (заданное время)";
inline constexpr const char* kPointsName = "Пункт";
inline constexpr const char* kMeetingsName = "Встреча";
inline constexpr const char* kAirfieldsName = "Аэродром";
inline constexpr const char* kLuxName = "Освещённость";
inline constexpr const char* kLuxThresholdName = "Порог 0.0022 лк";

QChart* makeRouteAltitudeChart(const RouteChartData& data);

// `coastlines`: lines to draw under the route (decimal degrees), if any.
QChart* makeRouteMapChart(const RouteChartData& data,
                          const std::vector<std::vector<GeoPoint>>& coastlines = {});

// The total illuminance along the route on the altitude chart's time axes,
// lux on a log scale over faint bands of the light classes, the threshold
// line of 0.0022 lux marked.
QChart* makeRouteIlluminanceChart(const RouteChartData& data);

// The charts on one page: the sun, the illuminance under it, the map below.
void addRouteCharts(ChartPage& page, const RouteChartData& data);

}  // namespace natlight::render
