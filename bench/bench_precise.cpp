// The precise mode's units of work: one day's four events (target 3 µs), a
// month table's 31 days (150 µs), one sun position, and the sun over the
// largest route: 72 hours of minute steps plus events at 30 points and 10
// airfields (20 ms). Then the same through the tasks' solves: the month table
// with its cell texts (150 µs) and the daily events task with its
// television day; the largest route's solve is in bench_route.cpp (20 ms).

#include <benchmark/benchmark.h>

#include "core/astro/precise/precise_sun.hpp"
#include "core/charts/daylight.hpp"
#include "core/tasks/day_solve.hpp"
#include "core/tasks/month_solve.hpp"

namespace {

using namespace natlight;

// Places and dates that change from call to call, so that nothing is reused.
struct Cycle {
  int day = 1;
  int place = 0;
  DegMin Latitude() const { return DegMin(-50.00 + 11.17 * place); }
  DegMin Longitude() const { return DegMin(-170.00 + 37.21 * place); }
  void Next() {
    day = day == 28 ? 1 : day + 1;
    place = place == 9 ? 0 : place + 1;
  }
};

void BM_PreciseDayEvents(benchmark::State& state) {
  Cycle c;
  for (auto _ : state) {
    const DayEvents e = PreciseSunEvents(c.Latitude(), c.Longitude(), 0.3, MakeDayMonth(c.day, 9), 97, 3);
    benchmark::DoNotOptimize(e);
    c.Next();
  }
}
BENCHMARK(BM_PreciseDayEvents);

void BM_PreciseMonthTable(benchmark::State& state) {
  for (auto _ : state) {
    for (int day = 1; day <= 31; ++day) {
      const DayEvents e = PreciseSunEvents(DegMin(56.00), DegMin(37.37), 0.0, MakeDayMonth(day, 1), 97, 3);
      benchmark::DoNotOptimize(e);
    }
  }
}
BENCHMARK(BM_PreciseMonthTable)->Unit(benchmark::kMicrosecond);

void BM_PreciseTvDay(benchmark::State& state) {
  Cycle c;
  for (auto _ : state) {
    const TvDay tv =
        PreciseAltitudeCrossing(c.Latitude(), c.Longitude(), 0.3, 8.5, MakeDayMonth(c.day, 9), 97, 3);
    benchmark::DoNotOptimize(tv);
    c.Next();
  }
}
BENCHMARK(BM_PreciseTvDay);

void BM_PreciseSunPosition(benchmark::State& state) {
  int minute = 0;
  for (auto _ : state) {
    const SunPlace p = PreciseSunPosition(DegMin(56.00), DegMin(37.37), MakeDayMonth(24, 9), 97,
                                          MakeHourMin(minute / 60, minute % 60), 3);
    benchmark::DoNotOptimize(p);
    minute = minute == 1439 ? 0 : minute + 1;
  }
}
BENCHMARK(BM_PreciseSunPosition);

// 4320 minute steps along a line of places over three days, the day's events
// at 30 timed points and 10 airfields.
void BM_PreciseRouteSun(benchmark::State& state) {
  for (auto _ : state) {
    for (int step = 0; step < 4320; ++step) {
      const int day = 24 + step / 1440;
      const int minute = step % 1440;
      const DegMin lat(40.00 + step * 0.005);
      const DegMin lon(10.00 + step * 0.01);
      const SunPlace p =
          PreciseSunPosition(lat, lon, MakeDayMonth(day, 9), 97, MakeHourMin(minute / 60, minute % 60), 3);
      benchmark::DoNotOptimize(p);
      if (step % 144 == 0) {
        const DayEvents e = PreciseSunEvents(lat, lon, 3.0, MakeDayMonth(day, 9), 97, 3);
        benchmark::DoNotOptimize(e);
      }
    }
    for (int airfield = 0; airfield < 10; ++airfield) {
      const DayEvents e =
          PreciseSunEvents(DegMin(55.00), DegMin(30.00 + airfield), 0.15, MakeDayMonth(24, 9), 97, 3);
      benchmark::DoNotOptimize(e);
    }
  }
}
BENCHMARK(BM_PreciseRouteSun)->Unit(benchmark::kMillisecond);

// The month table of a 31-day month, as its window solves it.
void BM_PreciseMonthSolve(benchmark::State& state) {
  MonthInput in;
  in.latitude = "56.00";
  in.longitude = "37.37";
  in.height = "0";
  in.month = 1;
  for (auto _ : state) {
    auto solved = SolveMonth(in, SolarMode::Precise);
    benchmark::DoNotOptimize(solved);
  }
}
BENCHMARK(BM_PreciseMonthSolve)->Unit(benchmark::kMicrosecond);

void BM_PreciseDaySolve(benchmark::State& state) {
  DayInput in;
  in.latitude = "56.00";
  in.longitude = "37.37";
  in.height = "0";
  for (auto _ : state) {
    auto solved = SolveDay(in, SolarMode::Precise);
    benchmark::DoNotOptimize(solved);
  }
}
BENCHMARK(BM_PreciseDaySolve);

// A leap year's daylight chart data at 70° N with the television day.
void BM_PreciseDaylightYearData(benchmark::State& state) {
  const DaylightSolver solver = DaylightSolverFor({DegMin(70.00), DegMin(37.37), 0.0, 3}, SolarMode::Precise);
  for (auto _ : state) {
    DaylightChartData data = DaylightYear(solver, 2000, TvRequest{});
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_PreciseDaylightYearData)->Unit(benchmark::kMillisecond);

}  // namespace
