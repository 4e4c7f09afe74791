/*
 * Turns a zone list position and summer switch into the clock's hours ahead of UT, and converts
 * between zone clock time and local mean time through the longitude in hours.
 */
#include "core/astro/zones.hpp"

#include <stdexcept>
#include <string>

namespace natlight {

int ZoneNumber(int zone_index, Summer summer) {
  // Checked before indexing kZones, whose operator[] does no bounds check.
  if (!IsZoneIndex(zone_index))
    throw std::out_of_range("zone list position " + std::to_string(zone_index) + " outside 0..24");
  const int summer_hour = HasSummerTime(zone_index) && summer == Summer::On ? 1 : 0;
  return kZones[static_cast<std::size_t>(zone_index)].offset + summer_hour;
}

double ZoneTimeToLocalMean(DegMin longitude, HourMin clock, int zone_number) {
  const double lambda = LongitudeHours(longitude);
  const double b = Int(clock.value);
  // clock.value holds hours and minutes as h.mm: 14.30 gives b = 14 and c ≈ 14 + 30/60 = 14.5.
  const double c = ((clock.value - b) * 100.0) * kOneSixtieth + b;
  return lambda + (c - zone_number);
}

double LocalMeanToZoneTime(DegMin longitude, double local_mean_hours, int zone_number) {
  return zone_number + local_mean_hours - LongitudeHours(longitude);
}

DayFraction LocalMeanToDayFraction(double local_mean_hours) {
  // The factor is 1/24.
  return local_mean_hours * 0.041666666666666664;
}

}  // namespace natlight
