// The charts drawn offscreen into PNG, SVG and PDF files: sizes, a few
// pixels that must lie in the right band, the texts, and the map kept
// unstretched. Set NATLIGHT_CHART_SHOTS to a folder to keep the pictures.

#include <QAbstractSeries>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QImage>
#include <QLineSeries>
#include <QProcess>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "core/charts/daylight.hpp"
#include "core/charts/route_trace.hpp"
#include "core/route/example.hpp"
#include "core/text/mode_mark.hpp"
#include "print/month_printout.hpp"
#include "print/recording_canvas.hpp"
#include "print/route_printout.hpp"
#include "render/charts/chart_marks.hpp"
#include "render/charts/chart_page.hpp"
#include "render/charts/chart_style.hpp"
#include "render/charts/daylight_chart.hpp"
#include "render/charts/night_chart.hpp"
#include "render/charts/route_charts.hpp"
#include "render/entry_guard.hpp"
#include "support/print_fixtures.hpp"
#include "support/route_chart_fixtures.hpp"
#include "support/route_fixture.hpp"

using namespace natlight;
using namespace natlight::render;

namespace {

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Where a test's files go: a kept folder when asked for, else a temporary one.
class Output {
 public:
  QString path(const QString& name) const {
    const QByteArray keep = qgetenv("NATLIGHT_CHART_SHOTS");
    if (!keep.isEmpty()) {
      QDir().mkpath(QString::fromLocal8Bit(keep));
      return QDir(QString::fromLocal8Bit(keep)).filePath(name);
    }
    return dir_.filePath(name);
  }

 private:
  QTemporaryDir dir_;
};

DaylightChartData solvedDaylight(double latitude, double longitude, int month, int year,
                                 bool wholeYear = false, std::optional<TvRequest> tv = std::nullopt) {
  const DaylightSolver solver = DefaultDaylightSolver({DegMin(latitude), DegMin(longitude), 0.0, 3});
  return wholeYear ? DaylightYear(solver, year, tv) : DaylightMonth(solver, month, year, tv);
}

DaylightCaption caption(const DaylightChartData& d, double latitude, double longitude, const char* place) {
  return MakeDaylightCaption(place, {DegMin(latitude), DegMin(longitude), 0.0, 3},
                             "Московское (время 3-го пояса)", false, d);
}

// Page pixel of a chart value (the page is painted 1:1 into the image).
QPoint pixelOf(QChart* chart, QPointF value) {
  const QPointF p = chart->mapToPosition(value, chart->series().front()) + chart->pos();
  return QPoint(qRound(p.x()), qRound(p.y()));
}

bool near(QColor a, QColor b, int tolerance = 4) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(QColor c) { return c.name(); }

int grey(QColor c) { return qGray(c.rgb()); }

QStringList legendNames(QChart* chart) {
  ChartLegend* legend = legendOf(chart);
  return legend ? legend->texts() : QStringList();
}

// The words pinned on a chart that are shown.
QStringList pinnedTexts(QChart* chart) {
  QStringList texts;
  for (QGraphicsItem* item : chart->childItems())
    if (auto* t = dynamic_cast<PinnedText*>(item); t && t->isVisible()) texts << t->text();
  return texts;
}

// Shown words that cover one another or a mark of a named point series.
QStringList overlaps(QChart* chart) {
  std::vector<std::pair<QString, QRectF>> boxes;
  for (QGraphicsItem* item : chart->childItems())
    if (auto* t = dynamic_cast<PinnedText*>(item); t && t->isVisible())
      boxes.emplace_back(t->text(), t->mapRectToParent(t->boundingRect()).adjusted(0.5, 0.5, -0.5, -0.5));
  QStringList found;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      if (boxes[i].second.intersects(boxes[j].second)) found << boxes[i].first + " / " + boxes[j].first;
  for (QAbstractSeries* series : chart->series()) {
    auto* marks = qobject_cast<QScatterSeries*>(series);
    if (!marks || marks->name().isEmpty()) continue;
    for (const QPointF& p : marks->points()) {
      const QPointF at = chart->mapToPosition(p, series);
      const QRectF mark(at - QPointF(3, 3), QSizeF(6, 6));
      for (const auto& [text, box] : boxes)
        if (box.intersects(mark)) found << text + " over " + marks->name();
    }
  }
  return found;
}

// Shown words over the flown track of a map (its lines named "Полёт …").
QStringList wordsOverTrack(QChart* map) {
  QStringList found;
  for (QGraphicsItem* item : map->childItems()) {
    auto* t = dynamic_cast<PinnedText*>(item);
    if (!t || !t->isVisible()) continue;
    const QRectF box = t->mapRectToParent(t->boundingRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    for (QAbstractSeries* series : map->series()) {
      auto* line = qobject_cast<QLineSeries*>(series);
      if (!line || !line->name().startsWith(QStringLiteral("Полёт"))) continue;
      for (const QPointF& p : line->points())
        if (box.contains(map->mapToPosition(p, series))) {
          found << t->text();
          break;
        }
    }
  }
  return found;
}

// The example route with more points, one of them at Tver, solved.
RouteChartData longRoute(SolarMode mode) {
  RouteGrids grids = ExampleRouteGrids();
  grids.points.insert(grids.points.end() - 1,
                      {{"Иваново", "   57.00", "   40.59", "  250", "   600", "    3000", "     130", ""},
                       {"Ярославль", "   57.37", "   39.52", "  240", "   600", "    3000", "     100", ""},
                       {"Тверь", "   56.52", "   35.55", "   60", "   600", "    3000", "     140", ""},
                       {"Торжок", "   57.02", "   34.58", "  140", "   600", "    3000", "     160", ""}});
  const RouteInput input = BuildRouteInput(SettingsLines(ExampleRouteSettings()), GridLines(grids)).input;
  const RouteSolveOutcome solved = SolveRoute(input, mode);
  return RouteChartOf(input, solved.solution);
}

std::string writesNothing(const std::string&, std::string*) { return {}; }
std::string failsPlainly(const std::string&, std::string*) { return "no room"; }
std::string throwsWithReason(const std::string&, std::string*) { throw std::runtime_error("broken page"); }
std::string throwsAnything(const std::string&, std::string*) { throw 42; }

}  // namespace

class ChartsRenderTest : public QObject {
  Q_OBJECT

