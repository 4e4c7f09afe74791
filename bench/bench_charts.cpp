// Charts: a year's daylight data (366 days of events and bands, shapes and
// curves; target 1 ms), and the chart window from the click to its first
// paint (target 200 ms) for a month, a year and a route, alone and from the
// month window's button in either mode. The windows run on the offscreen
// platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/charts/daylight.hpp"
#include "gui/application.hpp"
#include "render/charts/chart_page.hpp"
#include "render/charts/daylight_chart.hpp"
#include "support/route_chart_fixtures.hpp"
#include "windows/chart_window.hpp"
#include "windows/month_table_window.hpp"

namespace {

using namespace natlight;

void ensureApplication() {
  if (qApp) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "natlight-bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  gui::setUpApplication(app);
}

DaylightChartRequest request(double latitude) {
  DaylightChartRequest r;
  r.where = {DegMin(latitude), DegMin(37.37), 0.0, 3};
  r.solver = DefaultDaylightSolver(r.where);
  r.place = "МОСКВА";
  r.zone_name = "Московское (время 3-го пояса)";
  r.month = 9;
  r.year = 2000;  // 366 days
  return r;
}

// Data of a leap year at 70° N (every kind of day), with and without the
// television day.
void BM_DaylightYearData(benchmark::State& state) {
  const DaylightSolver solver = DefaultDaylightSolver({DegMin(70.00), DegMin(37.37), 0.0, 3});
  const std::optional<TvRequest> tv = state.range(0) ? std::optional(TvRequest{}) : std::nullopt;
  for (auto _ : state) {
    DaylightChartData data = DaylightYear(solver, 2000, tv);
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_DaylightYearData)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The chart of a year laid out and painted into a PNG-sized image.
void BM_DaylightYearChartPaint(benchmark::State& state) {
  ensureApplication();
  const DaylightChartRequest r = request(70.00);
  const DaylightChartData data = DaylightYear(r.solver, r.year, TvRequest{});
  const DaylightCaption caption = MakeDaylightCaption(r.place, r.where, r.zone_name, false, data);
  for (auto _ : state) {
    render::ChartPage page;
    page.addChart(render::makeDaylightChart(data, caption));
    page.setSize(QSizeF(render::kChartWidth, render::kChartHeight));
    QImage image(render::kChartWidth, render::kChartHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    page.paint(painter, QRectF(0, 0, render::kChartWidth, render::kChartHeight));
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_DaylightYearChartPaint)->Unit(benchmark::kMillisecond);

// "ГРАФИК" to the window on screen: the window made, the chart built and
// laid out, the window shown and painted once. Arg: 0 month, 1 year, 2 route.
void BM_ChartWindowOpen(benchmark::State& state) {
  ensureApplication();
  const DaylightChartRequest r = request(70.00);
  const RouteChartData route = testing::SunsetRoute();
  for (auto _ : state) {
    TChartForm window;
    if (state.range(0) == 2)
      window.showRoute(route);
    else
      window.showDaylight(r, state.range(0) == 1);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_ChartWindowOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The month window's "ГРАФИК" after a solve at 70° N, to the chart window
// painted in its modal loop. Arg: 0 default mode, 1 precise mode.
void BM_MonthChartButton(benchmark::State& state) {
  ensureApplication();
  QTemporaryDir dir;  // the solve stores its inputs in the working folder
  const QString before = QDir::currentPath();
  QDir::setCurrent(dir.path());
  {
    TAstroForm3 month;
    month.setSolarMode(state.range(0) == 1 ? SolarMode::Precise : SolarMode::Design);
    month.show();
    month.editBgeo->setText(QStringLiteral("70.00"));
    month.StartBtn->click();
    if (!month.GraphBtn->isEnabled()) state.SkipWithError("the month was not solved");
    for (auto _ : state) {
      if (!month.GraphBtn->isEnabled()) break;
      gui::ModalWatch::expect([](QDialog* chart) {
        benchmark::DoNotOptimize(chart->grab());
        static_cast<gui::Form*>(chart)->Close();
      });
      month.GraphBtn->click();
    }
  }
  QDir::setCurrent(before);
}
BENCHMARK(BM_MonthChartButton)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
