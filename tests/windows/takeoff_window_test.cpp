// The take-off windows window, opened from the route results: the scan
// against the core's, its list and chart, a click on a cell and its take-off
// put into the route task, refused requirements, a cancelled scan, saving
// and printing.

#include "windows/takeoff_window.hpp"

#include <QApplication>
#include <QChart>
#include <QDateEdit>
#include <QFileInfo>
#include <QGraphicsView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/charts/takeoff_chart.hpp"
#include "core/export/takeoff_csv.hpp"
#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "render/charts/chart_page.hpp"
#include "render/charts/takeoff_chart.hpp"
#include "support/gui_testing.hpp"
#include "support/pdf_text.hpp"
#include "support/print_dialog_hooks.hpp"
#include "support/route_windows_fixture.hpp"
#include "support/save_dialog_hooks.hpp"
#include "support/window_fixture.hpp"

using namespace natlight;
using namespace natlight::testsupport;
using gui::ModalWatch;
namespace t = natlight::gui::testing;

namespace {

// Solves the stored route, opens "ОКНА ВЫЛЕТА" from the results and hands
// it to `look`; "НАЗАД" after.
void withScanWindow(Windows& w, const std::function<void(TScanForm&)>& look) {
  bool opened = false;
  solveShown(w, [&](TAstroForm6& r) {
    t::expectModal([&](QDialog* d) {
      auto* s = qobject_cast<TScanForm*>(d);
      QVERIFY2(s, qPrintable(d->windowTitle()));
      opened = true;
      look(*s);
      QTest::mouseClick(s->ExitBtn, Qt::LeftButton);
    });
    QTest::mouseClick(r.ScanBtn, Qt::LeftButton);
  });
  QVERIFY(opened);
}

void setNeeds(TScanForm& s, const QString& text) { s.NeedsEdit->setPlainText(text); }

// Runs the scan and waits for its end.
void scan(TScanForm& s) {
  QTest::mouseClick(s.StartBtn, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!s.running(), 60000);
}

ScanRequest requestOf(TScanForm& s, std::initializer_list<const char*> needs) {
  const QDate a = s.FirstDate->date(), b = s.LastDate->date();
  ScanRequest r{{a.year(), a.month(), a.day()},
                {b.year(), b.month(), b.day()},
                s.StepEdit->Value(),
                SkyCondition::Clear,
                {}};
  for (const char* n : needs) r.needs.push_back(*ReadNeed(n).need);
  return r;
}

}  // namespace

