// The route windows' exchange with planning and map programs: "ИМПОРТ" in
// the input window fills the grids from a flight plan (or refuses it and
// changes nothing), and the results window's "СОХРАНИТЬ" exports the route as
// KML or GPX.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "gui/save_dialog.hpp"
#include "support/gui_testing.hpp"
#include "support/import_dialog_hooks.hpp"
#include "support/route_windows_fixture.hpp"
#include "support/save_dialog_hooks.hpp"
#include "support/window_fixture.hpp"
#include "windows/route_import_dialog.hpp"

using namespace natlight;
using namespace natlight::testsupport;
namespace t = natlight::gui::testing;

namespace {

// Pulkovo to Pskov over Novgorod and back, in degrees and minutes.
const char* kPlan =
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\"><rte>"
    "<rtept lat=\"59.8\" lon=\"30.25\"><name>Пулково</name></rtept>"
    "<rtept lat=\"58.5\" lon=\"31.25\"><ele>2400</ele><name>Новгород</name></rtept>"
    "<rtept lat=\"57.8\" lon=\"28.4\"><name>Псков</name></rtept>"
    "<rtept lat=\"59.1\" lon=\"28.6\"><name>Гдов</name></rtept>"
    "<rtept lat=\"59.8\" lon=\"30.25\"><name>Пулково</name></rtept></rte></gpx>\n";

}  // namespace

