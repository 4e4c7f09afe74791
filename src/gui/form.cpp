#include "gui/form.hpp"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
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

void Form::setDesignPos(int left, int top) { move(left, top); }

void Form::setNoCaptionButtons() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  userClosable_ = false;
}

void Form::setCloseButtonOnly() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void Form::showEvent(QShowEvent* e) {
  if (centred_) {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
      QRect area = s->availableGeometry();
      QSize size = frameGeometry().size();
      move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    }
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
