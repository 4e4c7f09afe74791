// The point tasks' solves as their windows run them: one month table (31
// days of ephemeris, events and cell texts; target under 30 µs) and one daily
// events solve with its television day.

#include <benchmark/benchmark.h>

#include "core/tasks/day_solve.hpp"
#include "core/tasks/month_solve.hpp"

namespace {

using namespace natlight;

void BM_Month(benchmark::State& state) {
  MonthInput in;
  in.latitude = "56.00";
  in.longitude = "37.37";
  in.height = "0";
  in.month = 1;  // 31 days
  for (auto _ : state) {
    auto solved = SolveMonth(in);
    benchmark::DoNotOptimize(solved);
  }
}
BENCHMARK(BM_Month);

void BM_DailySolve(benchmark::State& state) {
  DayInput in;
  in.latitude = "56.00";
  in.longitude = "37.37";
  in.height = "0";
  for (auto _ : state) {
    auto solved = SolveDay(in);
    benchmark::DoNotOptimize(solved);
  }
}
BENCHMARK(BM_DailySolve);

}  // namespace
