#include "core/astro/zones.hpp"

namespace natlight {

std::optional<ZoneChoice> ZoneCities(int zone_index, int summer_time) {
  if (zone_index < 0 || zone_index >= kZoneCount) return std::nullopt;
  const ZoneEntry& entry = kZones[static_cast<std::size_t>(zone_index)];
  const int summer = (zone_index == 0 || summer_time != 1) ? 0 : 1;
  return ZoneChoice{entry.hint, entry.offset + summer};
}

std::optional<int> ZoneNumber(int zone_index, int summer_time) {
  if (auto choice = ZoneCities(zone_index, summer_time)) return choice->zone_number;
  return std::nullopt;
}

double ZoneTimeToLocalMean(DegMin longitude, HourMin clock, int zone_number) {
  const double lambda = LongitudeHours(longitude);
  const double b = Int(clock.value);
  const double c = ((clock.value - b) * 100.0) * kOneSixtieth + b;
  return lambda + (c - zone_number);
}

double LocalMeanToZoneTime(DegMin longitude, double local_mean_hours, int zone_number) {
  return zone_number + local_mean_hours - LongitudeHours(longitude);
}

DayFraction LocalMeanToDayFraction(double local_mean_hours) {
  return local_mean_hours * 0.041666666666666664;
}

}  // namespace natlight
