#pragma once
// Helpers for window tests (QtTest, offscreen). Header-only: only test
// executables include it, and they link Qt6::Test.
//
//   gui::testing::FailOnUnexpectedModal guard;   // any unplanned box fails the test
//   gui::testing::expectModal([&](QDialog* box) { QCOMPARE(...); gui::testing::closeModal(box); });
//   gui::testing::expectModal(answer, &QFileDialog::staticMetaObject);  // that dialog, in any order
//   QTest::mouseClick(solveButton, Qt::LeftButton);
//   QCOMPARE(gui::ModalWatch::pending(), 0);     // the planned box did open
//   gui::testing::typeText(edit, "Шереметьево"); // Cyrillic, key by key

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <functional>

#include "gui/controls.hpp"
#include "gui/form.hpp"

namespace natlight::gui::testing {

// Closes a modal window the way its user would: the "Да"/OK button when it
// has one (named BtnOk in our boxes), else the window's own Close.
inline void closeModal(QDialog* d) {
  if (auto* box = qobject_cast<QMessageBox*>(d)) {
    QAbstractButton* b = box->defaultButton();
    if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
    if (b) {
      b->click();
      return;
    }
  }
  if (auto* ok = d->findChild<QAbstractButton*>(QStringLiteral("BtnOk"))) {
    ok->click();
    return;
  }
  if (auto* f = qobject_cast<Form*>(d)) {
    f->Close();
    return;
  }
  d->done(QDialog::Rejected);
}

// Closes a window that a failed test left open, at once and without
// clicking anything (a button could run more of the program).
inline void forceClose(QDialog* d) {
  if (auto* f = qobject_cast<Form*>(d))
    f->Close();
  else
    d->done(QDialog::Rejected);
}

// Plans `handler` for the next modal window (with `kind`, the next window of
// that class, whatever else is planned before it; see ModalWatch) and makes
// sure that window closes when the handler returns. A failed QVERIFY or
// QCOMPARE inside the handler only returns from it, so the window it leaves
// open is closed here at once and the test goes on to its end, failed,
// instead of waiting on the open window until ctest's timeout. A handler
// that leaves the window open without a failed check fails the test too.
// Returns the ticket that ModalWatch::withdraw takes.
inline int expectModal(std::function<void(QDialog*)> handler, const QMetaObject* kind = nullptr) {
  return ModalWatch::expect(
      [handler = std::move(handler)](QDialog* d) {
        QPointer<QDialog> box(d);
        handler(d);
        if (!box || !box->isVisible()) return;
        if (!QTest::currentTestFailed())
          QTest::qFail(
              qPrintable(QStringLiteral("the handler left the window \"%1\" open").arg(box->windowTitle())),
              __FILE__, __LINE__);
        forceClose(box);
      },
      kind);
}

// While alive: a modal window that opens without a planned handler records a
// test failure (naming its caption and text) and is closed at once, so the
// test ends instead of hanging. Planned handlers left over are cleared at the end.
class FailOnUnexpectedModal {
 public:
  FailOnUnexpectedModal() {
    ModalWatch::clear();
    ModalWatch::setUnexpected([](QDialog* d) {
      QString what = d->windowTitle();
      if (auto* box = qobject_cast<QMessageBox*>(d)) what += QStringLiteral(": ") + box->text();
      for (auto* l : d->findChildren<QLabel*>()) what += QStringLiteral(" | ") + l->text();
      QTest::qFail(qPrintable(QStringLiteral("unexpected modal window ") + what), __FILE__, __LINE__);
      forceClose(d);
    });
  }
  ~FailOnUnexpectedModal() { ModalWatch::clear(); }
  FailOnUnexpectedModal(const FailOnUnexpectedModal&) = delete;
  FailOnUnexpectedModal& operator=(const FailOnUnexpectedModal&) = delete;
};

// Types text into the focused-to widget key by key, any script (QTest's
// keyClicks takes Latin-1 only).
inline void typeText(QWidget* w, const QString& text) {
  w->setFocus();
  for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Replaces an edit field's text as a person would: select all, type.
inline void retype(QWidget* w, const QString& text) {
  w->setFocus();
  QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(w, Qt::Key_Delete);
    return;
  }
  typeText(w, text);
}

// Types a cell as a person does: F2 opens the cell's editor, the text replaces
// what was there, and Tab leaves for the next cell (which is returned).
inline QPoint typeCell(StringGrid* g, int col, int row, const QString& text) {
  g->setCurrentCell(row, col);
  QTest::keyClick(g, Qt::Key_F2);
  QLineEdit* editor = nullptr;  // the open one; closed editors linger hidden until deleted
  for (auto* e : g->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  if (!editor) {
    QTest::qFail("no cell editor opened", __FILE__, __LINE__);
    return {};
  }
  retype(editor, text);
  QTest::keyClick(editor, Qt::Key_Tab);
  return {g->currentColumn(), g->currentRow()};
}

// Picks entry `index` of a drop-down list by opening it and clicking the entry.
inline void pick(QComboBox* combo, int index) {
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  QModelIndex entry = view->model()->index(index, combo->modelColumn());
  view->scrollTo(entry);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
  if (combo->view()->isVisible()) combo->hidePopup();
}

// Steps a spin box by its arrow keys, `steps` times up (or down when negative).
inline void spin(QWidget* spinBox, int steps) {
  for (int i = 0; i < std::abs(steps); ++i) QTest::keyClick(spinBox, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}

// A file's bytes, or "<missing>" when it cannot be read (for stored files).
inline QByteArray readFile(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Saves a picture of a window as NAME.png in the folder that
// NATLIGHT_SCREENSHOTS names, for a person to look at; nothing when unset.
inline void shoot(QWidget* w, const QString& name) {
  const QString dir = qEnvironmentVariable("NATLIGHT_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QVERIFY(QDir().mkpath(dir));
  QVERIFY2(w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")), qPrintable(name));
}

// The texts of a window's labels by object name (for message boxes).
inline QString labelText(QWidget* w, const char* name) {
  auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
  return l ? l->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

}  // namespace natlight::gui::testing
