#include "gui/form.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <deque>

namespace natlight::gui {

namespace {

struct WatchState {
  std::deque<ModalWatch::Handler> queue;
  ModalWatch::Handler unexpected;
};

WatchState& watch() {
  static WatchState s;
  return s;
}

QMargins marginsOf(const QWidget* w) {
  const QRect frame = w->frameGeometry();
  const QRect client = w->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace

Form* Form::active_ = nullptr;

Form::Form(QWidget* parent) : QDialog(parent) {
  setModal(false);
  setSizeGripEnabled(false);
}

Form::~Form() {
  if (active_ == this) active_ = nullptr;
}

void Form::Create() { FormCreate(); }

void Form::Activate() {
  active_ = this;
  activateWindow();
  FormActivate();
}

Form* Form::activeForm() { return active_; }

int Form::ShowModal() { return runModal(this); }

void Form::Close(int result) {
  closing_ = true;
  done(result);
  closing_ = false;
}

void Form::setClientSize(int w, int h) { setFixedSize(w, h); }

// A window not yet created, or one whose frame is known, takes the position
// with its frame. One just shown, whose frame the window manager has not yet
// told, asks the window system to place the frame there (moving the client
// area there would put the caption bar above the screen's edge).
void Form::setDesignPos(int left, int top) {
  if (isVisible() && windowHandle() && marginsOf(this).isNull())
    windowHandle()->setFramePosition(QPoint(left, top));
  else
    move(left, top);
}

QRect Form::availableArea() const {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, width(), height());
}

QMargins Form::frameMarginsGuess() const {
  const QMargins own = marginsOf(this);
  if (!own.isNull()) return own;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible() && w->isWindow())
      if (const QMargins m = marginsOf(w); !m.isNull()) return m;
  return own;
}

void Form::setNoCaptionButtons() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  userClosable_ = false;
}

void Form::setCloseButtonOnly() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void Form::setMainWindowFrame() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

// The placement of a window about to appear; the frame it will get is
// guessed from the frames known so far.
void Form::showEvent(QShowEvent* e) {
  const QRect area = availableArea();
  const QMargins m = frameMarginsGuess();
  if (fillsScreen_) {
    QRect client = area.marginsRemoved(m);
    client.setSize(client.size().expandedTo(minimumSize()));
    setGeometry(client);
  } else if (centred_) {
    const QSize frame = size().grownBy(m);
    QPoint at(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
    // Without a known frame of its own, a shown window's position is its
    // client area's.
    if (marginsOf(this).isNull()) at += QPoint(m.left(), m.top());
    move(at);
  }
  QDialog::showEvent(e);
}

// Escape in a window left only through its own buttons (or told so) does
// nothing; a dialog would close.
void Form::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && (!escapeCloses_ || !userClosable_)) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

// A window without a minimise button that a window manager minimised anyway
// comes straight back: minimised, it would take the main window with it and
// leave no way back.
void Form::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
  if (windowFlags() & Qt::WindowMinimizeButtonHint) return;
  QTimer::singleShot(0, this, [this] {
    if (!(windowState() & Qt::WindowMinimized)) return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    if (isVisible()) {
      show();
      raise();
      activateWindow();
    }
  });
}

void Form::closeEvent(QCloseEvent* e) {
  if (!userClosable_ && !closing_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

// Escape and the frame's close button of a window left only through its own
// buttons do nothing.
void Form::reject() {
  if (!userClosable_ && !closing_) return;
  QDialog::reject();
}

int runModal(QDialog* dialog) {
  QPointer<Form> under = Form::active_;
  auto* form = qobject_cast<Form*>(dialog);
  QPointer<QDialog> guard(dialog);

  WatchState& w = watch();
  ModalWatch::Handler handler;
  if (!w.queue.empty()) {
    handler = std::move(w.queue.front());
    w.queue.pop_front();
  } else if (w.unexpected) {
    handler = w.unexpected;
  }

  // Our own loop instead of exec(): the window is shown, activated and only
  // then waited for, and a FormActivate that closes it at once ends the wait.
  QEventLoop loop;
  bool finished = false;
  QObject::connect(dialog, &QDialog::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  QObject::connect(dialog, &QObject::destroyed, &loop, [&] {
    finished = true;
    loop.quit();
  });
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->setResult(QDialog::Rejected);
  dialog->show();
  if (form) {
    form->Activate();
  } else {
    Form::active_ = nullptr;
    dialog->activateWindow();
  }
  if (handler && guard && !finished) {
    QTimer::singleShot(0, dialog, [guard, handler] {
      if (guard) handler(guard.data());
    });
  }
  if (!finished && guard && guard->isVisible()) loop.exec(QEventLoop::DialogExec);
  int result = guard ? guard->result() : int(QDialog::Rejected);
  if (guard) guard->setWindowModality(Qt::NonModal);

  Form::active_ = under;
  if (under) {
    under->activateWindow();
    under->FormActivate();
  }
  return result;
}

void ModalWatch::expect(Handler h) { watch().queue.push_back(std::move(h)); }
void ModalWatch::setUnexpected(Handler h) { watch().unexpected = std::move(h); }
int ModalWatch::pending() { return static_cast<int>(watch().queue.size()); }
void ModalWatch::clear() {
  watch().queue.clear();
  watch().unexpected = nullptr;
}

}  // namespace natlight::gui
