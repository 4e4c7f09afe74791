// The desktop program's start: its arguments, the folder of its stored
// files, and what happens when that folder or a handler fails. The program
// itself is run in a separate process for what only main() does (answers
// without a display, a start in a removed folder).

#include "app/startup.hpp"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/guarded_application.hpp"
#include "app/start_options.hpp"
#include "core/version.hpp"
#include "gui/application.hpp"
#include "support/gui_testing.hpp"
#include "windows/main_window.hpp"

using namespace natlight;
using namespace natlight::app;
using gui::ModalWatch;
namespace t = natlight::gui::testing;

Q_DECLARE_METATYPE(natlight::app::StartAction)
Q_DECLARE_METATYPE(natlight::app::DataFolderChoice)

namespace {

// Saves a picture of a window when NATLIGHT_SCREENS names a folder.
void shoot(QWidget* w, const QString& name) {
  const QString dir = qEnvironmentVariable("NATLIGHT_SCREENS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  QVERIFY(w->grab().save(dir + "/" + name + ".png"));
}

// Sets an environment variable for one scope.
class EnvSet {
 public:
  EnvSet(const char* name, const QByteArray* value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    old_ = qgetenv(name);
    value ? qputenv(name, *value) : qunsetenv(name);
  }
  ~EnvSet() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
  EnvSet(const EnvSet&) = delete;
  EnvSet& operator=(const EnvSet&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// An object whose handler fails the way a bug would.
class Thrower : public QObject {
 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("проба отказа");
    return QObject::event(e);
  }
};

// The error box the next modal loop shows: its text, after the box is closed.
void expectErrorBox(QString* text, const QString& shot = {}) {
  ModalWatch::expect([text, shot](QDialog* d) {
    auto* box = qobject_cast<QMessageBox*>(d);
    if (box) {
      *text = box->windowTitle() + "|" + box->text();
      if (!shot.isEmpty()) shoot(box, shot);
    }
    t::closeModal(d);
  });
}

QProcessEnvironment withoutDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  return env;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT
  QTemporaryDir* dir_ = nullptr;
  QString start_;

 private slots:
  void initTestCase() {
    gui::setUpApplication(*qApp);
    start_ = QDir::currentPath();
  }
  void init() {
    dir_ = new QTemporaryDir;
    QVERIFY(QDir::setCurrent(dir_->path()));
  }
  void cleanup() {
    QDir::setCurrent(start_);
    delete dir_;
  }

  void arguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<StartAction>("action");
    QTest::addColumn<DataFolderChoice>("folder");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("error");  // a part of the refusal's line
    using A = StartAction;
    using F = DataFolderChoice;
    QTest::newRow("none: the current folder, as always") << QStringList{} << A::Run << F::Current << ""
                                                         << "";
    QTest::newRow("--data-dir DIR") << QStringList{"--data-dir", "/d/e f"} << A::Run << F::Given << "/d/e f"
                                    << "";
    QTest::newRow("--data-dir=DIR") << QStringList{"--data-dir=/d/x=y"} << A::Run << F::Given << "/d/x=y"
                                    << "";
    QTest::newRow("--user-data") << QStringList{"--user-data"} << A::Run << F::User << ""
                                 << "";
    QTest::newRow("--version") << QStringList{"--version"} << A::Version << F::Current << ""
                               << "";
    QTest::newRow("--version after a folder")
        << QStringList{"--user-data", "--version"} << A::Version << F::User << ""
        << "";
    QTest::newRow("-h") << QStringList{"-h"} << A::Help << F::Current << ""
                        << "";
    QTest::newRow("--help") << QStringList{"--help"} << A::Help << F::Current << ""
                            << "";
    QTest::newRow("--data-dir without its folder")
        << QStringList{"--data-dir"} << A::Refused << F::Current << ""
        << "после --data-dir";
    QTest::newRow("--data-dir= empty") << QStringList{"--data-dir="} << A::Refused << F::Current << ""
                                       << "после --data-dir";
    QTest::newRow("two folders") << QStringList{"--user-data", "--data-dir", "d"} << A::Refused << F::Current
                                 << ""
                                 << "дважды";
    QTest::newRow("unknown option") << QStringList{"--datadir", "d"} << A::Refused << F::Current << ""
                                    << "неизвестный параметр: --datadir";
    QTest::newRow("a file name") << QStringList{"osvd2.dat"} << A::Refused << F::Current << ""
                                 << "неизвестный параметр: osvd2.dat";
  }
  void arguments() {
    QFETCH(QStringList, args);
    QFETCH(StartAction, action);
    QFETCH(DataFolderChoice, folder);
    QFETCH(QString, dir);
    QFETCH(QString, error);
    const StartOptions o = ParseStartOptions(args);
    QCOMPARE(o.action, action);
    if (action == StartAction::Refused) {
      QVERIFY2(o.error.contains(error), qPrintable(o.error));
      return;
    }
    QCOMPARE(o.folder, folder);
    QCOMPARE(o.dir, dir);
  }

  // --data-dir: a folder is made the working folder (created when missing);
  // what cannot hold files is refused with its reason, and the working folder
  // stays where it was.
  void givenFolder_data() {
    QTest::addColumn<QString>("dir");     // relative to the test's folder, or absolute
    QTest::addColumn<QString>("reason");  // empty: usable
    QTest::newRow("existing") << "here"
                              << "";
    QTest::newRow("missing, with missing parents") << "a/b/c"
                                                   << "";
    QTest::newRow("a file") << "plain.txt"
                            << "это не папка";
    QTest::newRow("under a file") << "plain.txt/sub"
                                  << "папку нельзя создать";
    QTest::newRow("no file can be made there") << "/proc"
                                               << "в папке нельзя создать файл";
    QTest::newRow("a link that leads nowhere") << "dangling"
                                               << "это ссылка на несуществующую папку nowhere";
  }
  void givenFolder() {
    QFETCH(QString, dir);
    QFETCH(QString, reason);
    QVERIFY(QDir().mkdir("here"));
    QFile plain("plain.txt");
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QFile::link("nowhere", "dangling"));
    const QString before = QDir::currentPath();
    const QString target = QDir(before).absoluteFilePath(dir);

    StartOptions o;
    o.folder = DataFolderChoice::Given;
    o.dir = dir;
    const auto problem = EnterDataFolder(o);
    if (reason.isEmpty()) {
      QVERIFY2(!problem, problem ? qPrintable(problem->reason) : "");
      QCOMPARE(QDir::currentPath(), target);
      QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    } else {
      QVERIFY(problem);
      QCOMPARE(problem->folder, dir);
      QVERIFY2(problem->reason.startsWith(reason), qPrintable(problem->reason));
      QCOMPARE(QDir::currentPath(), before);
    }
  }

