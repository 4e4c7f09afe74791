// The whole program as the entry point builds it: main window -> each task
// -> solve -> back -> "ВЫХОД"; then the exit status and the stored files.
// Also saves a picture of every window (to NATLIGHT_SCREENSHOTS when set)
// for a person to look at.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/program.hpp"
#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "support/gui_testing.hpp"
#include "windows/daily_events_window.hpp"
#include "windows/message_boxes.hpp"
#include "windows/month_table_window.hpp"
#include "windows/moon_window.hpp"
#include "windows/route_input_window.hpp"
#include "windows/route_results_window.hpp"
#include "windows/sun_position_window.hpp"

using namespace natlight;
using gui::ModalWatch;
namespace t = natlight::gui::testing;

namespace {

// Sends a real mouse click near the left edge of the radio button at index item, centred
// vertically, rather than setting it from code.
void chooseTask(TMainForm* m, int item) {
  QRadioButton* b = m->RadioGroup1->item(item);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}
}  // namespace

// initTestCase makes dir_ the current folder, so the stored .dat files of both test functions land
// there; nextRunRestoresInputs reads what wholeSession left and relies on running after it.
class EndToEndTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    gui::setUpApplication(*qApp);
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  void wholeSession() {
    // Fails the test on any modal dialog that no expectModal announced.
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    auto* f2 = qobject_cast<TAstroForm2*>(program.AstroForm2());
    auto* f3 = qobject_cast<TAstroForm3*>(program.AstroForm3());
    auto* f4 = qobject_cast<TAstroForm4*>(program.AstroForm4());
    auto* f7 = qobject_cast<TAstroForm7*>(program.AstroForm7());
    QVERIFY(f2 && f3 && f4 && f7);
    bool done = false;

    // The zero-delay timer runs the script once program.run() has started its event loop. QVERIFY
    // and QCOMPARE inside this lambda only leave the lambda, so done records that the whole script
    // ran.
    QTimer::singleShot(0, [&] {
      t::shoot(m, "main");
      m->Button3->click();
      t::shoot(m, "main_help");
      m->Button4->click();

      // The about box.
      t::expectModal([&](QDialog* d) {
        t::shoot(d, "about");
        t::closeModal(d);
      });
      // Registered before the trigger because the about box runs its own modal loop and the
      // trigger returns only after the handler closes it.
      m->N1->trigger();

      // Daily events: the worked example, and the warning box over it.
      chooseTask(m, 1);
      // The handler runs inside the task dialog's modal loop, opened by Button1 below, and ends by
      // clicking the dialog's Button1 to close it.
      t::expectModal([&](QDialog* d) {
        QCOMPARE(d, static_cast<QDialog*>(f2));
        t::retype(f2->editBgeo, "56.00");
        t::retype(f2->editLgeo, "37.37");
        t::retype(f2->editHnabl, "0");
        QTest::mouseClick(f2->Resch, Qt::LeftButton);
        QCOMPARE(f2->Vsoln->text(), QStringLiteral("  6.18"));
        QCOMPARE(f2->tele2->text(), QStringLiteral(" 19.17"));
        t::shoot(f2, "daily_events");
        // Makes the next solve open a box, so that box is expected before the click on Resch.
        t::retype(f2->Etr, "0.0001");
        t::expectModal([&](QDialog* box) {
          t::shoot(box, "box_illuminance");
          t::closeModal(box);
        });
        QTest::mouseClick(f2->Resch, Qt::LeftButton);
        t::retype(f2->Etr, "0.2");
        // The last values entered here are what osvd2.dat holds: day 21 with combo index 11 is
        // stored as 21.12, with latitude 56.00.
        t::pick(f2->ComboBoxNm, 5);
        t::retype(f2->Day, "21");
        t::retype(f2->editBgeo, "70.00");
        QTest::mouseClick(f2->Resch, Qt::LeftButton);
        t::shoot(f2, "daily_events_polar_day");
        t::pick(f2->ComboBoxNm, 11);
        QTest::mouseClick(f2->Resch, Qt::LeftButton);
        t::shoot(f2, "daily_events_twilight_day");
        t::retype(f2->editBgeo, "56.00");
        QTest::mouseClick(f2->Resch, Qt::LeftButton);
        QTest::mouseClick(f2->Button1, Qt::LeftButton);
      });
      m->Button1->click();
      // By now the dialog's loop has ended, so its Button1 hid it before Button1->click returned.
      QVERIFY(!f2->isVisible());

      // Monthly table.
      chooseTask(m, 2);
      t::expectModal([&](QDialog*) {
        t::retype(f3->editPunkt, "МОСКВА");
        t::retype(f3->editBgeo, "56.00");
        t::retype(f3->editLgeo, "37.37");
        t::retype(f3->editH, "0");
        QTest::mouseClick(f3->StartBtn, Qt::LeftButton);
        QCOMPARE(f3->Tabl1->Cells(2, 1), QStringLiteral("    5.34"));
        t::shoot(f3, "month");
        // After the box for -70.01 is closed, the field must still hold the typed text.
        t::retype(f3->editBgeo, "-70.01");
        t::expectModal([&](QDialog* box) {
          t::shoot(box, "box_latitude");
          t::closeModal(box);
        });
        QTest::mouseClick(f3->StartBtn, Qt::LeftButton);
        QCOMPARE(f3->editBgeo->text(), QStringLiteral("-70.01"));
        QTest::mouseClick(f3->ExitBtn, Qt::LeftButton);
      });
      m->Button1->click();

      // Sun position.
      chooseTask(m, 3);
      t::expectModal([&](QDialog*) {
        t::retype(f4->editBgeo, "56.00");
        t::retype(f4->editLgeo, "37.37");
        t::retype(f4->EditKurs, "150");
        QTest::mouseClick(f4->Button2, Qt::LeftButton);
        QCOMPARE(f4->KuSoln->text(), QStringLiteral("    86"));
        t::shoot(f4, "sun_position");
        QTest::mouseClick(f4->Button1, Qt::LeftButton);
      });
      m->Button1->click();

      // The moon and the night's light: a full-moon night at Moscow.
      chooseTask(m, 4);
      t::expectModal([&](QDialog* d) {
        QCOMPARE(d, static_cast<QDialog*>(f7));
        t::retype(f7->God, "2024");
        t::pick(f7->ComboBoxNm, 0);
        t::retype(f7->Day, "25");
        t::retype(f7->editBgeo, "55.45");
        t::retype(f7->editLgeo, "37.37");
        t::retype(f7->editHnabl, "150");
        QTest::mouseClick(f7->Resch, Qt::LeftButton);
        QVERIFY(f7->solved());
        QVERIFY(!f7->Moonrise->text().trimmed().isEmpty());
        t::shoot(f7, "moon");
        // Clicks near the switch's left edge, as chooseTask does for radio buttons.
        QTest::mouseClick(f7->MonthSwitch, Qt::LeftButton, {}, QPoint(6, f7->MonthSwitch->height() / 2));
        t::shoot(f7, "moon_month");
        QTest::mouseClick(f7->ExitBtn, Qt::LeftButton);
      });
      m->Button1->click();

      // The precise mode reaches the task windows, with its mark; back to the
      // default mode for the rest of the session.
      m->N2->trigger();
      QCOMPARE(f4->solarMode(), SolarMode::Precise);
      QCOMPARE(f7->solarMode(), SolarMode::Precise);
      chooseTask(m, 3);
      t::expectModal([&](QDialog*) {
        QVERIFY(f4->ModeLabel->isVisible());
        QTest::mouseClick(f4->Button2, Qt::LeftButton);
        // The course to the sun stays at 86 in the precise mode for these inputs.
        QCOMPARE(f4->KuSoln->text(), QStringLiteral("    86"));
        t::shoot(f4, "sun_position_precise");
        QTest::mouseClick(f4->Button1, Qt::LeftButton);
      });
      m->Button1->click();
      m->N2->trigger();
      QCOMPARE(f4->solarMode(), SolarMode::Design);

      // The route task: a speed for its one flown leg, solve, the results, back.
      chooseTask(m, 0);
      // The results window is announced in a nested expectModal before StartBtn, so it is handled
      // inside the route window's own loop.
      t::expectModal([&](QDialog* d) {
        auto* f5 = qobject_cast<TAstroForm5*>(d);
        QCOMPARE(d, static_cast<QDialog*>(program.AstroForm5()));
        t::shoot(d, "route");
        t::typeCell(f5->Tabl2, 6, 2, QStringLiteral("600"));
        t::expectModal([&](QDialog* r) {
          auto* f6 = qobject_cast<TAstroForm6*>(r);
          QCOMPARE(r, static_cast<QDialog*>(program.AstroForm6()));
          // The second-to-last row of the results grid, column 2, holds the closing text.
          QCOMPARE(f6->Tabl2->Cells(2, f6->Tabl2->RowCount() - 2), QStringLiteral("Посадка"));
          t::shoot(r, "route_results");
          QTest::mouseClick(f6->ExitBtn, Qt::LeftButton);
        });
        QTest::mouseClick(f5->StartBtn, Qt::LeftButton);
        QTest::mouseClick(f5->ExitBtn, Qt::LeftButton);
      });
      m->Button1->click();
      // Checks that every announced modal was used and that focus came back to the main window.
      QCOMPARE(ModalWatch::pending(), 0);
      QCOMPARE(gui::Form::activeForm(), m);

      // Back in the main window, the last chosen task is still what ДАЛЕЕ opens.
      QCOMPARE(m->TaskNumber(), 1);
      // Ends the session, so program.run() returns and the stored files below can be checked.
      m->BitBtn1->click();
      done = true;
    });
    program.run();
    QVERIFY(done);

    // Files are compared byte for byte, including their CRLF line endings.
    QCOMPARE(t::readFile("Wait.dat"), QByteArray("1001\r\n"));
    QCOMPARE(t::readFile("osvd2.dat"), QByteArray("21.12\r\n1997\r\n 3\r\n56.00\r\n37.37\r\n0\r\n0\r\n"));
    QCOMPARE(t::readFile("osvd3.dat"),
             QByteArray(" 9\r\n1997\r\n 3\r\n56.00\r\n37.37\r\n\xCC\xCE\xD1\xCA\xC2\xC0\r\n0\r\n0\r\n"));
    // The route's settings, then the mark its grid file ends with too.
    const QByteArray settings = t::readFile("astr1.dat");
    // The first nine lines of astr1.dat are fixed. The remainder is a mark starting with "pair "
    // and ending in CRLF, and astr2.dat must end with the same mark.
    const QByteArray nine(" 1.09\r\n1997\r\n 3\r\n 0.00\r\n 0.00\r\n 0.00\r\n 0.00\r\n0\r\n1\r\n");
    QVERIFY2(settings.startsWith(nine), settings.constData());
    const QByteArray mark = settings.mid(nine.size());
    QVERIFY2(mark.startsWith("pair ") && mark.endsWith("\r\n"), mark.constData());
    QVERIFY(t::readFile("astr2.dat").endsWith(mark));
    QCOMPARE(t::readFile("osvd4.dat"),
             QByteArray("24.09\r\n1997\r\n 3\r\n56.00\r\n37.37\r\n15.48\r\n0\r\n0\r\n150\r\n"));
    // Matches what was typed in the moon task: day 25 with combo index 0 gives 25.01, then 2024,
    // 55.45, 37.37 and 150.
    QCOMPARE(t::readFile("osvd5.dat"),
             QByteArray("25.01\r\n2024\r\n 3\r\n55.45\r\n37.37\r\n150\r\n0\r\n 1\r\n0.0022\r\n"));
  }

  // A second run offers the stored inputs again.
  void nextRunRestoresInputs() {
    // A fresh Program reads the files wholeSession stored in the same folder: longitude 37.37,
    // combo index 11, day 21 and route cell 600.
    Program program;
    auto* f4 = qobject_cast<TAstroForm4*>(program.AstroForm4());
    QCOMPARE(f4->editLgeo->text(), QStringLiteral("37.37"));
    auto* f2 = qobject_cast<TAstroForm2*>(program.AstroForm2());
    QCOMPARE(f2->ComboBoxNm->ItemIndex(), 11);
    QCOMPARE(f2->Day->Value(), 21);
    auto* f5 = qobject_cast<TAstroForm5*>(program.AstroForm5());
    QCOMPARE(f5->Tabl2->Cells(6, 2).trimmed(), QStringLiteral("600"));
  }
};

// Builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
