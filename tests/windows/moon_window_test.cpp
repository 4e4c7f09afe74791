// The moon and natural illuminance window driven as a person would: the
// texts it writes back against the core's solve, its refusals, clearing on
// any change, the stored file, the month switch, the printout and the save.

#include "windows/moon_window.hpp"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "core/export/moon_csv.hpp"
#include "core/text/mode_mark.hpp"
#include "gui/controls.hpp"
#include "gui/print_dialog.hpp"
#include "gui/save_dialog.hpp"
#include "print/recording_canvas.hpp"
#include "render/charts/chart_marks.hpp"
#include "render/qt_print_canvas.hpp"
#include "support/pdf_text.hpp"
#include "support/point_window_checks.hpp"
#include "support/print_dialog_hooks.hpp"
#include "support/save_dialog_hooks.hpp"
#include "support/window_fixture.hpp"

using namespace natlight;
using namespace natlight::testsupport;
namespace t = natlight::gui::testing;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QStringList results(const TAstroForm7& w) {
  return {w.Moonrise->text(), w.Moonset->text(), w.Transit->text(), w.TransitAltitude->text(),
          w.Fraction->text(), w.Phase->text(),   w.Age->text()};
}
const QStringList kCleared(7, QString());

// A full-moon night at Moscow: 25 January 2024, 55.45 N 37.37 E, Moscow time.
void typeFullMoonNight(TAstroForm7& w) {
  t::retype(w.God, "2024");
  t::pick(w.ComboBoxNm, 0);
  t::retype(w.Day, "25");
  t::pick(w.ComboBoxTime, 3);
  t::retype(w.editBgeo, "55.45");
  t::retype(w.editLgeo, "37.37");
  t::retype(w.editHnabl, "150");
  t::retype(w.Threshold, "0.01");
}

std::vector<print::DrawOp> printedPage(TAstroForm7& w) {
  const PrintedPage printed;
  QTest::mouseClick(w.PrnBtn, Qt::LeftButton);
  return printed.ops();
}

std::vector<print::DrawOp> layoutOps(const print::MoonPrintout& p) {
  print::RecordingCanvas page(2480, 3508);
  render::moonLayout(p)(page);
  return page.ops();
}

}  // namespace

class MoonWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }

  void modeMarkFollowsTheMode() {
    WorkFolder dir;
    auto w = openWindow<TAstroForm7>();
    checkModeMarkFollowsTheMode(*w);
  }

  // Solved through the controls in either mode: every text as the core's one
  // solve gives it, the night's chart and stretches, the stored file; the
  // sun's part follows the mode, the mark shows only in the precise one.
  void solveShowsTheCoreTextsInEitherMode_data() { addSolarModeRows(); }
  void solveShowsTheCoreTextsInEitherMode() {
    QFETCH(SolarMode, mode);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm7>();
    w->setSolarMode(mode);
    QCOMPARE(w->ModeLabel->isVisible(), mode == SolarMode::Precise);
    typeFullMoonNight(*w);
    QTest::mouseClick(w->Sky->item(2), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(!w->PrnBtn->isEnabled() && !w->SaveBtn->isEnabled());
    QTest::mouseClick(w->Resch, Qt::LeftButton);

    const MoonWindowInput in = w->input();
    QCOMPARE(in.place.sky, 3);
    const auto solved = SolveMoonDay(in.place, in.threshold, mode);
    QVERIFY(ResultOf(solved));
    const MoonDayResult& r = *ResultOf(solved);
    QCOMPARE(
        results(*w),
        (QStringList{qs(r.moonrise), qs(r.moonset), qs(r.transit), qs(r.transit_altitude), qs(r.fraction),
                     qs(r.phase_time.empty() ? r.phase : r.phase + " в " + r.phase_time), qs(r.age)}));
    // A full moon rises in the evening and sets in the morning.
    QVERIFY(w->Phase->text().startsWith(QStringLiteral("полнолуние")));
    QVERIFY(w->Fraction->text().toDouble() > 0.99);
    QVERIFY(w->PrnBtn->isEnabled() && w->SaveBtn->isEnabled());

    // The stretches, each with its side of the threshold, from noon on.
    const QStringList stretches = w->Stretches->toPlainText().split('\n');
    QCOMPARE(stretches.size(), qsizetype(r.stretches.size()));
    for (std::size_t i = 0; i < r.stretches.size(); ++i)
      QCOMPARE(stretches[qsizetype(i)],
               qs(r.stretches[i]) + (r.night.stretches[i].above ? QStringLiteral("  выше порога")
                                                                : QStringLiteral("  ниже порога")));
    QVERIFY(stretches.first().startsWith(QStringLiteral("12:00-")));

    // The chart: total, sun, moon, threshold and the moon's marks.
    QStringList names;
    for (QAbstractSeries* s : w->Chart->chart()->series()) names << s->name();
    for (const char* name : {"Всего", "Солнце", "Луна", "Восход Луны", "Заход Луны"})
      QVERIFY2(names.contains(QString::fromUtf8(name)), name);
    QVERIFY(names.contains(QStringLiteral("Порог 0.01 лк")));
    t::shoot(w.get(), QStringLiteral("moon_night_%1").arg(mode == SolarMode::Precise ? "precise" : "design"));

    QCOMPARE(readFile("osvd5.dat"),
             QByteArray("25.01\r\n2024\r\n 3\r\n55.45\r\n37.37\r\n150\r\n0\r\n 3\r\n0.01\r\n"));

    // Switching the mode clears what was solved in the other.
    w->setSolarMode(mode == SolarMode::Precise ? SolarMode::Design : SolarMode::Precise);
    QCOMPARE(results(*w), kCleared);
  }

  // The stored file round trip: a new window (a new run) shows the inputs of
  // the last solve; values it cannot use give the design values.
  void storedInputsComeBackAndUnusableOnesGiveTheDesign() {
    WorkFolder dir;
    {
      t::FailOnUnexpectedModal guard;
      auto w = openWindow<TAstroForm7>();
      QCOMPARE(w->input(), MoonWindowInput{});
      typeFullMoonNight(*w);
      t::pick(w->ComboBoxTime, 5);
      QCOMPARE(w->perehod->checkState(), Qt::Unchecked);
      w->perehod->click();
      QTest::mouseClick(w->Sky->item(3), Qt::LeftButton, {}, QPoint(6, 8));
      QTest::mouseClick(w->Resch, Qt::LeftButton);
      const MoonWindowInput solved = w->input();
      auto again = openWindow<TAstroForm7>();
      QCOMPARE(again->input(), solved);
      QCOMPARE(again->input().place.sky, 10);
    }
    // A sky code the list lacks and a file written without a threshold.
    writeFile("osvd5.dat", "01.02\r\n2030\r\n 5\r\n10.00\r\n20.00\r\n300\r\n1\r\n 7\r\n");
    auto w = openWindow<TAstroForm7>();
    MoonWindowInput expected;
    expected.place = {1, 2, 2030, 5, CheckState::Checked, "10.00", "20.00", "300", 1};
    QCOMPARE(w->input(), expected);
  }

  // Refused inputs: the box with the core's words, the typed texts kept, the
  // refused field focused, nothing solved or stored.
  void refusalKeepsWhatWasTypedAndFocusesTheField_data() {
    QTest::addColumn<std::function<void(TAstroForm7&)>>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("box");
    auto box = [](Message m) { return refusalBox(Refusal{m}); };
    QTest::newRow("latitude") << std::function<void(TAstroForm7&)>([](TAstroForm7& w) {
      t::retype(w.editBgeo, "5б.00");
    }) << "editBgeo" << box(Message::LatitudeNotNumber);
    QTest::newRow("longitude") << std::function<void(TAstroForm7&)>([](TAstroForm7& w) {
      t::retype(w.editLgeo, "190.00");
    }) << "editLgeo" << box(Message::LongitudeOutOfRange);
    QTest::newRow("height") << std::function<void(TAstroForm7&)>([](TAstroForm7& w) {
      t::retype(w.editHnabl, "40000");
    }) << "editHnabl" << box(Message::HeightOutOfRange);
    QTest::newRow("threshold text") << std::function<void(TAstroForm7&)>([](TAstroForm7& w) {
      t::retype(w.Threshold, "лк");
    }) << "Threshold" << box(Message::IlluminanceNotNumber);
    QTest::newRow("threshold zero") << std::function<void(TAstroForm7&)>([](TAstroForm7& w) {
      t::retype(w.Threshold, "0");
    }) << "Threshold"
                                    << QStringList{box(Message::IlluminanceNotNumber).first(),
                                                   qs(MessageWith(Message::ThresholdOutOfRange, {"0"})), ""};
    QTest::newRow("29 February 1900") << std::function<void(TAstroForm7&)>([](TAstroForm7& w) {
      t::retype(w.God, "1900");
      t::pick(w.ComboBoxNm, 1);
      t::retype(w.Day, "29");
    }) << "Day" << box(Message::MoonDateNotInRealCalendar);
  }
  void refusalKeepsWhatWasTypedAndFocusesTheField() {
    QFETCH(std::function<void(TAstroForm7&)>, type);
    QFETCH(QString, field);
    QFETCH(QStringList, box);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm7>();
    type(*w);
    const MoonWindowInput typed = w->input();
    auto shown = expectWarning();
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QCOMPARE(*shown, box);
    QCOMPARE(w->input(), typed);
    QCOMPARE(results(*w), kCleared);
    QVERIFY(!w->solved() && !w->SaveBtn->isEnabled());
    QVERIFY(w->focusWidget());
    QCOMPARE(w->focusWidget()->objectName(), field);
    QVERIFY(!QFile::exists("osvd5.dat"));
  }

  // Every input clears the results, the chart, the stretches and the month.
  void everyInputChangeClearsTheResults_data() {
    QTest::addColumn<std::function<void(TAstroForm7&)>>("change");
    using Change = std::function<void(TAstroForm7&)>;
    QTest::newRow("day") << Change([](TAstroForm7& w) { t::spin(w.Day, 1); });
    QTest::newRow("month") << Change([](TAstroForm7& w) { t::pick(w.ComboBoxNm, 5); });
    QTest::newRow("year") << Change([](TAstroForm7& w) { t::spin(w.God, -1); });
    QTest::newRow("zone") << Change([](TAstroForm7& w) { t::pick(w.ComboBoxTime, 4); });
    QTest::newRow("summer") << Change([](TAstroForm7& w) { w.perehod->click(); });
    QTest::newRow("latitude") << Change([](TAstroForm7& w) { t::typeText(w.editBgeo, "1"); });
    QTest::newRow("longitude") << Change([](TAstroForm7& w) { t::typeText(w.editLgeo, "1"); });
    QTest::newRow("height") << Change([](TAstroForm7& w) { t::typeText(w.editHnabl, "1"); });
    QTest::newRow("sky") << Change(
        [](TAstroForm7& w) { QTest::mouseClick(w.Sky->item(1), Qt::LeftButton, {}, QPoint(6, 8)); });
    QTest::newRow("threshold") << Change([](TAstroForm7& w) { t::typeText(w.Threshold, "1"); });
  }
  void everyInputChangeClearsTheResults() {
    QFETCH(std::function<void(TAstroForm7&)>, change);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm7>();
    typeFullMoonNight(*w);
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QVERIFY(w->solved());
    QVERIFY(!w->Chart->chart()->series().isEmpty());
    change(*w);
    QCOMPARE(results(*w), kCleared);
    QVERIFY(!w->solved());
    QVERIFY(w->Chart->chart()->series().isEmpty());
    QVERIFY(w->Stretches->toPlainText().isEmpty() && w->Phases->toPlainText().isEmpty());
    QVERIFY(w->MonthTable->Cells(1, 1).isEmpty());
    QVERIFY(!w->PrnBtn->isEnabled() && !w->SaveBtn->isEnabled());
  }

  // "МЕСЯЦ" shows the month's table in place of the night: each day's
  // moonrise, moonset and fraction, the principal phases with their times.
  void monthSwitchShowsTheMonthsMoonTable() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm7>();
    typeFullMoonNight(*w);
    t::pick(w->ComboBoxNm, 1);  // February 2024: 29 days
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    QVERIFY(w->Chart->isVisible() && !w->MonthTable->isVisible());
    w->MonthSwitch->click();
    QVERIFY(!w->Chart->isVisible() && !w->Stretches->isVisible());
    QVERIFY(w->MonthTable->isVisible() && w->Phases->isVisible());
    t::shoot(w.get(), QStringLiteral("moon_month"));
    // The chosen day (the 25th, below the table's first screen) is in view
    // and current.
    QApplication::processEvents();
    QCOMPARE(w->MonthTable->currentRow(), 25);
    const QRect dayRow = w->MonthTable->visualItemRect(w->MonthTable->item(25, 0));
    QVERIFY(w->MonthTable->viewport()->rect().contains(dayRow));

    const auto month = SolveMoonMonth(w->input().place);
    QVERIFY(ResultOf(month));
    const MoonMonthResult& m = *ResultOf(month);
    QCOMPARE(w->MonthTable->RowCount(), 30);
    for (int day = 1; day <= 29; ++day) {
      const auto i = static_cast<std::size_t>(day - 1);
      QCOMPARE(w->MonthTable->Cells(0, day), QString::number(day));
      QCOMPARE(w->MonthTable->Cells(1, day), qs(m.moonrise[i]));
      QCOMPARE(w->MonthTable->Cells(2, day), qs(m.moonset[i]));
      QCOMPARE(w->MonthTable->Cells(3, day), qs(m.fraction[i]));
    }
    // A lunar month: every day but about one has a moonrise and a moonset.
    for (int column : {1, 2}) {
      int missing = 0;
      for (int day = 1; day <= 29; ++day) missing += w->MonthTable->Cells(column, day) == qs(kNoTimeText);
      QVERIFY(missing <= 1);
    }
    const QString phases = w->Phases->toPlainText();
    QVERIFY(m.phase_words.size() >= 4);
    for (std::size_t i = 0; i < m.phase_words.size(); ++i)
      QVERIFY2(phases.contains(qs(m.phase_times[i]) + "  " + qs(m.phase_words[i])), qPrintable(phases));

    // Back to the night; a change clears both views.
    w->MonthSwitch->click();
    QVERIFY(w->Chart->isVisible() && !w->MonthTable->isVisible());
    QVERIFY(w->solved());
  }

  // "ПЕЧАТЬ" prints the view shown, the same page the layout of the solve
  // gives; "СОХРАНИТЬ" writes the same data as CSV, or the page as PDF.
  void printAndSaveTakeTheViewShown() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    auto w = openWindow<TAstroForm7>();
    w->setSolarMode(SolarMode::Precise);
    typeFullMoonNight(*w);
    QTest::mouseClick(w->Resch, Qt::LeftButton);
    const MoonWindowInput in = w->input();
    const MoonDayResult day = *ResultOf(SolveMoonDay(in.place, in.threshold, SolarMode::Precise));
    const MoonMonthResult month = *ResultOf(SolveMoonMonth(in.place));

    const print::MoonPrintout nightPage = print::moonDayPrintout(in, day, SolarMode::Precise);
    QVERIFY(printedPage(*w) == layoutOps(nightPage));
    // The chart's moonset is the next morning's, labelled with its date, on
    // screen and on paper; the field keeps the date's own.
    QCOMPARE(day.night_moonsets.size(), std::size_t(1));
    QVERIFY(day.night_moonsets[0].ends_with(" 26.01"));
    QStringList onChart;
    for (const QGraphicsItem* item : w->Chart->chart()->scene()->items())
      if (auto* t = dynamic_cast<const render::PinnedText*>(item)) onChart << t->text();
    QVERIFY2(onChart.contains(qs("Заход " + day.night_moonsets[0])), qPrintable(onChart.join('|')));
    QCOMPARE(w->Moonset->text(), qs(day.moonset));
    t::shoot(w.get(), QStringLiteral("moon_night_marks"));
    print::RecordingCanvas night(2480, 3508);
    render::moonLayout(nightPage)(night);
    QVERIFY(night.findText(print::kMoonTitle));
    QVERIFY(night.findText("Восход Луны: " + day.moonrise));
    QVERIFY(night.findText("З " + day.night_moonsets[0]));
    QVERIFY(night.findText(ModeMark(SolarMode::Precise, ModeMarkPlace::Printout)));
    QVERIFY(night.lines().size() > 1000);  // the curves, minute by minute

    w->MonthSwitch->click();
    const print::MoonPrintout monthPage = print::moonMonthPrintout(in, month, SolarMode::Precise);
    QVERIFY(printedPage(*w) == layoutOps(monthPage));
    print::RecordingCanvas monthCanvas(2480, 3508);
    render::moonLayout(monthPage)(monthCanvas);
    QVERIFY(monthCanvas.findText(ModeMark(SolarMode::Precise, ModeMarkPlace::Printout)));
    QVERIFY(print::moonMonthPrintout(in, month, SolarMode::Design).mark.empty());

    {
      const SaveAnswer cancel;
      QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
      QCOMPARE(cancel.suggested(), QStringLiteral("Луна_55.45_37.37_2024-01"));
    }
    {
      SaveAnswer answer(dir.path() + "/month.csv", gui::SaveFormat::Csv);
      QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
    }
    QCOMPARE(readFile(dir.path() + "/month.csv"), QByteArray::fromStdString(MoonMonthCsv(month)));

    w->MonthSwitch->click();
    {
      // The place and an ISO date, as the other saved files are named.
      const SaveAnswer cancel;
      QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
      QCOMPARE(cancel.suggested(), QStringLiteral("Луна_55.45_37.37_2024-01-25"));
    }
    {
      SaveAnswer answer(dir.path() + "/night.csv", gui::SaveFormat::Csv);
      QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
    }
    QCOMPARE(readFile(dir.path() + "/night.csv"),
             QByteArray::fromStdString(MoonDayCsv(day) + "\r\n" + NightCurveCsv(day.night)));
    // Under a locale with a decimal comma too: every number with a point,
    // none quoted for a comma of its own, every row of a table as wide as its head.
    qsizetype fields = 0;
    for (const QByteArray& row : readFile(dir.path() + "/night.csv").split('\n')) {
      const QByteArray r = row.trimmed();
      if (r.isEmpty()) {
        fields = 0;
        continue;
      }
      QVERIFY2(!r.contains('"'), r.constData());
      if (fields == 0) fields = r.count(',');
      QCOMPARE(r.count(','), fields);
    }
    {
      SaveAnswer answer(dir.path() + "/night.pdf", gui::SaveFormat::Pdf);
      QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
    }
    const QString text = pdfText(dir.path() + "/night.pdf");
    QVERIFY2(text.contains(QStringLiteral("ЛУНА И ЕСТЕСТВЕННАЯ ОСВЕЩЕННОСТЬ")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Ночь относительно порога")));
  }
};

QTEST_MAIN(MoonWindowTest)
#include "moon_window_test.moc"
