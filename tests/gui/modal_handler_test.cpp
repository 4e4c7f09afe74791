// A window test whose check fails inside a modal window's handler ends at
// once, failed, with the window closed; it does not wait for ctest's timeout.
// The failing tests run in a child process (this program with
// --failing-handlers), and the test here reads their verdicts.

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include "gui/application.hpp"
#include "gui/message.hpp"
#include "support/gui_testing.hpp"

using namespace natlight::gui;

namespace {

// Opens the program's standard box and says when it has closed again.
void openBox() {
  messageBox(nullptr, BoxIcon::Information, QStringLiteral("Сообщение"), QStringLiteral("текст"));
  qInfo("the box has closed");
}

}  // namespace

// Handlers as tests write them, some of them failing.
class FailingHandlers : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { setUpApplication(*qApp); }

  void checkFails() {
    testing::FailOnUnexpectedModal guard;
    testing::expectModal([](QDialog* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Другой заголовок"));
      testing::closeModal(d);
    });
    openBox();
  }

  void nestedCheckFails() {
    testing::FailOnUnexpectedModal guard;
    testing::expectModal([](QDialog*) {
      testing::expectModal([](QDialog* inner) { QVERIFY(!inner->isVisible()); });
      openBox();
    });
    openBox();
  }

  void windowLeftOpen() {
    testing::FailOnUnexpectedModal guard;
    testing::expectModal([](QDialog*) {});
    openBox();
  }

  void unplannedWindow() {
    testing::FailOnUnexpectedModal guard;
    openBox();
  }

  void handlerCloses() {
    testing::FailOnUnexpectedModal guard;
    testing::expectModal([](QDialog* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Сообщение"));
      testing::closeModal(d);
    });
    openBox();
    QCOMPARE(ModalWatch::pending(), 0);
  }
};

class ModalHandlerTest : public QObject {
  Q_OBJECT
 private slots:
  void verdicts_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output");  // lines in this order
    const QString closed = QStringLiteral("the box has closed");
    QTest::newRow("failed check")
        << "checkFails" << 1
        << QStringList{"FAIL!  : FailingHandlers::checkFails() Compared values are not the same",
                       "modal_handler_test.cpp", closed};
    QTest::newRow("failed check in a box over a box")
        << "nestedCheckFails" << 1
        << QStringList{"FAIL!  : FailingHandlers::nestedCheckFails() '!inner->isVisible()' returned FALSE",
                       closed, closed};
    QTest::newRow("window left open") << "windowLeftOpen" << 1
                                      << QStringList{
                                             "FAIL!  : FailingHandlers::windowLeftOpen() the handler "
                                             "left the window \"Сообщение\" open",
                                             closed};
    QTest::newRow("unplanned window") << "unplannedWindow" << 1
                                      << QStringList{
                                             "FAIL!  : FailingHandlers::unplannedWindow() unexpected "
                                             "modal window Сообщение: текст",
                                             closed};
    QTest::newRow("handler closes") << "handlerCloses" << 0
                                    << QStringList{closed, "PASS   : FailingHandlers::handlerCloses()"};
  }
  void verdicts() {
    QFETCH(QString, function);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--failing-handlers"), function});
    // Far below ctest's timeout: a window left open would keep the child
    // waiting for good.
    const bool finished = child.waitForFinished(60000);
    if (!finished) child.kill();
    const QString text = QString::fromUtf8(child.readAll());
    QVERIFY2(finished, qPrintable(QStringLiteral("still running after 60 s:\n") + text));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == exitCode, qPrintable(text));
    qsizetype at = 0;
    for (const QString& line : output) {
      at = text.indexOf(line, at);
      QVERIFY2(at >= 0, qPrintable(QStringLiteral("no \"%1\" in order in:\n%2").arg(line, text)));
      at += line.size();
    }
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 3 && qstrcmp(argv[1], "--failing-handlers") == 0) {
    FailingHandlers failing;
    char* args[] = {argv[0], argv[2]};
    return QTest::qExec(&failing, 2, args);
  }
  ModalHandlerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "modal_handler_test.moc"
