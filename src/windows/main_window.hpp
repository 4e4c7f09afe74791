#pragma once
// The main window: the task menu, its help text, the about box, and the exit
// status file Wait.dat written by its two exit buttons.

#include <array>

#include "gui/form.hpp"

class QAction;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace natlight {

enum class SolarMode;  // core/astro/solar_mode.hpp

namespace gui {
class RadioGroup;
}

// The windows the main window opens and hides, by their tasks.
struct TaskWindows {
  gui::Form* routeInput = nullptr;    // TAstroForm5, task 1
  gui::Form* dailyEvents = nullptr;   // TAstroForm2, task 2
  gui::Form* monthTable = nullptr;    // TAstroForm3, task 3
  gui::Form* sunPosition = nullptr;   // TAstroForm4, task 4
  gui::Form* routeResults = nullptr;  // TAstroForm6: opened by the route input, hidden here too
  gui::Form* moon = nullptr;          // TAstroForm7, task 5
};

class TMainForm : public gui::Form {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);

  // The task windows "ДАЛЕЕ" opens, in the order of the task list; all of
  // them are hidden when the main window becomes active again.
  void setTaskWindows(const TaskWindows& windows);

  // 1 route, 2 daily events, 3 month, 4 sun position, 5 moon and natural
  // illuminance.
  int TaskNumber() const { return taskNumber_; }

  QMenuBar* MainMenu1;  // menu bar: about, precise mode
  QAction* N1;          // "О программе": the about box
  QAction* N2;          // "Точный расчет", checkable: the solar mode of every task

  // The solar mode the item chooses; remembered between runs.
  SolarMode solarMode() const;
  QLabel* Label1;                // heading "ВАРИАНТЫ РАСЧЕТОВ"
  gui::RadioGroup* RadioGroup1;  // the five tasks, one chosen
  QPushButton* Button1;          // "ДАЛЕЕ": open the chosen task
  QPushButton* Button3;          // "ПОМОЩЬ": show the help text
  QPlainTextEdit* Memo1;         // the help text
  QPushButton* Button4;          // "НАЗАД": leave the help text
  QPushButton* BitBtn1;          // "ВЫХОД": leave the whole system (status 1001)
  QPushButton* BitBtn2;          // "НАЗАД": back to the program that started this one (status 100)

  // The help text, one entry per line, blanks included.
  static QStringList helpLines();
  // The precise mode item's tooltip: what the mode changes.
  static QString preciseModeHint();

 signals:
  // The user switched the mode (the task windows follow it).
  void solarModeChanged(SolarMode mode);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void FormCreate() override;
  void FormActivate() override;

 private:
  void RadioGroup1Click(int index);
  void Button1Click();
  void Button3Click();
  void Button4Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void N1Click();
  void N2Toggled(bool precise);
  void markPreciseItem();
  void leaveWith(const char* status);
  void connectHandlers();

  int taskNumber_ = 1;
  std::array<gui::Form*, 5> tasks_{};
  gui::Form* routeResults_ = nullptr;
};

// The exit status file the program that started this one reads, and its two
// lines: after "ВЫХОД" (leave the whole system) and after "НАЗАД".
inline constexpr const char* kExitStatusFile = "Wait.dat";
inline constexpr const char* kExitStatusQuit = "1001";
inline constexpr const char* kExitStatusBack = "100";

// The program's settings (QSettings "natlight"/"natlight") and the key of the
// precise mode in them.
inline constexpr const char* kSettingsName = "natlight";
inline constexpr const char* kPreciseModeKey = "preciseMode";

}  // namespace natlight
