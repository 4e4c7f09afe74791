// The program's own boxes over the main window: the about box from the
// menu, and the two warning boxes.

#include "windows/message_boxes.hpp"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <optional>

#include "app/program.hpp"
#include "gui/application.hpp"
#include "gui/message.hpp"
#include "support/gui_testing.hpp"
#include "support/window_fixture.hpp"

using namespace natlight;
namespace t = natlight::gui::testing;

class MessageBoxesTest : public QObject {
  Q_OBJECT
  std::optional<testsupport::WorkFolder> dir_;

 private slots:
  void initTestCase() { gui::setUpApplication(*qApp); }
  void init() { dir_.emplace(); }
  void cleanup() { dir_.reset(); }

  // "О программе" opens the about box; closing it re-activates the main window.
  void aboutBoxOpensFromTheMenu() {
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    QStringList texts;
    t::expectModal([&](QDialog* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("О программе"));
      for (const char* n : {"Label1", "Label2", "Label3"}) texts << t::labelText(d, n);
      QVERIFY(!t::labelText(d, "Label4").isEmpty());
      QCOMPARE(gui::Form::activeForm(), d);
      t::closeModal(d);
    });
    m->N1->trigger();
    QCOMPARE(gui::ModalWatch::pending(), 0);
    QCOMPARE(texts, (QStringList{"УСЛОВИЯ", "ЕСТЕСТВЕННОГО", "ОСВЕЩЕНИЯ"}));
    QCOMPARE(gui::Form::activeForm(), m);
  }

  // The warning boxes: labels filled; the frame's close button works like
  // "Да" on TF_Inf and does nothing on TF_Inf1; the window under is activated.
  void warningBoxesShowTheirLines() {
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    QStringList seen;
    t::expectModal([&](QDialog* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral(" Сообщение !"));
      for (const char* n : {"Label1", "Label2", "Label3"}) seen << t::labelText(d, n);
      QVERIFY(d->close());  // the caption-bar close button
    });
    ShowInf(m->Button1, "Внимание", "Южную широту менее 70 гр", "вводить запрещается");
    QCOMPARE(seen, (QStringList{"Внимание", "Южную широту менее 70 гр", "вводить запрещается"}));
    QCOMPARE(gui::Form::activeForm(), m);

    seen.clear();
    t::expectModal([&](QDialog* d) {
      for (const char* n : {"Label1", "Label2", "Label3", "Label4", "Label5"}) seen << t::labelText(d, n);
      QVERIFY(!d->close());
      QVERIFY(d->isVisible());
      QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
      t::closeModal(d);  // "Да"
    });
    ShowInf1(m, "Внимание", "Для расчета начала и конца", "телевизионного дня введите",
             "значение потребной освещен-", "  ности не менее 0.0005 лк");
    QCOMPARE(seen.size(), 5);
    QCOMPARE(seen[4], QStringLiteral("  ности не менее 0.0005 лк"));
    QCOMPARE(gui::Form::activeForm(), m);
  }

  // Every line is shown whole: a text longer than the design's box widens
  // it, and a text longer than the screen takes more lines; the box stays
  // on the screen and the design's texts keep the design's size.
  void warningBoxesShowTheirWholeText() {
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    const QString threshold = QStringLiteral("Порог освещенности должен быть больше 0 лк: 0,0000001");
    const QString path = QStringLiteral("/очень/длинный/путь/").repeated(20) + QStringLiteral("astr1.dat");
    struct Case {
      QStringList lines;
      bool designSize;
    };
    const Case cases[] = {
        {{"Внимание", "Южную широту менее 70 гр", "вводить запрещается"}, true},
        {{"Внимание", threshold, ""}, false},
        {{"", "Не удалось записать файл", path}, false},
    };
    int shot = 0;
    for (const Case& c : cases) {
      t::expectModal([&](QDialog* d) {
        t::shoot(d, QStringLiteral("message_box_%1").arg(++shot));
        const QRect area = d->screen()->availableGeometry();
        QVERIFY(d->width() <= area.width());
        QCOMPARE(d->size() == QSize(294, 157), c.designSize);
        for (const char* n : {"Label1", "Label2", "Label3"}) {
          auto* l = d->findChild<QLabel*>(QString::fromLatin1(n));
          QVERIFY(l);
          QVERIFY2(d->rect().contains(l->geometry().translated(l->parentWidget()->mapTo(d, QPoint()))), n);
          // A line on one row fits it; a wrapped one has the room its lines need.
          const QFontMetrics fm = l->fontMetrics();
          if (!l->wordWrap())
            QVERIFY2(fm.horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
          else
            QVERIFY(l->height() >= l->heightForWidth(l->width()));
        }
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("BtnOk"));
        for (const char* n : {"Label1", "Label2", "Label3"})
          QVERIFY(ok->geometry().top() >= d->findChild<QLabel*>(QString::fromLatin1(n))->geometry().bottom());
        t::closeModal(d);
      });
      ShowInf(m->Button1, c.lines[0], c.lines[1], c.lines[2]);
      QCOMPARE(gui::ModalWatch::pending(), 0);
    }
  }

  // The system's error box is answered with the word of the program's own
  // boxes, not Qt's "OK".
  void errorBoxIsAnsweredWithTheProgramsOwnWord() {
    t::FailOnUnexpectedModal guard;
    Program program;
    TMainForm* m = program.MainForm();
    m->show();
    m->Activate();
    QString ownWord, errorWord;
    t::expectModal([&](QDialog* d) {
      ownWord = d->findChild<QPushButton*>(QStringLiteral("BtnOk"))->text();
      t::closeModal(d);
    });
    ShowInf(m, "Внимание", "строка", "строка");
    t::expectModal([&](QDialog* d) {
      auto* box = qobject_cast<QMessageBox*>(d);
      QVERIFY(box);
      QCOMPARE(box->buttons().size(), 1);
      errorWord = box->buttons().first()->text();
      t::closeModal(d);
    });
    gui::errorBox(m, QStringLiteral("Файл не записан"));
    QCOMPARE(gui::ModalWatch::pending(), 0);
    QCOMPARE(ownWord, QStringLiteral("Да"));
    QCOMPARE(errorWord, ownWord);
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