 private slots:
  // December at 60° N: day around noon, night at midnight, on the page as
  // written to PNG; and the same picture as SVG and PDF.
  void decemberAt60NorthInEveryFormat() {
    Output out;
    const DaylightChartData d = solvedDaylight(60.00, 30.19, 12, 1997);
    ChartPage page;
    page.addChart(makeDaylightChart(d, caption(d, 60.00, 30.19, "САНКТ-ПЕТЕРБУРГ")));
    const QString png = out.path(QStringLiteral("daylight_december_60n.png"));
    QCOMPARE(page.save(png, QSize(kChartWidth, kChartHeight)), QString());

    QImage image(png);
    QCOMPARE(image.size(), QSize(kChartWidth, kChartHeight));
    QChart* chart = page.chart(0);
    struct Sample {
      double day, hours;
      Band band;
    };
    // Sunrise about 10:00 and sunset about 15:55 Moscow time; the hour lines
    // at even hours are avoided.
    const Sample samples[] = {{15, 13.0, Band::Day}, {15, 0.5, Band::Night},     {15, 23.3, Band::Night},
                              {3, 12.8, Band::Day},  {28, 16.5, Band::Twilight}, {28, 9.55, Band::Twilight}};
    for (const Sample& s : samples) {
      const QColor got = image.pixelColor(pixelOf(chart, {s.day, s.hours}));
      QVERIFY2(near(got, bandColor(s.band)),
               qPrintable(QStringLiteral("day %1 at %2 h: %3, want %4")
                              .arg(s.day)
                              .arg(s.hours)
                              .arg(describe(got), describe(bandColor(s.band)))));
    }
    QCOMPARE(legendNames(chart),
             (QStringList{QStringLiteral("День"), QStringLiteral("Сумерки"), QStringLiteral("Ночь"),
                          QStringLiteral("Восход и заход"), QStringLiteral("Рассвет и темнота")}));

    const QString svg = out.path(QStringLiteral("daylight_december_60n.svg"));
    QCOMPARE(page.save(svg, QSize(kChartWidth, kChartHeight)), QString());
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(kChartWidth, kChartHeight));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svgFile.readAll());
    QVERIFY(svgText.contains(QStringLiteral("САНКТ-ПЕТЕРБУРГ")));
    QVERIFY(svgText.contains(QStringLiteral("Рассвет и темнота")));

