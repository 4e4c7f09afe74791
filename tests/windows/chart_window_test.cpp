// The chart window: a month's daylight chart and the switch to its year, the
// page following the window's size, the route's two charts, and ПЕЧАТЬ
// through the print dialog. Set NATLIGHT_CHART_SHOTS to a folder to keep
// screenshots of the window.

#include "windows/chart_window.hpp"

#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QGraphicsView>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QValueAxis>

#include "gui/controls.hpp"
#include "gui/print_dialog.hpp"
#include "render/charts/chart_page.hpp"
#include "support/route_chart_fixtures.hpp"
#include "support/window_fixture.hpp"

using namespace natlight;
namespace t = natlight::gui::testing;

namespace {

DaylightChartRequest moscow() {
  DaylightChartRequest r;
  r.where = {DegMin(55.45), DegMin(37.37), 0.0, 3};
  r.solver = DefaultDaylightSolver(r.where);
  r.place = "МОСКВА";
  r.zoneName = "Московское (время 3-го пояса)";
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

  // The page takes the chart area of the window at every size (within the
  // screen, which no window leaves).
  void pageFollowsTheWindowSize() {
    TChartForm w;
    w.showDaylight(moscow());
    w.show();
    for (const QSize size : {QSize(640, 480), QSize(790, 760)}) {
      w.resize(size);
      QApplication::processEvents();
      QCOMPARE(w.page()->size(), QSizeF(w.ChartView->viewport()->size()));
      QVERIFY(w.page()->size().width() > size.width() - 40);
    }
  }

  void routeShowsBothChartsWithoutThePeriodSwitch() {
    TChartForm w;
    w.showDaylight(moscow());
    w.showRoute(testing::SunsetRoute());
    w.resize(900, 1000);
    w.show();
    QApplication::processEvents();
    QCOMPARE(w.page()->chartCount(), 2);
    QVERIFY(w.PeriodGroup->isHidden());
    keepShot(&w, "window_route.png");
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
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    const QString month = dir.filePath(QStringLiteral("month.pdf"));
    gui::setPrintDialogHook([&](QPrinter& printer) {
      offered = printer.pageLayout().orientation();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(month);
      return true;
    });
    QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
    QCOMPARE(offered, QPageLayout::Landscape);
    QCOMPARE(pdfPageSize(month), QStringLiteral("842x595"));
    QCOMPARE(w.page()->size(), onScreen);

    w.showRoute(testing::SunsetRoute());
    const QString route = dir.filePath(QStringLiteral("route.pdf"));
    gui::setPrintDialogHook([&](QPrinter& printer) {
      offered = printer.pageLayout().orientation();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(route);
      return true;
    });
    QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
    QCOMPARE(offered, QPageLayout::Portrait);
    QCOMPARE(pdfPageSize(route), QStringLiteral("595x842"));

    const QString cancelled = dir.filePath(QStringLiteral("cancelled.pdf"));
    gui::setPrintDialogHook([&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(cancelled);
      return false;
    });
    QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
    QVERIFY(!QFile::exists(cancelled));

    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/x.pdf"));
    gui::setPrintDialogHook([&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(unwritable);
      return true;
    });
    QString boxText;
    gui::ModalWatch::expect([&](QDialog* box) {
      if (auto* m = qobject_cast<QMessageBox*>(box)) boxText = m->text();
      t::closeModal(box);
    });
    QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
    QVERIFY2(boxText.contains(unwritable), qPrintable(boxText));
    gui::setPrintDialogHook({});
  }
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