class TakeoffWindowTest : public QObject {
  Q_OBJECT
  std::optional<WorkFolder> dir_;

 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }
  void init() { dir_.emplace(); }
  void cleanup() { dir_.reset(); }

  // A week from the route's own date; the list is the core's windows, the
  // chart has a cell per take-off, a click on one tells its worst values,
  // and "В ЗАДАНИЕ" stores its date and time as the route task.
  void scanListClickAndTakeIntoTheTask() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    withScanWindow(w, [&](TScanForm& s) {
      QCOMPARE(s.FirstDate->date(), QDate(1997, 9, 1));
      QCOMPARE(s.LastDate->date(), QDate(1997, 9, 7));
      QVERIFY(!s.PrnBtn->isEnabled() && !s.SaveBtn->isEnabled() && !s.TakeBtn->isEnabled());
      s.StepEdit->setValue(30);
      setNeeds(s, QStringLiteral("day\n\nland-before sunset 20"));
      scan(s);
      QVERIFY(s.result());
      QCOMPARE(s.Progress->value(), s.Progress->maximum());

      const ScanRequest request = requestOf(s, {"day", "land-before sunset 20"});
      const ScanOutcome direct = ScanTakeoffs(w.input.SolvedInput(), request, SolarMode::Design);
      QVERIFY(direct.result);
      QCOMPARE(s.result()->takeoffs.size(), direct.result->takeoffs.size());
      const std::vector<ScanWindowRow> rows = ScanWindowRows(request, *direct.result);
      QVERIFY(!rows.empty());
      QCOMPARE(s.WindowsGrid->RowCount(), static_cast<int>(rows.size()) + 1);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        QCOMPARE(s.WindowsGrid->Cells(1, r), QString::fromStdString(rows[i].first));
        QCOMPARE(s.WindowsGrid->Cells(2, r), QString::fromStdString(rows[i].last));
        QCOMPARE(s.WindowsGrid->Cells(3, r), QString::fromStdString(rows[i].length));
        QCOMPARE(s.WindowsGrid->Cells(5, r), QString::fromStdString(rows[i].margins));
      }

      // A click in the chart on 3 September at 08:15 (the 08:00 cell).
      QVERIFY(s.page() && s.page()->chartCount() == 1);
      QChart* chart = s.page()->chart(0);
      const QPointF at = chart->mapToPosition(QPointF(8.25, 2.0), chart->series().at(0));
      const QPoint click = s.ChartView->mapFromScene(chart->mapToScene(at));
      QTest::mouseClick(s.ChartView->viewport(), Qt::LeftButton, {}, click);
      const std::size_t picked = 2 * 48 + 16;
      QCOMPARE(direct.result->takeoffs[picked].clock, 8 * 60);
      QStringList details;
      for (const std::string& line : ScanTakeoffDetails(request, *direct.result, picked))
        details << QString::fromStdString(line);
      QCOMPARE(s.DetailsEdit->toPlainText(), details.join('\n'));
      QVERIFY(s.DetailsEdit->toPlainText().startsWith(QStringLiteral("Взлет 03.09.1997 08:00")));
      QVERIFY(s.TakeBtn->isEnabled());
      t::shoot(&s, QStringLiteral("takeoff_window"));

      // The colouring by light draws the same cells anew; the pick stays.
      QTest::mouseClick(s.ColourGroup->item(1), Qt::LeftButton);
      QCOMPARE(render::scanCellsOf(s.page()->chart(0))->data().colouring, ScanColouring::ByLight);

      QTest::mouseClick(s.TakeBtn, Qt::LeftButton);
      QVERIFY(s.DetailsEdit->toPlainText().endsWith(
          QStringLiteral("Взлет 03.09.1997 08:00 записан в задание маршрута.")));
    });
    // Stored as if typed: the files hold the new take-off, the input window
    // shows it.
    const RouteInputBuild stored = LoadRouteInput(std::filesystem::current_path());
    QCOMPARE(stored.input.day, 3);
    QCOMPARE(stored.input.month, 9);
    QCOMPARE(stored.input.year, 1997);
    QCOMPARE(stored.input.takeoff, (HourMinute{8, 0}));
    QCOMPARE(stored.input.route, w.input.SolvedInput().route);
    QCOMPARE(w.input.Tvzl_h->Value(), 8);
    QCOMPARE(w.input.Tvzl_m->Value(), 0);
    QCOMPARE(w.input.Day->Value(), 3);
  }

  // A requirement that cannot be read is named with its line and nothing
  // runs; a request the scan refuses (dates reversed) is told the same way.
  void refusedRequests() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    withScanWindow(w, [&](TScanForm& s) {
      struct Case {
        QString needs;
        QDate last;
        QString words;
      };
      const Case cases[] = {
          {QStringLiteral("day\nlux>=abc"), QDate(1997, 9, 7), QStringLiteral("Требования, строка 2: ")},
          {QStringLiteral("dawn"), QDate(1997, 9, 7), QStringLiteral("Требования, строка 1: ")},
          {QStringLiteral("night@5-3"), QDate(1997, 9, 7), QStringLiteral("Требования, строка 1: ")},
          {QStringLiteral("day"), QDate(1997, 8, 1), QStringLiteral("1997-09-01..1997-08-01")},
      };
      for (const Case& c : cases) {
        setNeeds(s, c.needs);
        s.LastDate->setDate(c.last);
        QString text;
        t::expectModal([&](QDialog* box) {
          text = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
          t::closeModal(box);
        });
        QTest::mouseClick(s.StartBtn, Qt::LeftButton);
        QTRY_VERIFY(!s.running());
        QCOMPARE(ModalWatch::pending(), 0);
        QVERIFY2(text.contains(c.words), qPrintable(text));
        QVERIFY(!s.result());
        QVERIFY(!s.PrnBtn->isEnabled());
      }
    });
  }

  // A long scan shows its progress and stops at "ОТМЕНА", leaving no
  // result; the window answers meanwhile.
  void cancelledScan() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    withScanWindow(w, [&](TScanForm& s) {
      s.LastDate->setDate(QDate(1998, 8, 31));
      s.StepEdit->setValue(1);
      setNeeds(s, QStringLiteral("night"));
      QTest::mouseClick(s.StartBtn, Qt::LeftButton);
      QVERIFY(s.running());
      QVERIFY(s.CancelBtn->isEnabled() && !s.StartBtn->isEnabled() && !s.NeedsEdit->isEnabled());
      QTest::mouseClick(s.CancelBtn, Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(!s.running(), 30000);
      QVERIFY(!s.result());
      QCOMPARE(s.DetailsEdit->toPlainText(), QStringLiteral("Расчет отменен"));
      QVERIFY(s.StartBtn->isEnabled() && !s.CancelBtn->isEnabled());
      // Leaving while a scan runs stops it.
      QTest::mouseClick(s.StartBtn, Qt::LeftButton);
      QVERIFY(s.running());
    });
  }

  // СОХРАНИТЬ: the CSV of the command line, or the printout as PDF; ПЕЧАТЬ:
  // the chart and the list on A4.
  void saveAndPrint() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    withScanWindow(w, [&](TScanForm& s) {
      s.StepEdit->setValue(60);
      setNeeds(s, QStringLiteral("day"));
      scan(s);
      QVERIFY(s.result());
      const QString csv = dir_->path() + "/scan.csv";
      {
        SaveAnswer answer(csv, gui::SaveFormat::Csv);
        QTest::mouseClick(s.SaveBtn, Qt::LeftButton);
        QCOMPARE(answer.suggested(), QStringLiteral("ОКНА_ВЫЛЕТА_1997-09-01_1997-09-07"));
      }
      QCOMPARE(t::readFile(csv),
               QByteArray::fromStdString(TakeoffScanCsv(requestOf(s, {"day"}), *s.result())));
      const QString pdf = dir_->path() + "/scan.pdf";
      {
        SaveAnswer answer(pdf, gui::SaveFormat::Pdf);
        QTest::mouseClick(s.SaveBtn, Qt::LeftButton);
      }
      const QString saved = collapsed(pdfText(pdf));
      QVERIFY2(saved.contains(QStringLiteral("ОКНА ВЫЛЕТА")), qPrintable(saved));
      QVERIFY2(saved.contains(QStringLiteral("Требования: day")), qPrintable(saved));
      QVERIFY2(
          saved.contains(QString::fromStdString(ScanWindowRows(requestOf(s, {"day"}), *s.result())[0].first)),
          qPrintable(saved));
      // The chart is drawn in its box: its title and axis words are there.
      QVERIFY2(saved.contains(QStringLiteral("Дата взлета")), qPrintable(saved));
      const QString printed = dir_->path() + "/printed.pdf";
      {
        PrintToPdf print(printed);
        QTest::mouseClick(s.PrnBtn, Qt::LeftButton);
        QCOMPARE(print.offered(), QPageLayout::Portrait);
      }
      QVERIFY(QFileInfo(printed).size() > 10000);
      QCOMPARE(collapsed(pdfText(printed)), saved);
    });
  }
};

QTEST_MAIN(TakeoffWindowTest)
#include "takeoff_window_test.moc"