    const QString pdf = out.path(QStringLiteral("daylight_december_60n.pdf"));
    QCOMPARE(page.save(pdf, QSize(kChartWidth, kChartHeight)), QString());
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(
                 QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* want : {"САНКТ-ПЕТЕРБУРГ", "декабрь 1997 г.", "Восход и заход", "Число месяца"})
      QVERIFY2(text.contains(QString::fromUtf8(want)), want);
    // The page size of the screen is back after the PDF's own layout.
    QCOMPARE(page.size(), QSizeF(kChartWidth, kChartHeight));
  }

  // A year at 70° N: polar day is day at midnight, twilight day is twilight
  // at noon, and the special kinds are named over their days.
  void yearAt70NorthShowsTheSpecialKinds() {
    Output out;
    const DaylightChartData d = solvedDaylight(70.00, 37.37, 1, 1997, true, TvRequest{});
    ChartPage page;
    page.addChart(makeDaylightChart(d, caption(d, 70.00, 37.37, "МУРМАНСК")));
    const QString png = out.path(QStringLiteral("daylight_year_70n.png"));
    QCOMPARE(page.save(png, QSize(kChartWidth, kChartHeight)), QString());
    const QImage image(png);
    QChart* chart = page.chart(0);
    // 21 June (day 172) at 0:30 and 21 December (day 355) at 12:30; the
    // words sit at 12:00, so noon is read a little after it.
    QVERIFY(near(image.pixelColor(pixelOf(chart, {172, 0.5})), bandColor(Band::Day)));
    QVERIFY(near(image.pixelColor(pixelOf(chart, {355, 13.3})), bandColor(Band::Twilight)));
    QVERIFY(near(image.pixelColor(pixelOf(chart, {355, 5.0})), bandColor(Band::Night)));
    const QStringList words = pinnedTexts(chart);
    QVERIFY2(words.contains(QStringLiteral("полярный день")), qPrintable(words.join(',')));
    QVERIFY2(words.contains(QStringLiteral("сумеречный день")), qPrintable(words.join(',')));
    QVERIFY(legendNames(chart).contains(QStringLiteral("Телевизионный день")));
    auto* months = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    QVERIFY(months);
    QCOMPARE(months->categoriesLabels().size(), 12);
    QCOMPARE(months->categoriesLabels().front(), QStringLiteral("янв"));
  }

  // The three band fills stay apart as grey levels on a black-and-white page.
  void bandsDifferInGrey() {
    QVERIFY(grey(bandColor(Band::Day)) - grey(bandColor(Band::Twilight)) >= 50);
    QVERIFY(grey(bandColor(Band::Twilight)) - grey(bandColor(Band::Night)) >= 50);
    QVERIFY(grey(lightBandColor(Band::Day)) - grey(lightBandColor(Band::Twilight)) >= 20);
    QVERIFY(grey(lightBandColor(Band::Twilight)) - grey(lightBandColor(Band::Night)) >= 20);
  }

  // A route over sunset: both charts on one page; the sun's chart is day
  // above the rise line before sunset and night below the twilight line; the
  // points and meetings are named; the map track takes its band's style.
  void routeOverSunsetOnOnePage() {
    Output out;
    const RouteChartData data = testing::SunsetRoute();
    ChartPage page;
    addRouteCharts(page, data);
    QCOMPARE(page.chartCount(), 3);
    const QString png = out.path(QStringLiteral("route_sunset.png"));
    QCOMPARE(page.save(png, QSize(kRoutePageWidth, kRoutePageHeight)), QString());
    const QImage image(png);
    QCOMPARE(image.size(), QSize(kRoutePageWidth, kRoutePageHeight));

    QChart* sun = page.chart(0);
    QVERIFY(near(image.pixelColor(pixelOf(sun, {100, 8})), lightBandColor(Band::Day)));
    QVERIFY(near(image.pixelColor(pixelOf(sun, {100, -7})), lightBandColor(Band::Twilight)));
    QVERIFY(near(image.pixelColor(pixelOf(sun, {100, -13})), lightBandColor(Band::Night)));
    const QStringList sunTexts = pinnedTexts(sun);
    for (const char* want : {"Казань", "Пермь", "Заход 19:27", "Темнота 20:13"})
      QVERIFY2(sunTexts.contains(QString::fromUtf8(want)), qPrintable(sunTexts.join(',')));
    QVERIFY(legendNames(sun).contains(QString::fromUtf8(kTimedLegName)));

    QChart* map = page.chart(2);
    // A minute well inside each band: the track's own colour at its place.
    for (const auto& [index, band] :
         {std::pair{30, Band::Day}, std::pair{150, Band::Twilight}, std::pair{178, Band::Night}}) {
      const RouteSample& s = data.samples[index];
      QCOMPARE(BandOfState(s.state), band);
      const QColor got = image.pixelColor(pixelOf(map, {s.longitude, s.latitude}));
      const QColor want = trackPen(band).color();
      // Twilight is dashed: a gap may fall on the sample, so look nearby too.
      bool found = near(got, want, 10);
      for (int dx = -4; dx <= 4 && !found; ++dx)
        for (int dy = -4; dy <= 4 && !found; ++dy)
          found = near(image.pixelColor(pixelOf(map, {s.longitude, s.latitude}) + QPoint(dx, dy)), want, 10);
      QVERIFY2(found, qPrintable(QStringLiteral("minute %1: %2").arg(s.minutes).arg(describe(got))));
    }
    const QStringList mapTexts = pinnedTexts(map);
    for (const char* want : {"Внуково", "Толмачёво", "Заход 19:27"})
      QVERIFY2(mapTexts.contains(QString::fromUtf8(want)), qPrintable(mapTexts.join(',')));

    const QString pdf = out.path(QStringLiteral("route_sunset.pdf"));
    QCOMPARE(page.save(pdf, QSize(kRoutePageWidth, kRoutePageHeight)), QString());
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(
                    QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))));
    // On paper every text stands whole: the three charts take two pages,
    // the sun and the light on the first, the map on the second.
    QVERIFY(
        run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\n"))));
    const QString printed = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(!printed.contains(QChar(0x2026)), qPrintable(printed));
    for (const char* want :
         {"Время по Гринвичу", "Освещённость, лк", "Высота Солнца, °", "Уровень рассвета, темноты"})
      QVERIFY2(printed.contains(QString::fromUtf8(want)), want);
    const QString first = run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    QVERIFY(first.contains(QStringLiteral("Естественная освещённость на маршруте")));
    QVERIFY(!first.contains(QStringLiteral("Маршрут на карте")));
    const QString svg = out.path(QStringLiteral("route_sunset.svg"));
    QCOMPARE(page.save(svg, QSize(kRoutePageWidth, kRoutePageHeight)), QString());
    QCOMPARE(QSvgRenderer(svg).defaultSize(), QSize(kRoutePageWidth, kRoutePageHeight));
  }

  // A white night: twilight all the way, no meeting, one track style.
  void routeInAWhiteNight() {
    Output out;
    const RouteChartData data = testing::WhiteNightRoute();
    ChartPage page;
    addRouteCharts(page, data);
    QCOMPARE(page.save(out.path(QStringLiteral("route_white_night.png")),
                       QSize(kRoutePageWidth, kRoutePageHeight)),
             QString());
    for (const RouteMark& m : data.marks) QCOMPARE(m.kind, RouteMarkKind::Point);
    QStringList tracks;
    for (const QString& name : legendNames(page.chart(2)))
      if (name.startsWith(QStringLiteral("Полёт"))) tracks << name;
    QCOMPARE(tracks, QStringList{QStringLiteral("Полёт в сумерках")});
    QVERIFY(!legendNames(page.chart(0)).contains(QString::fromUtf8(kMeetingsName)));
  }

  // The illuminance under the sun's chart: the curve on a log scale at
  // each sample's lux, the threshold line at 0.0022 lux named, the decades
  // labelled whole; and the map's track by light class when asked, each
  // minute in its class's colour.
  void routeIlluminanceAndTrackByLight() {
    Output out;
    RouteChartData data = testing::SunsetRoute();
    // From a bright evening down to the night sky alone, a tenfold drop
    // every twenty minutes.
    for (RouteSample& s : data.samples) {
      s.total_lux = std::max(kNightSkyLux, 1e4 * std::pow(10.0, -s.minutes / 20.0));
      s.light_class = IlluminanceClassOf(s.total_lux);
    }
    data.map_colours = RouteMapColours::ByLight;
    ChartPage page;
    addRouteCharts(page, data);
    QCOMPARE(page.chartCount(), 3);
    const QString png = out.path(QStringLiteral("route_light.png"));
    QCOMPARE(page.save(png, QSize(kRoutePageWidth, kRoutePageHeight)), QString());
    const QImage image(png);

    QChart* lux = page.chart(1);
    QVERIFY(lux->title().contains(QStringLiteral("освещённость")));
    // Above the sun's chart, below the map.
    QVERIFY(page.chart(0)->pos().y() < lux->pos().y() && lux->pos().y() < page.chart(2)->pos().y());
    QVERIFY(legendNames(lux).contains(QString::fromUtf8(kLuxThresholdName)));
    QVERIFY(legendNames(lux).contains(QString::fromUtf8(kLuxName)));
    QVERIFY2(pinnedTexts(lux).contains(QStringLiteral("0.0022 лк")), qPrintable(pinnedTexts(lux).join(',')));
    auto* y = qobject_cast<QCategoryAxis*>(lux->axes(Qt::Vertical).front());
    QVERIFY(y);
    const IlluminanceFrame f = FitIlluminanceFrame(data.samples);
    QStringList want;
    for (const AxisTick& t : f.ticks) want << QString::fromStdString(t.label);  // the lowest decade too
    QCOMPARE(y->categoriesLabels(), want);
    for (const QString& label : y->categoriesLabels()) QVERIFY(!label.contains(QChar(0x2026)));
    // The curve passes black through its samples (timed legs aside), and
    // the dashed threshold line lies across at its height.
    for (std::size_t i : {std::size_t(10), std::size_t(60), std::size_t(100)}) {
      const RouteSample& s = data.samples[i];
      const QPoint at = pixelOf(lux, {s.minutes, std::log10(s.total_lux)});
      bool dark = false;
      for (int d = -2; d <= 2 && !dark; ++d) dark = grey(image.pixelColor(at + QPoint(0, d))) < 60;
      QVERIFY2(dark, qPrintable(QStringLiteral("minute %1").arg(s.minutes)));
    }
    const double threshold = std::log10(kRouteLuxThreshold);
    int dashes = 0;
    for (double m = 0; m < f.span; m += f.span / 40) {
      const QPoint at = pixelOf(lux, {m, threshold});
      for (int d = -1; d <= 1; ++d)
        if (grey(image.pixelColor(at + QPoint(0, d))) < 90) {
          ++dashes;
          break;
        }
    }
    QVERIFY2(dashes > 10, qPrintable(QString::number(dashes)));
    QVERIFY(overlaps(lux).isEmpty());

    QChart* map = page.chart(2);
    QStringList classes;
    for (const QString& name : legendNames(map))
      for (int c = 0; c < kIlluminanceClassCount; ++c)
        if (name == QString::fromUtf8(IlluminanceClassName(static_cast<IlluminanceClass>(c))))
          classes << name;
    QVERIFY2(classes.size() >= 4, qPrintable(classes.join(',')));
    for (std::size_t i : {std::size_t(5), std::size_t(150)}) {
      const RouteSample& s = data.samples[i];
      if (s.after_timed_leg || data.samples[i + 1].after_timed_leg) continue;
      const QColor got = image.pixelColor(pixelOf(map, {s.longitude, s.latitude}));
      QVERIFY2(near(got, lightClassColor(s.light_class), 10),
               qPrintable(QStringLiteral("minute %1: %2").arg(s.minutes).arg(describe(got))));
    }
    // The track by state is the default, as before.
    data.map_colours = RouteMapColours::ByState;
    ChartPage byState;
    addRouteCharts(byState, data);
    QVERIFY(legendNames(byState.chart(2)).contains(QStringLiteral("Полёт днём")));
  }

  // The night's chart writes lux as people write them: each decade in full,
  // never "1e+06" beside "1000", a point in the threshold's name, the unit on
  // the axis; and the curves lie on the decades their labels name.
  void nightChartReadsAsPeopleWrite() {
    NightCurve night;
    night.threshold = 0.0022;
    for (int minute = 0; minute <= 24 * 60; minute += 10) {
      LightSample s;
      s.clock = ClockAt(12, minute);
      s.lux = {0.0, 0.0995, 0.0005, 0.1};
      night.samples.push_back(s);
    }
    std::unique_ptr<QChart> chart(makeNightChart(night, {"Освещенность 25.01.2024", "Время", {}, {}}));
    auto* y = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).front());
    QVERIFY(y);
    const QStringList decades = {"0.0001", "0.001", "0.01",   "0.1",     "1",        "10",
                                 "100",    "1000",  "10 000", "100 000", "1 000 000"};
    QCOMPARE(y->categoriesLabels(), decades);
    QVERIFY2(y->titleText().endsWith(QStringLiteral(", лк")), qPrintable(y->titleText()));
    QStringList names;
    for (QAbstractSeries* series : chart->series()) names << series->name();
    QVERIFY2(names.contains(QStringLiteral("Порог 0.0022 лк")), qPrintable(names.join(',')));
    for (QAbstractSeries* series : chart->series())
      if (series->name() == QString::fromUtf8(kTotalLuxName))
        for (const QPointF& p : static_cast<QLineSeries*>(series)->points())
          QCOMPARE(p.y(), y->endValue(QStringLiteral("0.1")));
  }

  // The map keeps a degree of longitude cos(latitude) of a degree of
  // latitude on the page, at any page shape.
  void mapStaysUnstretched() {
    const RouteChartData data = testing::SunsetRoute();
    for (const QSize size : {QSize(900, 500), QSize(500, 900), QSize(1200, 800)}) {
      ChartPage page;
      page.addChart(makeRouteMapChart(data));
      page.setSize(size);
      QChart* map = page.chart(0);
      auto* x = qobject_cast<QCategoryAxis*>(map->axes(Qt::Horizontal).front());
      auto* y = qobject_cast<QCategoryAxis*>(map->axes(Qt::Vertical).front());
      MapFrame f;
      f.west = x->min();
      f.east = x->max();
      f.south = y->min();
      f.north = y->max();
      const double shape = (f.east - f.west) * MapScale(f) / (f.north - f.south);
      const QRectF plot = map->plotArea();
      QVERIFY2(std::fabs(shape - plot.width() / plot.height()) < 0.01,
               qPrintable(QStringLiteral("%1 vs %2").arg(shape).arg(plot.width() / plot.height())));
    }
  }

  // Every printout and chart of a solve says when it is precise, in the
  // words of its place, and none says anything in the default mode.
  void everyPrintoutAndChartNamesThePreciseMode() {
    for (const SolarMode mode : {SolarMode::Design, SolarMode::Precise}) {
      const bool precise = mode == SolarMode::Precise;
      auto printed = [](const print::RecordingCanvas& canvas) {
        QStringList texts;
        for (const print::DrawOp& op : canvas.texts()) texts << QString::fromStdString(op.text);
        return texts;
      };
      const QString printMark = QString::fromStdString(ModeMark(SolarMode::Precise, ModeMarkPlace::Printout));
      print::MonthPrintout month{print::testing::septemberMonthHeader(), print::testing::septemberTable()};
      month.header.mode = mode;
      print::RoutePrintout route = print::testing::routeResults(2, 3);
      route.header.mode = mode;
      QCOMPARE(printed(print::testing::printA4(month)).contains(printMark), precise);
      QCOMPARE(printed(print::testing::printA4(route)).contains(printMark), precise);

      const QString chartMark = QString::fromStdString(ModeMark(SolarMode::Precise, ModeMarkPlace::Caption));
      const DaylightPlace where{DegMin(56.00), DegMin(37.37), 0.0, 3};
      const DaylightSolver solver = DaylightSolverFor(where, mode);
      for (const DaylightChartData& d : {DaylightMonth(solver, 9, 1997), DaylightYear(solver, 1997)}) {
        std::unique_ptr<QChart> chart(makeDaylightChart(d, caption(d, 56.00, 37.37, "МОСКВА")));
        QVERIFY2(chart->title().contains(chartMark) == precise, qPrintable(chart->title()));
      }
      const RouteInput input = testing::InputOf(testing::BasicSettings(), testing::BasicGrids(3));
      const RouteSolveOutcome solved = SolveRoute(input, mode);
      QVERIFY(solved.ok());
      ChartPage page;
      addRouteCharts(page, RouteChartOf(input, solved.solution));
      for (int i = 0; i < page.chartCount(); ++i)
        QVERIFY2(page.chart(i)->title().contains(chartMark) == precise, qPrintable(page.chart(i)->title()));
    }
  }

  // An entry of the printing library lets no exception out to the program
  // that loaded it: an escaped one becomes the file's failure.
  void libraryEntriesTurnExceptionsIntoFailures() {
    static_assert(noexcept(guarded<&throwsAnything>(std::string(), nullptr)));
    QCOMPARE(guarded<&writesNothing>("c.png", nullptr), std::string());
    QCOMPARE(guarded<&failsPlainly>("c.png", nullptr), std::string("no room"));
    const QString reason = QString::fromStdString(guarded<&throwsWithReason>("c.png", nullptr));
    QVERIFY2(reason.contains(QStringLiteral("c.png")) && reason.endsWith(QStringLiteral(": broken page")),
             qPrintable(reason));
    const QString bare = QString::fromStdString(guarded<&throwsAnything>("c.png", nullptr));
    QVERIFY2(bare.contains(QStringLiteral("c.png")), qPrintable(bare));
  }

  // Words on the charts never cover each other or a mark: each moves, or
  // is left out where no place is free. Routes long and short, both modes,
  // on the file's page and in a window; a year with short kinds of day.
  void wordsCoverNeitherWordsNorMarks() {
    Output out;
    const std::vector<std::pair<const char*, RouteChartData>> routes = {
        {"sunset", testing::SunsetRoute()},
        {"example", longRoute(SolarMode::Design)},
        {"example_precise", longRoute(SolarMode::Precise)},
    };
    for (const auto& [name, data] : routes) {
      // The file's page, and the least the window shows before it scrolls.
      for (const QSize size : {QSize(kRoutePageWidth, kRoutePageHeight), QSize(1090, 1500)}) {
        ChartPage page;
        addRouteCharts(page, data);
        page.save(out.path(QStringLiteral("words_%1_%2.png").arg(QString::fromUtf8(name)).arg(size.height())),
                  size);
        // Where there is room, the words keep off the flown track too.
        QVERIFY2(wordsOverTrack(page.chart(2)).isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(name, wordsOverTrack(page.chart(2)).join(", "))));
        for (int i = 0; i < page.chartCount(); ++i) {
          const QStringList found = overlaps(page.chart(i));
          QVERIFY2(found.isEmpty(),
                   qPrintable(QStringLiteral("%1, chart %2: %3").arg(name).arg(i).arg(found.join(", "))));
        }
      }
    }
    const DaylightChartData year = solvedDaylight(-69.00, 37.37, 1, 2025, true);
    ChartPage page;
    page.addChart(makeDaylightChart(year, caption(year, -69.00, 37.37, "X")));
    page.save(out.path(QStringLiteral("words_year_69s.png")), QSize(kChartWidth, kChartHeight));
    QVERIFY2(overlaps(page.chart(0)).isEmpty(), qPrintable(overlaps(page.chart(0)).join(", ")));
    const QStringList words = pinnedTexts(page.chart(0));
    for (const char* want : {"полярный день", "белые ночи"})
      QVERIFY2(words.contains(QString::fromUtf8(want)), qPrintable(words.join(',')));
  }

  void fileErrorsAreReported() {
    QTemporaryDir dir;
    ChartPage page;
    const DaylightChartData d = solvedDaylight(56.00, 37.37, 9, 1997);
    page.addChart(makeDaylightChart(d, caption(d, 56.00, 37.37, "МОСКВА")));
    QVERIFY(page.save(dir.filePath(QStringLiteral("chart.bmp")), QSize(800, 600))
                .contains(QStringLiteral(".png")));
    for (const char* name : {"no/such/folder/x.png", "no/such/folder/x.svg", "no/such/folder/x.pdf"}) {
      const QString path = dir.filePath(QString::fromUtf8(name));
      QVERIFY2(page.save(path, QSize(800, 600)).contains(path), name);
    }
    QCOMPARE(chartFileFormat(QStringLiteral("a/b.PDF")), std::optional(ChartFileFormat::Pdf));
    QCOMPARE(chartFileFormat(QStringLiteral("b.svg")), std::optional(ChartFileFormat::Svg));
    QCOMPARE(chartFileFormat(QStringLiteral("b")), std::nullopt);
  }
};

QTEST_MAIN(ChartsRenderTest)
#include "charts_render_test.moc"
