// The scan of take-off times. Targets: the largest route (some 3800
// evaluations) over 30 days at 10-minute steps (4320 take-off times) within
// 1 s in the default mode and 2 s in the precise one, at least 100 times less
// per take-off time than solving the route with its light at that time; the
// example route over 30 days at one-minute steps within 1 s; either scan's
// memory within 200 MB. Each run is one iteration: the ratio and the
// process's peak resident memory are counters beside the time.
//
// Measured (CPU time, one core, on a 2-core machine shared with two builds;
// before the per-place and per-instant tables a take-off time of the largest
// route cost some 15 ms, a month about 65 s):
//   largest route, 30 days at 10 min, light only     default 7.7 s, precise 5.5 s
//     scan_over_direct                               default 0.067, precise 0.043
//   the same with "night" and "lux>=0.0022"          default 10.6 s, precise 8.0 s
//     scan_over_direct                               default 0.116, precise 0.063
//   example route, 30 days at 1 min, light only      1.16 s (with the two requirements 1.69 s)
//   peak resident memory                             24-32 MB
// The targets of 1 s, 2 s and 0.01 are not met. Every flight minute is a
// place and an instant no other take-off time meets, and each flight must be
// the route's own solve to the last bit, so each minute still evaluates the
// design's sun at its own day fraction (twice when the light's moment and the
// walk's differ in their last bits) and each body's topocentric altitude;
// these sines, arctangents and powers are most of the time left. Meeting the
// targets needs a cheap bound per minute (interpolated places with a proven
// error) that leaves the exact evaluation to the few minutes where a state,
// a worst value or a threshold could turn on it.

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
