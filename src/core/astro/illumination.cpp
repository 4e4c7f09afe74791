/*
 * Turns a required illuminance in lux into a solar depression. It reads a table indexed by
 * depression row and by a column chosen from ground cover and cloud kind. It also decides from a
 * day's EventKind whether a given altitude needs solving. RequiredDepression first coerces the
 * cover pair with KeepCoveredPair, so that IlluminanceColumn always finds a column. It then scans
 * the column and interpolates linearly. AltitudeCrossing adds the horizon dip and hands the
 * depression to CrossingTimes, and the cosine's range sets the verdict.
 */
#include "core/astro/illumination.hpp"

#include <algorithm>
#include <array>

namespace natlight {

namespace {

using Row = std::array<double, kIlluminanceColumns>;

// Lux by depression (rows, 0.5° apart) and cover pair (columns c1..c10).
constexpr std::array<Row, kIlluminanceRows> kTable{{
    {651, 600, 459, 300, 244, 675, 598, 589, 259, 243},
    {541, 520, 419, 389, 131, 473, 470, 473, 185, 182},
    {395, 397, 337, 301, 75, 348, 365, 434, 134, 141},
    {285, 275, 244, 260, 70, 241, 239, 314, 103, 151},
    {203, 204, 153, 186, 28, 158, 152, 190, 83, 107},
    {139, 148, 98, 126, 15, 106, 106, 113, 56, 70},
    {96.3, 86.7, 63.6, 90, 9.1, 75, 73.5, 84.3, 35.2, 35.9},
    {59.5, 52.6, 41.3, 47.8, 7.1, 50.1, 61.7, 52.5, 21.3, 18.9},
    {31, 29.3, 26.4, 27.9, 4.7, 27.7, 20.1, 27.6, 12.6, 10.8},
    {18, 19.4, 13.4, 16.5, 3, 16.3, 13.8, 14.6, 7.2, 6.5},
    {11.3, 10, 7.6, 10.7, 1.7, 8.6, 7.8, 9.1, 4, 3.3},
    {6.01, 5.78, 4.29, 6.95, 0.82, 4.72, 4.56, 5.25, 2.18, 1.73},
    {3.13, 3.23, 2.1, 3.46, 0.49, 2.63, 2.49, 2.75, 1.15, 1.18},
    {1.82, 1.84, 1.27, 1.36, 0.27, 1.34, 1.22, 1.39, 0.66, 0.65},
    {1.05, 0.99, 0.78, 0.81, 0.13, 0.78, 0.71, 0.71, 0.38, 0.41},
    {0.607, 0.54, 0.49, 0.574, 0.075, 0.443, 0.48, 0.447, 0.184, 0.249},
    {0.328, 0.338, 0.26, 0.328, 0.057, 0.26, 0.264, 0.297, 0.117, 0.153},
    {0.2, 0.191, 0.153, 0.168, 0.035, 0.163, 0.147, 0.195, 0.08, 0.089},
    {0.123, 0.123, 0.092, 0.108, 0.031, 0.11, 0.116, 0.136, 0.058, 0.055},
    {0.086, 0.071, 0.06, 0.054, 0.026, 0.076, 0.076, 0.082, 0.044, 0.03},
    {0.05, 0.043, 0.037, 0.031, 0.008, 0.054, 0.037, 0.048, 0.024, 0.015},
    {0.024, 0.04, 0.017, 0.023, 0.006, 0.034, 0.024, 0.033, 0.015, 0.01},
    {0.015, 0.027, 0.011, 0.017, 0.003, 0.021, 0.016, 0.027, 0.011, 0.007},
    {0.0085, 0.018, 0.0076, 0.011, 0.002, 0.013, 0.011, 0.02, 0.008, 0.005},
    {0.0056, 0.006, 0.005, 0.007, 0.0017, 0.009, 0.007, 0.012, 0.006, 0.003},
    {0.0037, 0.0053, 0.0034, 0.0047, 0.001, 0.006, 0.0049, 0.0062, 0.0043, 0.0026},
    {0.0026, 0.0033, 0.0024, 0.0031, 0.0008, 0.0039, 0.0034, 0.0044, 0.003, 0.0023},
    {0.0019, 0.0027, 0.0017, 0.0024, 0.0006, 0.0028, 0.0022, 0.0034, 0.0021, 0.0018},
    {0.0015, 0.0021, 0.0012, 0.0019, 0.0006, 0.0022, 0.0016, 0.0025, 0.0016, 0.0014},
    {0.0012, 0.0016, 0.0009, 0.0015, 0.0005, 0.0018, 0.0013, 0.0018, 0.0013, 0.0011},
    {0.001, 0.0014, 0.0008, 0.0011, 0.0004, 0.0015, 0.0011, 0.0013, 0.0011, 0.001},
    {0.0008, 0.0011, 0.0007, 0.001, 0.0004, 0.0014, 0.001, 0.0012, 0.0009, 0.0009},
    {0.0007, 0.0009, 0.0006, 0.0008, 0.0003, 0.0013, 0.0009, 0.001, 0.0008, 0.0009},
    {0.0006, 0.0008, 0.0005, 0.0006, 0.0003, 0.0012, 0.0008, 0.0008, 0.0008, 0.0008},
}};

// One lux value per column, used only above the first row: RequiredDepression's result reaches -5
// exactly when lux equals it.
constexpr Row kAt5{3500, 4500, 3000, 2300, 2000, 4500, 5000, 3500, 3000, 2500};

// Cloud kind -> column, per ground cover; 0 where there is no column.
constexpr std::array<std::array<int, 7>, 2> kColumns{{
    {1, 2, 3, 4, 5, 0, 0},
    {6, 7, 8, 0, 0, 9, 10},
}};

// Row r stands for depression (r-1)*0.5, so 16.5 belongs to the last of the 34 rows. It is
// returned when no row of the column falls below the lux asked for.
constexpr double kDeepestRow = 16.5;

}  // namespace

std::optional<int> IlluminanceColumn(CoverPair pair) {
  // Out-of-range cover or kind yields no column instead of indexing past kColumns.
  if (pair.ground_cover < 0 || pair.ground_cover > 1 || pair.cloud_kind < 0 || pair.cloud_kind > 6)
    return std::nullopt;
  const int column =
      kColumns[static_cast<std::size_t>(pair.ground_cover)][static_cast<std::size_t>(pair.cloud_kind)];
  // Zero marks kinds without a column for that cover: kinds 5 and 6 on cover 0, and kinds 3 and 4
  // on cover 1.
  if (column == 0) return std::nullopt;
  return column;
}

double Illuminance(int row, int column) {
  // Row and column are 1-based and unchecked; callers keep them in 1..kIlluminanceRows and
  // 1..kIlluminanceColumns.
  return kTable[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

double IlluminanceAt5(int column) { return kAt5[static_cast<std::size_t>(column - 1)]; }

CoverPair KeepCoveredPair(CoverPair pair) {
  pair.ground_cover = std::clamp(pair.ground_cover, 0, 1);
  pair.cloud_kind = std::clamp(pair.cloud_kind, 0, 6);
  // These remaps leave only pairs that have a column, which is what makes the dereference in
  // RequiredDepression hold. Cover 0 with kind 5 or 6 becomes kind 3 (column 4), and cover 1 with
  // kind 3 or 4 becomes kind 5 (column 9).
  if (pair.ground_cover == 0 && pair.cloud_kind >= 5) pair.cloud_kind = 3;
  if (pair.ground_cover == 1 && (pair.cloud_kind == 3 || pair.cloud_kind == 4)) pair.cloud_kind = 5;
  return pair;
}

std::optional<double> RequiredDepression(double lux, CoverPair pair) {
  const int c = *IlluminanceColumn(KeepCoveredPair(pair));
  // The first row below E; later rows are not looked at even where they
  // hold larger values again.
  int r = 1;
  while (r <= kIlluminanceRows && !(Illuminance(r, c) < lux)) ++r;
  if (r > kIlluminanceRows) return kDeepestRow;
  if (r >= 2) {
    const double above = Illuminance(r - 1, c);
    // Linear between rows r-1 and r. In column 1, lux 100 first exceeds a row at r=7 (96.3 < 100),
    // with 139 above it. That gives (100-139)*0.5/(96.3-139) + 2.5 ≈ 0.457 + 2.5 = 2.957.
    return ((lux - above) * 0.5) / (Illuminance(r, c) - above) + (r - 2) * 0.5;
  }
  // Brighter than the first row: lux beyond the kAt5 value has no depression. Otherwise the result
  // runs linearly from 0 at the first row down to -5 at kAt5; in column 1, lux 651 gives 0 and lux
  // 3500 gives -5.
  if (lux > IlluminanceAt5(c)) return std::nullopt;
  const double horizon = Illuminance(1, c);
  return (-(lux - horizon) * 5.0) / (IlluminanceAt5(c) - horizon);
}

TvVerdict TvDayDecision(EventKind kind, double h) {
  // h is set against the only band each kind of day covers. For example, a PolarDay sun never
  // sinks to the rise threshold, so an h at or below -0.85 gives RoundTheClock.
  constexpr double kRise = -0.85;
  constexpr double kDark = -6.0;
  switch (kind) {
    case EventKind::AllEvents: return TvVerdict::Compute;
    case EventKind::TwilightDay: return h <= kRise ? TvVerdict::Compute : TvVerdict::Impossible;
    case EventKind::PolarDay: return h > kRise ? TvVerdict::Compute : TvVerdict::RoundTheClock;
    case EventKind::TwilightDays:
      if (h > kRise) return TvVerdict::Impossible;
      return h > kDark ? TvVerdict::Compute : TvVerdict::RoundTheClock;
    case EventKind::WhiteNight: return h > kDark ? TvVerdict::Compute : TvVerdict::RoundTheClock;
    case EventKind::PolarNight: return h <= kDark ? TvVerdict::Compute : TvVerdict::Impossible;
  }
  // Reached only for a kind outside the enumerators.
  return TvVerdict::Impossible;
}

TvDay AltitudeCrossing(DegMin latitude, DegMin longitude, double height_km, double depression_deg,
                       const Ephemeris& sun, int zone_number) {
  // Unlike DarkDepression, the dip is added here, to a depression given in degrees.
  const double d = HorizonDip(height_km) + depression_deg * kDegToRad;
  const Crossing c = CrossingTimes(latitude, longitude, sun, d, zone_number);
  TvDay out;
  out.start = c.morning;
  out.end = c.evening;
  out.cosine = c.cosine;
  // Only the cosine's range sets the verdict: below -1 gives RoundTheClock and above 1 gives
  // Impossible. Between them the verdict stays as TvDay initialises it, and start and end carry
  // the crossing times.
  if (c.cosine < -1.0)
    out.verdict = TvVerdict::RoundTheClock;
  else if (c.cosine > 1.0)
    out.verdict = TvVerdict::Impossible;
  return out;
}

}  // namespace natlight
