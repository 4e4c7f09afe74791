#pragma once
// Natural illuminance after sunset and before sunrise, and the television day:
// the part of the day in which the illuminance a television observation
// system needs is reached.

#include <optional>

#include "core/astro/ephemeris.hpp"
#include "core/astro/events.hpp"
#include "core/astro/numbers.hpp"

namespace natlight {

// Ground cover: 0 without snow, 1 with snow. Cloud kind 0..6: cloudless,
// high cirrus, middle stratocumulus, low stratocumulus, low nimbostratus,
// overcast without snowfall, overcast with snowfall.
struct CoverPair {
  int ground_cover = 0;
  int cloud_kind = 0;
  friend constexpr bool operator==(CoverPair, CoverPair) = default;
};

// Rows 1..34: sun's centre 0°, 0.5°, ... 16.5° below the horizon.
inline constexpr int kIlluminanceRows = 34;
inline constexpr int kIlluminanceColumns = 10;

// Column 1..10 of a pair, or nullopt for the four pairs without a column
// (no snow with overcast 5 or 6, snow with low cloud 3 or 4).
std::optional<int> IlluminanceColumn(CoverPair pair);
// Lux at row 1..34 of column 1..10, as measured (not monotonic everywhere).
double Illuminance(int row, int column);
// Lux at 5° above the horizon for column 1..10.
double IlluminanceAt5(int column);

// The pair as the windows keep it among the ten with a column: without snow
// the overcast kinds 5 and 6 become 3; with snow the low kinds 3 and 4
// become 5. Out-of-range values are first clamped (ground 0..1, cloud 0..6).
CoverPair KeepCoveredPair(CoverPair pair);

// Required depression D of the sun in degrees (positive below the horizon,
// negative above; -D is the required altitude) for an illuminance E in lux.
// Linear between the half-degree rows from the first row below E; above the
// 0° row, linear up to +5°. nullopt when E exceeds the column's value at +5°
// (too bright for any sun). When no row is below E the answer is 16.5, the
// deepest row. A pair without a column is first moved by KeepCoveredPair.
std::optional<double> RequiredDepression(double lux, CoverPair pair);

enum class TvVerdict {
  Compute,        // the television day has a start and an end
  Impossible,     // the illuminance is never reached that day
  RoundTheClock,  // the illuminance holds all day
  TooBright,      // no sun position gives the illuminance
};

// Whether to compute the television day, from the kind of day and the
// required altitude -D in degrees. The limits -0.85° and -6° are fixed,
// independent of the height.
TvVerdict TvDayDecision(EventKind kind, double required_altitude);

// Start and end of the television day: the crossings of the altitude -D
// (D in degrees) corrected by the dip of the horizon only. Packed clock
// times, not wrapped. When the sun does not reach that altitude the cosine
// lies outside -1..1 and the verdict says so: RoundTheClock below -1 (the sun
// stays above it), Impossible above 1 (it stays below); the times are then
// formal and must not be shown.
struct TvDay {
  TvVerdict verdict = TvVerdict::Compute;
  HourMin start{kNoEvent};
  HourMin end{kNoEvent};
  double cosine = 0.0;
};
TvDay AltitudeCrossing(DegMin latitude, DegMin longitude, double height_km, double depression_deg,
                       const Ephemeris& sun, int zone_number);

}  // namespace natlight
