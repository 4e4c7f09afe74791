#pragma once
// The 25 legal clocks every window offers, and the conversion between a zone
// clock time and local mean time.

#include <array>

#include "core/astro/numbers.hpp"
#include "core/astro/summer_time.hpp"

namespace natlight {

struct ZoneEntry {
  int zone;    // number in the 24-zone count; 13 appears twice
  int offset;  // hours ahead of Universal Time, without summer time
};

inline constexpr int kZoneCount = 25;

// Position in every window's zone list (ZoneIndex 0..24) -> entry. Offsets
// are those of legal clocks: the Russian zones already hold the decree hour.
// The cities of each zone are listed with the zone names (ZoneCities).
inline constexpr std::array<ZoneEntry, kZoneCount> kZones{{
    {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},    {6, 6},    {7, 7},   {8, 8},
    {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13}, {13, -11}, {14, -10}, {15, -9}, {16, -8},
    {17, -7}, {18, -6}, {19, -5}, {20, -4}, {21, -3}, {22, -2},  {23, -1},
}};

// Whether a list position names a zone.
constexpr bool IsZoneIndex(int zone_index) { return zone_index >= 0 && zone_index < kZoneCount; }

// Greenwich (position 0) keeps Universal Time all year round: it has no
// summer hour, and the windows and the command line offer no summer switch
// there.
constexpr bool HasSummerTime(int zone_index) { return zone_index != 0; }

// Hours the clock at a list position is ahead of Universal Time, summer hour
// included. Every reader of a position (a pick-only list, a stored file, the
// command line) holds it to 0..24, so another position is a caller's fault:
// it throws std::out_of_range rather than quietly giving Greenwich.
int ZoneNumber(int zone_index, Summer summer);

// Local mean time in decimal hours of a zone clock time at a longitude (east
// positive). Not wrapped into 0..24.
double ZoneTimeToLocalMean(DegMin longitude, HourMin clock, int zone_number);
// The inverse: zone clock time in decimal hours = zone number + local mean
// time - longitude in hours. Not wrapped either.
double LocalMeanToZoneTime(DegMin longitude, double local_mean_hours, int zone_number);

// Local mean time / 24, the day fraction of the sun position routines.
DayFraction LocalMeanToDayFraction(double local_mean_hours);

}  // namespace natlight
