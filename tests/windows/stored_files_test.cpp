// Every window's stored files when they are not what their names promise:
// a folder, FIFO, device or broken link in place of a task's file is told
// once when the window opens (a FIFO is never waited on), malformed route
// files likewise, and no save writes through a link but one to a regular
// file in the same folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/program.hpp"
#include "gui/application.hpp"
#include "support/fifo.hpp"
#include "support/route_windows_fixture.hpp"
#include "support/window_fixture.hpp"
#include "windows/daily_events_window.hpp"
#include "windows/main_window.hpp"
#include "windows/month_table_window.hpp"
#include "windows/moon_window.hpp"
#include "windows/sun_position_window.hpp"

using namespace natlight;
using namespace natlight::testsupport;
using gui::ModalWatch;
namespace t = natlight::gui::testing;

namespace {

enum class Task { Day, Month, Position, Moon, Route };

// The window created as start-up creates it and opened as the menu opens it.
std::unique_ptr<gui::Form> openTask(Task task) {
  switch (task) {
    case Task::Day: return openWindow<TAstroForm2>();
    case Task::Month: return openWindow<TAstroForm3>();
    case Task::Position: return openWindow<TAstroForm4>();
    case Task::Moon: return openWindow<TAstroForm7>();
    case Task::Route: break;
  }
  return openWindow<TAstroForm5>();
}

// Puts something that is not a regular file where `name` is looked for; a
// FIFO is returned so that the test can see it was not waited on.
std::unique_ptr<Fifo> putInPlace(const QString& kind, const QString& name) {
  const std::string path = name.toStdString();
  QFile::remove(name);
  if (kind == "FIFO") return std::make_unique<Fifo>(path);
  if (kind == "folder") QDir().mkdir(name);
  if (kind == "link to /dev/zero") QFile::link(QStringLiteral("/dev/zero"), name);
  if (kind == "link to nothing") QFile::link(QStringLiteral("gone.dat"), name);
  return nullptr;
}

const QString kNotUsed = QStringLiteral("Вместо сохраненных данных показаны исходные значения.");

}  // namespace

Q_DECLARE_METATYPE(Task)

class StoredFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }

  // A stored file that is there but cannot be read: one box when the window
  // opens, saying what it is, and none on later openings.
  void unreadableFileToldOnceOnOpening_data() {
    QTest::addColumn<Task>("task");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    const QString notRegular =
        QStringLiteral(" не прочитан: это не обычный файл, а папка, канал или устройство");
    const QString unreadable = QStringLiteral(" есть, но прочитать его не удалось");
    const struct {
      Task task;
      const char* file;
    } files[] = {{Task::Day, "osvd2.dat"},  {Task::Month, "osvd3.dat"}, {Task::Position, "osvd4.dat"},
                 {Task::Moon, "osvd5.dat"}, {Task::Route, "astr1.dat"}, {Task::Route, "astr2.dat"}};
    for (const auto& f : files) {
      for (const char* kind : {"FIFO", "folder", "link to /dev/zero"})
        QTest::addRow("%s %s", f.file, kind) << f.task << f.file << kind << QString(f.file + notRegular);
      QTest::addRow("%s link to nothing", f.file)
          << f.task << f.file << "link to nothing" << (QStringLiteral("Файл ") + f.file + unreadable);
    }
  }
  void unreadableFileToldOnceOnOpening() {
    QFETCH(Task, task);
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, said);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    if (task == Task::Route) moscowRoute(2).save();
    const std::unique_ptr<Fifo> fifo = putInPlace(kind, file);

    const auto box = expectMessageBox();
    const std::unique_ptr<gui::Form> w = openTask(task);
    QCOMPARE(ModalWatch::pending(), 0);
    QCOMPARE(*box, (QStringList{QStringLiteral("Внимание"), said + "\n" + kNotUsed}));
    w->Activate();  // opened again: nothing more to tell
    if (fifo) {
      QVERIFY2(!fifo->readerWaited(), "the window waited on the FIFO");
      QVERIFY(fifo->stillThere());
    }
  }

  // Malformed route files: the box names the file and its first unusable
  // line; what the other file holds is still shown.
  void malformedRouteFilesToldOnOpening_data() {
    QTest::addColumn<QStringList>("settings");  // lines of astr1.dat
    QTest::addColumn<int>("gridLine");          // 0-based line of astr2.dat spoilt, -1 none
    QTest::addColumn<QString>("said");
    const StoredRoute r = moscowRoute(2);
    QStringList good;
    for (const std::string& l : SettingsLines(r.settings)) good << QString::fromStdString(l);
    const QStringList shortSettings = good.mid(0, 3);
    QTest::newRow("grid count not a number")
        << good << 11 << QStringLiteral("Файл astr2.dat: строка 12 отсутствует или испорчена");
    QTest::newRow("settings cut short")
        << shortSettings << -1 << QStringLiteral("Файл astr1.dat: строка 4 отсутствует или испорчена");
    QTest::newRow("both") << shortSettings << 0
                          << QStringLiteral(
                                 "Файл astr1.dat: строка 4 отсутствует или испорчена\n"
                                 "Файл astr2.dat: строка 1 отсутствует или испорчена");
  }
  void malformedRouteFilesToldOnOpening() {
    QFETCH(QStringList, settings);
    QFETCH(int, gridLine);
    QFETCH(QString, said);
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    StoredRoute r = moscowRoute(2);
    r.save();
    std::vector<std::string> lines;
    for (const QString& l : settings) lines.push_back(l.toStdString());
    QVERIFY(SaveLines(kRouteSettingsFile, lines) == LinesStatus::Ok);
    if (gridLine >= 0) {
      std::vector<std::string> grid = GridLines(r.grids);
      grid[static_cast<std::size_t>(gridLine)] = "xx";
      QVERIFY(SaveLines(kRouteGridFile, grid) == LinesStatus::Ok);
    }

    const auto box = expectMessageBox();
    Windows w;
    w.open();
    QCOMPARE(ModalWatch::pending(), 0);
    QCOMPARE(*box, (QStringList{QStringLiteral("Внимание"), said + "\n" + kNotUsed}));
    const QString firstAirfield = w.input.Tabl1->Cells(2, 1);
    QCOMPARE(firstAirfield, gridLine >= 0 ? QString() : QStringLiteral("Чкаловский"));
    w.input.Activate();
  }

  // Files of two saves (a reader between a save's two renames): neither is
  // taken, each is named; a solve then stores one pair again.
  void routeFilesOfTwoSavesToldOnOpening() {
    WorkFolder dir;
    t::FailOnUnexpectedModal guard;
    const StoredRoute r = moscowRoute(2);
    RouteSettings later = r.settings;
    later.Year += 1;
    QVERIFY(QDir().mkdir(QStringLiteral("later")));
    QVERIFY(SaveRoutePair("later", SettingsLines(later), GridLines(r.grids)).ok());
    QVERIFY(SaveRoutePair({}, SettingsLines(r.settings), GridLines(r.grids)).ok());
    QFile::remove(QString::fromLatin1(kRouteSettingsFile));
    QVERIFY(
        QFile::copy(QStringLiteral("later/") + kRouteSettingsFile, QString::fromLatin1(kRouteSettingsFile)));

    const auto box = expectMessageBox();
    Windows w;
    w.open();
    QCOMPARE(ModalWatch::pending(), 0);
    const QString other = QStringLiteral(
        " записан другим сохранением маршрута, чем парный ему файл (их меняли во время чтения)");
    QCOMPARE(*box, (QStringList{QStringLiteral("Внимание"), QStringLiteral("Файл astr1.dat") + other + "\n" +
                                                                QStringLiteral("Файл astr2.dat") + other +
                                                                "\n" + kNotUsed}));
    QCOMPARE(w.input.Tabl1->Cells(2, 1), QString());
  }

  // Saves through a link: written through when it leads to a regular file
  // in the same folder (the link stays), refused with the reason and nothing
  // replaced otherwise. The solve's and the exit buttons' saves alike.
  void savesThroughLinks_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("reason");  // empty: written through
    const QString notRegular = QStringLiteral(
        ": это не обычный файл, а папка, канал, устройство или ссылка не на обычный файл; он оставлен как был");
    const QString elsewhere = QStringLiteral(": это ссылка на файл в другой папке; он оставлен как был");
    for (const char* file : {"osvd4.dat", "astr1.dat", "Wait.dat"}) {
      QTest::addRow("%s to a FIFO", file) << file << "FIFO" << file + notRegular;
      QTest::addRow("%s to a file in another folder", file) << file << "elsewhere" << file + elsewhere;
      QTest::addRow("%s to a file beside it", file) << file << "beside" << QString();
    }
  }
  void savesThroughLinks() {
    QFETCH(QString, file);
    QFETCH(QString, link);
    QFETCH(QString, reason);
    WorkFolder dir;
    QTemporaryDir outside;
    t::FailOnUnexpectedModal guard;

    // Opens the window whose button saves `file`; `save` presses that button
    // (the route solve's results window opens and closes as well).
    std::unique_ptr<TAstroForm4> position;
    std::unique_ptr<Windows> route;
    std::unique_ptr<Program> program;
    std::function<void()> save;
    QByteArray saved;  // how the file begins after the save
    if (file == "osvd4.dat") {
      position = openWindow<TAstroForm4>();
      save = [&] { QTest::mouseClick(position->Button2, Qt::LeftButton); };
      saved = "24.09\r\n1997\r\n 3\r\n";
    } else if (file == "astr1.dat") {
      moscowRoute(2).save();
      route = std::make_unique<Windows>();
      route->open();
      save = [&] { solveShown(*route); };
      saved = " 1.09\r\n1997\r\n 3\r\n12.42\r\n";
    } else {
      program = std::make_unique<Program>();
      program->MainForm()->show();
      program->MainForm()->Activate();
      save = [&] { program->MainForm()->BitBtn1->click(); };
      saved = "1001\r\n";
    }

    std::unique_ptr<Fifo> fifo;
    QString target;
    if (link == "FIFO") {
      fifo = std::make_unique<Fifo>("pipe");
      target = QStringLiteral("pipe");
    } else {
      target = link == "beside" ? QStringLiteral("kept.dat") : outside.filePath("kept.dat");
      writeFile(target, "old\r\n");
    }
    QFile::remove(file);
    QVERIFY(QFile::link(target, file));

    std::shared_ptr<QStringList> box;
    if (!reason.isEmpty()) box = expectMessageBox();
    save();
    QCOMPARE(ModalWatch::pending(), 0);
    QCOMPARE(QFileInfo(file).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    if (reason.isEmpty()) {
      QVERIFY2(readFile(target).startsWith(saved), readFile(target).constData());
      return;
    }
    QVERIFY2(box->value(1).endsWith(reason), qPrintable(box->value(1)));
    if (fifo) {
      QVERIFY(fifo->stillThere());
      QVERIFY(!fifo->readerWaited());
    } else {
      QCOMPARE(readFile(target), QByteArray("old\r\n"));
    }
    if (program) QVERIFY(program->MainForm()->isVisible());  // the exit waits for a status written
  }
};

QTEST_MAIN(StoredFilesTest)
#include "stored_files_test.moc"
