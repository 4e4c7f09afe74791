// Accuracy of the moon against its reference tables: by latitude band, the
// share of moonrise and moonset times that are the right minute and within
// one minute, the worst difference, the events shown on one side only; then
// the worst altitude, fraction and illuminance differences of the positions.
//
// Usage: natlight-moon-accuracy DATA_DIR (tests/core/astro/data/moon_reference)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/moon_reference.hpp"

namespace {

using namespace natlight;

// A latitude band for grouping moonrise and moonset cases; the shared half-open test admits a case
// when from <= |latitude| < to.
struct Band {
  const char* name;
  double from, to;  // |latitude| in degrees, [from, to)
};

// Scores one band's cases with ScoreMoonEvents and prints one table row. Shares are taken over the
// scored times, and an empty band divides by 1 so its shares print as 0 % rather than NaN.
void PrintBand(const char* name, const std::vector<reference::MoonEventCase>& cases) {
  const reference::MoonEventScore s = reference::ScoreMoonEvents(cases);
  const double n = s.times > 0 ? static_cast<double>(s.times) : 1.0;
  std::printf("| %-7s | %5ld | %7.2f %% | %7.2f %% | %ld min | %ld | %ld |\n", name, s.times,
              100.0 * s.right_minute / n, 100.0 * s.within_one / n, s.worst, s.unmatched, s.edge_unmatched);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: natlight-moon-accuracy DATA_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const auto events = reference::ReadMoonEvents(dir + "/events.csv");
  const auto polar = reference::ReadMoonEvents(dir + "/polar_events.csv");

  std::printf(
      "| latitude | times | right minute | within one minute | worst | one side only | at the edges |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
  // The last band ends at 65.01 so that a latitude of exactly 65 still falls inside 60-65.
  const Band bands[] = {{"0-30", 0, 30}, {"30-50", 30, 50}, {"50-60", 50, 60}, {"60-65", 60, 65.01}};
  for (const Band& b : bands) {
    std::vector<reference::MoonEventCase> in;
    // A case at or above 65.01 counts only in the "all" row; the polar file gets its own row.
    for (const auto& c : events) {
      const double lat = std::fabs(DegMinToDegrees(c.site.latitude));
      if (lat >= b.from && lat < b.to) in.push_back(c);
    }
    PrintBand(b.name, in);
  }
  PrintBand("all", events);
  PrintBand("65-75 N", polar);

  const auto positions = reference::ReadMoonPositions(dir + "/positions.csv");
  // Running maxima of absolute differences, starting from zero.
  double altitude = 0.0, azimuth = 0.0, fraction = 0.0, lux = 0.0;
  for (const auto& c : positions) {
    const LightSample s = LightAt(SolarMode::Precise, c.site, c.date, c.clock, c.zone, SkyCondition::Clear);
    // The computed altitude, less the refraction at the reference altitude, is compared with the
    // reference altitude.
    altitude = std::max(altitude, std::fabs(s.moon_altitude - RefractionDegrees(c.altitude) - c.altitude));
    if (c.altitude > 0.0 && c.altitude < 80.0)
      azimuth = std::max(azimuth, std::fabs(std::remainder(s.moon_azimuth - c.azimuth, 360.0)));
    fraction = std::max(fraction, std::fabs(s.moon_fraction - c.fraction));
    // The phase angle follows from fraction = (1 + cos phase) / 2; a fraction of 0.5 gives 90°.
    const double phase = std::acos(2.0 * c.fraction - 1.0) * 180.0 / 3.14159265358979323846;
    const double parallax =
        std::asin(moon::kEarthEquatorialRadiusKm / c.distance_km) * 180.0 / 3.14159265358979323846;
    const double want = MoonLux(c.altitude + RefractionDegrees(c.altitude), phase, parallax);
    // The error is relative, and expected values near zero are skipped so the division cannot blow
    // up.
    if (want > 1e-6) lux = std::max(lux, std::fabs(s.lux.moon / want - 1.0));
  }
  std::printf(
      "\n%zu positions: altitude within %.4f°, azimuth (0-80° up) within %.4f°, fraction within %.5f, "
      "moon's illuminance within %.3f %%\n",
      positions.size(), altitude, azimuth, fraction, 100.0 * lux);
  return 0;
}
