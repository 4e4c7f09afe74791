// One day's ephemeris and events: the unit of work of the month table and
// of every airfield of the route task.

#include <benchmark/benchmark.h>

#include "core/astro/ephemeris.hpp"
#include "core/astro/events.hpp"
#include "core/astro/numbers.hpp"

namespace {

void BM_DayEvents(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    const natlight::Ephemeris sun = natlight::SunEphemeris(natlight::MakeDayMonth(day, 9), 97, 0.0);
    const natlight::DayEvents events =
        natlight::SunEvents(natlight::DegMin(56.00), natlight::DegMin(37.37), 0.0, sun, 3);
    benchmark::DoNotOptimize(events);
    day = day == 30 ? 1 : day + 1;
  }
}
BENCHMARK(BM_DayEvents);

}  // namespace