class RouteExchangeWindowsTest : public QObject {
  Q_OBJECT
  std::optional<WorkFolder> dir_;

 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }
  void init() { dir_.emplace(); }
  void cleanup() { dir_.reset(); }

  // The dialog offers the grid's speed and height; the plan fills the grids,
  // the counts and the leg times; the user then solves as always.
  void importFillsTheGrids() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(6).save();
    QFile plan(QStringLiteral("plan.gpx"));
    QVERIFY(plan.open(QIODevice::WriteOnly));
    plan.write(kPlan);
    plan.close();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    ImportRequest offered;
    answerImport([&](const ImportRequest& prefilled) {
      offered = prefilled;
      ImportRequest r = prefilled;
      r.file = QDir::current().absoluteFilePath(QStringLiteral("plan.gpx"));
      r.speed = QStringLiteral("450");
      return std::optional(r);
    });
    const auto notice = expectMessageBox();
    QTest::mouseClick(f.ImportBtn, Qt::LeftButton);
    QCOMPARE(gui::ModalWatch::pending(), 0);
    QCOMPARE(offered.speed, QStringLiteral("600"));
    QCOMPARE(offered.height, QStringLiteral("5000"));
    QCOMPARE(notice->value(1),
             QStringLiteral("Маршрут загружен: 5 точек, из них 3 пункта маршрута. Расчет на "
                            "высотах полета."));
    // The plan's heights are flown: the switch stands at flight heights.
    QVERIFY(f.CurrentInput().height_variant == HeightMode::Flight);

    QCOMPARE(f.N_ppm->Value(), 3);
    QCOMPARE(f.N_a->Value(), 2);
    QCOMPARE(f.Tabl1->Cells(2, 1), QStringLiteral("Пулково"));
    QCOMPARE(f.Tabl2->RowCount(), 6);
    QCOMPARE(
        row(f.Tabl2, 2, 2, 7).mid(0, 3),
        (QStringList{QStringLiteral("Новгород"), QStringLiteral("   58.30"), QStringLiteral("   31.15")}));
    QCOMPARE(f.Tabl2->Cells(6, 2).trimmed(), QStringLiteral("450"));
    QCOMPARE(f.Tabl2->Cells(7, 2).trimmed(), QStringLiteral("2400"));  // from the plan
    QCOMPARE(f.Tabl2->Cells(7, 3).trimmed(), QStringLiteral("5000"));  // offered
    QCOMPARE(f.Tabl2->Cells(2, 5), QStringLiteral("Посадка"));
    QCOMPARE(f.Tipom_h->Value() * 100 + f.Tipom_m->Value(), 0);
    QVERIFY(f.Tipm_h->Value() * 60 + f.Tipm_m->Value() > 0);
    QCOMPARE(f.Day->Value(), 1);  // the date stays
    solveShown(w,
               [](TAstroForm6& r) { QCOMPARE(r.Tabl2->Cells(2, 2).trimmed(), QStringLiteral("Новгород")); });
  }

  // A refused plan is told in the error box, and nothing changes.
  void refusedImportChangesNothing() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(4).save();
    Windows w;
    w.open();
    TAstroForm5& f = w.input;
    const RouteInput before = f.CurrentInput();
    for (const auto& [icao, speed, mentions] :
         {std::tuple{"5536N03717E DCT UUEE", "600", "UUEE"}, std::tuple{"55N037E 56N038E", "скоро", "скоро"},
          std::tuple{"55N037E 7530S03800E", "600", "южную"}}) {
      answerImport([&](const ImportRequest&) {
        return std::optional(
            ImportRequest{{}, QString::fromUtf8(icao), QString::fromUtf8(speed), QStringLiteral("0")});
      });
      const auto box = expectMessageBox();
      QTest::mouseClick(f.ImportBtn, Qt::LeftButton);
      QCOMPARE(gui::ModalWatch::pending(), 0);
      const QString text = box->value(1);
      QVERIFY2(text.contains(QString::fromUtf8(mentions)), qPrintable(text));
      const RouteInput after = f.CurrentInput();
      QVERIFY(after.route == before.route);
      QVERIFY(after.airfields == before.airfields);
      QCOMPARE(f.N_ppm->Value(), 4);
      QCOMPARE(f.Tipm_m->Value(), 30);
    }
    // Cancelled: nothing at all.
    std::optional<ImportRequest> offered;
    answerImport([&](const ImportRequest& prefilled) -> std::optional<ImportRequest> {
      offered = prefilled;
      return std::nullopt;
    });
    QTest::mouseClick(f.ImportBtn, Qt::LeftButton);
    QVERIFY(f.CurrentInput().route == before.route);
    // After a refusal the dialog opens with what it was given, the route
    // typed and the speed and height as typed, until an import is taken.
    QVERIFY(offered);
    QCOMPARE(offered->icao, QStringLiteral("55N037E 7530S03800E"));
    QCOMPARE(offered->speed, QStringLiteral("600"));
    QCOMPARE(offered->height, QStringLiteral("0"));
    QFile plan(QStringLiteral("plan.gpx"));
    QVERIFY(plan.open(QIODevice::WriteOnly));
    plan.write(kPlan);
    plan.close();
    answerImport([&](const ImportRequest& prefilled) {
      offered = prefilled;
      ImportRequest r = prefilled;
      r.file = QDir::current().absoluteFilePath(QStringLiteral("plan.gpx"));
      return std::optional(r);
    });
    QCOMPARE(offered->file, QString());
    const auto notice = expectMessageBox();
    QTest::mouseClick(f.ImportBtn, Qt::LeftButton);
    QCOMPARE(gui::ModalWatch::pending(), 0);
    answerImport([&](const ImportRequest& prefilled) -> std::optional<ImportRequest> {
      offered = prefilled;
      return std::nullopt;
    });
    QTest::mouseClick(f.ImportBtn, Qt::LeftButton);
    QCOMPARE(offered->icao, QString());
    QCOMPARE(offered->file, QString());
  }

  // "СОХРАНИТЬ" offers the map forms and writes them whole.
  void exportsTheRouteForMaps() {
    t::FailOnUnexpectedModal guard;
    moscowRoute(3).save();
    Windows w;
    w.open();
    const QString kml = QDir::current().absoluteFilePath(QStringLiteral("route.kml"));
    const QString gpx = QDir::current().absoluteFilePath(QStringLiteral("route.gpx"));
    solveShown(w, [&](TAstroForm6& r) {
      for (const auto& [path, format] : {std::pair{kml, gui::SaveFormat::Kml}, {gpx, gui::SaveFormat::Gpx}}) {
        const SaveAnswer answer(path, format);
        QTest::mouseClick(r.SaveBtn, Qt::LeftButton);
      }
    });
    const QByteArray k = t::readFile(kml);
    QVERIFY(k.contains("<kml xmlns=\"http://www.opengis.net/kml/2.2\">"));
    QVERIFY(k.contains("Чкаловский"));
    const QByteArray g = t::readFile(gpx);
    QVERIFY(g.contains("<trkpt"));
    QVERIFY(g.contains("<name>ППМ2</name>"));
  }
};

QTEST_MAIN(RouteExchangeWindowsTest)
#include "route_exchange_windows_test.moc"
