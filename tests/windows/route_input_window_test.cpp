// The route input window: its controls and their rules, the grids, the
// solve with its refusals and stored files, and a person's whole session
// through the program.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "app/program.hpp"
#include "core/route/solve.hpp"
#include "core/route/stored_files.hpp"
#include "core/store/line_records.hpp"
#include "core/text/messages.hpp"
#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "gui/print_dialog.hpp"
#include "print/recording_canvas.hpp"
#include "print/route_source.hpp"
#include "support/gui_testing.hpp"
#include "support/route_windows_fixture.hpp"
#include "support/window_fixture.hpp"

using namespace natlight;
using namespace natlight::testsupport;
using gui::ModalWatch;
namespace t = natlight::gui::testing;

namespace {

// Drags a row by its number cell onto another row.
void dragRow(gui::StringGrid* g, int from, int to) {
  const QRect a = g->visualRect(g->model()->index(from, 1));
  const QRect b = g->visualRect(g->model()->index(to, 1));
  QTest::mousePress(g->viewport(), Qt::LeftButton, {}, a.center());
  QTest::mouseMove(g->viewport(), b.center());
  QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, b.center());
}

// The windows showing their own solve of a stored route (20 November 2023,
// two points) when another program's `change` rewrites the route files;
// "ДАЛЕЕ" from the main window then activates the input window again.
// Returns the windows and the text of the box that activation raised.
struct ActivatedAfterChange {
  std::unique_ptr<Windows> windows;
  QString told;
};
ActivatedAfterChange filesChangedUnderTheSolvedWindow(const std::function<void()>& change) {
  StoredRoute mine = moscowRoute(2);
  mine.settings.FlightDate = DayMonth(20.11);
  mine.settings.Year = 2023;
  mine.save();
  auto w = std::make_unique<Windows>();
  w->open();
  solveShown(*w);
  change();
  const auto box = expectMessageBox();
  w->open();
  return {std::move(w), box->value(1)};
}

}  // namespace

