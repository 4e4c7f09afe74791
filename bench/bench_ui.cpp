// Window latencies: start-up to the main window shown, a month solve to its
// grid filled (with and without the file save), and the take-off windows'
// chart from the click. Runs on the offscreen platform in a private working
// folder.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "app/program.hpp"
#include "core/route/example.hpp"
#include "core/route/stored_files.hpp"
#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "windows/month_table_window.hpp"
#include "windows/route_input_window.hpp"
#include "windows/route_results_window.hpp"
#include "windows/takeoff_window.hpp"

namespace {

// The one application object of the process, made on first use; its own
// set-up time is reported as a counter.
double ensureApplication() {
  static double initMs = -1;
  if (!qApp) {
    QElapsedTimer timer;
    timer.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "natlight-bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    natlight::gui::setUpApplication(app);
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    initMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
  return initMs;
}

// Every window created in start-up order, the main window shown and painted.
void BM_UiStartup(benchmark::State& state) {
  const double initMs = ensureApplication();
  for (auto _ : state) {
    natlight::Program program;
    program.MainForm()->show();
    program.MainForm()->Activate();
    QApplication::processEvents();
    benchmark::DoNotOptimize(program.MainForm()->grab());
  }
  state.counters["app_init_ms"] = initMs;
}
BENCHMARK(BM_UiStartup)->Unit(benchmark::kMillisecond);

// "РЕШЕНИЕ" of the month window: solve, 17 x 11 cells written, osvd3.dat saved.
void BM_UiMonthSolve(benchmark::State& state) {
  ensureApplication();
  natlight::TAstroForm3 window;
  window.Create();
  window.show();
  window.Activate();
  for (auto _ : state) {
    window.StartBtn->click();
    benchmark::DoNotOptimize(window.Tabl1->Cells(2, 1));
  }
}
BENCHMARK(BM_UiMonthSolve)->Unit(benchmark::kMicrosecond);

// Solve to shown: the month solve and the grid filled, without the save
// (whose flush to disk dominates the handler's wall time).
void BM_UiMonthSolveShown(benchmark::State& state) {
  ensureApplication();
  natlight::TAstroForm3 window;
  window.Create();
  window.show();
  window.Activate();
  for (auto _ : state) {
    window.showCells(natlight::ClearedMonthCells());
    const auto solved = natlight::SolveMonth(window.input());
    window.showCells(natlight::ResultOf(solved)->cells);
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Tabl1->Cells(2, 1));
  }
}
BENCHMARK(BM_UiMonthSolveShown)->Unit(benchmark::kMicrosecond);

// "РЕШЕНИЕ" of the take-off windows to the chart shown: the example route,
// a week at 10-minute steps (1008 take-offs), scanned on the window's worker
// while the window's loop runs, the chart drawn. Wall time, since the scan
// runs on another thread.
void BM_UiTakeoffChart(benchmark::State& state) {
  ensureApplication();
  natlight::SaveRoutePair({}, natlight::SettingsLines(natlight::ExampleRouteSettings()),
                          natlight::GridLines(natlight::ExampleRouteGrids()));
  natlight::TAstroForm5 input;
  natlight::TAstroForm6 results(&input);
  input.setResultsWindow(&results);
  input.Create();
  input.show();
  input.Activate();
  if (!input.takeTask(input.CurrentInput()).isEmpty()) {
    state.SkipWithError("the example route does not solve");
    return;
  }
  natlight::TScanForm window(&input);
  window.Create();
  window.show();
  window.Activate();
  for (auto _ : state) {
    window.StartBtn->click();
    while (window.running()) {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::usleep(200);
    }
    benchmark::DoNotOptimize(window.ChartView->viewport()->grab());
  }
  state.counters["takeoffs"] = window.result() ? static_cast<double>(window.result()->takeoffs.size()) : 0;
}
BENCHMARK(BM_UiTakeoffChart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
