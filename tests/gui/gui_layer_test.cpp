// The thin window layer: activation order around modal windows and boxes,
// change signals that fire on real changes only, the string grid, fonts,
// Qt's Russian texts and the save dialog's choice of form.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "gui/application.hpp"
#include "gui/controls.hpp"
#include "gui/message.hpp"
#include "gui/save_dialog.hpp"
#include "support/gui_testing.hpp"

using namespace natlight::gui;

namespace {

// A form that logs its activations into a shared journal.
class LoggingForm : public Form {
 public:
  LoggingForm(QString name, QStringList* log) : name_(std::move(name)), log_(log) {}
  int creates = 0;

 protected:
  void FormCreate() override { ++creates; }
  void FormActivate() override { log_->append(name_); }

 private:
  QString name_;
  QStringList* log_;
};

}  // namespace

class LayerTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY2(setUpApplication(*qApp), "qtbase_ru translation not found"); }

  // Opening a modal window activates it; closing it re-activates the window
  // under it, also through a nested box, in this exact order.
  // A window's placement within the screen's working area: frames the window
  // system tells while it is still framing a window (negative or huge, as
  // the 2083×1655 window on a 1280×1024 screen had) count as no frame, and
  // a window placed or sized beyond the area comes back within it.
  void placementKeepsWindowsWithinTheArea() {
    const QRect area(0, 24, 1280, 1000);
    struct Frame {
      QMargins told, taken;
    };
    for (const Frame& f :
         {Frame{{4, 28, 4, 4}, {4, 28, 4, 4}}, Frame{{}, {}}, Frame{{-402, -326, -403, -326}, {}},
          Frame{{400, 300, 405, 352}, {}}, Frame{{4, -28, 4, 4}, {}}, Frame{{200, 28, 200, 4}, {}}})
      QCOMPARE(plausibleFrame(f.told, area), f.taken);

    const QMargins frame(4, 28, 4, 4);
    QCOMPARE(fillingGeometry(area, frame, QSize(806, 612)), QRect(4, 52, 1272, 968));
    QCOMPARE(fillingGeometry(QRect(0, 0, 800, 600), frame, QSize(806, 612)), QRect(4, 28, 806, 612));

    struct Case {
      const char* what;
      QRect client;
      bool resizable;
      QRect within;
    };
    const Case cases[] = {
        {"inside: left alone", {100, 100, 600, 400}, false, {100, 100, 600, 400}},
        {"off the right and bottom: moved in", {1000, 900, 600, 400}, false, {676, 620, 600, 400}},
        {"above the area: moved down", {100, 0, 600, 400}, false, {100, 52, 600, 400}},
        {"wider than the area: its left edge shown", {-50, 100, 1400, 400}, false, {4, 100, 1400, 400}},
        {"too high and resizable: shrunk", {0, 24, 812, 1655}, true, {4, 52, 812, 968}},
    };
    for (const Case& c : cases)
      QVERIFY2(geometryWithin(c.client, frame, area, QSize(812, 590), c.resizable) == c.within, c.what);
    // Shrunk no lower than its minimum.
    QCOMPARE(geometryWithin({0, 0, 812, 700}, frame, QRect(0, 0, 1280, 500), QSize(812, 590), true),
             QRect(4, 28, 812, 590));
  }

  void modalWindowsActivateInOrder() {
    testing::FailOnUnexpectedModal guard;
    QStringList log;
    LoggingForm main(QStringLiteral("main"), &log);
    LoggingForm task(QStringLiteral("task"), &log);
    main.Create();
    QCOMPARE(main.creates, 1);
    main.show();
    main.Activate();
    QCOMPARE(Form::activeForm(), &main);

    testing::expectModal([&](QDialog* d) {
      QCOMPARE(d, static_cast<QDialog*>(&task));
      QCOMPARE(Form::activeForm(), &task);
      testing::expectModal([](QDialog* box) { testing::closeModal(box); });
      messageBox(&task, BoxIcon::Warning, QStringLiteral("Внимание"), QStringLiteral("текст"));
      QCOMPARE(Form::activeForm(), &task);
      task.Close();
    });
    task.ShowModal();
    QCOMPARE(ModalWatch::pending(), 0);
    QCOMPARE(Form::activeForm(), &main);
    QCOMPARE(log, (QStringList{"main", "task", "task", "main"}));
    QVERIFY(!task.isVisible());
  }

  // A handler planned for a class of window gets the next window of that
  // class even when handlers for any window were planned before it; those
  // get the other windows in their order; one withdrawn gets nothing.
  void handlersPlannedForAClass() {
    testing::FailOnUnexpectedModal guard;
    QStringList seen;
    const auto box = [](const QString& title) {
      messageBox(nullptr, BoxIcon::Information, title, QStringLiteral("текст"));
    };
    testing::expectModal([&](QDialog* d) {
      seen << QStringLiteral("any:") + d->windowTitle();
      testing::closeModal(d);
    });
    const int withdrawn = testing::expectModal([&](QDialog* d) {
      seen << QStringLiteral("withdrawn:") + d->windowTitle();
      testing::closeModal(d);
    });
    testing::expectModal(
        [&](QDialog* d) {
          seen << QStringLiteral("form:") + d->windowTitle();
          static_cast<Form*>(d)->Close();
        },
        &Form::staticMetaObject);
    QVERIFY(ModalWatch::withdraw(withdrawn));
    QVERIFY(!ModalWatch::withdraw(withdrawn));
    QCOMPARE(ModalWatch::pending(), 2);

    Form form;
    form.setWindowTitle(QStringLiteral("окно"));
    form.ShowModal();
    box(QStringLiteral("сообщение"));
    QCOMPARE(ModalWatch::pending(), 0);
    QCOMPARE(seen, (QStringList{"form:окно", "any:сообщение"}));
  }

  // A window whose FormActivate closes it at once does not leave a dead loop.
  void windowMayCloseDuringItsActivation() {
    testing::FailOnUnexpectedModal guard;
    class Quick : public Form {
     protected:
      void FormActivate() override { Close(); }
    } quick;
    ModalWatch::expect([](QDialog*) {});
    quick.ShowModal();
    QVERIFY(!quick.isVisible());
  }

  // A window left only through its own buttons ignores the frame and Escape.
  void onlyUserClosableWindowsCloseByTheFrame() {
    Form f;
    f.setNoCaptionButtons();
    f.show();
    QVERIFY(!f.close());
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(f.isVisible());
    f.Close();
    QVERIFY(!f.isVisible());

    Form g;
    g.show();
    QVERIFY(g.close());
  }

  // An unplanned box goes to the unexpected handler (which closes it).
  void unexpectedModalIsCaught() {
    ModalWatch::clear();
    QString seen;
    ModalWatch::setUnexpected([&](QDialog* d) {
      seen = d->windowTitle();
      testing::closeModal(d);
    });
    messageBox(nullptr, BoxIcon::Error, QStringLiteral("Ошибка"), QStringLiteral("x"));
    QCOMPARE(seen, QStringLiteral("Ошибка"));
    ModalWatch::clear();
  }

  void spinEditSignalsRealChangesOnly() {
    SpinEdit day(1, 31, 24);
    QSignalSpy spy(&day, &QSpinBox::valueChanged);
    day.setValue(24);
    QCOMPARE(spy.count(), 0);
    day.setMaxValue(28);  // above the value: no change
    QCOMPARE(spy.count(), 0);
    day.setValue(31);  // clamped to 28
    QCOMPARE(day.Value(), 28);
    QCOMPARE(spy.count(), 1);
    day.setMaxValue(26);  // lowers the value once
    QCOMPARE(day.Value(), 26);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toInt(), 26);
    // The arrows step within the limits.
    day.show();
    QTest::keyClick(&day, Qt::Key_Up);
    QCOMPARE(day.Value(), 26);
    QTest::keyClick(&day, Qt::Key_Down);
    QCOMPARE(day.Value(), 25);
    // Typing on and off.
    day.selectAll();
    QTest::keyClicks(&day, "12");
    QCOMPARE(day.Value(), 12);
    day.setEditorEnabled(false);
    day.selectAll();
    QTest::keyClicks(&day, "7");
    QCOMPARE(day.Value(), 12);
    QTest::keyClick(&day, Qt::Key_Up);
    QCOMPARE(day.Value(), 13);
  }

  // Grayed is set by the program only; clicks toggle checked/unchecked and
  // leave grayed for checked; every real change reports once.
  void checkBoxCyclesItsStates() {
    CheckBox box(QStringLiteral("летнее время"));
    box.show();
    QSignalSpy spy(&box, &QCheckBox::stateChanged);
    box.setGrayed();
    QVERIFY(box.isGrayed());
    QCOMPARE(spy.count(), 1);
    box.setGrayed();
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    QCOMPARE(box.checkState(), Qt::Checked);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    QCOMPARE(box.checkState(), Qt::Unchecked);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    QCOMPARE(box.checkState(), Qt::Checked);
    QCOMPARE(spy.count(), 4);
  }

  void radioGroupReportsRealChanges() {
    RadioGroup group(QStringLiteral("облачность"),
                     {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    group.resize(200, 120);
    group.show();
    QSignalSpy spy(&group, &RadioGroup::itemIndexChanged);
    group.setItemIndex(0);
    QCOMPARE(spy.count(), 1);
    group.setItemIndex(0);
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(group.item(0), Qt::LeftButton, {}, QPoint(6, group.item(0)->height() / 2));
    QCOMPARE(spy.count(), 1);  // clicking the selected item changes nothing
    QTest::mouseClick(group.item(2), Qt::LeftButton, {}, QPoint(6, group.item(2)->height() / 2));
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toInt(), 2);
  }

  // The program shows entries silently; the user's picks are reported.
  void comboListReportsUserPicks() {
    ComboList list({QStringLiteral("ЯНВАРЬ"), QStringLiteral("ФЕВРАЛЬ"), QStringLiteral("МАРТ")});
    QVERIFY(!list.isEditable());
    list.show();
    QSignalSpy spy(&list, &ComboList::userChanged);
    list.setItemIndex(1);
    QCOMPARE(list.ItemIndex(), 1);
    QCOMPARE(spy.count(), 0);
    list.setItemIndex(40);  // names no entry
    QCOMPARE(list.ItemIndex(), -1);
    list.setItemIndex(1);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.ItemIndex(), 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toInt(), 2);
  }

  void stringGridKeepsItsCells() {
    StringGrid grid(4, 3);
    grid.setFixedRows(1);
    grid.setColWidths({2, 50, 60, 70});
    grid.setCell(1, 0, QStringLiteral("Число"));
    grid.setCell(2, 1, QStringLiteral("  5.34"));
    QCOMPARE(grid.Cells(2, 1), QStringLiteral("  5.34"));  // blanks kept
    QCOMPARE(grid.Cells(1, 2), QString());
    QCOMPARE(grid.Cells(9, 9), QString());  // outside: empty, no crash
    grid.setCell(9, 9, QStringLiteral("x"));
    QCOMPARE(grid.columnWidth(2), 60);
    QVERIFY(!(grid.item(0, 1)->flags() & Qt::ItemIsEditable));

    grid.setRowCountKeeping(5);
    QCOMPARE(grid.RowCount(), 5);
    QCOMPARE(grid.Cells(2, 1), QStringLiteral("  5.34"));
    grid.setCell(1, 3, QStringLiteral("row3"));
    grid.setRowCountKeeping(4);
    QCOMPARE(grid.Cells(1, 3), QStringLiteral("row3"));
  }

  // Editing types into non-fixed cells only; rows move by program and by a
  // drag on their first column; the heading row never moves.
  void stringGridEditsAndMovesRows() {
    StringGrid grid(3, 4);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setEditing(true);
    grid.setRowMoving(true);
    grid.setTabBetweenCells(true);
    grid.resize(300, 200);
    grid.setDefaultRowHeight(20);
    for (int r = 1; r < 4; ++r) grid.setCell(1, r, QStringLiteral("r%1").arg(r));
    grid.show();
    QVERIFY(grid.item(1, 1)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(grid.item(1, 0)->flags() & Qt::ItemIsEditable));

    QSignalSpy moved(&grid, &StringGrid::rowMoved);
    grid.MoveRow(1, 3);
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("r2"));
    QCOMPARE(grid.Cells(1, 3), QStringLiteral("r1"));
    grid.MoveRow(0, 2);  // heading row: refused
    QCOMPARE(moved.count(), 1);

    QRect from = grid.visualRect(grid.model()->index(3, 1));
    QRect to = grid.visualRect(grid.model()->index(1, 1));
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from.center());
    QMouseEvent move(QEvent::MouseMove, to.center(), grid.viewport()->mapToGlobal(to.center()), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to.center());
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("r1"));
    QCOMPARE(grid.Cells(1, 2), QStringLiteral("r2"));

    // Typing into a cell; Tab goes on to the next editable cell.
    grid.setCurrentCell(2, 2);
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, "56.30");
    QTest::keyClick(editor, Qt::Key_Tab);  // commits and moves on
    QTRY_COMPARE(grid.Cells(2, 2), QStringLiteral("56.30"));
    QCOMPARE(grid.currentRow(), 3);
    QCOMPARE(grid.currentColumn(), 1);
  }

  // The design's font names resolve to installed families with Cyrillic.
  void fontsHaveCyrillic() {
    const char* names[] = {"MS Sans Serif", "Arial", "Courier New"};
    for (const char* n : names) {
      QString family = fontFamily(QString::fromLatin1(n));
      QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
      QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic), qPrintable(family));
    }
    QVERIFY(QFontDatabase::isFixedPitch(fontFamily(QStringLiteral("Courier New"))));
    QVERIFY(!QFontDatabase::isFixedPitch(fontFamily(QStringLiteral("MS Sans Serif"))));
  }

  // Qt's own buttons speak Russian.
  void standardButtonsInRussian() {
    testing::FailOnUnexpectedModal guard;
    QString yes;
    testing::expectModal([&](QDialog* d) {
      auto* box = qobject_cast<QMessageBox*>(d);
      QVERIFY(box);
      yes = box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
      box->button(QMessageBox::No)->click();
    });
    auto answer = messageBox(nullptr, BoxIcon::Information, QStringLiteral("Вопрос"), QStringLiteral("?"),
                             QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(yes, QStringLiteral("Да"));
  }

  // The save dialog: the form follows the name's suffix, else the filter,
  // whose suffix a bare name gets; choosing a filter renames the file.
  void saveDialogChoosesTheForm_data() {
    QTest::addColumn<int>("filter");  // 0 CSV, 1 PDF
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("format");
    QTest::newRow("bare name, CSV") << 0 << "table"
                                    << "table.csv" << int(SaveFormat::Csv);
    QTest::newRow("bare name, PDF") << 1 << "table"
                                    << "table.pdf" << int(SaveFormat::Pdf);
    QTest::newRow("suffix wins") << 0 << "table.PDF"
                                 << "table.PDF" << int(SaveFormat::Pdf);
    QTest::newRow("other suffix") << 1 << "table.txt"
                                  << "table.txt" << int(SaveFormat::Pdf);
    QTest::newRow("filter renames") << 1 << ""
                                    << "СЕНТЯБРЬ_1997.pdf" << int(SaveFormat::Pdf);
  }
  void saveDialogChoosesTheForm() {
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(int, format);
    testing::FailOnUnexpectedModal guard;
    QTemporaryDir dir;
    QWidget owner;
    QString offered;
    testing::expectModal([&](QDialog* d) {
      auto* dialog = qobject_cast<SaveDialog*>(d);
      QVERIFY(dialog);
      QCOMPARE(dialog->suggestedName(), QStringLiteral("СЕНТЯБРЬ_1997"));
      dialog->setDirectory(dir.path());
      offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(types);
      types->setCurrentIndex(filter);
      emit types->activated(filter);
      if (!typed.isEmpty()) dialog->selectFile(typed);
      static_cast<QDialog*>(dialog)->accept();  // the Save button
    });
    const std::optional<SaveTarget> target = askSaveTarget(&owner, QStringLiteral("СЕНТЯБРЬ_1997"));
    QCOMPARE(offered, QStringLiteral("СЕНТЯБРЬ_1997.csv"));
    QVERIFY(target);
    QCOMPARE(QFileInfo(target->path).fileName(), saved);
    QCOMPARE(int(target->format), format);
  }

  // A file is written whole, or the failure is told and nothing is left.
  void savedFileIsWholeOrNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QCOMPARE(writeWholeFile(path, "a,b\r\n"), QString());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("a,b\r\n"));
    const QString nowhere = dir.filePath(QStringLiteral("missing/table.csv"));
    QCOMPARE(
        writeWholeFile(nowhere, "x"),
        QStringLiteral("Не удалось записать файл %1: файл не удалось создать в этой папке").arg(nowhere));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.csv"});
  }
};

QTEST_MAIN(LayerTest)
#include "gui_layer_test.moc"
