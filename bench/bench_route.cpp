// The largest route the input window allows: 20 route points and 10
// airfields, legs of about 1000 km flown at 300 km/h (some 3800 minute
// steps). Target: a whole solve under 5 ms, 20 ms in the precise mode; the
// charts' data of it (the walk flown again with its trace) about one more
// solve; the natural light along it under 30 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "core/charts/route_trace.hpp"
#include "core/route/route_light.hpp"
#include "core/route/solve.hpp"
#include "core/route/walk.hpp"
#include "largest_route.hpp"

namespace {

using namespace natlight;

using bench::LargestRoute;

void BM_RouteSolve(benchmark::State& state) {
  const RouteInput input = LargestRoute();
  std::size_t rows = 0;
  for (auto _ : state) {
    const RouteSolveOutcome o = SolveRoute(input);
    rows = o.solution.module.route.size();
    benchmark::DoNotOptimize(o);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RouteSolve)->Unit(benchmark::kMillisecond);

void BM_RouteSolveAndResultsTexts(benchmark::State& state) {
  const RouteInput input = LargestRoute();
  for (auto _ : state) {
    const RouteSolveOutcome o = SolveRoute(input);
    const RouteResultsView v = BuildResultsView(o.solution.module, o.solution.grid_lines);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_RouteSolveAndResultsTexts)->Unit(benchmark::kMillisecond);

void BM_PreciseRouteSolve(benchmark::State& state) {
  const RouteInput input = LargestRoute();
  std::size_t rows = 0;
  for (auto _ : state) {
    const RouteSolveOutcome o = SolveRoute(input, SolarMode::Precise);
    rows = o.solution.module.route.size();
    benchmark::DoNotOptimize(o);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PreciseRouteSolve)->Unit(benchmark::kMillisecond);

// Arg: 0 default mode, 1 precise.
void BM_RouteChartOf(benchmark::State& state) {
  const RouteInput input = LargestRoute();
  const RouteSolveOutcome o = SolveRoute(input, state.range(0) ? SolarMode::Precise : SolarMode::Design);
  std::size_t samples = 0;
  for (auto _ : state) {
    const RouteChartData d = RouteChartOf(input, o.solution);
    samples = d.samples.size();
    benchmark::DoNotOptimize(d);
  }
  state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_RouteChartOf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The moon's altitude and the total illuminance at every step of the largest
// route (target 30 ms). Arg: 0 default mode, 1 precise.
void BM_LightLargestRoute(benchmark::State& state) {
  const RouteInput input = LargestRoute();
  const RouteSolveOutcome o = SolveRoute(input, state.range(0) ? SolarMode::Precise : SolarMode::Design);
  std::size_t steps = 0;
  for (auto _ : state) {
    const RouteLight light = RouteLightOf(input, o.solution);
    steps = light.steps.size();
    benchmark::DoNotOptimize(light);
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_LightLargestRoute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
