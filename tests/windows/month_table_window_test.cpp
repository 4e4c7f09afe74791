// The monthly table window driven as a person would through the worked
// examples: the table's cells, kinds of day in words, month lengths, the
// clearing of the table, the summer box, the stored file and printing; the
// precise mode, the daylight chart and saving the table.

#include "windows/month_table_window.hpp"

#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <optional>

#include "core/export/csv.hpp"
#include "gui/controls.hpp"
#include "gui/print_dialog.hpp"
#include "gui/save_dialog.hpp"
#include "print/month_source.hpp"
#include "print/recording_canvas.hpp"
#include "render/charts/chart_page.hpp"
#include "support/pdf_text.hpp"
#include "support/print_dialog_hooks.hpp"
#include "support/save_dialog_hooks.hpp"
#include "support/window_fixture.hpp"
#include "windows/chart_window.hpp"

using namespace natlight;
using namespace natlight::testsupport;
namespace t = natlight::gui::testing;

namespace {
QString blanks(int n) { return QString(n, ' '); }

// Types a month, place and zone into the window (height 0, Moscow, no summer time).
void fillIn(TAstroForm3& w, int month, int year, const QString& latitude, const QString& longitude) {
  t::retype(w.editPunkt, "МОСКВА");
  t::retype(w.editBgeo, latitude);
  t::retype(w.editLgeo, longitude);
  t::retype(w.editH, "0");
  t::pick(w.ComboBoxNm, month - 1);
  t::retype(w.God, QString::number(year));
  t::pick(w.ComboBoxTime, 3);
}

QStringList row(const TAstroForm3& w, int r, int firstCol) {
  QStringList out;
  for (int c = firstCol; c < firstCol + 5; ++c) out << w.Tabl1->Cells(c, r);
  return out;
}

const QStringList kClearedRight{"    ", blanks(6), blanks(6), blanks(6), blanks(6)};

MonthCells solvedCells(const MonthInput& in, SolarMode mode) {
  const auto solved = SolveMonth(in, mode);
  return ResultOf(solved) ? ResultOf(solved)->cells : MonthCells{};
}

// Answers the save dialog with `path` in `format` while alive.
}  // namespace

class MonthWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }

  // September 1997 at 56.00 37.37: the first day, the 24th in the right
  // half, the 31st cleared; the stored file line by line.
  void solvesTheWorkedExample() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    QCOMPARE(w->pos(), QPoint(0, 1));
    QCOMPARE(w->Tabl1->RowCount(), 17);
    QCOMPARE(w->Tabl1->Cells(2, 0), QStringLiteral(" Восход"));
    QCOMPARE(w->Tabl1->Cells(10, 0), QStringLiteral("Темнота"));
    fillIn(*w, 9, 1997, "56.00", "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    QCOMPARE(row(*w, 1, 1), (QStringList{"     1", "    5.34", "     19.23", "      4.54", "   20.02"}));
    QCOMPARE(row(*w, 8, 6), (QStringList{"    24", "    6.18", "     18.22", "      5.41", "   18.59"}));
    QCOMPARE(row(*w, 15, 6), kClearedRight);
    QCOMPARE(w->Tabl1->Cells(0, 1), QString());
    QCOMPARE(readFile("osvd3.dat"),
             QByteArray(" 9\r\n1997\r\n 3\r\n56.00\r\n37.37\r\n\xCC\xCE\xD1\xCA\xC2\xC0\r\n0\r\n0\r\n"));
  }

  // Kinds of day in words: polar day in June and twilight day in December at
  // 70.00; polar night at 80.00 with its right-half spacing.
  void showsEachKindOfDayInWords() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    fillIn(*w, 6, 1997, "70.00", "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    for (int r : {1, 16})
      QCOMPARE(row(*w, r, 1).mid(1), (QStringList{blanks(10), " полярный", " день", blanks(11)}));
    QCOMPARE(row(*w, 14, 6).mid(1), (QStringList{blanks(12), " полярный", " день", blanks(12)}));

    t::pick(w->ComboBoxNm, 11);
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    QCOMPARE(row(*w, 1, 1), (QStringList{"     1", " сумереч", "ный  день", "      9.43", "   14.55"}));

    t::retype(w->editBgeo, "80.00");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    QCOMPARE(w->Tabl1->Cells(3, 1), QStringLiteral(" полярная"));
    QCOMPARE(w->Tabl1->Cells(4, 1), QStringLiteral(" ночь"));
    QCOMPARE(w->Tabl1->Cells(8, 1), QStringLiteral(" полярная"));
    QCOMPARE(w->Tabl1->Cells(9, 1), QStringLiteral("   ночь"));
  }

  // Month lengths: the rows after the month's last day are cleared.
  void tableHasTheDaysOfTheMonth_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("February 1997") << 2 << 1997 << 28;
    QTest::newRow("February 1996") << 2 << 1996 << 29;
    QTest::newRow("February 2000") << 2 << 2000 << 29;
    QTest::newRow("February 2100") << 2 << 2100 << 29;
    QTest::newRow("April") << 4 << 1997 << 30;
    QTest::newRow("January") << 1 << 1997 << 31;
  }
  void tableHasTheDaysOfTheMonth() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, days);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    fillIn(*w, month, year, "56.00", "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    for (int day = 17; day <= 31; ++day) {
      const QString dayCell = w->Tabl1->Cells(6, day - 16);
      if (day <= days)
        QCOMPARE(dayCell, QString::number(day).rightJustified(6));
      else
        QCOMPARE(row(*w, day - 16, 6), kClearedRight);
    }
  }

  // Every input but the place name clears the table at once.
  void changesClearTheTable_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("clears");
    QTest::newRow("month") << 0 << true;
    QTest::newRow("zone") << 1 << true;
    QTest::newRow("summer time") << 2 << true;
    QTest::newRow("latitude") << 3 << true;
    QTest::newRow("longitude") << 4 << true;
    QTest::newRow("height") << 5 << true;
    QTest::newRow("year") << 6 << true;
    QTest::newRow("place name") << 7 << false;
  }
  void changesClearTheTable() {
    QFETCH(int, action);
    QFETCH(bool, clears);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    fillIn(*w, 9, 1997, "56.00", "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    QCOMPARE(w->Tabl1->Cells(2, 1), QStringLiteral("    5.34"));
    switch (action) {
      case 0: t::pick(w->ComboBoxNm, 2); break;
      case 1: t::pick(w->ComboBoxTime, 4); break;
      case 2: QTest::mouseClick(w->Perehod, Qt::LeftButton, {}, QPoint(6, 10)); break;
      case 3: t::typeText(w->editBgeo, "1"); break;
      case 4: t::typeText(w->editLgeo, "1"); break;
      case 5: t::typeText(w->editH, "1"); break;
      case 6: t::spin(w->God, 1); break;
      case 7: t::typeText(w->editPunkt, "Ы"); break;
    }
    QCOMPARE(w->Tabl1->Cells(2, 1), clears ? blanks(6) : QStringLiteral("    5.34"));
    QCOMPARE(w->Tabl1->Cells(2, 0), QStringLiteral(" Восход"));
  }

  // Greenwich unchecks the summer box and disables it; another zone enables it.
  void greenwichUnchecksSummerTime() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm3>();
    QTest::mouseClick(w->Perehod, Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(w->Perehod->checkState(), Qt::Checked);
    t::pick(w->ComboBoxTime, 0);
    QCOMPARE(w->Perehod->checkState(), Qt::Unchecked);
    QVERIFY(!w->Perehod->isEnabled());
    t::pick(w->ComboBoxTime, 5);
    QVERIFY(w->Perehod->isEnabled());
    QCOMPARE(w->Perehod->checkState(), Qt::Unchecked);
  }

  // The window's frame, caption bar included, is at the design position
  // from the first opening on (the client area goes below the caption).
  void frameAtTheDesignPosition() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm3>();
    // A window manager frames the window a moment after it is shown.
    QTRY_VERIFY(w->geometry().top() > w->frameGeometry().top());
    // On a loaded machine the frame may take a while to settle; once there,
    // it stays.
    QTRY_COMPARE(w->frameGeometry().topLeft(), QPoint(0, 1));
    QTest::qWait(100);
    QCOMPARE(w->frameGeometry().topLeft(), QPoint(0, 1));
  }

  // A zone name too long for the closed list is shown whole in its tooltip,
  // which follows the choice.
  void longZoneNameIsShownInTheTooltip() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm3>();
    t::pick(w->ComboBoxTime, 0);
    const QString name = QStringLiteral("Гринвичское (Всемирное) (время 0-го пояса)");
    QCOMPARE(w->ComboBoxTime->currentText(), name);
    QVERIFY(w->ComboBoxTime->fontMetrics().horizontalAdvance(name) > w->ComboBoxTime->width());
    QCOMPARE(w->ComboBoxTime->toolTip(), name);
    t::pick(w->ComboBoxTime, 5);
    QCOMPARE(w->ComboBoxTime->toolTip(), w->ComboBoxTime->currentText());
  }

  // -70.01: the warning box, the table and the file stay, and so do the
  // inputs as typed when the box closes.
  void refusesLatitudesSouthOfTheLimit() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    fillIn(*w, 9, 1997, "-70.00", "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    const QByteArray stored = readFile("osvd3.dat");
    QVERIFY(stored.contains("-70.00"));
    t::pick(w->ComboBoxNm, 3);
    t::retype(w->editBgeo, "-70.01");
    auto box = expectWarning();
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    QCOMPARE(*box, (QStringList{"Внимание", "Южную широту менее 70 гр", "вводить запрещается"}));
    QCOMPARE(readFile("osvd3.dat"), stored);
    // Everything typed or picked stays to be corrected, the refused field
    // focused.
    QCOMPARE(w->editBgeo->text(), QStringLiteral("-70.01"));
    QCOMPARE(w->ComboBoxNm->ItemIndex(), 3);
    QCOMPARE(w->focusWidget(), w->editBgeo);
  }

  // Stored inputs come back at the next opening, in every control.
  void storedInputsReturnOnOpening() {
    WorkFolder dir;
    writeFile("osvd3.dat", " 2\r\n2000\r\n 7\r\n60.00\r\n30.00\r\nPLACE\r\n150\r\n1\r\n");
    auto w = openWindow<TAstroForm3>();
    QCOMPARE(w->ComboBoxNm->ItemIndex(), 1);
    QCOMPARE(w->God->Value(), 2000);
    QCOMPARE(w->ComboBoxTime->ItemIndex(), 7);
    QCOMPARE(w->Perehod->checkState(), Qt::Checked);
    QCOMPARE(w->editPunkt->text(), QStringLiteral("PLACE"));
    QCOMPARE(w->editH->text(), QStringLiteral("150"));
    writeFile("osvd3.dat", " 2\r\n2000\r\n 0\r\n60.00\r\n30.00\r\nPLACE\r\n150\r\n1\r\n");
    w->Activate();
    QCOMPARE(w->Perehod->checkState(), Qt::Unchecked);  // Greenwich
    QVERIFY(!w->Perehod->isEnabled());
  }

  // "ПЕЧАТЬ" prints the table under the header of this window's last solve.
  void printsTheTable() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    fillIn(*w, 9, 1997, "56.00", "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    const PrintToPdf print(dir.path() + "/month.pdf");
    QTest::mouseClick(w->PrnBtn, Qt::LeftButton);
    QVERIFY(QFileInfo(print.path()).size() > 1000);
    QCOMPARE(w->Label14->text(), QStringLiteral("СЕНТЯБРЬ"));
    QCOMPARE(w->Label16->text(), QStringLiteral("МОСКВА"));
    QVERIFY(!w->Label14->isVisible());
  }

  // "ПЕЧАТЬ" lays out the very page that natlight-cli month --pdf lays out
  // for the same month and place.
  void printsAsTheCommandLine() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    fillIn(*w, 2, 2024, "-33.55", "-70.40");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    const PrintedPage printed;
    QTest::mouseClick(w->PrnBtn, Qt::LeftButton);

    const MonthInput in = w->input();
    const auto solved = SolveMonth(in);
    QVERIFY(ResultOf(solved));
    print::RecordingCanvas cli(2480, 3508);
    render::monthLayout(print::monthPrintoutOf(in, ResultOf(solved)->place, ResultOf(solved)->cells))(cli);
    QVERIFY(cli.findText("29"));  // a leap year's February
    QCOMPARE(printed.ops().size(), cli.ops().size());
    QVERIFY(printed.ops() == cli.ops());
  }
  // The table is solved in the window's mode; the mark shows only in the
  // precise mode, and a change of mode clears a table of the other one.
  void solvesInItsMode_data() {
    QTest::addColumn<SolarMode>("mode");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("latitude");
    QTest::newRow("default, September") << SolarMode::Design << 9 << 1997 << "56.00";
    QTest::newRow("precise, September") << SolarMode::Precise << 9 << 1997 << "56.00";
    QTest::newRow("precise, polar summer") << SolarMode::Precise << 6 << 2024 << "69.30";
    // The real calendar has no 29 February 1900: that day is blanked.
    QTest::newRow("precise, February 1900") << SolarMode::Precise << 2 << 1900 << "56.00";
    QTest::newRow("default, February 1900") << SolarMode::Design << 2 << 1900 << "56.00";
  }
  void solvesInItsMode() {
    QFETCH(SolarMode, mode);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, latitude);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    QVERIFY(w->ModeLabel->isHidden());
    w->setSolarMode(mode);
    QCOMPARE(w->solarMode(), mode);
    QCOMPARE(w->ModeLabel->isVisible(), mode == SolarMode::Precise);
    QCOMPARE(w->ModeLabel->text(), QStringLiteral("ТОЧНЫЙ РАСЧЕТ"));
    fillIn(*w, month, year, latitude, "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    QVERIFY(w->shownCells() == solvedCells(w->input(), mode));
    if (month == 2 && year == 1900)
      QCOMPARE(w->Tabl1->Cells(6, 13), mode == SolarMode::Precise ? blanks(4) : QStringLiteral("    29"));

    const MonthCells shown = w->shownCells();
    w->setSolarMode(mode);  // the same mode keeps the table
    QVERIFY(w->shownCells() == shown);
    const SolarMode other = mode == SolarMode::Precise ? SolarMode::Design : SolarMode::Precise;
    w->setSolarMode(other);
    QVERIFY(w->shownCells() == ClearedMonthCells());
    QVERIFY(!w->GraphBtn->isEnabled());
  }

  // The precise mode's printout carries the flag its header names it by.
  void printoutNamesThePreciseMode() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    for (SolarMode mode : {SolarMode::Design, SolarMode::Precise}) {
      auto w = openWindow<TAstroForm3>();
      w->setSolarMode(mode);
      fillIn(*w, 9, 1997, "56.00", "37.37");
      QTest::mouseClick(w->StartBtn, Qt::LeftButton);
      const PrintedPage printed;
      QTest::mouseClick(w->PrnBtn, Qt::LeftButton);
      const auto solved = SolveMonth(w->input(), mode);
      print::MonthPrintout expected =
          print::monthPrintoutOf(w->input(), ResultOf(solved)->place, ResultOf(solved)->cells);
      expected.header.mode = mode;
      print::RecordingCanvas page(2480, 3508);
      render::monthLayout(expected)(page);
      QVERIFY(printed.ops() == page.ops());
    }
  }

  // ГРАФИК: disabled until a solve and again once an input clears the table;
  // after a solve it opens the daylight chart of that month and place, in the
  // window's mode, and the table is still there when the chart closes.
  void chartOfTheSolvedMonth_data() { addSolarModeRows(); }
  void chartOfTheSolvedMonth() {
    QFETCH(SolarMode, mode);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    w->setSolarMode(mode);
    QVERIFY(!w->GraphBtn->isEnabled());
    QVERIFY(!w->SaveBtn->isEnabled());
    QVERIFY(!w->GraphBtn->toolTip().isEmpty());
    fillIn(*w, 9, 1997, "56.00", "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    QVERIFY(w->GraphBtn->isEnabled());
    QVERIFY(w->SaveBtn->isEnabled());
    QVERIFY(w->GraphBtn->toolTip().isEmpty());
    const MonthCells solved = w->shownCells();
    t::shoot(w.get(), mode == SolarMode::Precise ? QStringLiteral("month_precise") : QStringLiteral("month"));

    bool opened = false;
    t::expectModal([&](QDialog* d) {
      auto* chart = qobject_cast<TChartForm*>(d);
      QVERIFY(chart);
      opened = true;
      QCOMPARE(chart->windowTitle(), QStringLiteral("График: месяц"));
      QCOMPARE(chart->page()->chartCount(), 1);
      auto* days = qobject_cast<QValueAxis*>(chart->page()->chart(0)->axes(Qt::Horizontal).front());
      QVERIFY(days);
      QCOMPARE(days->max(), 30.5);  // September
      QVERIFY(chart->page()->chart(0)->title().contains(QStringLiteral("МОСКВА")));
      QCOMPARE(chart->ModeLabel->isVisible(), mode == SolarMode::Precise);
      t::shoot(chart, QStringLiteral("month_chart"));
      QTest::mouseClick(chart->PeriodGroup->item(1), Qt::LeftButton);  // the year of the same place
      QCOMPARE(chart->windowTitle(), QStringLiteral("График: год"));
      QVERIFY(chart->page()->chart(0)->title().contains(QStringLiteral("МОСКВА")));
      QCOMPARE(chart->ModeLabel->isVisible(), mode == SolarMode::Precise);
      QTest::mouseClick(chart->ExitBtn, Qt::LeftButton);
    });
    QTest::mouseClick(w->GraphBtn, Qt::LeftButton);
    QVERIFY(opened);
    QVERIFY(w->shownCells() == solved);
    QVERIFY(w->GraphBtn->isEnabled());

    t::retype(w->editBgeo, "57.00");
    QVERIFY(!w->GraphBtn->isEnabled());
    QVERIFY(!w->SaveBtn->isEnabled());
    QTest::mouseClick(w->GraphBtn, Qt::LeftButton);  // nothing opens
  }

  // СОХРАНИТЬ: the days as CSV, or the printout as PDF, at the place the
  // dialog names; a cancelled dialog writes nothing; a failed write is told.
  void savesTheTable() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    w->setSolarMode(SolarMode::Precise);
    fillIn(*w, 9, 1997, "56.00", "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    const MonthInput in = w->input();
    const auto solved = SolveMonth(in, SolarMode::Precise);

    {
      const SaveAnswer cancel;
      QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
      QCOMPARE(cancel.suggested(), QStringLiteral("МОСКВА_1997-09"));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"osvd3.dat"});

    {
      SaveAnswer answer(dir.path() + "/month.csv", gui::SaveFormat::Csv);
      QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
    }
    const QByteArray csv = readFile(dir.path() + "/month.csv");
    QCOMPARE(csv, QByteArray::fromStdString(
                      DaysCsv(MonthDays(1997, 9, *ResultOf(solved)), CsvPlaceOf(in, SolarMode::Precise))));
    QVERIFY(csv.contains(",UTC+3,точный\r\n"));
    QVERIFY(csv.startsWith("Дата,Восход"));
    QVERIFY(csv.contains("1997-09-24,"));

    {
      SaveAnswer answer(dir.path() + "/month.pdf", gui::SaveFormat::Pdf);
      QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
    }
    const QString text = pdfText(dir.path() + "/month.pdf");
    QVERIFY2(text.contains(QStringLiteral("СЕНТЯБРЬ")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("МОСКВА")));

    const QString unwritable = dir.path() + "/no such folder/month.csv";
    const auto box = expectMessageBox();
    {
      SaveAnswer answer(unwritable, gui::SaveFormat::Csv);
      QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
    }
    QCOMPARE(
        box->value(1),
        QStringLiteral("Не удалось записать файл %1: файл не удалось создать в этой папке").arg(unwritable));
    QVERIFY(!QFileInfo::exists(unwritable));
    QVERIFY(w->shownCells() == solvedCells(in, SolarMode::Precise));  // the box left the table as it was
  }
};

QTEST_MAIN(MonthWindowTest)
#include "month_table_window_test.moc"
