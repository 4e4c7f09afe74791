#pragma once
// The daylight chart of a place: days across, the clock time 0..24 h up; the
// night, twilight and day bands; the sunrise, sunset, dawn and darkness
// curves and, when asked for, the start and end of the television day; the
// special kinds of day named in words over their days.

#include "core/charts/daylight.hpp"

class QChart;

namespace natlight::render {

// Legend entries and words of the chart.
inline constexpr const char* kNightName = "Ночь";
inline constexpr const char* kTwilightName = "Сумерки";
inline constexpr const char* kDayName = "День";
inline constexpr const char* kRiseSetName = "Восход и заход";
inline constexpr const char* kDawnDarkName = "Рассвет и темнота";
inline constexpr const char* kTvName = "Телевизионный день";

// The chart of a month or a year (the data says which). The caller owns it
// (or hands it to a ChartPage).
QChart* makeDaylightChart(const DaylightChartData& data, const DaylightCaption& caption);

}  // namespace natlight::render
