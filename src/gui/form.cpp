#include "gui/form.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>

namespace natlight::gui {

namespace {

struct Planned {
  ModalWatch::Handler handler;
  const QMetaObject* kind = nullptr;  // null: any window
  int ticket = 0;
};

struct WatchState {
  std::deque<Planned> queue;
  ModalWatch::Handler unexpected;
  int lastTicket = 0;
};

// The handler planned for `dialog`: the first planned for its class, else
// the first planned for any window.
ModalWatch::Handler takeHandler(WatchState& w, const QDialog* dialog) {
  auto it = std::find_if(w.queue.begin(), w.queue.end(), [dialog](const Planned& p) {
    return p.kind && dialog->metaObject()->inherits(p.kind);
  });
  if (it == w.queue.end())
    it = std::find_if(w.queue.begin(), w.queue.end(), [](const Planned& p) { return !p.kind; });
  if (it == w.queue.end()) return w.unexpected;
  ModalWatch::Handler handler = std::move(it->handler);
  w.queue.erase(it);
  return handler;
}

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
  const QRect area = availableArea();
  const QMargins own = plausibleFrame(marginsOf(this), area);
  if (!own.isNull()) return own;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible() && w->isWindow())
      if (const QMargins m = plausibleFrame(marginsOf(w), area); !m.isNull()) return m;
  return own;
}

QMargins plausibleFrame(const QMargins& frame, const QRect& area) {
  const bool negative = frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0;
  const bool oversized =
      (frame.left() + frame.right()) * 4 > area.width() || (frame.top() + frame.bottom()) * 4 > area.height();
  return negative || oversized ? QMargins() : frame;
}

QRect fillingGeometry(const QRect& area, const QMargins& frame, const QSize& minimum) {
  QRect client = area.marginsRemoved(frame);
  client.setSize(client.size().expandedTo(minimum));
  return client;
}

QRect geometryWithin(const QRect& client, const QMargins& frame, const QRect& area, const QSize& minimum,
                     bool resizable) {
  QRect fitted = client;
  if (resizable)
    fitted.setSize(client.size().boundedTo(area.marginsRemoved(frame).size()).expandedTo(minimum));
  const QRect outer = fitted.marginsAdded(frame);
  QPoint shift;
  if (outer.right() > area.right()) shift.rx() = area.right() - outer.right();
  if (outer.bottom() > area.bottom()) shift.ry() = area.bottom() - outer.bottom();
  if (outer.left() + shift.x() < area.left()) shift.rx() = area.left() - outer.left();
  if (outer.top() + shift.y() < area.top()) shift.ry() = area.top() - outer.top();
  return fitted.translated(shift);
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
    setGeometry(fillingGeometry(area, m, minimumSize()));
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

// Every move and resize of a shown window, whoever made it, is checked
// against the working area: the window manager may answer late or in any
// order, and a frame guessed before it answered may have been wrong.
bool Form::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible()) keepWithinArea();
  return handled;
}

// Nothing is done while the window lies within the area, so a window manager
// that agrees is never fought; a window made larger than the area by its
// minimum size keeps that size in the area's corner.
void Form::keepWithinArea() {
  if (fitting_ || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;
  const QRect area = availableArea();
  const QMargins m = frameMarginsGuess();
  if (area.contains(geometry().marginsAdded(m))) return;
  const QRect target =
      fillsScreen_ ? fillingGeometry(area, m, minimumSize())
                   : geometryWithin(geometry(), m, area, minimumSize(), minimumSize() != maximumSize());
  if (target == geometry()) return;
  fitting_ = true;
  setGeometry(target);
  fitting_ = false;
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

  const ModalWatch::Handler handler = takeHandler(watch(), dialog);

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

int ModalWatch::expect(Handler h, const QMetaObject* kind) {
  WatchState& w = watch();
  w.queue.push_back({std::move(h), kind, ++w.lastTicket});
  return w.lastTicket;
}

bool ModalWatch::withdraw(int ticket) {
  WatchState& w = watch();
  const auto it =
      std::find_if(w.queue.begin(), w.queue.end(), [ticket](const Planned& p) { return p.ticket == ticket; });
  if (it == w.queue.end()) return false;
  w.queue.erase(it);
  return true;
}

void ModalWatch::setUnexpected(Handler h) { watch().unexpected = std::move(h); }
int ModalWatch::pending() { return static_cast<int>(watch().queue.size()); }
void ModalWatch::clear() {
  watch().queue.clear();
  watch().unexpected = nullptr;
}

}  // namespace natlight::gui
