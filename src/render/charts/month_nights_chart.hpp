#pragma once
// The month's nights of a place: days across, the clock from noon to the
// next noon up, each sample a cell in the colour of its light class; the
// moon's risings and settings as dots, and a legend of the classes.

#include "core/charts/month_nights.hpp"

class QChart;

namespace natlight::render {

inline constexpr const char* kNightsMoonriseName = "Восход Луны";
inline constexpr const char* kNightsMoonsetName = "Заход Луны";

// The chart of a month's nights. The caller owns it (or hands it to a
// ChartPage).
QChart* makeMonthNightsChart(const MonthNightsData& data, const DaylightCaption& caption);

}  // namespace natlight::render