  // --user-data: $XDG_DATA_HOME/natlight, else ~/.local/share/natlight, made on
  // first start.
  void userFolder() {
    const QByteArray home = QFile::encodeName(dir_->filePath("home"));
    const QByteArray xdg = QFile::encodeName(dir_->filePath("xdg"));
    StartOptions o;
    o.folder = DataFolderChoice::User;
    {
      EnvSet h("HOME", &home);
      EnvSet x("XDG_DATA_HOME", &xdg);
      QVERIFY(!EnterDataFolder(o));
      QCOMPARE(QDir::currentPath(), QFile::decodeName(xdg) + "/natlight");
    }
    {
      EnvSet h("HOME", &home);
      EnvSet x("XDG_DATA_HOME", nullptr);
      QVERIFY(!EnterDataFolder(o));
      QCOMPARE(QDir::currentPath(), QFile::decodeName(home) + "/.local/share/natlight");
    }
    {
      // A relative value is ignored, wherever the program was started.
      QVERIFY(QDir::setCurrent(dir_->path()));
      const QByteArray relative = "xdg";
      EnvSet h("HOME", &home);
      EnvSet x("XDG_DATA_HOME", &relative);
      QVERIFY(!EnterDataFolder(o));
      QCOMPARE(QDir::currentPath(), QFile::decodeName(home) + "/.local/share/natlight");
    }
  }

