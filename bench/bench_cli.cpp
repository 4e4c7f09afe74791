// natlight-cli's batch: day requests as JSON lines answered in one process,
// parsing, solve and JSON answer included (target: 100,000 a second or
// more). The start-up of a whole natlight-cli process is measured by
// bench/cli_startup.sh instead.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/batch.hpp"

namespace {

// Day requests over a spread of dates, latitudes and zones; `extra` is
// added to every request's fields.
std::vector<std::string> DayRequests(const std::string& extra = {}) {
  std::vector<std::string> lines;
  for (int i = 0; i < 1000; ++i) {
    const int year = 1900 + (i * 37) % 201;
    const int month = 1 + i % 12;
    const int day = 1 + (i * 7) % 28;
    const int latitude = -60 + (i * 13) % 140;
    lines.push_back(R"({"command":"day","date":")" + std::to_string(year) + "-" + std::to_string(month) +
                    "-" + std::to_string(day) + R"(","zone":)" + std::to_string(i % 25) + R"(,"lat":")" +
                    std::to_string(latitude) + R"(.30","lon":"37.37","height":0)" + extra + "}");
  }
  return lines;
}

void Answer(benchmark::State& state, const std::vector<std::string>& lines) {
  natlight::cli::BatchAnswerer answerer;
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    answerer.answer(lines[i], out);
    benchmark::DoNotOptimize(out.data());
    i = i + 1 == lines.size() ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

// Typed answers, the batch's default.
void BM_BatchDayRequests(benchmark::State& state) { Answer(state, DayRequests()); }
BENCHMARK(BM_BatchDayRequests);

// The windows' texts, as the batch answered before it typed its answers.
void BM_BatchDayRequestsWindowTexts(benchmark::State& state) {
  Answer(state, DayRequests(R"(,"window-texts":true)"));
}
BENCHMARK(BM_BatchDayRequestsWindowTexts);

}  // namespace
