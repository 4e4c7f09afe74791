// The monthly table window driven as a person would through the worked
// examples: the table's cells, kinds of day in words, month lengths, the
// clearing of the table, the summer box, the stored file and printing.

#include "windows/month_table_window.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "gui/controls.hpp"
#include "gui/print_dialog.hpp"
#include "print/month_source.hpp"
#include "print/recording_canvas.hpp"
#include "support/window_fixture.hpp"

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
}  // namespace

class MonthWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }

  // September 1997 at 56.00 37.37: the first day, the 24th in the right
  // half, the 31st cleared; the stored file line by line.
  void workedExample() {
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
  void kindsOfDay() {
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
  void monthLengths_data() {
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
  void monthLengths() {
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
  void changesClearTable_data() {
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
  void changesClearTable() {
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
    QTest::qWait(100);
    QCOMPARE(w->frameGeometry().topLeft(), QPoint(0, 1));
  }

  // A zone name too long for the closed list is shown whole in its tooltip,
  // which follows the choice.
  void longZoneNameInTooltip() {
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
  void southernLimit() {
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
  void storedInputsReturn() {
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
  void printsTable() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm3>();
    fillIn(*w, 9, 1997, "56.00", "37.37");
    QTest::mouseClick(w->StartBtn, Qt::LeftButton);
    const QString pdf = dir.path() + "/month.pdf";
    gui::setPrintDialogHook([&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    });
    QTest::mouseClick(w->PrnBtn, Qt::LeftButton);
    gui::setPrintDialogHook({});
    QVERIFY(QFileInfo(pdf).size() > 1000);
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
    std::vector<print::DrawOp> printed;
    gui::setPrintLayoutHook([&](const render::PageLayout& layout) {
      print::RecordingCanvas page(2480, 3508);
      layout(page);
      printed = page.ops();
    });
    QTest::mouseClick(w->PrnBtn, Qt::LeftButton);
    gui::setPrintLayoutHook({});

    const MonthInput in = w->input();
    const auto solved = SolveMonth(in);
    QVERIFY(ResultOf(solved));
    print::RecordingCanvas cli(2480, 3508);
    render::monthLayout(print::monthPrintoutOf(in, ResultOf(solved)->place, ResultOf(solved)->cells))(cli);
    QVERIFY(cli.findText("29"));  // a leap year's February
    QCOMPARE(printed.size(), cli.ops().size());
    QVERIFY(printed == cli.ops());
  }
};

QTEST_MAIN(MonthWindowTest)
#include "month_table_window_test.moc"
