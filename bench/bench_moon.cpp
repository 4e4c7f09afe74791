// The moon and the natural illuminance: one day's moon events (target
// 30 µs), one light sample in either solar mode (3 µs), a night's curve at
// one-minute steps (3 ms), and the month's moon table.

#include <benchmark/benchmark.h>

#include "core/astro/moon/moon_light.hpp"

namespace {

using namespace natlight;

// Places and dates that change from call to call, so that nothing is reused.
struct Cycle {
  int day = 1;
  int place = 0;
  MoonSite Site() const { return {DegMin(-50.00 + 11.17 * place), DegMin(-170.00 + 37.21 * place), 300.0}; }
  void Next() {
    day = day == 28 ? 1 : day + 1;
    place = place == 9 ? 0 : place + 1;
  }
};

void BM_MoonDayEvents(benchmark::State& state) {
  Cycle c;
  for (auto _ : state) {
    const moon::MoonEvents e = MoonEventsOfDate(c.Site(), {2024, 9, c.day}, 3);
    benchmark::DoNotOptimize(e);
    c.Next();
  }
}
BENCHMARK(BM_MoonDayEvents);

void BM_MoonDayWithPhase(benchmark::State& state) {
  Cycle c;
  for (auto _ : state) {
    const MoonDayEvents e = MoonDayAt(c.Site(), {2024, 9, c.day}, 3);
    benchmark::DoNotOptimize(e);
    c.Next();
  }
}
BENCHMARK(BM_MoonDayWithPhase)->Unit(benchmark::kMicrosecond);

void BM_LightSample(benchmark::State& state) {
  const SolarMode mode = state.range(0) != 0 ? SolarMode::Precise : SolarMode::Design;
  Cycle c;
  for (auto _ : state) {
    const LightSample s = LightAt(mode, c.Site(), {2024, 9, c.day}, ClockAt(22, 30), 3, SkyCondition::Clear);
    benchmark::DoNotOptimize(s);
    c.Next();
  }
}
BENCHMARK(BM_LightSample)->Arg(0)->Arg(1);

void BM_LightNightCurve(benchmark::State& state) {
  const SolarMode mode = state.range(0) != 0 ? SolarMode::Precise : SolarMode::Design;
  Cycle c;
  for (auto _ : state) {
    const NightCurve n = NightCurveAt(mode, c.Site(), {2024, 9, c.day}, 3, SkyCondition::Clear, 0.0022, 1);
    benchmark::DoNotOptimize(n);
    c.Next();
  }
}
BENCHMARK(BM_LightNightCurve)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MoonMonthTable(benchmark::State& state) {
  for (auto _ : state) {
    const MoonMonth m = MoonMonthOf({DegMin(56.00), DegMin(37.37), 0.0}, 2024, 1, 3);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_MoonMonthTable)->Unit(benchmark::kMillisecond);

}  // namespace
