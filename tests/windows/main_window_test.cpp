// The main window: start-up, the task menu, the help text, the tasks it
// opens and the exit status file.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "app/program.hpp"
#include "core/astro/solar_mode.hpp"
#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "support/gui_testing.hpp"
#include "support/window_fixture.hpp"
#include "windows/daily_events_window.hpp"
#include "windows/month_table_window.hpp"
#include "windows/route_input_window.hpp"
#include "windows/sun_position_window.hpp"

using namespace natlight;
using gui::ModalWatch;
namespace t = natlight::gui::testing;

namespace {
// The mode each task window solves in: daily events, month, sun position, route.
QList<SolarMode> taskModes(const Program& p) {
  return {qobject_cast<TAstroForm2*>(p.AstroForm2())->solarMode(),
          qobject_cast<TAstroForm3*>(p.AstroForm3())->solarMode(),
          qobject_cast<TAstroForm4*>(p.AstroForm4())->solarMode(),
          qobject_cast<TAstroForm5*>(p.AstroForm5())->solarMode()};
}

QStringList visibleButtons(QWidget* w) {
  QStringList out;
  for (auto* b : w->findChildren<QPushButton*>())
    if (b->isVisible()) out << b->objectName();
  return out;
}
}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
  std::optional<testsupport::WorkFolder> dir_;
  std::optional<testsupport::PrivateSettings> settings_;

 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }
  void init() {
    dir_.emplace();
    settings_.emplace();
  }
  void cleanup() {
    settings_.reset();
    dir_.reset();
  }

  // "Точный расчет": off at the first start; switching it sets every task
  // window's mode and is remembered by the next start.
  void preciseModeItem() {
    const QList<SolarMode> design(4, SolarMode::Design);
    const QList<SolarMode> precise(4, SolarMode::Precise);
    {
      Program program;
      QAction* item = program.MainForm()->N2;
      QCOMPARE(item->text(), QStringLiteral("Точный расчет"));
      QVERIFY(item->isCheckable());
      QVERIFY(!item->isChecked());
      QCOMPARE(taskModes(program), design);
      program.MainForm()->show();
      item->trigger();
      QApplication::processEvents();
      QVERIFY(item->isChecked());
      QCOMPARE(item->text(), QStringLiteral("√ Точный расчет"));
      QCOMPARE(program.MainForm()->solarMode(), SolarMode::Precise);
      QCOMPARE(taskModes(program), precise);
      t::shoot(program.MainForm(), QStringLiteral("main_precise"));
    }
    QCOMPARE(QSettings(kSettingsName, kSettingsName).value(kPreciseModeKey).toBool(), true);
    {
      Program program;
      QVERIFY(program.MainForm()->N2->isChecked());
      QCOMPARE(taskModes(program), precise);
      program.MainForm()->N2->trigger();
      QCOMPARE(taskModes(program), design);
    }
    Program program;
    QVERIFY(!program.MainForm()->N2->isChecked());
    QCOMPARE(taskModes(program), design);
  }

  // The main window as designed: caption with its 38 leading blanks, the four
  // task items with the first chosen, the menu item.
  void mainWindowDesign() {
    Program program;
    TMainForm* m = program.MainForm();
    QCOMPARE(m->windowTitle(),
             QString(38, ' ') + "КОМПЛЕКС  ЗАДАЧ  ПО  ОЦЕНКЕ  УСЛОВИЙ  ЕСТЕСТВЕННОГО  ОСВЕЩЕНИЯ");
    QCOMPARE(m->RadioGroup1->count(), 4);
    QCOMPARE(m->RadioGroup1->ItemIndex(), 0);
    QCOMPARE(
        m->RadioGroup1->item(3)->text(),
        QStringLiteral("Расчет   высоты,   азимута   и   курсового   угла   Солнца   в   заданном   пункте"));
    QCOMPARE(m->N1->text(), QStringLiteral("О программе"));
    QCOMPARE(m->TaskNumber(), 1);
    QVERIFY(!m->Memo1->isVisible());
  }

  // Leaving through either exit button writes the one-line status and closes.
  void exitStatus_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("ВЫХОД") << "BitBtn1" << QByteArray("1001\r\n");
    QTest::newRow("НАЗАД") << "BitBtn2" << QByteArray("100\r\n");
  }
  void exitStatus() {
    QFETCH(QString, button);
    QFETCH(QByteArray, content);
    t::FailOnUnexpectedModal guard;
    QFile old(QStringLiteral("Wait.dat"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer\r\n");
    old.close();
    Program program;
    bool closed = false;
    QTimer::singleShot(0, [&] {
      program.MainForm()->findChild<QPushButton*>(button)->click();
      closed = true;
    });
    program.run();
    QVERIFY(closed);
    QVERIFY(!program.MainForm()->isVisible());
    QCOMPARE(t::readFile(QStringLiteral("Wait.dat")), content);
  }

  // Closing by the frame writes nothing.
  void frameCloseWritesNothing() {
    Program program;
    QTimer::singleShot(0, [&] { program.MainForm()->close(); });
    program.run();
    QVERIFY(!QFile::exists(QStringLiteral("Wait.dat")));
  }

  // A status file that cannot be written is reported; the window stays open.
  void exitStatusFailureReported() {
    t::FailOnUnexpectedModal guard;
    QVERIFY(QDir().mkdir(QStringLiteral("Wait.dat")));
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    QString text;
    t::expectModal([&](QDialog* d) {
      text = qobject_cast<QMessageBox*>(d)->text();
      t::closeModal(d);
    });
    m->BitBtn1->click();
    QCOMPARE(ModalWatch::pending(), 0);
    QVERIFY2(text.contains(QStringLiteral("Wait.dat")), qPrintable(text));
    QVERIFY(m->isVisible());
    QCOMPARE(gui::Form::activeForm(), m);
  }

  // Help: the text over the task choice, "НАЗАД" of the help the only button,
  // the menu still there; and back.
  void helpText() {
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    const QStringList lines = m->Memo1->toPlainText().split('\n');
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines[0], QString());
    QCOMPARE(lines[8], QString(85, ' ') + "ВНИМАНИЕ!" + "  ");
    QCOMPARE(lines[1], QString(17, ' ') +
                           "Для выбора варианта расчетов пометьте на форме \"ВАРИАНТЫ РАСЧЕТОВ\" с помощью ");
    QCOMPARE(lines[18], QStringLiteral(" "));
    QCOMPARE(lines[23], QString());
    QVERIFY(m->Memo1->isReadOnly());

    m->Button3->click();
    QVERIFY(m->Memo1->isVisible());
    QCOMPARE(visibleButtons(m), QStringList{"Button4"});
    QVERIFY(m->N1->isEnabled() && m->MainMenu1->isVisible());
    QVERIFY(m->Memo1->geometry().intersects(m->RadioGroup1->geometry()));
    m->Button4->click();
    QVERIFY(!m->Memo1->isVisible());
    QStringList shown = visibleButtons(m);
    shown.sort();
    QCOMPARE(shown, (QStringList{"BitBtn1", "BitBtn2", "Button1", "Button3"}));
  }

  // Item 3 and "ДАЛЕЕ" open the sun position window; after its return the
  // task still follows the shown item.
  void taskChoiceOpensWindow() {
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    QTest::mouseClick(m->RadioGroup1->item(3), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(m->TaskNumber(), 4);
    for (int round = 0; round < 2; ++round) {
      gui::Form* opened = nullptr;
      t::expectModal([&](QDialog* d) {
        opened = qobject_cast<gui::Form*>(d);
        QVERIFY(d->isVisible());
        for (auto* b : d->findChildren<QPushButton*>())
          if (b->text() == QStringLiteral("НАЗАД")) b->click();
      });
      m->Button1->click();
      QCOMPARE(opened, program.AstroForm4());
      QVERIFY(!program.AstroForm4()->isVisible());
      QCOMPARE(gui::Form::activeForm(), m);
      QCOMPARE(m->TaskNumber(), 4);
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
