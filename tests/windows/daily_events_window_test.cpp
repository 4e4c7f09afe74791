// The daily events window driven as a person would through the worked
// examples: events, kinds of day, the television day and its verdicts, the
// control rules, the stored file and the boxes; the precise mode.

#include "windows/daily_events_window.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/controls.hpp"
#include "support/point_window_checks.hpp"
#include "support/window_fixture.hpp"

using namespace natlight;
using namespace natlight::testsupport;
namespace t = natlight::gui::testing;

namespace {
const QString kBlank6 = QStringLiteral("      ");

struct Place {
  int day;
  int month;  // 1..12
  QString latitude;
  QString longitude;
};

// Types a date and place into the window (year 1997, Moscow, height 0).
void fillIn(TAstroForm2& w, const Place& p) {
  t::pick(w.ComboBoxNm, p.month - 1);
  t::retype(w.Day, QString::number(p.day));
  t::retype(w.God, "1997");
  t::pick(w.ComboBoxTime, 3);
  t::retype(w.editBgeo, p.latitude);
  t::retype(w.editLgeo, p.longitude);
  t::retype(w.editHnabl, "0");
}

void chooseItem(gui::RadioGroup* g, int index) {
  QTest::mouseClick(g->item(index), Qt::LeftButton, {}, QPoint(6, g->item(index)->height() / 2));
}

QStringList visibleKindLabels(const TAstroForm2& w) {
  QStringList out;
  for (QLabel* l : {w.lblSD, w.lblPD, w.lblSS, w.lblBN, w.lblPN})
    if (l->isVisible()) out << l->text();
  return out;
}
}  // namespace

class DailyEventsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }

  // The precise mode: the mark, the events and television day of that mode,
  // results of the other mode cleared by a switch; 29 February 1900, which
  // the real calendar lacks, refused with the core's words, the date kept
  // and focused.
  void preciseModeSolvesItsOwnWayAndRefusesAMissingDate() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm2>();
    checkModeMarkFollowsTheMode(*w);
    checkPreciseModeRefusesAMissingLeapDay(
        *w, w->Resch, [](const DayInput& in, SolarMode mode) { return SolveDay(in, mode); });
    if (QTest::currentTestFailed()) return;
    QCOMPARE(w->Vsoln->text(), kBlank6);

    fillIn(*w, {24, 9, "56.00", "37.37"});
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    const auto solved = SolveDay(w->input(), SolarMode::Precise);
    QVERIFY(ResultOf(solved));
    const DayResult& r = *ResultOf(solved);
    const QStringList shown{w->Vsoln->text(), w->Zsoln->text(), w->Rassv->text(),
                            w->Temn->text(),  w->tele1->text(), w->tele2->text()};
    QStringList wanted;
    for (const Shown& e : r.events) wanted << QString::fromStdString(e.text);
    wanted << QString::fromStdString(r.tv_start.text) << QString::fromStdString(r.tv_end.text);
    QCOMPARE(shown, wanted);
    t::shoot(w.get(), QStringLiteral("daily_events_precise"));
    w->setSolarMode(SolarMode::Design);
    QVERIFY(w->ModeLabel->isHidden());
    QCOMPARE(w->Vsoln->text(), kBlank6);
    QCOMPARE(w->tele1->text(), kBlank6);
  }

  // 24 September 1997 at 56.00 37.37: the four events, the television day
  // from 5.23 to 19.17 with the sun's azimuth and altitude at both ends, and
  // the stored file line by line.
  void solvesTheWorkedExample() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm2>();
    fillIn(*w, {24, 9, "56.00", "37.37"});
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(w->Vsoln->text(), QStringLiteral("  6.18"));
    QCOMPARE(w->Zsoln->text(), QStringLiteral(" 18.22"));
    QCOMPARE(w->Rassv->text(), QStringLiteral("  5.41"));
    QCOMPARE(w->Temn->text(), QStringLiteral(" 18.59"));
    QCOMPARE(visibleKindLabels(*w), QStringList());
    QCOMPARE(w->tele1->text(), QStringLiteral("  5.23"));
    QCOMPARE(w->tele2->text(), QStringLiteral(" 19.17"));
    QVERIFY(w->tele1->isVisible() && w->Label7->isVisible() && !w->Label12->isVisible());
    QCOMPARE(w->Label15->text(), QStringLiteral("АЗИМУТ СОЛНЦА     78 гр"));
    QCOMPARE(w->Label16->text(), QStringLiteral("ВЫСОТА СОЛНЦА  -8.6 гр"));
    QVERIFY2(w->Label17->text().contains(" 281 гр"), qPrintable(w->Label17->text()));
    QCOMPARE(readFile("osvd2.dat"), QByteArray("24.09\r\n1997\r\n 3\r\n56.00\r\n37.37\r\n0\r\n0\r\n"));

    // 1000 lux: the sun must stand 0.61° above the horizon.
    t::retype(w->Etr, "1000");
    QCOMPARE(w->tele1->text(), kBlank6);  // the television-day reset
    // The sun's azimuth and altitude at the cleared times go with them; the
    // captions stay.
    const QStringList captions{"АЗИМУТ СОЛНЦА", "ВЫСОТА СОЛНЦА", "АЗИМУТ СОЛНЦА", "ВЫСОТА СОЛНЦА"};
    QCOMPARE((QStringList{w->Label15->text(), w->Label16->text(), w->Label17->text(), w->Label18->text()}),
             captions);
    QCOMPARE(w->Vsoln->text(), QStringLiteral("  6.18"));  // events stay
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(w->tele1->text(), QStringLiteral("  6.29"));
    QCOMPARE(w->tele2->text(), QStringLiteral(" 18.12"));
  }

  // Kinds of day: the kind label in place of the events it replaces, and the
  // television day's times or its verdict.
  void showsEachKindOfDayInWords() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm2>();

    // 21 December 1997 at 70.00: twilight day.
    fillIn(*w, {21, 12, "70.00", "37.37"});
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(visibleKindLabels(*w), QStringList{"СУМЕРЕЧНЫЙ  ДЕНЬ"});
    QVERIFY(!w->Vsoln->isVisible() && !w->lblV->isVisible() && !w->Zsoln->isVisible());
    QCOMPARE(w->Rassv->text(), QStringLiteral(" 10.24"));
    QCOMPARE(w->Temn->text(), QStringLiteral(" 14.31"));
    QCOMPARE(w->tele1->text(), QStringLiteral("  9.32"));
    QCOMPARE(w->tele2->text(), QStringLiteral(" 15.23"));
    QVERIFY(w->Label15->text().contains(" 139 гр"));
    QVERIFY(w->Label16->text().contains("-8.5 гр"));
    QVERIFY(w->Label17->text().contains(" 219 гр"));
    QVERIFY(w->Label18->text().contains("-8.4 гр"));

    // 21 June 1997: polar day, the television system usable round the clock.
    t::pick(w->ComboBoxNm, 5);
    QVERIFY(w->Vsoln->isVisible() && w->lblV->isVisible());  // the full reset shows them
    QCOMPARE(visibleKindLabels(*w), QStringList());
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(visibleKindLabels(*w), QStringList{"ПОЛЯРНЫЙ    ДЕНЬ"});
    for (QWidget* x :
         {static_cast<QWidget*>(w->Vsoln), static_cast<QWidget*>(w->Zsoln), static_cast<QWidget*>(w->Rassv),
          static_cast<QWidget*>(w->Temn), static_cast<QWidget*>(w->lblR), static_cast<QWidget*>(w->lblT)})
      QVERIFY(!x->isVisible());
    QVERIFY(w->Label12->isVisible());
    QCOMPARE(w->Label12->text(),
             QStringLiteral("      ПРИМЕНЕНИЕ    ТЕЛЕВИЗИОННОЙ         СИСТЕМЫ   ВОЗМОЖНО   КРУГЛОСУТОЧНО"));
    for (QWidget* x : {static_cast<QWidget*>(w->tele1), static_cast<QWidget*>(w->tele2),
                       static_cast<QWidget*>(w->Label7), static_cast<QWidget*>(w->Label11),
                       static_cast<QWidget*>(w->Label15), static_cast<QWidget*>(w->Label18)})
      QVERIFY(!x->isVisible());
    QCOMPARE(w->Label15->text(), QStringLiteral("АЗИМУТ СОЛНЦА "));

    // 21 December at 80.00: polar night; the system cannot be used.
    t::pick(w->ComboBoxNm, 11);
    t::retype(w->editBgeo, "80.00");
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(visibleKindLabels(*w), QStringList{"ПОЛЯРНАЯ    НОЧЬ"});
    QVERIFY(w->Label12->isVisible());
    QCOMPARE(
        w->Label12->text(),
        QStringLiteral("   ПРИМЕНЕНИЕ   ТЕЛЕВИЗИОННОЙ   СИСТЕМЫ   ПО УСЛОВИЯМ   ОСВЕЩЕННОСТИ   НЕВОЗМОЖНО"));

    // A change of an input brings every event control back, blank.
    t::typeText(w->editHnabl, "1");
    QCOMPARE(visibleKindLabels(*w), QStringList());
    QVERIFY(!w->Label12->isVisible() && w->tele1->isVisible() && w->Temn->isVisible());
    QCOMPARE(w->Temn->text(), kBlank6);
  }

  // Longitude 170.00 on Moscow time: sunrise comes out about 8 h 50 min
  // before 6.18, at -2.30, and is shown brought into the day.
  void showsTimesWrappedPastMidnight() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm2>();
    fillIn(*w, {24, 9, "56.00", "170.00"});
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(w->Vsoln->text(), QStringLiteral(" 21.30"));
    QVERIFY2(w->Rassv->text().startsWith(" 20."), qPrintable(w->Rassv->text()));
  }

  // -70.00 is accepted; -70.01 brings the warning box and stores nothing.
  void refusesLatitudesSouthOfTheLimit() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm2>();
    fillIn(*w, {24, 9, "-70.00", "37.37"});
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    const QByteArray stored = readFile("osvd2.dat");
    QVERIFY(stored.contains("-70.00"));
    t::retype(w->editBgeo, "-70.01");
    auto box = expectWarning();
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(*box, (QStringList{"Внимание", "Южную широту менее 70 гр", "вводить запрещается"}));
    QCOMPARE(readFile("osvd2.dat"), stored);
    // The typed text stays to be corrected, its field focused.
    QCOMPARE(w->editBgeo->text(), QStringLiteral("-70.01"));
    QCOMPARE(w->focusWidget(), w->editBgeo);
  }

  // Other refused fields: the warning box names the fault, nothing is stored.
  void refusedFieldTakesTheFocus_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line2");
    QTest::newRow("longitude beyond 180") << "editLgeo"
                                          << "180.01"
                                          << "Долготу более 180 гр";
    QTest::newRow("latitude above 90") << "editBgeo"
                                       << "90.01"
                                       << "Широту более 90 гр";
    QTest::newRow("height not a number") << "editHnabl"
                                         << "10м"
                                         << "В поле высоты";
    QTest::newRow("height below -500 m") << "editHnabl"
                                         << "-40000"
                                         << "Высоту вне -500..30000 м";
    QTest::newRow("height above 30000 m") << "editHnabl"
                                          << "30001"
                                          << "Высоту вне -500..30000 м";
  }
  void refusedFieldTakesTheFocus() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, line2);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm2>();
    t::retype(w->findChild<QLineEdit*>(field), text);
    auto box = expectWarning();
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(gui::ModalWatch::pending(), 0);
    QCOMPARE(box->value(1), line2);
    QCOMPARE(w->focusWidget(), w->findChild<QLineEdit*>(field));
    QVERIFY(!QFile::exists("osvd2.dat"));
    QCOMPARE(w->Vsoln->text(), kBlank6);
  }

  // Below 0.0005 lux: the four-line box; the events stay shown and nothing
  // is stored. 0.000499 itself is accepted.
  void refusesTooLowAnIlluminance() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm2>();
    fillIn(*w, {24, 9, "56.00", "37.37"});
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    const QByteArray stored = readFile("osvd2.dat");
    t::retype(w->Etr, "0.0004");
    auto box = expectWarning();
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(*box, (QStringList{"Внимание", "Для расчета начала и конца", "телевизионного дня введите",
                                "значение потребной освещен-", "  ности не менее 0.0005 лк"}));
    QCOMPARE(w->Vsoln->text(), QStringLiteral("  6.18"));
    QCOMPARE(w->tele1->text(), kBlank6);
    QCOMPARE(readFile("osvd2.dat"), stored);
    QVERIFY(QFile::remove("osvd2.dat"));
    t::retype(w->Etr, "0.000499");
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QVERIFY(QFile::exists("osvd2.dat"));
    QVERIFY(w->tele1->text() != kBlank6);
  }

  // The illuminance field holds at most 2000 lux.
  void capsTheTypedIlluminance() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm2>();
    t::retype(w->Etr, "2500");
    QCOMPARE(w->Etr->text(), QStringLiteral("2000"));
    t::retype(w->Etr, "1999");
    QCOMPARE(w->Etr->text(), QStringLiteral("1999"));
  }

  // Ground cover and cloud kind stay among the pairs the table covers.
  void keepsCoverAndCloudsToCoveredPairs() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm2>();
    chooseItem(w->Obl, 3);   // low stratocumulus
    chooseItem(w->Sneg, 1);  // snow: becomes overcast without snowfall
    QCOMPARE(w->Obl->ItemIndex(), 5);
    chooseItem(w->Obl, 4);  // not allowed with snow: moved to 5
    QCOMPARE(w->Obl->ItemIndex(), 5);
    chooseItem(w->Obl, 6);
    chooseItem(w->Sneg, 0);  // no snow: overcast with snowfall becomes low stratocumulus
    QCOMPARE(w->Obl->ItemIndex(), 3);
    chooseItem(w->Obl, 1);
    QCOMPARE(w->Obl->ItemIndex(), 1);
  }

  // February offers day 29 in 1996, 2000 and 2100, not in 1997.
  void februaryHasTheDaysOfItsYear() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm2>();
    t::pick(w->ComboBoxNm, 1);
    for (auto [year, limit] : {std::pair{1996, 29}, {2000, 29}, {2100, 29}, {1997, 28}}) {
      t::retype(w->God, QString::number(year));
      QCOMPARE(w->Day->MaxValue(), limit);
    }
    // A typed day beyond the month's end becomes its last day, one below 1
    // the first day, rather than a digit silently dropped.
    for (auto [typed, day] : {std::pair{"30", 28}, {"31", 28}, {"0", 1}, {"15", 15}}) {
      t::retype(w->Day, QString::fromLatin1(typed));
      QTest::keyClick(w->Day, Qt::Key_Return);
      QCOMPARE(w->Day->Value(), day);
      QCOMPARE(w->Day->text().trimmed(), QString::number(day));
    }
  }

  // Activation shows the stored date, zone and summer time in their
  // controls; illuminance, ground cover and cloud kind stay as chosen.
  void activationShowsStoredValues() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm2>();
    chooseItem(w->Sneg, 1);
    t::retype(w->Etr, "5");
    writeFile("osvd2.dat", "29.02\r\n1996\r\n 0\r\n10.00\r\n20.00\r\n100\r\n1\r\n");
    w->Activate();
    QCOMPARE(w->Day->Value(), 29);
    QCOMPARE(w->ComboBoxNm->ItemIndex(), 1);
    QCOMPARE(w->God->Value(), 1996);
    QCOMPARE(w->ComboBoxTime->ItemIndex(), 0);
    QCOMPARE(w->perehod->checkState(), Qt::PartiallyChecked);  // Greenwich grays it
    QCOMPARE(w->editHnabl->text(), QStringLiteral("100"));
    QCOMPARE(w->Sneg->ItemIndex(), 1);
    QCOMPARE(w->Etr->text(), QStringLiteral("5"));
    t::pick(w->ComboBoxTime, 3);  // another zone: gray becomes unchecked
    QCOMPARE(w->perehod->checkState(), Qt::Unchecked);
  }
};

QTEST_MAIN(DailyEventsWindowTest)
#include "daily_events_window_test.moc"
