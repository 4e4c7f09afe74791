// The route results window: its header and grids after a solve, long
// routes, printing, the precise mode, the route charts, saving the tables,
// and pictures of both route windows.

#include <QApplication>
#include <QChart>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <optional>

#include "core/export/csv.hpp"
#include "core/route/route_light.hpp"
#include "core/route/solve.hpp"
#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "gui/print_dialog.hpp"
#include "gui/save_dialog.hpp"
#include "print/recording_canvas.hpp"
#include "print/route_source.hpp"
#include "render/charts/chart_page.hpp"
#include "render/qt_print_canvas.hpp"
#include "support/gui_testing.hpp"
#include "support/pdf_text.hpp"
#include "support/print_dialog_hooks.hpp"
#include "support/route_windows_fixture.hpp"
#include "support/save_dialog_hooks.hpp"
#include "support/window_fixture.hpp"
#include "windows/chart_window.hpp"

using namespace natlight;
using namespace natlight::testsupport;
using gui::ModalWatch;
namespace t = natlight::gui::testing;

class RouteResultsWindowTest : public QObject {
  Q_OBJECT
  std::optional<WorkFolder> dir_;

 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }
  void init() { dir_.emplace(); }
  void cleanup() { dir_.reset(); }

  // After a solve: astr1.dat line by line; the results header.
  void solveStoresAndShowsTheResults() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(2).save();
    QFile::remove(QString::fromLatin1(kRouteSettingsFile));
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    f.Tvzl_h->setValue(12);
    f.Tvzl_m->setValue(42);
    f.Tipm_m->setValue(30);
    f.Tipom_m->setValue(30);
    f.Tkpm_m->setValue(30);
    solveShown(w, [](TAstroForm6& r) {
      QCOMPARE(r.Label12->text(), QStringLiteral("12"));
      QCOMPARE(r.Label13->text(), QStringLiteral("42"));
      QCOMPARE(r.Label14->text(), QStringLiteral(" 1"));
      QCOMPARE(r.Label15->text(), QStringLiteral("СЕНТЯБРЯ"));
      QCOMPARE(r.Label16->text(), QStringLiteral(" 1997"));
      QCOMPARE(r.Label19->text(), QStringLiteral("Московское"));
      QCOMPARE(r.Label20->text(), QStringLiteral("зимнее"));
      QCOMPARE(r.Tabl1->RowCount(), 4);
      QCOMPARE(r.Tabl2->Cells(2, 1), QStringLiteral("Взлет "));
      QCOMPARE(r.Tabl2->Cells(8, 1), QStringLiteral(" 12.42"));
      const int last = r.Tabl2->RowCount() - 2;
      QCOMPARE(r.Tabl2->Cells(2, last), QStringLiteral("Посадка"));
      QCOMPARE(r.Tabl2->Cells(1, last), QString::number(last).rightJustified(4));
    });
    // Nine lines and the pair's mark; 28 lines of grids and the same mark.
    const QStringList settings = fileLines(kRouteSettingsFile);
    QCOMPARE(settings.mid(0, 9),
             (QStringList{" 1.09", "1997", " 3", "12.42", " 0.30", " 0.30", " 0.30", "0", "1"}));
    QCOMPARE(settings.size(), 10);
    QVERIFY2(settings[9].startsWith(QLatin1String("pair ")), qPrintable(settings[9]));
    QCOMPARE(readFile(kRouteGridFile).count("\r\n"), 29);
    QCOMPARE(fileLines(kRouteGridFile).value(28), settings[9]);
  }

  // "ПЕЧАТЬ" prints both tables through the print dialog (here answered with
  // a PDF file): the header and the route's rows are on the page.
  void printsBothTables() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(3).save();
    Windows w;
    w.open();
    const PrintToPdf print(QDir::current().absoluteFilePath(QStringLiteral("route.pdf")));
    solveShown(w, [](TAstroForm6& r) { QTest::mouseClick(r.PrnBtn, Qt::LeftButton); });
    const QString page = pdfText(print.path());
    for (const char* want : {"СЕНТЯБРЯ", "Московское", "Чкаловский", "ППМ3", "Посадка"})
      QVERIFY2(page.contains(QString::fromUtf8(want)), want);
  }

  // "ПЕЧАТЬ" lays out the very page that natlight-cli route --pdf lays out
  // for the same stored files: the header of the input solved, the tables
  // shown.
  void printsAsTheCommandLine() {
    t::FailOnUnexpectedModal guard;
    StoredRoute r = moscowRoute(4);
    r.settings.SummerTime = Summer::On;
    r.settings.Year = 2024;
    r.save();
    const RouteInputBuild stored = LoadRouteInput(std::filesystem::current_path());
    const RouteSolveOutcome solved = SolveRoute(stored.input);
    QVERIFY(solved.ok());
    print::RecordingCanvas cli(2480, 3508);
    render::routeLayout(print::routePrintoutOf(
        stored.input, BuildResultsView(solved.solution.module, solved.solution.grid_lines), solved.solution))(
        cli);

    Windows w;
    w.open();
    const PrintedPage printed;
    solveShown(w, [](TAstroForm6& res) { QTest::mouseClick(res.PrnBtn, Qt::LeftButton); });
    const std::array<std::string, 3> header = print::routeHeaderLines(print::routeHeaderOf(stored.input));
    QVERIFY(QString::fromStdString(header[1]).contains(QStringLiteral("2024  года")));
    QVERIFY(QString::fromStdString(header[2]).contains(QStringLiteral("летнее")));
    QVERIFY(cli.findText(header[1]));
    QCOMPARE(printed.ops().size(), cli.ops().size());
    QVERIFY(printed.ops() == cli.ops());
  }

  // More than 50 result rows all reach the results grid. The route zigzags
  // between 58° and 72° N around midsummer midnight, drifting west with the
  // sun, so every leg passes the twilight and the rise altitudes twice.
  void moreThanFiftyRowsAreAllShown() {
    t::FailOnUnexpectedModal guard;
    StoredRoute r;
    r.settings.FlightDate = DayMonth(21.06);
    r.settings.ZoneIndex = 0;
    r.settings.Tvzl = HourMin(14.00);
    r.settings.Tipm = HourMin(0.01);
    r.settings.Tkpm = HourMin(0.01);
    r.grids.airfields = {{"Магадан", "58", "150", "0", "0"}, {"Ситка", "58", "-135", "0", "0"}};
    for (int j = 1; j <= 20; ++j)
      r.grids.points.push_back({"П" + std::to_string(j), j % 2 ? "58" : "72",
                                std::to_string(150 - 15 * (j - 1)), "0", "1710", "0", "0", ""});
    r.save();
    Windows w;
    w.open();
    solveShown(w, [](TAstroForm6& res) {
      const int rows = int(res.input().Route().route.size());
      QVERIFY2(rows > 50, qPrintable(QString::number(rows)));
      QCOMPARE(res.Tabl2->RowCount(), rows + 2);
      QCOMPARE(res.Tabl2->Cells(2, rows), QStringLiteral("Посадка"));
      QCOMPARE(res.Tabl2->Cells(1, rows), QString::number(rows).rightJustified(4));
      QVERIFY(res.Tabl2->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    });
  }

  // The results window is as wide as the design and as high as its grids need
  // to show every row, within the screen; the user may make it higher (the
  // grids grow, the buttons move down) or lower down to the design size.
  void gridsShowTheirRows() {
    t::FailOnUnexpectedModal guard;
    StoredRoute r = moscowRoute(2);
    r.grids.airfields.push_back({"Внуково", "55.36", "37.17", "200", "240"});
    r.save();
    Windows w;
    w.open();
    auto showsAll = [](gui::StringGrid* g) { return g->verticalScrollBar()->maximum() == 0; };
    solveShown(w, [&](TAstroForm6& res) {
      QCOMPARE(res.width(), 812);
      QCOMPARE(res.minimumSize(), QSize(812, 590));
      QVERIFY(res.maximumHeight() > 590);
      QVERIFY(showsAll(res.Tabl1) && showsAll(res.Tabl2));  // three airfields without scrolling
      QVERIFY(res.ExitBtn->geometry().bottom() < res.height());
    });

    // Ten airfields and twenty points: more than the screen holds.
    StoredRoute big = moscowRoute(20);
    for (int i = 3; i <= 10; ++i)
      big.grids.airfields.push_back({"А" + std::to_string(i), "55.36", "37.17", "0", "0"});
    big.save();
    Windows w2;
    w2.open();
    solveShown(w2, [&](TAstroForm6& res) {
      QVERIFY(res.Tabl2->RowCount() > 22);
      QCOMPARE(res.frameGeometry().height(), res.screen()->availableGeometry().height());
      QVERIFY(showsAll(res.Tabl1));  // the grid above comes first
      QVERIFY(!showsAll(res.Tabl2));
      const int buttonsGap = res.height() - res.ExitBtn->geometry().top();
      // Never higher than the screen, whatever asks it to grow (the design's
      // width is wider than this screen).
      res.resize(812, 2000);
      const QRect area = res.screen()->availableGeometry();
      QCOMPARE(res.frameGeometry().top(), area.top());
      QCOMPARE(res.frameGeometry().bottom(), area.bottom());
      QVERIFY(res.ExitBtn->geometry().top() > res.Tabl2->geometry().bottom());
      QVERIFY(res.ExitBtn->geometry().bottom() < res.height());
      res.resize(812, 590);  // the design: every control at its place
      QCOMPARE(res.Tabl2->geometry(), QRect(16, 319, 777, 124));
      QCOMPARE(res.height() - res.ExitBtn->geometry().top(), buttonsGap);
    });
  }

  // Both windows with a 20-point route as a person sees them: the input
  // window's buttons within its picture, the results' last row brought into
  // view (by scrolling, which changes what is drawn, where the screen is too
  // low for all rows). The pictures are saved
  // when NATLIGHT_SCREENSHOTS names a folder (for a person to look at).
  void twentyPointRouteIsDrawnWholeAndScrollsToItsLastRow() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(20).save();
    Windows w;
    w.open();
    const QImage input = w.input.grab().toImage();
    for (QWidget* c : {static_cast<QWidget*>(w.input.StartBtn), static_cast<QWidget*>(w.input.ExitBtn)})
      QVERIFY(input.rect().contains(QRect(c->mapTo(&w.input, QPoint(0, 0)), c->size())));
    t::shoot(&w.input, QStringLiteral("route_input_20_points"));
    solveShown(w, [&](TAstroForm6& r) {
      QVERIFY(r.Tabl2->RowCount() > 22);
      const QImage top = r.grab().toImage();
      t::shoot(&r, QStringLiteral("route_results_20_points"));
      r.Tabl2->scrollToBottom();
      const QRect last = r.Tabl2->visualRect(r.Tabl2->model()->index(r.Tabl2->RowCount() - 1, 2));
      QVERIFY(r.Tabl2->viewport()->rect().contains(last));
      if (r.Tabl2->verticalScrollBar()->maximum() > 0)
        QVERIFY(r.grab().toImage() != top);  // the rows drawn are others
      t::shoot(&r, QStringLiteral("route_results_20_points_end"));
    });
  }
  // The input window solves in its mode; the results window marks a route
  // of the precise mode, shows that solve's tables and prints its header
  // with the flag that names the mode.
  void solvesInTheInputWindowsMode_data() { addSolarModeRows(); }
  void solvesInTheInputWindowsMode() {
    QFETCH(SolarMode, mode);
    t::FailOnUnexpectedModal guard;
    moscowRoute(4).save();
    const RouteInputBuild stored = LoadRouteInput(std::filesystem::current_path());
    const RouteSolveOutcome solved = SolveRoute(stored.input, mode);
    QVERIFY(solved.ok());
    const RouteResultsView expected = BuildResultsView(solved.solution.module, solved.solution.grid_lines);
    // The light line and the mode come with the solve, as the command line prints them.
    const print::RoutePrintout printout = print::routePrintoutOf(stored.input, expected, solved.solution);
    QVERIFY(!printout.darkest.empty());
    print::RecordingCanvas want(2480, 3508);
    render::routeLayout(printout)(want);

    Windows w;
    w.input.setSolarMode(mode);
    w.open();
    QCOMPARE(w.input.ModeLabel->isVisible(), mode == SolarMode::Precise);
    if (mode == SolarMode::Precise) t::shoot(&w.input, QStringLiteral("route_input_precise"));
    const PrintedPage printed;
    solveShown(w, [&](TAstroForm6& r) {
      QCOMPARE(r.ModeLabel->isVisible(), mode == SolarMode::Precise);
      QCOMPARE(r.input().Route().task.Mode, mode);
      for (int row = 1; row < r.Tabl2->RowCount() - 1; ++row)
        QCOMPARE(r.Tabl2->Cells(8, row), QString::fromStdString(CellText(expected.route, 8, row)));
      t::shoot(&r, mode == SolarMode::Precise ? QStringLiteral("route_results_precise")
                                              : QStringLiteral("route_results"));
      QTest::mouseClick(r.PrnBtn, Qt::LeftButton);
    });
    QVERIFY(printed.ops() == want.ops());
  }

  // The real calendar lacks 29 February 1900: the precise mode refuses the
  // take-off date with the core's words and keeps what was typed; the
  // default mode solves it.
  void preciseModeRefusesADateTheCalendarLacks() {
    t::FailOnUnexpectedModal guard;
    StoredRoute route = moscowRoute(2);
    route.settings.FlightDate = DayMonth(29.02);
    route.settings.Year = 1900;
    route.save();
    const RouteInputBuild stored = LoadRouteInput(std::filesystem::current_path());
    const RouteSolveOutcome refused = SolveRoute(stored.input, SolarMode::Precise);
    QVERIFY(!refused.ok());

    Windows w;
    w.input.setSolarMode(SolarMode::Precise);
    w.open();
    const RouteInput before = w.input.CurrentInput();
    QCOMPARE(before.day, 29);
    QCOMPARE(solveRefused(w), (QStringList{QString::fromStdString(refused.refusal->title),
                                           QString::fromStdString(refused.refusal->line2),
                                           QString::fromStdString(refused.refusal->line3)}));
    const RouteInput after = w.input.CurrentInput();
    QCOMPARE(std::tuple(after.day, after.month, after.year), std::tuple(29, 2, 1900));
    QVERIFY(after.airfields == before.airfields && after.route == before.route);
    w.input.setSolarMode(SolarMode::Design);
    QVERIFY(!w.input.ModeLabel->isVisible());
    solveShown(w);
  }

  // ГРАФИК: the sun along the route and the route on a map, of the solve
  // shown and in its mode.
  void chartButtonShowsTheRoutesCharts_data() { addSolarModeRows(); }
  void chartButtonShowsTheRoutesCharts() {
    QFETCH(SolarMode, mode);
    t::FailOnUnexpectedModal guard;
    moscowRoute(3).save();
    Windows w;
    w.input.setSolarMode(mode);
    w.open();
    bool charted = false;
    solveShown(w, [&](TAstroForm6& r) {
      t::expectModal([&](QDialog* d) {
        auto* chart = qobject_cast<TChartForm*>(d);
        QVERIFY(chart);
        charted = true;
        QCOMPARE(chart->windowTitle(), QStringLiteral("График: маршрут"));
        QCOMPARE(chart->page()->chartCount(), 3);
        QVERIFY(chart->PeriodGroup->isHidden());
        QVERIFY(!chart->MapGroup->isHidden());
        // The map's switch: the track by light class, and back by state.
        auto trackNames = [&] {
          QStringList names;
          for (QAbstractSeries* series : chart->page()->chart(2)->series())
            if (qobject_cast<QLineSeries*>(series) && !series->name().isEmpty()) names << series->name();
          return names;
        };
        QCOMPARE(chart->MapGroup->ItemIndex(), 0);
        QVERIFY(trackNames().join(',').contains(QStringLiteral("Полёт")));
        QTest::mouseClick(chart->MapGroup->item(1), Qt::LeftButton);
        QCOMPARE(chart->page()->chartCount(), 3);
        QVERIFY2(!trackNames().join(',').contains(QStringLiteral("Полёт")),
                 qPrintable(trackNames().join(',')));
        QVERIFY2(
            trackNames().contains(QString::fromUtf8(IlluminanceClassName(IlluminanceClass::Day))) ||
                trackNames().contains(QString::fromUtf8(IlluminanceClassName(IlluminanceClass::Twilight))),
            qPrintable(trackNames().join(',')));
        t::shoot(chart, QStringLiteral("route_chart_by_light"));
        QTest::mouseClick(chart->MapGroup->item(0), Qt::LeftButton);
        QVERIFY(trackNames().join(',').contains(QStringLiteral("Полёт")));
        QCOMPARE(chart->ModeLabel->isVisible(), mode == SolarMode::Precise);
        t::shoot(chart, QStringLiteral("route_chart"));
        QTest::mouseClick(chart->ExitBtn, Qt::LeftButton);
      });
      QTest::mouseClick(r.GraphBtn, Qt::LeftButton);
      QVERIFY(r.isVisible());  // back in the results window
    });
    QVERIFY(charted);
  }

  // Under the buttons, the darkest moment of the flight: the core's words
  // for the solve shown, renewed by the next solve; the design's controls
  // stay where they were.
  void darkestMomentOfTheFlight() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(3).save();
    Windows w;
    w.open();
    auto expected = [] {
      const RouteInputBuild stored = LoadRouteInput(std::filesystem::current_path());
      const RouteSolveOutcome solved = SolveRoute(stored.input);
      return QString::fromStdString(DarkestText(RouteLightOf(stored.input, solved.solution)));
    };
    QString first;
    solveShown(w, [&](TAstroForm6& r) {
      first = r.LightEdit->text();
      QVERIFY(r.LightEdit->isReadOnly());
      QVERIFY(r.LightLabel->isVisible() && r.LightEdit->isVisible());
      QCOMPARE(r.LightLabel->text(), QStringLiteral("Наименьшая освещенность:"));
      QVERIFY2(first.contains(QStringLiteral(" лк в ")), qPrintable(first));
      r.resize(812, 590);
      QCOMPARE(r.ExitBtn->geometry(), QRect(70, 487, 120, 32));
      QCOMPARE(r.SaveBtn->geometry(), QRect(622, 487, 120, 32));
      QCOMPARE(r.Tabl2->geometry(), QRect(16, 319, 777, 124));
      QVERIFY(r.LightEdit->geometry().top() > r.ExitBtn->geometry().bottom());
      QVERIFY(r.LightEdit->geometry().bottom() < r.height());
      // The whole text is in view, and the label's words are not cut.
      QVERIFY(r.LightEdit->fontMetrics().horizontalAdvance(first) < r.LightEdit->contentsRect().width());
      QVERIFY(r.LightLabel->geometry().right() < r.LightEdit->geometry().left());
    });
    QCOMPARE(first, expected());
    // Take-off six hours later: another darkest moment.
    // (A solve stores the input, so the files then hold the new one.)
    w.input.Tvzl_h->setValue((w.input.Tvzl_h->value() + 6) % 24);
    QString second;
    solveShown(w, [&](TAstroForm6& r) {
      second = r.LightEdit->text();
      t::shoot(&r, QStringLiteral("route_results_darkest"));
    });
    QVERIFY(second != first);
    QCOMPARE(second, expected());
  }

  // СОХРАНИТЬ: both tables as CSV, or the printout as PDF.
  void savesTheTablesAsCsvOrPdf() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(3).save();
    const RouteInputBuild stored = LoadRouteInput(std::filesystem::current_path());
    const RouteSolveOutcome solved = SolveRoute(stored.input);
    const RouteResultsView view = BuildResultsView(solved.solution.module, solved.solution.grid_lines);
    const std::string csv = RouteCsv(solved.solution.module, view);
    Windows w;
    w.open();
    const QString csvPath = QDir::current().absoluteFilePath(QStringLiteral("route.csv"));
    const QString pdfPath = QDir::current().absoluteFilePath(QStringLiteral("route.pdf"));
    QString suggested;
    solveShown(w, [&](TAstroForm6& r) {
      for (const auto& [path, format] :
           {std::pair{csvPath, gui::SaveFormat::Csv}, {pdfPath, gui::SaveFormat::Pdf}}) {
        const SaveAnswer answer(path, format);
        QTest::mouseClick(r.SaveBtn, Qt::LeftButton);
        suggested = answer.suggested();
      }
    });
    QCOMPARE(suggested, QString::fromStdString(RouteCsvName(solved.solution.module, view)));
    QCOMPARE(t::readFile(csvPath), QByteArray::fromStdString(csv));
    QVERIFY(csv.find("Чкаловский") != std::string::npos);
    const QString page = pdfText(pdfPath);
    for (const char* text : {"СЕНТЯБРЯ", "Чкаловский", "ППМ3"})
      QVERIFY2(page.contains(QString::fromUtf8(text)), text);
  }
};

QTEST_MAIN(RouteResultsWindowTest)
#include "route_results_window_test.moc"