class RouteInputWindowTest : public QObject {
  Q_OBJECT
  std::optional<WorkFolder> dir_;

 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }
  void init() { dir_.emplace(); }
  void cleanup() { dir_.reset(); }

  // The design: caption, the whole screen, controls at their places with their
  // ranges, texts and hints, pick-only lists, the grids' headings.
  void windowLooksAsDesigned() {
    t::FailOnUnexpectedModal guard;
    Windows w;
    TAstroForm5& f = w.input;
    QVERIFY(f.windowTitle().startsWith(QString(18, QLatin1Char(' ')) + QStringLiteral("УСЛОВИЯ")));
    QCOMPARE(f.Canvas->size(), QSize(806, 612));
    QCOMPARE(f.font().pixelSize(), 13);
    QVERIFY(f.font().bold());
    QCOMPARE(f.palette().color(QPalette::WindowText), gui::color::navy);
    QCOMPARE(f.Label12->palette().color(QPalette::WindowText), gui::color::red);

    struct Place {
      const char* name;
      int left, top;
    };
    const Place places[] = {{"Label12", 296, 16},     {"Label4", 24, 72},      {"Tvzl_h", 280, 64},
                            {"Tvzl_m", 352, 64},      {"Label25", 440, 58},    {"Label26", 440, 74},
                            {"Day", 480, 64},         {"ComboBoxNm", 536, 64}, {"God", 656, 64},
                            {"Tipm_h", 280, 88},      {"Tipom_m", 352, 112},   {"Tkpm_h", 280, 136},
                            {"N_a", 728, 91},         {"perehod", 480, 147},   {"ComboBoxTime", 168, 168},
                            {"VariantBtn", 512, 192}, {"Tabl1", 128, 256},     {"Tabl2", 64, 392},
                            {"Label24", 64, 520},     {"StartBtn", 72, 544},   {"ExitBtn", 592, 544}};
    for (const Place& p : places) {
      auto* c = f.Canvas->findChild<QWidget*>(QString::fromLatin1(p.name));
      QVERIFY2(c, p.name);
      QCOMPARE(c->pos(), QPoint(p.left, p.top));
    }

    struct Range {
      gui::SpinEdit* spin;
      int min, max;
    };
    for (const Range& r : {Range{f.Tvzl_m, 0, 59}, Range{f.Day, 1, 30}, Range{f.God, 1900, 2100},
                           Range{f.N_a, 2, 10}, Range{f.N_ppm, 2, 20}, Range{f.Tkpm_m, 0, 59}}) {
      QCOMPARE(r.spin->MinValue(), r.min);
      QCOMPARE(r.spin->MaxValue(), r.max);
    }

    QCOMPARE(f.ComboBoxNm->count(), 12);
    QCOMPARE(f.ComboBoxNm->itemText(1), QStringLiteral("ФЕВРАЛЯ"));
    QCOMPARE(f.ComboBoxTime->count(), 25);
    QCOMPARE(f.ComboBoxTime->itemText(24), QStringLiteral("Исландское"));
    QVERIFY(!f.ComboBoxNm->isEditable());
    QVERIFY(!f.ComboBoxTime->isEditable());
    QCOMPARE(f.Label25->toolTip(), QStringLiteral("Московское время"));
    QCOMPARE(f.Label26->toolTip(), QStringLiteral("Гринвичское время"));
    QCOMPARE(f.VariantBtn->text(), QStringLiteral("у земной  поверхности"));  // design caption

    QCOMPARE(row(f.Tabl1, 0, 1, 7),
             (QStringList{"Nп/п", " Аэродром ", "Широта", "Долгота", "H кта,м", " К взл", "Тип аэродрома"}));
    QCOMPARE(row(f.Tabl2, 0, 1, 9), (QStringList{"Nп/п", "Пункт маршр.", "Широта", "Долгота", " Курс",
                                                 "    V", "H полета", "Н местн.", "Призн.цели"}));
    QCOMPARE(f.Tabl2->columnWidth(9), 97);
    QCOMPARE(f.Tabl1->columnWidth(0), 2);

    // Shown, it takes the screen's working area as a maximized window would.
    w.open();
    const QRect area = f.screen()->availableGeometry();
    QCOMPARE(f.frameGeometry().topLeft(), area.topLeft());
    QCOMPARE(f.frameGeometry().height(), area.height());
    QVERIFY(f.frameGeometry().width() >= area.width());  // never narrower than the design
  }

  // The first start, with no stored inputs: the design values, grids ready
  // to be typed into, and the clock labels of 0:00 Moscow time.
  void firstStartShowsDesignValues() {
    t::FailOnUnexpectedModal guard;
    Windows w;
    TAstroForm5& f = w.input;
    QCOMPARE(f.Day->Value(), 1);
    QCOMPARE(f.ComboBoxNm->currentText(), QStringLiteral("СЕНТЯБРЯ"));
    QCOMPARE(f.God->Value(), 1997);
    QCOMPARE(f.ComboBoxTime->currentText(), QStringLiteral("Московское"));
    QCOMPARE(f.N_a->Value(), 2);
    QCOMPARE(f.N_ppm->Value(), 2);
    QVERIFY(!f.perehod->isChecked());
    QCOMPARE(f.Tabl2->RowCount(), 5);
    QCOMPARE(f.Tabl2->Cells(2, 1).trimmed(), QStringLiteral("Взлет"));
    QCOMPARE(f.Tabl2->Cells(2, 4), QStringLiteral("Посадка"));
    QCOMPARE(f.Tabl1->Cells(7, 2).trimmed(), QStringLiteral("Посадки"));
    QCOMPARE(f.Label25->text(), QStringLiteral(" 0.00"));
    QCOMPARE(f.Label26->text(), QStringLiteral("21.00"));
    QVERIFY(f.Label24->text().contains(QStringLiteral("Санкт-Петербург")));
  }

  // The hour/minute pairs, stepped by their arrows: the take-off and ИПМ hours
  // wrap from 23 to 0, the other two reach 24 while the minutes are 0.
  void hourMinutePairsFollowTheirArrows_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("m0");
    QTest::addColumn<bool>("stepHours");
    QTest::addColumn<int>("h1");
    QTest::addColumn<int>("m1");
    QTest::addColumn<int>("hoursMax");
    QTest::newRow("take-off 23:00 up") << "Tvzl_h"
                                       << "Tvzl_m" << 23 << 0 << true << 0 << 0 << 24;
    QTest::newRow("ИПМ 23:00 up") << "Tipm_h"
                                  << "Tipm_m" << 23 << 0 << true << 0 << 0 << 24;
    QTest::newRow("ИПОМ 23:00 up") << "Tipom_h"
                                   << "Tipom_m" << 23 << 0 << true << 24 << 0 << 24;
    QTest::newRow("КПМ 23:00 up") << "Tkpm_h"
                                  << "Tkpm_m" << 23 << 0 << true << 24 << 0 << 24;
    QTest::newRow("КПМ 24:00 minute up") << "Tkpm_h"
                                         << "Tkpm_m" << 24 << 0 << false << 23 << 1 << 23;
    QTest::newRow("take-off 23:30 up") << "Tvzl_h"
                                       << "Tvzl_m" << 23 << 30 << true << 23 << 30 << 23;
    QTest::newRow("take-off 5:01 minute down") << "Tvzl_h"
                                               << "Tvzl_m" << 5 << 1 << false << 5 << 0 << 24;
  }
  void hourMinutePairsFollowTheirArrows() {
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(int, h0);
    QFETCH(int, m0);
    QFETCH(bool, stepHours);
    QFETCH(int, h1);
    QFETCH(int, m1);
    QFETCH(int, hoursMax);
    t::FailOnUnexpectedModal guard;
    Windows w;
    w.open();
    auto* h = w.input.Canvas->findChild<gui::SpinEdit*>(hours);
    auto* m = w.input.Canvas->findChild<gui::SpinEdit*>(minutes);
    // Walk there by the arrows, as a person would.
    while (m->Value() != m0) QTest::keyClick(m, m->Value() < m0 ? Qt::Key_Up : Qt::Key_Down);
    while (h->Value() != h0) QTest::keyClick(h, h->Value() < h0 ? Qt::Key_Up : Qt::Key_Down);
    const bool up = stepHours || m1 > m0;
    QTest::keyClick(stepHours ? h : m, up ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(h->Value(), h1);
    QCOMPARE(m->Value(), m1);
    QCOMPARE(h->MaxValue(), hoursMax);
  }

  // Numbers typed into the spin edits count once Enter is pressed (or the box
  // is left), under the arrows' rules: within the limits, the hour pair's
  // rule, the grid following the point count.
  void typedNumbersCountOnEnter_data() {
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("year") << "God"
                          << "2024" << 2024;
    QTest::newRow("take-off hour") << "Tvzl_h"
                                   << "7" << 7;
    QTest::newRow("minutes above the limit") << "Tvzl_m"
                                             << "75" << 59;
    QTest::newRow("point count") << "N_ppm"
                                 << "6" << 6;
    QTest::newRow("point count above the limit") << "N_ppm"
                                                 << "25" << 20;
    QTest::newRow("point count below the limit") << "N_ppm"
                                                 << "1" << 2;
  }
  void typedNumbersCountOnEnter() {
    QFETCH(QString, spin);
    QFETCH(QString, typed);
    QFETCH(int, value);
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    auto* s = w.input.Canvas->findChild<gui::SpinEdit*>(spin);
    QVERIFY(s);
    const QStringList landing = row(w.input.Tabl2, 4, 2, 9);
    t::retype(s, typed);
    QTest::keyClick(s, Qt::Key_Return);
    QCOMPARE(s->Value(), value);
    if (spin == QStringLiteral("N_ppm")) {
      QCOMPARE(w.input.Tabl2->RowCount(), value + 3);
      QCOMPARE(row(w.input.Tabl2, value + 2, 2, 9), landing);
    }
  }

  // A typed minute above 0 pulls an hour of 24 back to 23, as the arrows do;
  // a number still being typed counts for the solve.
  void typedNumbersFollowTheRules() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    t::retype(f.Tkpm_m, QStringLiteral("0"));
    QTest::keyClick(f.Tkpm_m, Qt::Key_Return);
    t::retype(f.Tkpm_h, QStringLiteral("24"));
    QTest::keyClick(f.Tkpm_h, Qt::Key_Return);
    QCOMPARE(f.Tkpm_h->Value(), 24);
    t::retype(f.Tkpm_m, QStringLiteral("30"));
    QTest::keyClick(f.Tkpm_m, Qt::Key_Return);
    QCOMPARE(f.Tkpm_h->Value(), 23);
    QCOMPARE(f.Tkpm_m->Value(), 30);

    t::retype(f.God, QStringLiteral("2024"));
    solveShown(w, [](TAstroForm6& r) { QCOMPARE(r.Label16->text(), QStringLiteral(" 2024")); });
  }

  // The day's bound follows month and year; February of a year divisible by 4
  // has 29 days.
  void dayBoundFollowsMonthAndYear_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("day");  // after choosing the month with day 30 shown
    QTest::newRow("February 1996") << 1996 << 2 << 29 << 29;
    QTest::newRow("February 1997") << 1997 << 2 << 28 << 28;
    QTest::newRow("February 1900") << 1900 << 2 << 29 << 29;
    QTest::newRow("April") << 1997 << 4 << 30 << 30;
    QTest::newRow("December") << 1997 << 12 << 31 << 30;
  }
  void dayBoundFollowsMonthAndYear() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, bound);
    QFETCH(int, day);
    t::FailOnUnexpectedModal guard;
    Windows w;
    TAstroForm5& f = w.input;
    f.God->setValue(year);
    f.Day->setValue(30);
    f.ComboBoxNm->setFocus();
    while (f.ComboBoxNm->ItemIndex() != month - 1)
      QTest::keyClick(f.ComboBoxNm, f.ComboBoxNm->ItemIndex() < month - 1 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(f.Day->MaxValue(), bound);
    QCOMPARE(f.Day->Value(), day);
    // The year moving off a leap year clamps the day as well.
    if (month == 2 && year == 1996) {
      f.God->setValue(1997);
      QCOMPARE(f.Day->Value(), 28);
    }
  }

  // The clock labels: the take-off moment on the Moscow clock (3 hours ahead of
  // Greenwich, 4 in summer) and on the Greenwich clock.
  void clockLabelsShowTakeoffOnMoscowAndGreenwichClocks_data() {
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("summer");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("moscow");
    QTest::addColumn<QString>("greenwich");
    QTest::newRow("Moscow winter") << 3 << false << 12 << 42 << "12.42"
                                   << " 9.42";
    QTest::newRow("Moscow summer") << 3 << true << 12 << 42 << "12.42"
                                   << " 8.42";
    QTest::newRow("Moscow, past midnight") << 3 << false << 1 << 30 << " 1.30"
                                           << "22.30";
    QTest::newRow("Greenwich") << 0 << false << 0 << 30 << " 3.30"
                               << " 0.30";
    QTest::newRow("Eastern USA") << 20 << false << 20 << 15 << " 4.15"
                                 << " 1.15";
  }
  void clockLabelsShowTakeoffOnMoscowAndGreenwichClocks() {
    QFETCH(int, zone);
    QFETCH(bool, summer);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(QString, moscow);
    QFETCH(QString, greenwich);
    t::FailOnUnexpectedModal guard;
    Windows w;
    TAstroForm5& f = w.input;
    f.Tvzl_m->setValue(minutes);
    f.Tvzl_h->setValue(hours);
    f.ComboBoxTime->setFocus();
    while (f.ComboBoxTime->ItemIndex() != zone)
      QTest::keyClick(f.ComboBoxTime, f.ComboBoxTime->ItemIndex() < zone ? Qt::Key_Down : Qt::Key_Up);
    if (summer) QTest::mouseClick(f.perehod, Qt::LeftButton, {}, QPoint(8, f.perehod->height() / 2));
    QCOMPARE(f.perehod->isChecked(), summer);
    QCOMPARE(f.Label25->text(), moscow);
    QCOMPARE(f.Label26->text(), greenwich);
    QVERIFY(f.Label24->text().contains(QStringLiteral("(Часовой пояс №")));
  }

  // N_ppm moves the landing row and numbers the rows; N_a resizes the airfield
  // grid without type texts for new rows.
  void countsResizeGrids() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    QCOMPARE(f.Tabl2->RowCount(), 5);
    const QStringList landing = row(f.Tabl2, 4, 2, 9);
    QCOMPARE(landing[0], QStringLiteral("Посадка"));

    f.N_ppm->setValue(4);
    QCOMPARE(f.Tabl2->RowCount(), 7);
    QCOMPARE(row(f.Tabl2, 6, 2, 9), landing);
    QCOMPARE(row(f.Tabl2, 4, 2, 9), QStringList(8, QStringLiteral("     ")));
    QCOMPARE(row(f.Tabl2, 5, 2, 9), QStringList(8, QString()));
    const QStringList numbers{f.Tabl2->Cells(1, 4), f.Tabl2->Cells(1, 5), f.Tabl2->Cells(1, 6)};
    QCOMPARE(numbers, (QStringList{"  4", "  5", "  6"}));

    // Back to two points by the arrows: the landing row comes back to row 4
    // and the points before it are kept.
    QTest::keyClick(f.N_ppm, Qt::Key_Down);
    QCOMPARE(row(f.Tabl2, 5, 2, 9), landing);
    QTest::keyClick(f.N_ppm, Qt::Key_Down);
    QCOMPARE(f.Tabl2->RowCount(), 5);
    QCOMPARE(row(f.Tabl2, 4, 2, 9), landing);
    QCOMPARE(f.Tabl2->Cells(2, 3), QStringLiteral("ППМ2"));
    // Up again by the arrows, one row at a time: each row the landing row
    // leaves is blanked.
    QTest::keyClick(f.N_ppm, Qt::Key_Up);
    QTest::keyClick(f.N_ppm, Qt::Key_Up);
    QCOMPARE(row(f.Tabl2, 6, 2, 9), landing);
    QCOMPARE(row(f.Tabl2, 5, 2, 9), QStringList(8, QStringLiteral("     ")));

    // Creation gives a spare row; N_a counts airfields only.
    QCOMPARE(f.Tabl1->RowCount(), 4);
    QTest::keyClick(f.N_a, Qt::Key_Up);
    QCOMPARE(f.Tabl1->RowCount(), 4);
    QCOMPARE(f.Tabl1->Cells(1, 3), QStringLiteral("  3"));
    QCOMPARE(f.Tabl1->Cells(7, 3), QString());
    QTest::keyClick(f.N_a, Qt::Key_Up);
    QCOMPARE(f.Tabl1->RowCount(), 5);
    QCOMPARE(f.Tabl1->Cells(1, 4), QStringLiteral("  4"));
    QCOMPARE(f.Tabl1->Cells(7, 1), QStringLiteral("     Взлета"));
  }

  // Stepping a count by its arrow with the mouse, click after click: the
  // grids grow and shrink below, and the arrow stays under the pointer.
  void countArrowsStayUnderThePointer() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    QVERIFY(f.height() > 612 + 4 * 20);  // room for the grids to grow
    for (gui::SpinEdit* s : {f.N_ppm, f.N_a}) {
      const QPoint at = s->mapTo(&f, QPoint(0, 0));
      const int first = s->Value();
      for (int click = 1; click <= 4; ++click) {
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 6, s->height() / 4));  // the up arrow
        QCOMPARE(s->Value(), first + click);
        QCOMPARE(s->mapTo(&f, QPoint(0, 0)), at);
      }
      QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 6, s->height() * 3 / 4));  // down
      QCOMPARE(s->Value(), first + 3);
      QCOMPARE(s->mapTo(&f, QPoint(0, 0)), at);
    }
    QVERIFY(f.Canvas->height() > 612);  // the grids did grow
  }

  // However late or wrongly the window system answers (here a size the
  // trials saw: the whole screen and 805×652 more), the window comes back
  // to the screen's working area.
  void windowStaysWithinTheScreen() {
    t::FailOnUnexpectedModal guard;
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    const QRect area = f.screen()->availableGeometry();
    auto fills = [&] {
      const QRect frame = f.frameGeometry();
      return frame.topLeft() == area.topLeft() && frame.height() == area.height() &&
             frame.width() == std::max(area.width(), 806 + frame.width() - f.width());
    };
    QTRY_VERIFY(fills());
    f.setGeometry(area.x(), area.y(), area.width() + 805, area.height() + 652);
    QTRY_VERIFY(fills());
    f.windowHandle()->setGeometry(QRect(area.topLeft() + QPoint(300, 200), f.size()));
    QTRY_VERIFY(fills());
    QVERIFY(f.StartBtn->mapTo(&f, f.StartBtn->rect().bottomRight()).y() < f.height());
    QVERIFY(f.Tabl2->mapTo(&f, f.Tabl2->rect().bottomRight()).y() < f.height());
  }

  // The grids show all their rows when the window has room: the design area
  // grows with them, the controls below move down, the columns stay; with
  // few rows again every control is back at its design place.
  void gridsShowTheirRows() {
    t::FailOnUnexpectedModal guard;
    StoredRoute r = moscowRoute(20);
    for (int i = 3; i <= 10; ++i)
      r.grids.airfields.push_back({"А" + std::to_string(i), "55.36", "37.17", "0", "0"});
    r.save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    auto showsAll = [](gui::StringGrid* g) { return g->verticalScrollBar()->maximum() == 0; };
    QCOMPARE(f.N_a->Value(), 10);
    QVERIFY(f.Canvas->height() > 612);  // as high as the screen allows
    QCOMPARE(f.Canvas->height(), f.height());
    QVERIFY(showsAll(f.Tabl1));  // the grid above comes first
    QVERIFY(!showsAll(f.Tabl2));
    // Fewer rows, which the screen holds: both grids show them all.
    for (gui::SpinEdit* s : {f.N_ppm, f.N_a}) {
      t::retype(s, QStringLiteral("4"));
      QTest::keyClick(s, Qt::Key_Return);
    }
    QVERIFY(f.Canvas->height() > 612);
    QVERIFY(showsAll(f.Tabl1) && showsAll(f.Tabl2));
    QCOMPARE(f.Tabl2->columnWidth(9), 97);
    QCOMPARE(f.Tabl2->width(), 665);
    QVERIFY(f.Tabl2->geometry().top() > f.Tabl1->geometry().bottom());
    QVERIFY(f.StartBtn->geometry().top() > f.Tabl2->geometry().bottom());
    QVERIFY(f.Canvas->geometry().bottom() < f.height());

    for (gui::SpinEdit* s : {f.N_ppm, f.N_a}) {
      t::retype(s, QStringLiteral("2"));
      QTest::keyClick(s, Qt::Key_Return);
    }
    QCOMPARE(f.Canvas->height(), 612);
    QCOMPARE(f.Tabl2->geometry(), QRect(64, 392, 665, 121));
    QCOMPARE(f.StartBtn->pos(), QPoint(72, 544));
  }

  // Row numbers are not editable and the keyboard passes them by: Tab goes
  // through the editable cells row after row and leaves the grid after the
  // last one (Shift+Tab before the first).
  void tabSkipsRowNumbers() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    for (gui::StringGrid* g : {f.Tabl1, f.Tabl2}) {
      const int lastCol = g->ColCount() - 1, lastRow = g->RowCount() - 1;
      QVERIFY(!g->isEditableCell(1, 1));
      QVERIFY(g->isEditableCell(2, 1) && g->isEditableCell(lastCol, lastRow));
      const QStringList before = row(g, 1, 1, lastCol);
      g->setFocus();
      g->setCurrentCell(1, 1);
      QTest::keyClick(g, Qt::Key_F2);
      t::typeText(g->viewport(), QStringLiteral("7"));
      QTest::keyClick(g, Qt::Key_Return);
      QCOMPARE(row(g, 1, 1, lastCol), before);  // nothing typed, nothing shifted

      g->setCurrentCell(1, lastCol);
      QTest::keyClick(g, Qt::Key_Tab);
      QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), QPoint(2, 2));
      QTest::keyClick(g, Qt::Key_Backtab);
      QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), QPoint(lastCol, 1));

      g->setCurrentCell(lastRow, lastCol);
      QTest::keyClick(g, Qt::Key_Tab);
      QVERIFY(f.focusWidget() != g);
      // So does Tab in the last cell's open editor, the text kept.
      t::typeCell(g, lastCol, lastRow, QStringLiteral("9"));
      QCOMPARE(g->Cells(lastCol, lastRow), QStringLiteral("9"));
      QVERIFY(f.focusWidget() != g && !g->isAncestorOf(f.focusWidget()));
      g->setFocus();
      g->setCurrentCell(1, 2);
      QTest::keyClick(g, Qt::Key_Backtab);
      QVERIFY(f.focusWidget() != g);
    }
  }

  // VariantBtn toggles between the two variants; the variant decides which
  // height the route is computed for (terrain heights at the ground surface).
  void heightVariantButtonSwitchesAndIsStored() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    QCOMPARE(f.VariantBtn->text(), TAstroForm5::groundCaption());
    auto heights = [&] {
      QStringList h;
      solveShown(w, [&](TAstroForm6& r) {
        for (int i = 1; i + 1 < r.Tabl2->RowCount(); ++i)
          if (r.Tabl2->Cells(2, i) != QStringLiteral(" Встреча")) h << r.Tabl2->Cells(7, i).trimmed();
      });
      return h;
    };
    QCOMPARE(heights(), (QStringList{"150", "200", "200", "190"}));  // terrain heights
    QTest::mouseClick(f.VariantBtn, Qt::LeftButton);
    QCOMPARE(f.VariantBtn->text(), TAstroForm5::flightHeightCaption());
    QCOMPARE(heights(), (QStringList{"0", "5000", "5000", "0"}));  // flight heights
    QCOMPARE(fileLines(kRouteSettingsFile).value(8), QStringLiteral("2"));
    QTest::mouseClick(f.VariantBtn, Qt::LeftButton);
    QCOMPARE(f.VariantBtn->text(), TAstroForm5::groundCaption());
  }

  // The southern limit: -70.00 passes, -70.01 is refused, in either grid, with
  // nothing computed or stored; the route grid is checked first.
  void latitudeSouthOfTheLimitIsRefused_data() {
    QTest::addColumn<int>("grid");  // 1 airfields, 2 route
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<bool>("refused");
    QTest::newRow("route -70.01") << 2 << 3 << "-70.01" << true;
    QTest::newRow("route -70.00") << 2 << 3 << "-70.00" << false;
    QTest::newRow("route 89.59") << 2 << 2 << "89.59" << false;
    QTest::newRow("take-off row -70.01") << 2 << 1 << "-70.01" << true;
    QTest::newRow("airfield -70.01") << 1 << 2 << "-70.01" << true;
    QTest::newRow("spare airfield row not read") << 1 << 3 << "-80" << false;
  }
  void latitudeSouthOfTheLimitIsRefused() {
    QFETCH(int, grid);
    QFETCH(int, row);
    QFETCH(QString, latitude);
    QFETCH(bool, refused);
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    const QByteArray stored1 = readFile(kRouteSettingsFile), stored2 = readFile(kRouteGridFile);
    Windows w;
    w.open();
    t::typeCell(grid == 1 ? w.input.Tabl1 : w.input.Tabl2, 3, row, latitude);
    if (refused) {
      QCOMPARE(solveRefused(w), kLatitudeWarning);
      QCOMPARE(readFile(kRouteSettingsFile), stored1);
      QCOMPARE(readFile(kRouteGridFile), stored2);
    } else {
      solveShown(w);
      if (grid == 2) QVERIFY(fileLines(kRouteGridFile).contains(latitude));
    }
  }

  // Other refused cells: the warning box names the grid row, nothing is
  // stored and the results window stays closed; the cell stays as typed,
  // the current one of the focused grid.
  void refusedCellIsNamedAndFocused_data() {
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("focusCol");  // the cell focused after the box: the refused one, or the row's name
    QTest::newRow("letters for a latitude") << 2 << 3 << 2 << "пятьдесят" << 3;
    QTest::newRow("latitude above 90") << 2 << 3 << 2 << "90.01" << 3;
    QTest::newRow("longitude beyond 180") << 2 << 4 << 3 << "-180.01" << 4;
    QTest::newRow("speed 0") << 2 << 6 << 2 << "0" << 6;
    QTest::newRow("speed 0.1 km/h") << 2 << 6 << 2 << "0.1" << 6;
    QTest::newRow("speed 4001 km/h") << 2 << 6 << 2 << "4001" << 6;
    QTest::newRow("airfield height not a number") << 1 << 5 << 2 << "1e999" << 5;
    QTest::newRow("airfield height above 30000 m") << 1 << 5 << 2 << "30001" << 5;
    QTest::newRow("course beyond 360") << 2 << 5 << 3 << "1e308" << 5;
    QTest::newRow("terrain height below -500 m") << 2 << 8 << 3 << "-40000" << 8;
  }
  void refusedCellIsNamedAndFocused() {
    QFETCH(int, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, focusCol);
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    const QByteArray stored1 = readFile(kRouteSettingsFile), stored2 = readFile(kRouteGridFile);
    Windows w;
    w.open();
    t::typeCell(grid == 1 ? w.input.Tabl1 : w.input.Tabl2, col, row, text);
    const QStringList box = solveRefused(w);
    QCOMPARE(box.value(0), QStringLiteral("Внимание"));
    QVERIFY2((box.value(1) + box.value(2)).contains(QString::number(row)), qPrintable(box.join('|')));
    gui::StringGrid* refusedGrid = grid == 1 ? w.input.Tabl1 : w.input.Tabl2;
    QCOMPARE(w.input.focusWidget(), refusedGrid);
    QCOMPARE(QPoint(refusedGrid->currentColumn(), refusedGrid->currentRow()), QPoint(focusCol, row));
    QCOMPARE(refusedGrid->Cells(col, row), text);
    QCOMPARE(readFile(kRouteSettingsFile), stored1);
    QCOMPARE(readFile(kRouteGridFile), stored2);
  }

  // Raising the point count leaves blank target cells behind: blanks mark no
  // target (no leg becomes a timed leg of 0 min). A mark other than "цель"
  // marks the target too and comes back as typed after a restart.
  void blankTargetCellsMarkNothing() {
    t::FailOnUnexpectedModal guard;
    StoredRoute r = moscowRoute(2);
    for (auto& p : r.grids.points) p[7].clear();
    r.save();
    {
      Windows w;
      w.open();
      TAstroForm5& f = w.input;
      for (int i = 0; i < 4; ++i) QTest::keyClick(f.N_ppm, Qt::Key_Up);  // rows 4..7 left blank
      for (int row = 4; row <= 7; ++row) {
        QCOMPARE(f.Tabl2->Cells(9, row), QStringLiteral("     "));
        const QStringList point{
            "П" + QString::number(row), "56.20", QString::number(39 + row), "90", "600", "5000", "200"};
        for (int c = 2; c <= 8; ++c) t::typeCell(f.Tabl2, c, row, point[c - 2]);
      }
      solveShown(w);
      QCOMPARE(f.Route().task.IpomIndex, 0);

      t::typeCell(f.Tabl2, 9, 4, QStringLiteral("x"));
      solveShown(w);
      QVERIFY(f.Route().task.IpomIndex > 0);
    }
    Windows again;
    again.open();
    QCOMPARE(again.input.Tabl2->Cells(9, 4), QStringLiteral("x"));
    solveShown(again);
    QVERIFY(again.input.Route().task.IpomIndex > 0);
  }

  // The target is searched in rows 3 .. RoutePointCount - 1 only.
  void targetIsSearchedAmongTheMiddleRows_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("markRow");
    QTest::addColumn<int>("ipom");
    QTest::newRow("3 points: no row searched") << 3 << 3 << 0;
    QTest::newRow("5 points, row 4") << 5 << 4 << 5;
    QTest::newRow("5 points, row 5 not searched") << 5 << 5 << 0;
    QTest::newRow("6 points, first mark wins") << 6 << 3 << 4;
  }
  void targetIsSearchedAmongTheMiddleRows() {
    QFETCH(int, points);
    QFETCH(int, markRow);
    QFETCH(int, ipom);
    t::FailOnUnexpectedModal guard;
    StoredRoute r = moscowRoute(points);
    for (auto& p : r.grids.points) p[7].clear();
    r.save();
    Windows w;
    w.open();
    t::typeCell(w.input.Tabl2, 9, markRow, QStringLiteral("цель"));
    if (points == 6) t::typeCell(w.input.Tabl2, 9, 5, QStringLiteral("x"));
    solveShown(w);
    QCOMPARE(w.input.Route().task.IpomIndex, ipom);
  }

  // Creation from the stored files: three airfields with the spare row, the
  // types, the target mark; the results window shows "Запасной".
  void threeAirfieldsAreSolvedAndShown() {
    t::FailOnUnexpectedModal guard;
    StoredRoute r = moscowRoute(3);
    r.grids.airfields.push_back({"Внуково", "55.36", "37.17", "200", "240"});
    r.grids.points[1][7] = "цель";
    r.save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    QCOMPARE(f.N_a->Value(), 3);
    QCOMPARE(f.Tabl1->RowCount(), 5);
    QCOMPARE(row(f.Tabl1, 3, 1, 7),
             (QStringList{"  3", "Внуково", "   55.36", "   37.17", "    200", "   240", "    Запасной"}));
    QCOMPARE(row(f.Tabl1, 4, 1, 7), QStringList(7, QString()));
    QCOMPARE(f.Tabl2->Cells(9, 3), QStringLiteral("цель"));
    QCOMPARE(row(f.Tabl2, 1, 1, 4), (QStringList{"  1", "Взлет ", "   55.53", "   38.04"}));
    solveShown(w, [](TAstroForm6& res) {
      QCOMPARE(res.Tabl1->RowCount(), 5);
      QCOMPARE(res.Tabl1->Cells(9, 3), QStringLiteral("Запасной"));
      QCOMPARE(res.Tabl1->Cells(2, 3), QStringLiteral("Внуково"));
      QCOMPARE(row(res.Tabl1, 4, 1, 9), QStringList(9, QStringLiteral("     ")));
    });
  }

  // A stored latitude south of the limit: the box at creation, and every row
  // is still filled (a later save loses nothing).
  void storedLatitudeRefusedAtCreation() {
    StoredRoute r = moscowRoute(4);
    r.grids.points[1][1] = "-75.00";
    r.save();
    QStringList box;
    t::expectModal([&](QDialog* d) {
      box << t::labelText(d, "Label1") << t::labelText(d, "Label2") << t::labelText(d, "Label3");
      t::closeModal(d);
    });
    Windows w;
    QCOMPARE(box, kLatitudeWarning);
    QCOMPARE(w.input.Tabl2->Cells(2, 5), QStringLiteral("ППМ4"));
    QCOMPARE(w.input.Tabl2->Cells(2, 6), QStringLiteral("Посадка"));
    ModalWatch::clear();
  }

  // An alternate airfield row left empty is refused naming its row, like an
  // empty route row, instead of being solved at 0°/0°; nothing is stored
  // and the row's name cell is focused to be typed.
  void emptyAlternateAirfieldRowIsRefused() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    const QByteArray stored1 = readFile(kRouteSettingsFile), stored2 = readFile(kRouteGridFile);
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    QTest::keyClick(f.N_a, Qt::Key_Up);
    QCOMPARE(f.N_a->Value(), 3);
    QCOMPARE(solveRefused(w), (QStringList{"Внимание", "Аэродромы, строка 3", "запасной аэродром не задан"}));
    QCOMPARE(f.focusWidget(), f.Tabl1);
    QCOMPARE(QPoint(f.Tabl1->currentColumn(), f.Tabl1->currentRow()), QPoint(2, 3));
    QCOMPARE(readFile(kRouteSettingsFile), stored1);
    QCOMPARE(readFile(kRouteGridFile), stored2);
    t::typeCell(f.Tabl1, 2, 3, QStringLiteral("Кубинка"));
    t::typeCell(f.Tabl1, 3, 3, QStringLiteral("55.37"));
    t::typeCell(f.Tabl1, 4, 3, QStringLiteral("36.39"));
    solveShown(w, [](TAstroForm6& res) { QCOMPARE(res.Tabl1->Cells(2, 3), QStringLiteral("Кубинка")); });
  }

  // In the precise mode a flight on 29 February 1900 is refused, and the
  // focus goes to the day, as after every refusal it goes to what was
  // refused (not left on "РЕШЕНИЕ").
  void preciseRefusalOfAMissingDateFocusesTheDay() {
    t::FailOnUnexpectedModal guard;
    StoredRoute r = moscowRoute(2);
    r.settings.FlightDate = DayMonth(29.02);
    r.settings.Year = 1900;
    r.save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    f.setSolarMode(SolarMode::Precise);
    QCOMPARE(f.Day->Value(), 29);
    f.StartBtn->setFocus();
    const MessageText m = TextOf(Message::DateNotInRealCalendar);
    QCOMPARE(solveRefused(w).mid(1), (QStringList{QString::fromUtf8(m.lines[0].data(), m.lines[0].size()),
                                                  QString::fromUtf8(m.lines[1].data(), m.lines[1].size())}));
    QCOMPARE(f.focusWidget(), f.Day);
    QCOMPARE(f.Day->Value(), 29);
  }

  // Route files another program wrote while the window showed its own solve
  // (here a whole other route) are taken whole on activation, and the user
  // is told; never the month and zone of one task with the day, year and
  // grids of the other.
  void routeFilesChangedUnderTheWindowAreTakenWhole() {
    t::FailOnUnexpectedModal guard;
    const auto [w, told] = filesChangedUnderTheSolvedWindow([] {
      StoredRoute other = moscowRoute(5);
      other.settings.FlightDate = DayMonth(5.03);
      other.settings.Year = 2001;
      other.settings.ZoneIndex = 2;
      other.settings.HeightVariant = HeightMode::Flight;
      other.grids.points[0][0] = "Другой";
      other.save();
    });
    TAstroForm5& f = w->input;
    QVERIFY2(told.contains(QStringLiteral("изменены другой программой")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("маршрут из этих файлов")), qPrintable(told));
    QCOMPARE(f.Day->Value(), 5);
    QCOMPARE(f.ComboBoxNm->currentText(), QStringLiteral("МАРТА"));
    QCOMPARE(f.God->Value(), 2001);
    QCOMPARE(f.ComboBoxTime->currentIndex(), 2);
    QCOMPARE(f.VariantBtn->text(), TAstroForm5::flightHeightCaption());
    QCOMPARE(f.N_ppm->Value(), 5);
    QCOMPARE(f.Tabl2->Cells(2, 2), QStringLiteral("Другой"));
    // Told once: the next activation finds the files as it took them.
    w->open();
    QCOMPARE(f.God->Value(), 2001);
    const QStringList settingsBefore = fileLines(kRouteSettingsFile);
    solveShown(*w, [](TAstroForm6& res) { QCOMPARE(res.Label16->text(), QStringLiteral(" 2001")); });
    // The same settings, now with the pair's mark after them.
    QCOMPARE(fileLines(kRouteSettingsFile).mid(0, kSettingsMarkLine), settingsBefore);
  }

  // Changed files that cannot be used are not taken at all: the window keeps
  // everything it shows, says so, and takes nothing from the other
  // program's settings file on later activations either.
  void unusableChangedRouteFilesAreNotTaken() {
    t::FailOnUnexpectedModal guard;
    const auto [w, told] = filesChangedUnderTheSolvedWindow([] {
      StoredRoute other = moscowRoute(3);
      other.settings.FlightDate = DayMonth(5.03);
      other.save();
      writeFile(QString::fromLatin1(kRouteGridFile), "Шереметьево\r\nне число\r\n");
    });
    TAstroForm5& f = w->input;
    QVERIFY2(told.contains(QStringLiteral("изменены другой программой")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("оставлены прежние данные")), qPrintable(told));
    QVERIFY2(told.contains(QLatin1String(kRouteGridFile)), qPrintable(told));
    w->open();
    QCOMPARE(f.Day->Value(), 20);
    QCOMPARE(f.ComboBoxNm->currentText(), QStringLiteral("НОЯБРЯ"));
    QCOMPARE(f.God->Value(), 2023);
    QCOMPARE(f.N_ppm->Value(), 2);
  }

  // A refused solve leaves every control as typed or picked (the month, zone,
  // summer time and variant not solved among them) and puts the focus on the
  // refused cell, ready to be corrected.
  void refusalKeepsWhatWasTyped() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    f.ComboBoxNm->setFocus();
    QTest::keyClick(f.ComboBoxNm, Qt::Key_Up);  // АВГУСТА
    QTest::keyClick(f.ComboBoxTime, Qt::Key_Down);
    const QString zone = f.ComboBoxTime->currentText();
    QTest::mouseClick(f.perehod, Qt::LeftButton, {}, QPoint(8, f.perehod->height() / 2));
    QTest::mouseClick(f.VariantBtn, Qt::LeftButton);
    t::typeCell(f.Tabl2, 3, 2, QStringLiteral("-71"));
    t::typeCell(f.Tabl2, 2, 3, QStringLiteral("Клин"));
    f.God->setFocus();
    QCOMPARE(solveRefused(w), kLatitudeWarning);  // the box closing activates the window
    QCOMPARE(f.ComboBoxNm->currentText(), QStringLiteral("АВГУСТА"));
    QCOMPARE(f.ComboBoxTime->currentText(), zone);
    QVERIFY(f.perehod->isChecked());
    QCOMPARE(f.VariantBtn->text(), TAstroForm5::flightHeightCaption());
    QCOMPARE(f.Tabl2->Cells(3, 2), QStringLiteral("-71"));
    QCOMPARE(f.Tabl2->Cells(2, 3), QStringLiteral("Клин"));
    QCOMPARE(f.focusWidget(), f.Tabl2);
    QCOMPARE(QPoint(f.Tabl2->currentColumn(), f.Tabl2->currentRow()), QPoint(3, 2));
  }

  // The two files are saved both or neither: when the grid file cannot be
  // replaced, the settings file keeps what it held. The failure is told in
  // the message box, and the results are shown.
  void saveFailureIsTold() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    const auto settings = readFile(kRouteSettingsFile);
    Windows w;
    w.open();
    QVERIFY(QFile::remove(QString::fromLatin1(kRouteGridFile)));
    QVERIFY(QDir().mkdir(QString::fromLatin1(kRouteGridFile)));  // cannot be replaced
    w.input.ComboBoxNm->setFocus();
    QTest::keyClick(w.input.ComboBoxNm, Qt::Key_Down);  // settings that differ from the file's
    const auto box = expectMessageBox();
    solveShown(w);
    QVERIFY2(box->value(1).contains(QLatin1String(kRouteGridFile)), qPrintable(box->value(1)));
    QCOMPARE(readFile(kRouteSettingsFile), settings);
  }

  // The settings of a failed save stand in for the file when the input window
  // becomes active again behind the box; the results shown are still the
  // solve's own, the year among them.
  void failedSaveKeepsTheYearShown() {
    t::FailOnUnexpectedModal guard;
    StoredRoute r = moscowRoute(2);
    r.settings.Year = 2024;
    r.save();
    Windows w;
    w.open();
    QVERIFY(QFile::remove(QString::fromLatin1(kRouteSettingsFile)));
    QVERIFY(QDir().mkdir(QString::fromLatin1(kRouteSettingsFile)));  // cannot be replaced
    t::expectModal([](QDialog* d) { t::closeModal(d); });            // "not saved"
    solveShown(w, [](TAstroForm6& res) { QCOMPARE(res.Label16->text(), QStringLiteral(" 2024")); });
    QCOMPARE(w.input.God->Value(), 2024);
  }

  // When the old settings file stays readable but cannot be replaced, coming
  // back to the window keeps the settings just solved on screen, not the older
  // ones on disk. (Needs a file system that can make a file unchangeable.)
  void failedSaveKeepsSolvedSettingsShown() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    const QString settings = QDir::current().absoluteFilePath(QString::fromLatin1(kRouteSettingsFile));
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), settings}) != 0)
      QSKIP("cannot make a file unchangeable here");
    struct Unlock {
      QString path;
      ~Unlock() { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path}); }
    } unlock{settings};
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    f.ComboBoxNm->setFocus();
    QTest::keyClick(f.ComboBoxNm, Qt::Key_Down);  // ОКТЯБРЯ
    QTest::mouseClick(f.VariantBtn, Qt::LeftButton);
    t::expectModal([](QDialog* d) { t::closeModal(d); });  // the failed save
    solveShown(w, [](TAstroForm6& r) { QCOMPARE(r.Label15->text(), QStringLiteral("ОКТЯБРЯ")); });
    QCOMPARE(fileLines(kRouteSettingsFile).value(0), QStringLiteral(" 1.09"));  // old file whole
    QCOMPARE(f.ComboBoxNm->currentText(), QStringLiteral("ОКТЯБРЯ"));
    QCOMPARE(f.VariantBtn->text(), TAstroForm5::flightHeightCaption());
  }

  // A person's session through the program: the route task from the main
  // window with no stored inputs yet, the grids typed cell by cell with Tab,
  // the point count raised and lowered, a row moved, a target marked, the
  // solve read in the results window, back twice; then the program started
  // again shows the inputs as they were solved.
  void personSessionThroughTheProgram() {
    t::FailOnUnexpectedModal guard;
    QStringList typedRoute;
    {
      Program program;
      TMainForm* m = program.MainForm();
      m->show();
      m->Activate();
      bool sessionRan = false;
      // The session; a failed check ends it early, and expectModal then
      // closes the window so the test never hangs.
      auto session = [&](TAstroForm5* f) {
        QVERIFY(f);
        sessionRan = true;
        for (int i = 0; i < 6; ++i) QTest::keyClick(f->Tvzl_h, Qt::Key_Up);
        for (int i = 0; i < 15; ++i) QTest::keyClick(f->Tvzl_m, Qt::Key_Up);
        for (int i = 0; i < 20; ++i) QTest::keyClick(f->Tipm_m, Qt::Key_Up);
        for (int i = 0; i < 20; ++i) QTest::keyClick(f->Tkpm_m, Qt::Key_Up);
        QTest::keyClick(f->Tipom_h, Qt::Key_Up);

        // Airfields, cell after cell: Tab goes on to the next cell.
        const QStringList airfields[] = {{"Чкаловский", "55.53", "38.04", "150", "90"},
                                         {"Шереметьево", "55.58", "37.25", "190", "250"}};
        for (int r = 1; r <= 2; ++r)
          for (int c = 2; c <= 6; ++c)
            QCOMPARE(t::typeCell(f->Tabl1, c, r, airfields[r - 1][c - 2]), QPoint(c + 1, r));

        // The take-off and landing rows get their places; the landing row
        // survives the count going up and down again.
        for (auto [r, lat, lon] : {std::tuple{1, "55.53", "38.04"}, {4, "55.58", "37.25"}}) {
          t::typeCell(f->Tabl2, 3, r, QString::fromUtf8(lat));
          t::typeCell(f->Tabl2, 4, r, QString::fromUtf8(lon));
        }
        t::typeCell(f->Tabl2, 5, 1, QStringLiteral("90"));
        const QStringList landing = row(f->Tabl2, 4, 2, 9);
        QTest::keyClick(f->N_ppm, Qt::Key_Up);
        QTest::keyClick(f->N_ppm, Qt::Key_Up);
        QCOMPARE(row(f->Tabl2, 6, 2, 9), landing);
        QTest::keyClick(f->N_ppm, Qt::Key_Down);
        QTest::keyClick(f->N_ppm, Qt::Key_Down);
        QCOMPARE(row(f->Tabl2, 4, 2, 9), landing);
        QTest::keyClick(f->N_ppm, Qt::Key_Up);
        QTest::keyClick(f->N_ppm, Qt::Key_Up);
        QCOMPARE(f->Tabl2->RowCount(), 7);

        // Four points, typed out of order, then the last typed dragged up.
        const QStringList points[] = {{"Ногинск", "55.51", "38.26", "60", "600", "5000", "150"},
                                      {"Киржач", "56.09", "38.52", "100", "600", "5000", "170"},
                                      {"Александров", "56.24", "38.43", "300", "600", "5000", "180"},
                                      {"Дмитров", "56.21", "37.31", "200", "600", "5000", "190"}};
        const int order[] = {0, 2, 3, 1};  // rows 2..5 as typed
        for (int r = 2; r <= 5; ++r)
          for (int c = 2; c <= 8; ++c) t::typeCell(f->Tabl2, c, r, points[order[r - 2]][c - 2]);
        dragRow(f->Tabl2, 5, 3);
        QCOMPARE(f->Tabl2->Cells(2, 3), QStringLiteral("Киржач"));
        QCOMPARE(f->Tabl2->Cells(2, 5), QStringLiteral("Дмитров"));
        t::typeCell(f->Tabl2, 9, 3, QStringLiteral("цель"));  // the target: Киржач, ИПОМ after it
        for (int r = 1; r <= 6; ++r) typedRoute << f->Tabl2->Cells(2, r);

        // Solve and read the results.
        bool resultsShown = false;
        auto readResults = [&](TAstroForm6* res) {
          QVERIFY(res);
          resultsShown = true;
          QCOMPARE(res->Label12->text() + res->Label13->text(), QStringLiteral(" 615"));
          QCOMPARE(res->Tabl1->Cells(2, 2), QStringLiteral("Шереметьево"));
          QStringList pointRows;
          QStringList times;
          for (int r = 1; r + 1 < res->Tabl2->RowCount(); ++r) {
            if (res->Tabl2->Cells(2, r) == QStringLiteral(" Встреча")) continue;
            pointRows << res->Tabl2->Cells(2, r);
            times << res->Tabl2->Cells(8, r).trimmed();
          }
          QCOMPARE(pointRows,
                   (QStringList{"Взлет ", "Ногинск", "Киржач", "Александров", "Дмитров", "Посадка"}));
          QCOMPARE(times.value(0), QStringLiteral("6.15"));
          QCOMPARE(times.value(1), QStringLiteral("6.35"));                      // 20 minutes to ИПМ
          QCOMPARE(times.value(3).toDouble() - times.value(2).toDouble(), 1.0);  // 1 hour to ИПОМ
          QTest::mouseClick(res->ExitBtn, Qt::LeftButton);
        };
        t::expectModal([&](QDialog* rd) { readResults(qobject_cast<TAstroForm6*>(rd)); });
        QTest::mouseClick(f->StartBtn, Qt::LeftButton);
        QVERIFY(resultsShown);
        QVERIFY(f->isVisible());  // back in the input window
        QTest::mouseClick(f->ExitBtn, Qt::LeftButton);
      };
      t::expectModal([&](QDialog* d) { session(qobject_cast<TAstroForm5*>(d)); });
      QTest::mouseClick(m->Button1, Qt::LeftButton);  // "ДАЛЕЕ" on the first item
      QVERIFY(sessionRan);
      QCOMPARE(ModalWatch::pending(), 0);
    }

    // The program again: the route task shows what was solved.
    Program again;
    auto* f = qobject_cast<TAstroForm5*>(again.AstroForm5());
    QVERIFY(f);
    QCOMPARE(f->Tvzl_h->Value() * 100 + f->Tvzl_m->Value(), 615);
    QCOMPARE(f->Tipom_h->Value(), 1);
    QCOMPARE(f->N_ppm->Value(), 4);
    QStringList names;
    for (int r = 1; r <= 6; ++r) names << f->Tabl2->Cells(2, r);
    QCOMPARE(names, typedRoute);
    QCOMPARE(f->Tabl2->Cells(9, 3), QStringLiteral("цель"));
    QCOMPARE(row(f->Tabl1, 2, 2, 3), (QStringList{"Шереметьево", "   55.58"}));
    QCOMPARE(row(f->Tabl2, 6, 3, 4), (QStringList{"   55.58", "   37.25"}));
  }
};

QTEST_MAIN(RouteInputWindowTest)
#include "route_input_window_test.moc"
