// The sun position window driven as a person would: typing, spin arrows,
// list picks and clicks; its fields, its stored file and its boxes; the
// precise mode.

#include "windows/sun_position_window.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/controls.hpp"
#include "support/point_window_checks.hpp"
#include "support/window_fixture.hpp"

using namespace natlight;
using namespace natlight::testsupport;
namespace t = natlight::gui::testing;

namespace {
const QString kBlank7 = QStringLiteral("       ");

QStringList results(const TAstroForm4& w) { return {w.Vsoln->text(), w.AzSoln->text(), w.KuSoln->text()}; }

// Fills in the worked example: 24 September 1997 15:48 Moscow, 56.00 37.37, course 150.
void typeWorkedExample(TAstroForm4& w) {
  t::retype(w.editBgeo, "56.00");
  t::retype(w.editLgeo, "37.37");
  t::retype(w.EditKurs, "150");
  t::pick(w.ComboBoxTime, 3);
}
}  // namespace

class SunPositionWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }

  // The precise mode: the mark, the solve in that mode, results of the other
  // mode cleared by a switch; 29 February 1900, which the real calendar
  // lacks, refused with the core's words and the typed date kept and focused.
  void preciseModeSolvesItsOwnWayAndRefusesAMissingDate() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm4>();
    checkModeMarkFollowsTheMode(*w);
    checkPreciseModeRefusesAMissingLeapDay(
        *w, w->Button2, [](const PositionInput& in, SolarMode mode) { return SolvePosition(in, mode); });
    if (QTest::currentTestFailed()) return;
    QCOMPARE(results(*w), (QStringList{kBlank7, kBlank7, kBlank7}));

    t::retype(w->God, "1997");
    t::pick(w->ComboBoxNm, 8);
    t::retype(w->Day, "24");
    typeWorkedExample(*w);
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    const auto solved = SolvePosition(w->input(), SolarMode::Precise);
    QVERIFY(ResultOf(solved));
    const PositionResult& r = *ResultOf(solved);
    QCOMPARE(results(*w), (QStringList{QString::fromStdString(r.altitude), QString::fromStdString(r.azimuth),
                                       QString::fromStdString(r.course_angle)}));
    t::shoot(w.get(), QStringLiteral("sun_position_precise"));
    w->setSolarMode(SolarMode::Design);
    QVERIFY(w->ModeLabel->isHidden());
    QCOMPARE(results(*w), (QStringList{kBlank7, kBlank7, kBlank7}));
  }

  // Without a stored file the window starts from its design values.
  void designValuesAreShownWithoutAStoredFile() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm4>();
    QCOMPARE(w->Day->Value(), 24);
    QCOMPARE(w->ComboBoxNm->currentText(), QStringLiteral("СЕНТЯБРЯ"));
    QCOMPARE(w->God->Value(), 1997);
    QCOMPARE(w->T_hour->Value(), 15);
    QCOMPARE(w->T_min->Value(), 48);
    QCOMPARE(w->ComboBoxTime->ItemIndex(), 3);
    QCOMPARE(w->editBgeo->text(), QStringLiteral("     56.00"));
    QCOMPARE(w->editLgeo->text(), QStringLiteral("-138.23"));
    QCOMPARE(w->EditKurs->text(), QStringLiteral("    150"));
    QCOMPARE(w->perehod->checkState(), Qt::Unchecked);
    QCOMPARE(results(*w), (QStringList{kBlank7, kBlank7, kBlank7}));
    QVERIFY(!w->ComboBoxNm->isEditable() && !w->ComboBoxTime->isEditable());
  }

  // Worked example: the three fields and the stored file line by line; then
  // a new window (a new program run) offers the stored inputs again.
  void solvesTheWorkedExample() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm4>();
    typeWorkedExample(*w);
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QCOMPARE(results(*w), (QStringList{"  19.4", "   236", "    86"}));
    QCOMPARE(readFile("osvd4.dat"),
             QByteArray("24.09\r\n1997\r\n 3\r\n56.00\r\n37.37\r\n15.48\r\n0\r\n0\r\n150\r\n"));

    // A course of 300 gives a course angle of -64.
    t::retype(w->EditKurs, "300");
    QCOMPARE(results(*w), (QStringList{kBlank7, kBlank7, kBlank7}));
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QCOMPARE(w->KuSoln->text(), QStringLiteral("   -64"));

    auto again = openWindow<TAstroForm4>();
    QCOMPARE(again->editLgeo->text(), QStringLiteral("37.37"));
    QCOMPARE(again->EditKurs->text(), QStringLiteral("300"));
    QCOMPARE(again->T_hour->Value(), 15);
    QCOMPARE(again->T_min->Value(), 48);
  }

  // Every input change clears the three result fields.
  void inputChangesClearResults_data() {
    QTest::addColumn<int>("action");
    QTest::newRow("day arrow") << 0;
    QTest::newRow("latitude typed") << 1;
    QTest::newRow("longitude typed") << 2;
    QTest::newRow("course typed") << 3;
    QTest::newRow("month picked") << 4;
    QTest::newRow("year arrow") << 5;
    QTest::newRow("hour arrow") << 6;
    QTest::newRow("minute arrow") << 7;
    QTest::newRow("zone picked") << 8;
    QTest::newRow("summer clicked") << 9;
  }
  void inputChangesClearResults() {
    QFETCH(int, action);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm4>();
    typeWorkedExample(*w);
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QCOMPARE(w->Vsoln->text(), QStringLiteral("  19.4"));
    switch (action) {
      case 0: t::spin(w->Day, -1); break;
      case 1: t::typeText(w->editBgeo, "1"); break;
      case 2: t::typeText(w->editLgeo, "1"); break;
      case 3: t::typeText(w->EditKurs, "1"); break;
      case 4: t::pick(w->ComboBoxNm, 2); break;
      case 5: t::spin(w->God, 1); break;
      case 6: t::spin(w->T_hour, 1); break;
      case 7: t::spin(w->T_min, 1); break;
      case 8: t::pick(w->ComboBoxTime, 5); break;
      case 9: QTest::mouseClick(w->perehod, Qt::LeftButton, {}, QPoint(6, 8)); break;
    }
    QCOMPARE(results(*w), (QStringList{kBlank7, kBlank7, kBlank7}));
  }

  // -70.00 is accepted; -70.01 and text that is not a number bring the
  // warning box: nothing stored, results kept, the stored texts shown again.
  void refusedLatitudeIsFocused_data() {
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("line2");
    QTest::newRow("south of 70") << "-70.01"
                                 << "Южную широту менее 70 гр";
    QTest::newRow("above 90") << "90.01"
                              << "Широту более 90 гр";
    QTest::newRow("not a number") << "56.ab"
                                  << "В поле широты";
  }
  void refusedLatitudeIsFocused() {
    QFETCH(QString, latitude);
    QFETCH(QString, line2);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm4>();
    t::retype(w->editBgeo, "-70.00");
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QVERIFY(w->Vsoln->text() != kBlank7);
    const QByteArray stored = readFile("osvd4.dat");
    QVERIFY(stored.startsWith("24.09\r\n1997\r\n 3\r\n-70.00\r\n"));

    t::retype(w->editBgeo, latitude);
    t::retype(w->EditKurs, "10");
    auto box = expectWarning();
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QCOMPARE(gui::ModalWatch::pending(), 0);
    QCOMPARE(box->value(0), QStringLiteral("Внимание"));
    QCOMPARE(box->value(1), line2);
    QCOMPARE(readFile("osvd4.dat"), stored);
    // What was typed stays to be corrected, the refused field focused with
    // its text selected; the results stay cleared (the typing cleared them).
    QCOMPARE(w->editBgeo->text(), latitude);
    QCOMPARE(w->EditKurs->text(), QStringLiteral("10"));
    QCOMPARE(w->focusWidget(), w->editBgeo);
    QCOMPARE(w->editBgeo->selectedText(), latitude);
    QCOMPARE(w->Vsoln->text(), kBlank7);
  }

  // A course beyond ±360 is refused by name, the course field focused.
  void refusedCourseIsFocused() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm4>();
    t::retype(w->editBgeo, "56.00");
    t::retype(w->EditKurs, "1e308");
    auto box = expectWarning();
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QCOMPARE(gui::ModalWatch::pending(), 0);
    QCOMPARE(box->value(1), QStringLiteral("Курс вне -360..360 гр"));
    QCOMPARE(w->focusWidget(), w->EditKurs);
    QVERIFY(!QFile::exists("osvd4.dat"));
  }

  // With the minutes at 0 the hour steps from 23 to 0; with minutes above 0
  // it stops at 23; minutes above 0 pull a 24 back to 23.
  void hourStepsWrapAtMidnight() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm4>();
    t::retype(w->T_min, "0");
    QCOMPARE(w->T_min->Value(), 0);
    t::retype(w->T_hour, "23");
    t::spin(w->T_hour, 1);
    QCOMPARE(w->T_hour->Value(), 0);
    QCOMPARE(w->T_min->Value(), 0);
    t::spin(w->T_hour, -1);  // no wrap downwards
    QCOMPARE(w->T_hour->Value(), 0);

    t::retype(w->T_hour, "23");
    t::retype(w->T_min, "5");
    t::spin(w->T_hour, 1);
    QCOMPARE(w->T_hour->Value(), 23);
    QCOMPARE(w->T_hour->MaxValue(), 23);
    t::retype(w->T_min, "0");
    QCOMPARE(w->T_hour->MaxValue(), 24);
  }

  // Day limits follow month and year; February 29 in 1900 and 2100 (every
  // year divisible by 4), not in 1997; a too large day is lowered.
  void dayLimitsFollowMonthAndYear() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm4>();
    t::pick(w->ComboBoxNm, 0);  // January
    t::retype(w->Day, "31");
    QCOMPARE(w->Day->Value(), 31);
    t::pick(w->ComboBoxNm, 1);  // February 1997
    QCOMPARE(w->Day->MaxValue(), 28);
    QCOMPARE(w->Day->Value(), 28);
    struct Case {
      int year, limit;
    };
    for (Case c : {Case{1900, 29}, Case{2100, 29}, Case{1996, 29}, Case{1997, 28}}) {
      t::retype(w->God, QString::number(c.year));
      QCOMPARE(w->God->Value(), c.year);
      QCOMPARE(w->Day->MaxValue(), c.limit);
    }
    t::pick(w->ComboBoxNm, 3);  // April
    QCOMPARE(w->Day->MaxValue(), 30);
  }

  // Greenwich keeps the check mark (the zone number is 0 anyway); a stored
  // Greenwich grays the box; picking another zone turns gray into unchecked.
  void summerTimeBoxHasThreeStates() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm4>();
    QTest::mouseClick(w->perehod, Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(w->perehod->checkState(), Qt::Checked);
    t::pick(w->ComboBoxTime, 0);
    QCOMPARE(w->perehod->checkState(), Qt::Checked);
    t::retype(w->editLgeo, "0.00");
    t::retype(w->T_min, "0");
    t::retype(w->T_hour, "12");
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    const QString greenwichSummer = w->AzSoln->text();
    QVERIFY(readFile("osvd4.dat").contains("\r\n 0\r\n"));

    auto again = openWindow<TAstroForm4>();  // stored zone 0: grayed
    QCOMPARE(again->perehod->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(again->Button2, Qt::LeftButton);
    QCOMPARE(again->AzSoln->text(), greenwichSummer);  // same zone number 0
    t::pick(again->ComboBoxTime, 3);
    QCOMPARE(again->perehod->checkState(), Qt::Unchecked);
  }

  // Activation shows the stored values in every control they set, so the
  // next solve uses what is shown.
  void activationShowsStoredValues() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm4>();
    writeFile("osvd4.dat", "29.02\r\n2000\r\n 5\r\n60.00\r\n60.00\r\n0.00\r\n0\r\n1\r\n90\r\n");
    t::pick(w->ComboBoxNm, 6);
    t::pick(w->ComboBoxTime, 10);
    t::retype(w->God, "1999");
    w->Activate();
    QCOMPARE(w->Day->Value(), 29);
    QCOMPARE(w->ComboBoxNm->ItemIndex(), 1);
    QCOMPARE(w->God->Value(), 2000);
    QCOMPARE(w->ComboBoxTime->ItemIndex(), 5);
    QCOMPARE(w->perehod->checkState(), Qt::Checked);
    QCOMPARE(w->T_hour->Value(), 0);
    QCOMPARE(w->T_min->Value(), 0);
    QCOMPARE(w->EditKurs->text(), QStringLiteral("90"));
  }

  // Before anything is stored, a refusal's box does not wipe what was typed.
  void refusalWithoutStoredFileKeepsTyping() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm4>();
    t::retype(w->editLgeo, "37.37");
    t::retype(w->EditKurs, "abc");
    auto box = expectWarning();
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QCOMPARE(box->value(1), QStringLiteral("В поле курса"));
    QCOMPARE(w->editLgeo->text(), QStringLiteral("37.37"));
    QCOMPARE(w->EditKurs->text(), QStringLiteral("abc"));
    QVERIFY(!QFile::exists("osvd4.dat"));
  }

  // An unreadable stored file gives the design values.
  void garbageFileGivesDesignValues() {
    WorkFolder dir;
    writeFile("osvd4.dat", "xx\r\nyy\r\n99\r\n");
    auto w = openWindow<TAstroForm4>();
    QCOMPARE(w->Day->Value(), 24);
    QCOMPARE(w->ComboBoxNm->ItemIndex(), 8);
    QCOMPARE(w->God->Value(), 1997);
    QCOMPARE(w->ComboBoxTime->ItemIndex(), 3);
  }

  // A failed save is reported; the results and the inputs stay shown.
  void saveFailureIsReported() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm4>();
    typeWorkedExample(*w);
    QVERIFY(QDir().mkdir("osvd4.dat"));
    const auto box = expectMessageBox();
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QCOMPARE(gui::ModalWatch::pending(), 0);
    QVERIFY2(box->value(1).contains("osvd4.dat"), qPrintable(box->value(1)));
    QCOMPARE(results(*w), (QStringList{"  19.4", "   236", "    86"}));
    QCOMPARE(w->editLgeo->text(), QStringLiteral("37.37"));
  }
};

QTEST_MAIN(SunPositionWindowTest)
#include "sun_position_window_test.moc"
