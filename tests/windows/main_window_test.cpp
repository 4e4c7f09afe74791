// The main window: start-up, the task menu, the help text, the tasks it
// opens and the exit status file.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "app/program.hpp"
#include "core/astro/solar_mode.hpp"
#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "support/gui_testing.hpp"
#include "support/window_fixture.hpp"
#include "windows/daily_events_window.hpp"
#include "windows/month_table_window.hpp"
#include "windows/moon_window.hpp"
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
          qobject_cast<TAstroForm5*>(p.AstroForm5())->solarMode(),
          qobject_cast<TAstroForm7*>(p.AstroForm7())->solarMode()};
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
  void preciseModeItemSetsEveryTaskAndIsRemembered() {
    const QList<SolarMode> design(5, SolarMode::Design);
    const QList<SolarMode> precise(5, SolarMode::Precise);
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

  // Pointing at "Точный расчет" tells what the mode changes.
  void preciseModeItemHasATooltipSayingWhatItChanges() {
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    const QRect item = m->MainMenu1->actionGeometry(m->N2);
    QVERIFY(item.isValid());
    QHelpEvent hover(QEvent::ToolTip, item.center(), m->MainMenu1->mapToGlobal(item.center()));
    QApplication::sendEvent(m->MainMenu1, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), TMainForm::preciseModeHint());
    QVERIFY(QToolTip::text().contains(QStringLiteral("реальному календарю")));
    QToolTip::hideText();
  }

  // The main window as designed: caption with its 38 leading blanks, the four
  // task items in their places and the moon's after them, the first chosen,
  // the menu item.
  void mainWindowLooksAsDesigned() {
    Program program;
    TMainForm* m = program.MainForm();
    QCOMPARE(m->windowTitle(),
             QString(38, ' ') + "КОМПЛЕКС  ЗАДАЧ  ПО  ОЦЕНКЕ  УСЛОВИЙ  ЕСТЕСТВЕННОГО  ОСВЕЩЕНИЯ");
    QCOMPARE(m->RadioGroup1->count(), 5);
    QCOMPARE(m->RadioGroup1->ItemIndex(), 0);
    QCOMPARE(
        m->RadioGroup1->item(3)->text(),
        QStringLiteral("Расчет   высоты,   азимута   и   курсового   угла   Солнца   в   заданном   пункте"));
    QCOMPARE(
        m->RadioGroup1->item(4)->text(),
        QStringLiteral("Расчет  восхода  и  захода  Луны  и  естественной  освещенности  ночью  в  пункте"));
    QCOMPARE(m->N1->text(), QStringLiteral("О программе"));
    QCOMPARE(m->TaskNumber(), 1);
    QVERIFY(!m->Memo1->isVisible());
  }

  // Leaving through either exit button writes the one-line status and closes.
  void exitButtonsWriteTheirStatus_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("ВЫХОД") << "BitBtn1" << QByteArray("1001\r\n");
    QTest::newRow("НАЗАД") << "BitBtn2" << QByteArray("100\r\n");
  }
  void exitButtonsWriteTheirStatus() {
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

  // Escape does nothing in the main window, whichever control has the focus
  // (as a dialog it would close and end the program without a word); the
  // program goes on to its exit button.
  void escapeDoesNotEnd() {
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : {static_cast<QWidget*>(m), static_cast<QWidget*>(m->Button1),
                         static_cast<QWidget*>(m->RadioGroup1->item(0))})
        QTest::keyClick(w, Qt::Key_Escape);
      QTest::qWait(20);
      stillOpen = m->isVisible();
      m->BitBtn1->click();
    });
    program.run();
    QVERIFY(stillOpen);
    QCOMPARE(t::readFile(QStringLiteral("Wait.dat")), QByteArray("1001\r\n"));
  }

  // The window manager is asked for the caption buttons the design has:
  // minimise and close on the main window (a window of its own, which the
  // task windows opened over it stay in front of), none on the task windows;
  // the results window is held in front of the route input window.
  void captionButtonsAreThoseOfEachWindow() {
    Program program;
    const Qt::WindowFlags buttons =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    TMainForm* m = program.MainForm();
    QCOMPARE(m->windowType(), Qt::Window);
    QVERIFY(m->windowFlags() & Qt::CustomizeWindowHint);
    QCOMPARE(m->windowFlags() & buttons, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    for (gui::Form* f : {program.AstroForm2(), program.AstroForm3(), program.AstroForm4(),
                         program.AstroForm5(), program.AstroForm6()}) {
      QVERIFY2(f->windowFlags() & Qt::CustomizeWindowHint, qPrintable(f->objectName()));
      QCOMPARE(f->windowFlags() & buttons, Qt::WindowFlags());
    }
    QCOMPARE(program.AstroForm5()->parentWidget(), m);
    QCOMPARE(program.AstroForm6()->parentWidget(), program.AstroForm5());
  }

  // A task window minimised all the same (by a window manager that offers it
  // anyway) comes straight back instead of taking the main window with it.
  void minimisedTaskWindowComesBack() {
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    QTest::mouseClick(m->RadioGroup1->item(2), Qt::LeftButton, {}, QPoint(6, 8));
    bool restored = false;
    t::expectModal([&](QDialog* d) {
      d->setWindowState(Qt::WindowMinimized);
      QTRY_VERIFY(!(d->windowState() & Qt::WindowMinimized));
      restored = d->isVisible();
      for (auto* b : d->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("НАЗАД")) b->click();
    });
    m->Button1->click();
    QVERIFY(restored);
    QVERIFY(m->isVisible());
  }

  // Closing by the frame writes nothing.
  void frameCloseWritesNothing() {
    Program program;
    QTimer::singleShot(0, [&] { program.MainForm()->close(); });
    program.run();
    QVERIFY(!QFile::exists(QStringLiteral("Wait.dat")));
  }

  // A status file that cannot be written is reported; the window stays open.
  void exitStatusFailureIsReported() {
    t::FailOnUnexpectedModal guard;
    QVERIFY(QDir().mkdir(QStringLiteral("Wait.dat")));
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    const auto box = testsupport::expectMessageBox();
    m->BitBtn1->click();
    QCOMPARE(ModalWatch::pending(), 0);
    QVERIFY2(box->value(1).contains(QStringLiteral("Wait.dat")), qPrintable(box->value(1)));
    QVERIFY(m->isVisible());
    QCOMPARE(gui::Form::activeForm(), m);
  }

  // The arrow keys move in the task list from the start.
  void arrowKeysChooseATaskFromTheStart() {
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    QApplication::processEvents();
    QVERIFY(m->focusWidget());
    const int first = m->RadioGroup1->ItemIndex();
    QTest::keyClick(m->focusWidget(), Qt::Key_Down);
    QCOMPARE(m->RadioGroup1->ItemIndex(), first + 1);
    QTest::keyClick(m->focusWidget(), Qt::Key_Up);
    QCOMPARE(m->RadioGroup1->ItemIndex(), first);
  }

  // Help: the text over the task choice, "НАЗАД" of the help the only button,
  // the menu still there; and back.
  void helpTextShowsAndHides() {
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    const QStringList lines = m->Memo1->toPlainText().split('\n');
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines[0], QString());
    QCOMPARE(lines[8], QString(85, ' ') + "ВНИМАНИЕ!" + "  ");
    QCOMPARE(lines[1], QString(17, ' ') +
                           "Для выбора варианта расчетов пометьте на форме \"ВАРИАНТЫ РАСЧЕТОВ\" с помощью ");
    QCOMPARE(lines[18], QStringLiteral(" "));
    QCOMPARE(lines[28], QString());
    // A line each for the threshold, the sky codes, import and export.
    const QString added = lines.mid(19, 6).join(' ');
    for (const char* word : {"Порог освещенности", "Состояние неба", "\"ИМПОРТ\"", "\"СОХРАНИТЬ\""})
      QVERIFY2(added.contains(QString::fromUtf8(word)), word);
    // The precise mode's lines: what the menu item changes.
    QVERIFY(lines[25].contains(QStringLiteral("\"Точный расчет\"")));
    QVERIFY(lines.mid(25, 3).join(' ').contains(QStringLiteral("29 февраля 1900 и 2100")));
    // The lines added after the design's text are no wider than its widest.
    qsizetype widest = 0;
    for (const QString& l : lines.mid(0, 19)) widest = std::max(widest, l.size());
    for (const QString& l : lines.mid(19)) QVERIFY2(l.size() <= widest, qPrintable(l));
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

  // The help's first lines tell how to choose any task; every task the menu
  // offers beyond the first four has a line of its own naming the window the
  // task opens, so the menu never offers a task the help keeps quiet about.
  void helpNamesEveryTaskAddedToTheMenu() {
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    const QString help = m->Memo1->toPlainText();
    QVERIFY(m->RadioGroup1->count() > 4);
    for (int item = 4; item < m->RadioGroup1->count(); ++item) {
      QTest::mouseClick(m->RadioGroup1->item(item), Qt::LeftButton, {}, QPoint(6, 8));
      QString caption;
      t::expectModal([&](QDialog* d) {
        caption = d->windowTitle().simplified();
        for (auto* b : d->findChildren<QPushButton*>())
          if (b->text() == QStringLiteral("НАЗАД")) b->click();
      });
      m->Button1->click();
      QCOMPARE(ModalWatch::pending(), 0);
      QVERIFY2(!caption.isEmpty() && help.contains('"' + caption + '"'),
               qPrintable(QStringLiteral("item %1, window \"%2\"").arg(item).arg(caption)));
    }
  }

  // Item 3 and "ДАЛЕЕ" open the sun position window, item 4 the moon's;
  // after its return the task still follows the shown item.
  void taskChoiceOpensItsWindow_data() {
    QTest::addColumn<int>("item");
    QTest::newRow("sun position") << 3;
    QTest::newRow("moon") << 4;
  }
  void taskChoiceOpensItsWindow() {
    QFETCH(int, item);
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    gui::Form* window = item == 3 ? program.AstroForm4() : program.AstroForm7();
    m->show();
    m->Activate();
    QTest::mouseClick(m->RadioGroup1->item(item), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(m->TaskNumber(), item + 1);
    for (int round = 0; round < 2; ++round) {
      gui::Form* opened = nullptr;
      t::expectModal([&](QDialog* d) {
        opened = qobject_cast<gui::Form*>(d);
        QVERIFY(d->isVisible());
        for (auto* b : d->findChildren<QPushButton*>())
          if (b->text() == QStringLiteral("НАЗАД")) b->click();
      });
      m->Button1->click();
      QCOMPARE(opened, window);
      QVERIFY(!window->isVisible());
      QCOMPARE(gui::Form::activeForm(), m);
      QCOMPARE(m->TaskNumber(), item + 1);
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
