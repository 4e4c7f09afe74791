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

class TMainForm : public gui::Form {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);

  // The task windows "ДАЛЕЕ" opens: index 0 route input (TAstroForm5),
  // 1 daily events (TAstroForm2), 2 month (TAstroForm3), 3 sun position
  // (TAstroForm4); `others` are hidden at activation as well (route results).
  void setTaskWindows(gui::Form* form5, gui::Form* form2, gui::Form* form3, gui::Form* form4,
                      gui::Form* form6);
  // The fifth task: the moon and natural illuminance (TAstroForm7).
  void setMoonWindow(gui::Form* form7) { tasks_[4] = form7; }

  // 1 route, 2 daily events, 3 month, 4 sun position, 5 moon and natural
  // illuminance.
  int TaskNumber() const { return taskNumber_; }

  QMenuBar* MainMenu1;
  QAction* N1;
  QAction* N2;  // "Точный расчет", checkable: the solar mode of every task

  // The solar mode the item chooses; remembered between runs.
  SolarMode solarMode() const;
  QLabel* Label1;
  gui::RadioGroup* RadioGroup1;
  QPushButton* Button1;
  QPushButton* Button3;
  QPlainTextEdit* Memo1;
  QPushButton* Button4;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

  // The help text, one entry per line, blanks included.
  static QStringList helpLines();

 signals:
  // The user switched the mode (the task windows follow it).
  void solarModeChanged(SolarMode mode);

 protected:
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

  int taskNumber_ = 1;
  std::array<gui::Form*, 5> tasks_{};
  gui::Form* form6_ = nullptr;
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
