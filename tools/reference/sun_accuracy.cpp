// Accuracy of the event times of both modes against the reference tables:
// by latitude band, the share of times that are the right minute, the share
// within one minute, and the worst difference in minutes.
//
// Usage: natlight-sun-accuracy TABLE.csv [TABLE.csv ...]

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/astro/ephemeris.hpp"
#include "core/astro/events.hpp"
#include "core/astro/illumination.hpp"
#include "core/astro/precise/precise_sun.hpp"
#include "support/sun_reference.hpp"

namespace {

using namespace natlight;
using reference::EventCase;

struct Tally {
  long times = 0;      // reference times
  long right = 0;      // the right minute
  long within1 = 0;    // at most one minute off
  long one_sided = 0;  // no time shown where the reference has only this one of the pair
  long missing = 0;    // no time shown where the reference has both of the pair
  long invented = 0;   // a time shown where the reference has none
  long worst = 0;      // minutes, over the times both have

  void Add(const std::optional<long>& ref, const std::optional<long>& partner, HourMin shown) {
    const bool has = Happens(shown);
    if (!ref) {
      if (has) ++invented;
      return;
    }
    ++times;
    if (!has) {
      ++(partner ? missing : one_sided);
      return;
    }
    const long d = std::labs(reference::MinutesOf(shown) - *ref);
    right += d == 0;
    within1 += d <= 1;
    worst = std::max(worst, d);
  }
};

struct Band {
  const char* name;
  double from, to;  // |latitude| in degrees, [from, to)
};

// "right min" and "within 1": shares of the reference's times; "one-sided":
// times the mode does not show because the reference has only one of the
// pair (the sun passes the level on one side of the transit only); "missing":
// not shown although the reference has both; "invented": shown where the
// reference has none.
constexpr const char* kHeading =
    "| mode     | \\|lat\\| | times  | right min | within 1  | worst | one-sided | missing | invented |\n"
    "|---|---|---:|---:|---:|---:|---:|---:|---:|\n";

constexpr Band kBands[] = {
    {"0-30", 0, 30}, {"30-50", 30, 50}, {"50-60", 50, 60}, {"60-65", 60, 65.001}, {"65-75", 65.001, 90}};

void Print(const char* mode, const char* band, const Tally& t) {
  if (t.times == 0) return;
  std::printf("| %-8s | %-6s | %6ld | %6.2f %% | %6.2f %% | %5ld | %4ld | %4ld | %4ld |\n", mode, band,
              t.times, 100.0 * t.right / t.times, 100.0 * t.within1 / t.times, t.worst, t.one_sided,
              t.missing, t.invented);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s TABLE.csv [TABLE.csv ...]\n", argv[0]);
    return 2;
  }
  std::vector<EventCase> cases;
  for (int i = 1; i < argc; ++i) {
    const auto more = reference::ReadEvents(argv[i]);
    cases.insert(cases.end(), more.begin(), more.end());
  }
  constexpr int kBandCount = sizeof kBands / sizeof kBands[0];
  Tally events[2][kBandCount + 1], tv[2][kBandCount + 1];
  for (const EventCase& c : cases) {
    const double lat = std::fabs(DegMinToDegrees(c.latitude));
    int band = 0;
    while (band < kBandCount - 1 && lat >= kBands[band].to) ++band;
    const Ephemeris sun = SunEphemeris(c.Date(), c.Year(), 0.0);
    const DayEvents modes[2] = {
        SunEvents(c.latitude, c.longitude, c.height_km, sun, c.zone),
        PreciseSunEvents(c.latitude, c.longitude, c.height_km, c.Date(), c.Year(), c.zone)};
    TvDay tvs[2] = {AltitudeCrossing(c.latitude, c.longitude, c.height_km, c.tv_depression, sun, c.zone),
                    PreciseAltitudeCrossing(c.latitude, c.longitude, c.height_km, c.tv_depression, c.Date(),
                                            c.Year(), c.zone)};
    for (int m = 0; m < 2; ++m) {
      if (tvs[m].verdict != TvVerdict::Compute) tvs[m].start = tvs[m].end = HourMin(kNoEvent);
      for (int slot : {band, kBandCount}) {
        for (int e = 0; e < 4; ++e)
          events[m][slot].Add(c.minute[e], c.minute[e ^ 1],
                              modes[m].times.At(static_cast<EventPosition>(e + 1)));
        tv[m][slot].Add(c.minute[4], c.minute[5], tvs[m].start);
        tv[m][slot].Add(c.minute[5], c.minute[4], tvs[m].end);
      }
    }
  }
  const char* names[2] = {"default", "precise"};
  std::printf("Sunrise, sunset, dawn and darkness (%zu place-days):\n\n", cases.size());
  std::printf("%s", kHeading);
  for (int m = 0; m < 2; ++m) {
    for (int b = 0; b < kBandCount; ++b) Print(names[m], kBands[b].name, events[m][b]);
    Print(names[m], "all", events[m][kBandCount]);
  }
  std::printf("\nStart and end of the television day:\n\n");
  std::printf("%s", kHeading);
  for (int m = 0; m < 2; ++m) Print(names[m], "all", tv[m][kBandCount]);
  return 0;
}
