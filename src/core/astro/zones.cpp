#include "core/astro/zones.hpp"

namespace natlight {

std::optional<ZoneChoice> ZoneCities(int zone_index, Summer summer) {
  if (zone_index < 0 || zone_index >= kZoneCount) return std::nullopt;
  const ZoneEntry& entry = kZones[static_cast<std::size_t>(zone_index)];
  const int summer_hour = (zone_index == 0 || summer != Summer::On) ? 0 : 1;
  return ZoneChoice{entry.hint, entry.offset + summer_hour};
}

std::optional<int> ZoneNumber(int zone_index, Summer summer) {
  if (auto choice = ZoneCities(zone_index, summer)) return choice->zone_number;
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
