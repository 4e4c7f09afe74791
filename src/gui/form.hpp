#pragma once
// The window base of every natlight window, and the modal loop they share.
//
// A Form is a top-level window whose controls sit at fixed design positions.
// Windows override FormCreate (run once by the program right after all
// windows exist) and FormActivate (run each time the window becomes the
// active window of the program).
//
// Activation is ours, not the window system's: when ShowModal opens a window
// it becomes active and its FormActivate runs; when it closes, the window that
// was active before it becomes active again and its FormActivate runs. The
// same holds for message boxes (see message.hpp). Window-manager focus changes
// never run FormActivate, so behaviour is the same on a desktop, under Xvfb
// and offscreen.
//
// Usage:
//   class TAstroForm4 : public gui::Form {
//     void FormCreate() override;   // load stored inputs
//     void FormActivate() override; // reload on every opening / return
//   };
//   form->ShowModal();              // from a handler of the window under it
//   Close();                        // from the window's own "НАЗАД"

#include <QDialog>
#include <functional>

namespace natlight::gui {

class Form : public QDialog {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // Runs FormCreate; the program calls it once per window, in creation order.
  void Create();

  // Makes this window the active one and runs FormActivate (used for the
  // main window at start-up; ShowModal does it for modal windows).
  void Activate();

  // Shows the window modally and returns when it closes; afterwards the
  // window under it is active again and has run its FormActivate.
  int ShowModal();

  // Closes (hides) the window and ends its modal loop if it has one.
  void Close(int result = 0);

  // The window currently active in the program's own sense (or null).
  static Form* activeForm();

  // Client size of the design; the window keeps it.
  void setClientSize(int w, int h);
  // Places the window's frame (caption bar included), not its client area, at
  // the design position, so the caption bar is on the screen even before the
  // window manager has told the frame's size.
  void setDesignPos(int left, int top);
  // Centre the window (frame included) on the screen each time it is shown.
  void setCentred(bool on) { centred_ = on; }
  // Fill the screen's working area (frame included) each time it is shown,
  // as a maximized window does; never smaller than the minimum size.
  void setFillsScreen(bool on) { fillsScreen_ = on; }

  // The screen's working area, and the frame the window manager puts around
  // this window (as far as known: before this window was ever framed, the
  // frame of another window of the program that is; none while what the
  // window system tells cannot be a frame).
  QRect availableArea() const;
  QMargins frameMarginsGuess() const;

  // Caption bar with no buttons at all (the window cannot be closed by the frame).
  void setNoCaptionButtons();
  // Caption bar with the close button only (fixed single border, system menu).
  void setCloseButtonOnly();
  // The main window's frame: a window of its own (not held above the others,
  // so the task windows opened over it stay in front of it), with the system
  // menu, minimise and close buttons.
  void setMainWindowFrame();
  // false: Escape does nothing (the window is left through its own buttons).
  void setEscapeCloses(bool on) { escapeCloses_ = on; }

 protected:
  virtual void FormCreate() {}
  virtual void FormActivate() {}

  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  void reject() override;
  bool event(QEvent* e) override;

 private:
  // Brings the window back within the screen's working area when the window
  // system placed or sized it beyond (a frame guessed wrong, a late answer).
  void keepWithinArea();
  friend int runModal(QDialog* dialog);
  bool userClosable_ = true;  // false: closed only through Close() (setNoCaptionButtons)
  bool escapeCloses_ = true;
  bool centred_ = false;
  bool fillsScreen_ = false;
  bool closing_ = false;
  bool fitting_ = false;
  static Form* active_;
};

// Frame margins as the window system tells them, if they can be a frame: no
// side negative and the frame at most a quarter of the area across and down.
// Anything else (seen while a window manager was still framing a window) is
// taken as no frame known.
QMargins plausibleFrame(const QMargins& frame, const QRect& area);

// The client geometry of a window that fills `area` with the frame `frame`
// around it, never smaller than `minimum`.
QRect fillingGeometry(const QRect& area, const QMargins& frame, const QSize& minimum);

// The client geometry `client` (frame `frame` around it) brought within
// `area`: a window that may change size shrinks to the area (not below
// `minimum`), then it moves in, keeping its top left corner on the area
// where it cannot fit whole.
QRect geometryWithin(const QRect& client, const QMargins& frame, const QRect& area, const QSize& minimum,
                     bool resizable);

// Runs any dialog modally under the program's activation rule: the window
// active before it is activated again (and runs FormActivate) when it closes.
// Every modal loop of the program goes through here, so tests can answer it.
int runModal(QDialog* dialog);

// Test hook for modal windows and boxes, so a test never blocks.
//
// expect(h): the next modal window that opens is handed to h once its modal
// loop runs; h must close it (click a button, call Close, or give a dialog
// its answer). Handlers are used in the order they were queued.
// expect(h, &SomeDialog::staticMetaObject): h is planned for the next window
// of that class (or one derived from it), which it gets before any handler
// planned for any window; so a test plans a dialog's answer and the boxes
// that may follow it in either order.
// expect returns a ticket; withdraw(ticket) takes back a handler not yet
// used (false when it was).
// When a modal window opens with no handler for it and an "unexpected"
// handler is set (tests set one), that handler gets the window instead; it
// should record a failure and close it. Without either, the loop simply runs
// (the normal program).
class ModalWatch {
 public:
  using Handler = std::function<void(QDialog*)>;
  static int expect(Handler h, const QMetaObject* kind = nullptr);
  static bool withdraw(int ticket);
  static void setUnexpected(Handler h);
  static int pending();
  static void clear();
};

}  // namespace natlight::gui