  // The whole start with a chosen folder: the program's files land there.
  void storedFilesGoToTheChosenFolder() {
    t::FailOnUnexpectedModal guard;
    const QString dir = dir_->filePath("data/natlight");
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<TMainForm*>(w); m && m->isVisible()) m->BitBtn1->click();
    });
    QCOMPARE(RunDesktop({"--data-dir", dir}), 0);
    QFile status(dir + "/Wait.dat");
    QVERIFY(status.open(QIODevice::ReadOnly));
    QCOMPARE(status.readAll(), QByteArray("1001\r\n"));
  }

  // Started in a folder that was removed: the error box before any window,
  // naming the folder as the shell knew it (PWD, when it no longer exists),
  // exit status 1, and no window built.
  void removedCurrentFolder_data() {
    QTest::addColumn<bool>("pwdStale");
    QTest::addColumn<QString>("named");
    QTest::newRow("PWD names it") << false << "gone";
    QTest::newRow("PWD names another folder") << true << "(текущая папка)";
  }
  void removedCurrentFolder() {
    QFETCH(bool, pwdStale);
    QFETCH(QString, named);
    t::FailOnUnexpectedModal guard;
    const QString gone = dir_->filePath("gone");
    const QByteArray pwd = QFile::encodeName(pwdStale ? dir_->path() : gone);
    EnvSet shell("PWD", &pwd);
    QVERIFY(QDir().mkdir(gone));
    QVERIFY(QDir::setCurrent(gone));
    QVERIFY(QDir().rmdir(gone));
    QString box;
    expectErrorBox(&box, "box_data_folder");
    QCOMPARE(RunDesktop({}), kFailedStatus);
    const QString folder = named == "gone" ? gone : named;
    // The system's reason in brackets is in the user's language.
    QVERIFY2(box.startsWith(QStringLiteral("Ошибка|Папка для файлов исходных данных недоступна:\n%1\n"
                                           "Текущая папка удалена или недоступна (")
                                .arg(folder)),
             qPrintable(box));
    QVERIFY2(box.endsWith(").\n\nБез нее введенные данные не сохранить, программа будет закрыта."),
             qPrintable(box));
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<TMainForm*>(w));
  }

  // What main() answers without the window system: no display is needed.
  void answersWithoutDisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::newRow("--version") << QStringList{"--version"} << QStringLiteral("natlight %1\n").arg(kVersion);
    QTest::newRow("--help") << QStringList{"--help"} << UsageText();
  }
  void answersWithoutDisplay() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.start(NATLIGHT_APP, args);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), out);
    QCOMPARE(p.readAllStandardError(), QByteArray());
  }

  // Without a display the program says so in one line, whether none is set
  // or the one set cannot be reached.
  void noDisplay_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("err");
    QTest::newRow("none set") << QString() << "natlight: дисплей не найден (переменная DISPLAY не задана)\n";
    QTest::newRow("none there") << ":97"
                                << "natlight: дисплей не найден (не удалось подключиться к :97)\n";
  }
  void noDisplay() {
    QFETCH(QString, display);
    QFETCH(QString, err);
    QProcessEnvironment env = withoutDisplay();
    if (!display.isEmpty()) env.insert("DISPLAY", display);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(NATLIGHT_APP, {"--data-dir", dir_->filePath("d")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), int(kRefusedStatus));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), err);
  }

  // Qt's own options still reach Qt; ours are read after them.
  void qtOptionsPassThrough() {
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.start(NATLIGHT_APP, {"-platform", "offscreen", "--bogus"});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), kRefusedStatus);
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
    // (Qt may warn before it about the environment.)
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.endsWith(
                 QStringLiteral("\nnatlight: неизвестный параметр: --bogus\nСправка: natlight --help\n")) ||
                 err == QStringLiteral("natlight: неизвестный параметр: --bogus\nСправка: natlight --help\n"),
             qPrintable(err));
  }

  // The built program started in a removed folder used to abort; now it says
  // why on stderr and waits in its error box (the box is checked above), so it
  // is still running when the line has come.
  void programInRemovedFolder() {
    QVERIFY(QDir().mkdir("gone"));
    QProcess p;
    p.setWorkingDirectory(dir_->path());
    p.start("/bin/sh", {"-c", "cd gone && rmdir ../gone && exec \"$0\"", NATLIGHT_APP});
    QByteArray err;
    for (int i = 0; i < 100 && !err.contains('\n') && p.state() != QProcess::NotRunning; ++i) {
      p.waitForReadyRead(200);
      err += p.readAllStandardError();
    }
    const QString line = QString::fromUtf8(err);
    QVERIFY2(line.startsWith(QStringLiteral("natlight: папка данных ") + dir_->path() +
                             "/gone: текущая папка удалена"),
             qPrintable(line));
    QCOMPARE(p.state(), QProcess::Running);
    p.kill();
    p.waitForFinished();
  }

  // An exception thrown by a handler: the error box names it, every event
  // loop ends with status 1 and no new one waits. Last: the loops of this
  // process stay ended.
  void exceptionInAHandler() {
    t::FailOnUnexpectedModal guard;
    Thrower thrower;
    QString box;
    expectErrorBox(&box, "box_exception");
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QEventLoop loop;
    QCOMPARE(loop.exec(), 1);
    QVERIFY(ExceptionCaught());
    QCOMPARE(box, QStringLiteral("Ошибка|Непредвиденная ошибка:\nпроба отказа\n\nПрограмма будет закрыта."));
    QEventLoop later;
    QTimer::singleShot(5000, &later, [&] { later.exit(7); });
    QVERIFY(later.exec() != 7);
  }
};

int main(int argc, char** argv) {
  GuardedApplication app(argc, argv);
  StartupTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "startup_test.moc"
