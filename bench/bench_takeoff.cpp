// The scan of take-off times. Targets: the largest route (some 3800
// evaluations) over 30 days at 10-minute steps (4320 take-off times) within
// 1 s in the default mode and 2 s in the precise one, at least 100 times less
// per take-off time than solving the route with its light at that time; the
// example route over 30 days at one-minute steps within 1 s; either scan's
// memory within 200 MB. Each run is one iteration: the ratio and the
// process's peak resident memory are counters beside the time.
//
// Measured (CPU time, one core, on a 2-core machine shared with two builds;
// a direct solve with its light: largest route 21-36 ms, example 0.45-0.5 ms):
//   largest route, 30 days at 10 min, light only     default 0.56 s, precise 0.49 s
//     scan_over_direct                               default 0.005, precise 0.003
//   the same with "night" and "lux>=0.0022"          default 1.23 s, precise 1.12 s
//     scan_over_direct                               default 0.014, precise 0.008
//   example route, 30 days at 1 min, light only      0.55 s (with the two requirements 0.94 s)
//   peak resident memory                             24-32 MB
// (Before the per-place and per-instant tables a month of the largest route
// took some 65 s; with them and every minute worked out, 7.7 s and 5.5 s.)
// Every flight minute is a place and an instant no other take-off time
// meets, so the scan works out exactly only an anchor every 64 minutes of a
// flight and bounds the rest in blocks of 16 from it (how far the sun and
// the moon can move in altitude per minute and per place); a block is worked
// out, halved and bounded again, only where its bounds leave the least lux,
// a requirement's worst or a state of the walk in doubt. The light alone
// meets the targets. With the walk's states some 400 minutes of a flight are
// still worked out (sunrise, sunset, the twilight between, and the highest
// sun that "night" reports as its worst): 1 s is missed by a fifth there, and
// a take-off time costs 0.8-1.4% of a direct solve.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "core/route/example.hpp"
#include "core/route/route_light.hpp"
#include "core/route/takeoff_scan.hpp"
#include "core/store/line_records.hpp"
#include "largest_route.hpp"

namespace {

using namespace natlight;

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Args: days, mode (0 default, 1 precise), step in minutes, requirements (0
// none: the light alone; 1 "night" and "lux>=0.0022", which need the walk's
// sun and states as well). scan_over_direct: a take-off time's share of the
// scan over one direct solve (target <= 0.01).
void Scan(benchmark::State& state, const RouteInput& input) {
  const SolarMode mode = state.range(1) ? SolarMode::Precise : SolarMode::Design;
  const int days = static_cast<int>(state.range(0));
  ScanRequest request{
      {2024, 10, 1}, {2024, 10, days}, static_cast<int>(state.range(2)), SkyCondition::Clear, {}};
  if (state.range(3))
    for (const char* need : {"night", "lux>=0.0022"}) request.needs.push_back(*ReadNeed(need).need);
  std::size_t takeoffs = 0;
  for (auto _ : state) {
    const ScanOutcome o = ScanTakeoffs(input, request, mode);
    takeoffs = o.result ? o.result->takeoffs.size() : 0;
    benchmark::DoNotOptimize(o);
  }
  // One direct solve with its light, for the ratio.
  const auto start = std::chrono::steady_clock::now();
  const RouteSolveOutcome solved = SolveRoute(input, mode);
  benchmark::DoNotOptimize(RouteLightOf(input, solved.solution));
  const double direct = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["takeoffs"] = static_cast<double>(takeoffs);
  state.counters["per_takeoff_ms"] =
      benchmark::Counter(static_cast<double>(takeoffs) * 1e-3,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["direct_ms"] = direct * 1e3;
  state.counters["scan_over_direct"] =
      benchmark::Counter(static_cast<double>(takeoffs) * direct,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}

void BM_TakeoffScanLargestRoute(benchmark::State& state) { Scan(state, bench::LargestRoute()); }
BENCHMARK(BM_TakeoffScanLargestRoute)
    ->Args({30, 0, 10, 0})
    ->Args({30, 1, 10, 0})
    ->Args({30, 0, 10, 1})
    ->Args({30, 1, 10, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_TakeoffScanExample(benchmark::State& state) {
  Scan(state, BuildRouteInput(SettingsLines(ExampleRouteSettings()), GridLines(ExampleRouteGrids())).input);
}
BENCHMARK(BM_TakeoffScanExample)
    ->Args({30, 0, 1, 0})
    ->Args({30, 0, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
