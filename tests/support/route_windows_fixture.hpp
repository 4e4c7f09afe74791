#pragma once
// Shared set-up of the route windows' tests: both windows created as the
// program creates them, stored routes to start from, and the solve button
// pressed with its warning box or its results window expected.

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <functional>
#include <string>

#include "core/route/stored_files.hpp"
#include "core/store/line_records.hpp"
#include "gui/controls.hpp"
#include "support/gui_testing.hpp"
#include "support/window_fixture.hpp"
#include "windows/route_input_window.hpp"
#include "windows/route_results_window.hpp"

namespace natlight::testsupport {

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
inline StoredRoute moscowRoute(int points) {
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
    r.grids.points.push_back({"ППМ" + std::to_string(j), FormatFixed(lat, 0, 2), FormatFixed(lon, 0, 2), "90",
                              "600", "5000", "200", j == points / 2 ? "цель" : ""});
  }
  return r;
}

inline QStringList row(gui::StringGrid* g, int r, int firstCol, int lastCol) {
  QStringList out;
  for (int c = firstCol; c <= lastCol; ++c) out << g->Cells(c, r);
  return out;
}

inline QStringList fileLines(const char* name) {
  LoadedLines l = LoadLines(name, kMaxLinePosition);
  QStringList out;
  for (const std::string& s : l.lines) out << QString::fromStdString(s);
  while (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
  return out;
}

// Solves and expects the warning box; returns its three texts.
inline QStringList solveRefused(Windows& w) {
  QStringList texts;
  gui::testing::expectModal([&](QDialog* box) {
    texts << gui::testing::labelText(box, "Label1") << gui::testing::labelText(box, "Label2")
          << gui::testing::labelText(box, "Label3");
    gui::testing::closeModal(box);
  });
  QTest::mouseClick(w.input.StartBtn, Qt::LeftButton);
  if (gui::ModalWatch::pending() != 0) QTest::qFail("the warning box did not open", __FILE__, __LINE__);
  return texts;
}

// Solves and expects the results window; `look` sees it before "НАЗАД".
inline void solveShown(Windows& w, const std::function<void(TAstroForm6&)>& look = {}) {
  bool shown = false;
  gui::testing::expectModal([&](QDialog* d) {
    shown = true;
    auto* results = qobject_cast<TAstroForm6*>(d);
    QVERIFY2(results, qPrintable(QStringLiteral("not the results window: ") + d->windowTitle()));
    if (look) look(*results);
    QTest::mouseClick(results->ExitBtn, Qt::LeftButton);
  });
  QTest::mouseClick(w.input.StartBtn, Qt::LeftButton);
  if (!shown) QTest::qFail("the results window did not open", __FILE__, __LINE__);
}

inline const QStringList kLatitudeWarning{QStringLiteral("Внимание"),
                                          QStringLiteral("Южную широту менее 70 гр"),
                                          QStringLiteral("вводить запрещается")};

}  // namespace natlight::testsupport
