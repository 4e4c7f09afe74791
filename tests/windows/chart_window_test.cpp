// The chart window: a month's daylight chart and the switch to its year, the
// page following the window's size, the route's two charts, and ПЕЧАТЬ
// through the print dialog. Set NATLIGHT_CHART_SHOTS to a folder to keep
// screenshots of the window.

#include "windows/chart_window.hpp"

#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QValueAxis>
#include <functional>
#include <optional>
#include <vector>

#include "core/charts/route_trace.hpp"
#include "core/route/example.hpp"
#include "core/text/mode_mark.hpp"
#include "gui/controls.hpp"
#include "render/charts/chart_page.hpp"
#include "support/pdf_text.hpp"
#include "support/print_dialog_hooks.hpp"
#include "support/route_chart_fixtures.hpp"
#include "support/window_fixture.hpp"

using namespace natlight;
using namespace natlight::testsupport;
namespace t = natlight::gui::testing;

namespace {

DaylightChartRequest moscow() {
  DaylightChartRequest r;
  r.where = {DegMin(55.45), DegMin(37.37), 0.0, 3};
  r.solver = DefaultDaylightSolver(r.where);
  r.place = "МОСКВА";
  r.zone_name = "Московское (время 3-го пояса)";
  r.month = 3;
  r.year = 1997;
  return r;
}

void keepShot(QWidget* w, const char* name) {
  const QByteArray keep = qgetenv("NATLIGHT_CHART_SHOTS");
  if (keep.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(keep));
  w->grab().save(QDir(QString::fromLocal8Bit(keep)).filePath(QString::fromUtf8(name)));
}

QString pdfPageSize(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {path});
  p.waitForFinished(30000);
  const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"))
                     .match(QString::fromUtf8(p.readAllStandardOutput()));
  return m.hasMatch() ? QStringLiteral("%1x%2")
                            .arg(qRound(m.captured(1).toDouble()))
                            .arg(qRound(m.captured(2).toDouble()))
                      : QString();
}

// The example route solved in the precise mode, whose longer title and
// later times are the hardest for the route charts to fit.
RouteChartData exampleRoute() {
  const RouteInput input =
      BuildRouteInput(SettingsLines(ExampleRouteSettings()), GridLines(ExampleRouteGrids())).input;
  return RouteChartOf(input, SolveRoute(input, SolarMode::Precise).solution);
}

// Texts on the page that Qt cut short ("…" or "...") for lack of room.
QStringList cutTexts(const QGraphicsScene* scene) {
  QStringList cut;
  for (const QGraphicsItem* item : scene->items()) {
    QString text;
    if (auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) text = t->toPlainText();
    if (auto* t = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) text = t->text();
    if (item->isVisible() && (text.contains(QChar(0x2026)) || text.contains(QStringLiteral("..."))))
      cut << text;
  }
  return cut;
}

// Whether a widget lies wholly inside a screen area.
bool inside(const QRect& area, const QWidget* w) {
  return area.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
}

bool showsYear(const TChartForm& w) {
  return qobject_cast<QCategoryAxis*>(w.page()->chart(0)->axes(Qt::Horizontal).front()) != nullptr;
}

}  // namespace

class ChartWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }

  void monthAndYearOfOnePlace() {
    t::FailOnUnexpectedModal guard;
    TChartForm w;
    w.showDaylight(moscow());
    w.show();
    QApplication::processEvents();
    QCOMPARE(w.page()->chartCount(), 1);
    QVERIFY(w.PeriodGroup->isVisible());
    QCOMPARE(w.PeriodGroup->ItemIndex(), 0);
    QVERIFY(!showsYear(w));
    auto* days = qobject_cast<QValueAxis*>(w.page()->chart(0)->axes(Qt::Horizontal).front());
    QCOMPARE(days->max(), 31.5);  // March
    keepShot(&w, "window_month.png");

    QTest::mouseClick(w.PeriodGroup->item(1), Qt::LeftButton);
    QVERIFY(showsYear(w));
    QCOMPARE(w.windowTitle(), QStringLiteral("График: год"));
    keepShot(&w, "window_year.png");
    QTest::mouseClick(w.PeriodGroup->item(0), Qt::LeftButton);
    QVERIFY(!showsYear(w));

    QTest::mouseClick(w.ExitBtn, Qt::LeftButton);
    QVERIFY(!w.isVisible());
  }

  // The page takes the chart area of the window at every size within the
  // screen (which no window leaves) down to the page's least size; a window
  // smaller than that scrolls the page rather than squeezing it.
  void pageFollowsTheWindowSize() {
    TChartForm w;
    w.showDaylight(moscow());
    w.show();
    for (const QSize size : {QSize(780, 580), QSize(790, 760)}) {
      w.resize(size);
      QApplication::processEvents();
      QCOMPARE(w.page()->size(), QSizeF(w.ChartView->viewport()->size()));
      QVERIFY(w.page()->size().width() > size.width() - 40);
    }
    w.resize(640, 480);
    QApplication::processEvents();
    QVERIFY(w.page()->size().width() >= w.ChartView->viewport()->width());
    QVERIFY(w.page()->size().height() >= w.ChartView->viewport()->height());
  }

  // The window, left scrolled down a route's charts, shows the next chart
  // from its top left, as it does the first time.
  void newChartOpensAtTheTop() {
    TChartForm w;
    w.showRoute(testing::SunsetRoute());
    w.show();
    w.resize(700, 500);
    QApplication::processEvents();
    QScrollBar* down = w.ChartView->verticalScrollBar();
    QVERIFY(down->maximum() > 0);
    down->setValue(down->maximum());
    w.ChartView->horizontalScrollBar()->setValue(w.ChartView->horizontalScrollBar()->maximum());
    w.hide();
    for (const auto& open : std::vector<std::function<void()>>{[&] { w.showRoute(testing::SunsetRoute()); },
                                                               [&] { w.showDaylight(moscow()); }}) {
      open();
      w.show();
      QApplication::processEvents();
      QCOMPARE(w.ChartView->verticalScrollBar()->value(), 0);
      QCOMPARE(w.ChartView->horizontalScrollBar()->value(), 0);
      down->setValue(down->maximum());
      w.hide();
    }
  }

  void routeShowsBothChartsWithoutThePeriodSwitch() {
    TChartForm w;
    w.showDaylight(moscow());
    w.showRoute(testing::SunsetRoute());
    w.resize(900, 1000);
    w.show();
    QApplication::processEvents();
    QCOMPARE(w.page()->chartCount(), 3);
    QVERIFY(w.PeriodGroup->isHidden());
    QVERIFY(!w.MapGroup->isHidden());
    keepShot(&w, "window_route.png");
    w.showDaylight(moscow());
    QVERIFY(w.MapGroup->isHidden());
    QVERIFY(!w.PeriodGroup->isHidden());
  }

  // A daylight chart of the precise mode says so under its title, for the
  // month and for the year, on screen and on paper.
  void preciseDaylightChartSaysSo() {
    t::FailOnUnexpectedModal guard;
    QTemporaryDir dir;
    const QString mark = QString::fromStdString(ModeMark(SolarMode::Precise, ModeMarkPlace::Caption));
    DaylightChartRequest request = moscow();
    request.solver = DaylightSolverFor(request.where, SolarMode::Precise);
    TChartForm w;
    w.showDaylight(request);
    w.show();
    QApplication::processEvents();
    for (const int period : {0, 1}) {
      QTest::mouseClick(w.PeriodGroup->item(period), Qt::LeftButton);
      QVERIFY2(w.page()->chart(0)->title().contains(mark), qPrintable(w.page()->chart(0)->title()));
      QVERIFY(w.ModeLabel->isVisible());
      const PrintToPdf print(dir.filePath(QStringLiteral("chart%1.pdf").arg(period)));
      QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
      const QString printed = pdfText(print.path());
      QVERIFY2(printed.contains(mark.mid(2)), qPrintable(printed));
    }
  }

  // On any screen the window opens within the working area with its buttons
  // on it, and no text of its charts is cut short: the page scrolls rather
  // than squeeze them.
  void fitsTheScreenWithEveryTextWhole() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    DaylightChartRequest request = moscow();
    request.solver = DaylightSolverFor(request.where, SolarMode::Precise);
    const RouteChartData route = exampleRoute();
    struct Case {
      const char* name;
      std::function<void(TChartForm&)> show;
    };
    const std::vector<Case> cases = {
        {"month", [&](TChartForm& w) { w.showDaylight(request); }},
        {"year", [&](TChartForm& w) { w.showDaylight(request, true); }},
        {"route", [&](TChartForm& w) { w.showRoute(route, SolarMode::Precise); }},
    };
    for (const Case& c : cases) {
      TChartForm w;
      c.show(w);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      QApplication::processEvents();
      keepShot(&w, (std::string("fit_") + c.name + ".png").c_str());
      // Under a window manager the frame comes a moment later.
      QTRY_VERIFY2(area.contains(w.frameGeometry()), c.name);
      for (const QWidget* b : {static_cast<QWidget*>(w.PrnBtn), static_cast<QWidget*>(w.ExitBtn)})
        QVERIFY2(inside(area, b), c.name);
      if (w.PeriodGroup->isVisible()) QVERIFY2(inside(area, w.PeriodGroup), c.name);
      const QStringList cut = cutTexts(w.page()->scene());
      QVERIFY2(cut.isEmpty(),
               qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(c.name), cut.join('|'))));
    }
  }

  // ПЕЧАТЬ: the system dialog (answered here) with the page's orientation
  // preselected; a cancelled dialog prints nothing; a failed one says why.
  void printThroughTheDialog() {
    t::FailOnUnexpectedModal guard;
    QTemporaryDir dir;
    TChartForm w;
    w.showDaylight(moscow());
    w.show();
    QApplication::processEvents();
    const QSizeF onScreen = w.page()->size();
    std::optional<PrintToPdf> print;
    print.emplace(dir.filePath(QStringLiteral("month.pdf")));
    QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
    QCOMPARE(print->offered(), QPageLayout::Landscape);
    QCOMPARE(pdfPageSize(print->path()), QStringLiteral("842x595"));
    QCOMPARE(w.page()->size(), onScreen);

    w.showRoute(testing::SunsetRoute());
    print.emplace(dir.filePath(QStringLiteral("route.pdf")));
    QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
    QCOMPARE(print->offered(), QPageLayout::Portrait);
    QCOMPARE(pdfPageSize(print->path()), QStringLiteral("595x842"));
    // Printed whole: no text of the three charts cut short for want of room.
    const QString printed = pdfText(print->path());
    QVERIFY2(!printed.contains(QChar(0x2026)), qPrintable(printed));
    QCOMPARE(pdfPages(print->path()), 2);

    print.emplace(dir.filePath(QStringLiteral("cancelled.pdf")), PrintToPdf::Answer::Cancel);
    QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
    QVERIFY(!QFile::exists(print->path()));

    print.emplace(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    const auto box = expectMessageBox();
    QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
    QVERIFY2(box->value(1).contains(print->path()), qPrintable(box->value(1)));
  }
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
