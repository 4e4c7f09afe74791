// The route task's windows: the input window's controls and their rules, the
// grids, the solve with its refusals and stored files, the results window,
// and a person's whole session through the program.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/program.hpp"
#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "gui/testing.hpp"
#include "route/stored_files.hpp"
#include "route/ui/route_input_form.hpp"
#include "route/ui/route_results_form.hpp"
#include "store/line_records.hpp"

using namespace natlight;
using gui::ModalWatch;
namespace t = natlight::gui::testing;

namespace {

// The route task's windows as the program creates them.
struct Windows {
  TAstroForm5 input;
  TAstroForm6 results{&input};
  Windows() {
    input.setResultsWindow(&results);
    input.Create();
    results.Create();
  }
  // Opens the input window as the main window's "ДАЛЕЕ" does, without a
  // modal loop, so the test drives it directly.
  void open() {
    input.show();
    input.Activate();
  }
};

// A stored route: airfields and points as the user typed them.
struct StoredRoute {
  RouteSettings settings;
  RouteGrids grids;
  void save() const {
    QVERIFY(SaveLines(kRouteSettingsFile, SettingsLines(settings)) == LinesStatus::Ok);
    QVERIFY(SaveLines(kRouteGridFile, GridLines(grids)) == LinesStatus::Ok);
  }
};

// Two airfields near Moscow and `points` route points heading east.
StoredRoute moscowRoute(int points) {
  StoredRoute r;
  r.settings.FlightDate = DayMonth(1.09);
  r.settings.Year = 1997;
  r.settings.ZoneIndex = 3;
  r.settings.Tvzl = HourMin(12.42);
  r.settings.Tipm = HourMin(0.30);
  r.settings.Tipom = HourMin(0.30);
  r.settings.Tkpm = HourMin(0.30);
  r.grids.airfields = {{"Чкаловский", "55.53", "38.04", "150", "90"},
                       {"Шереметьево", "55.58", "37.25", "190", "250"}};
  for (int j = 1; j <= points; ++j) {
    const double lat = 56.00 + 0.10 * (j % 5);
    const double lon = 38.00 + 0.40 * j;
    r.grids.points.push_back({"ППМ" + std::to_string(j), FormatFixed(lat, 0, 2),
                              FormatFixed(lon, 0, 2), "90", "600", "5000", "200",
                              j == points / 2 ? "цель" : ""});
  }
  return r;
}

QString cell(gui::StringGrid* g, int col, int row) { return g->Cells(col, row); }

}  // namespace

class RouteWindowsTest : public QObject {
  Q_OBJECT
  QTemporaryDir* dir_ = nullptr;

private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }
  void init() {
    dir_ = new QTemporaryDir;
    QVERIFY(QDir::setCurrent(dir_->path()));
  }
  void cleanup() {
    QDir::setCurrent(QDir::tempPath());
    delete dir_;
  }

  // Both windows with a 20-point route, saved as pictures when
  // NATLIGHT_SCREENSHOTS names a folder (for a person to look at).
  void screenshots() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(20).save();
    Windows w;
    w.open();
    const QString out = qEnvironmentVariable("NATLIGHT_SCREENSHOTS");
    if (!out.isEmpty()) w.input.grab().save(out + QStringLiteral("/route_input.png"));
    bool shown = false;
    ModalWatch::expect([&](QDialog* d) {
      shown = true;
      if (!out.isEmpty()) d->grab().save(out + QStringLiteral("/route_results.png"));
      t::closeModal(d);
    });
    QTest::mouseClick(w.input.StartBtn, Qt::LeftButton);
    QVERIFY(shown);
  }
};

QTEST_MAIN(RouteWindowsTest)
#include "route_windows_test.moc"
