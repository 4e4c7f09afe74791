#pragma once
// The night's illuminance chart of a place: the clock from noon to noon
// across, lux on a logarithmic scale up; the total light and its sun's and
// moon's parts, the moon's rising and setting marked, and the threshold line
// the night's stretches are measured against.

#include <string>
#include <vector>

#include "core/astro/moon/moon_light.hpp"

class QChart;

namespace natlight::render {

// Legend entries of the chart.
inline constexpr const char* kTotalLuxName = "Всего";
inline constexpr const char* kSunLuxName = "Солнце";
inline constexpr const char* kMoonLuxName = "Луна";
inline constexpr const char* kMoonriseName = "Восход Луны";
inline constexpr const char* kMoonsetName = "Заход Луны";
inline constexpr const char* kThresholdName = "Порог";

// The lowest and highest illuminance the axis shows, lux; parts below the
// lowest lie on the axis.
inline constexpr double kNightChartFloorLux = 1e-4;
inline constexpr double kNightChartCeilingLux = 1e6;

struct NightCaption {
  std::string title;  // the date and place
  std::string clock;  // the zone clock's name, the axis title
  // The texts at the moon's risings and settings, in their order.
  std::vector<std::string> moonrises;
  std::vector<std::string> moonsets;
};

// The chart of one night (NightCurveAt's samples, clock hours 12..36). The
// caller owns it (or hands it to a chart view).
QChart* makeNightChart(const NightCurve& night, const NightCaption& caption);

}  // namespace natlight::render
