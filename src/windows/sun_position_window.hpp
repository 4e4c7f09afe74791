#pragma once
// The sun position window: the sun's altitude, azimuth and course angle seen
// from a place at a date and zone clock time. Its inputs of the last solve
// are kept in osvd4.dat.

#include "core/tasks/position_solve.hpp"
#include "gui/form.hpp"
#include "windows/stored_file_notice.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace natlight {

namespace gui {
class CheckBox;
class ComboList;
class ResultField;
class SpinEdit;
}  // namespace gui

class TAstroForm4 : public gui::Form {
  Q_OBJECT
 public:
  explicit TAstroForm4(QWidget* parent = nullptr);

  // The solar mode of the solves; a change clears the results shown.
  void setSolarMode(SolarMode mode);
  SolarMode solarMode() const { return mode_; }
  QLabel* ModeLabel;  // shown in the precise mode

  // The controls' values as the solve takes them.
  PositionInput input() const;

  QLabel* Label1;
  QLabel* Label2;
  gui::SpinEdit* Day;
  gui::ComboList* ComboBoxNm;
  gui::SpinEdit* God;
  QLabel* Label3;
  QLabel* Label7;
  gui::SpinEdit* T_hour;
  gui::SpinEdit* T_min;
  gui::ComboList* ComboBoxTime;
  gui::CheckBox* perehod;
  QLabel* Label5;
  QLabel* Label6;
  QLineEdit* editBgeo;
  QLineEdit* editLgeo;
  QLabel* Label13;
  QLineEdit* EditKurs;
  QLabel* Label9;
  QLabel* Label10;
  gui::ResultField* Vsoln;
  QLabel* Label11;
  gui::ResultField* AzSoln;
  QLabel* Label12;
  gui::ResultField* KuSoln;
  QPushButton* Button2;
  QPushButton* Button1;

 protected:
  void FormCreate() override;
  void FormActivate() override;

 private:
  SolarMode mode_ = SolarMode::Design;
  void loadStored(bool creating);
  void showInput(const PositionInput& in);
  void clearResults();
  void Button2Click();
  void DayChange();
  void ComboBoxNmChange(int index);
  void GodChange();
  void T_hourChange();
  void T_minChange();
  void ComboBoxTimeChange(int index);
  void perehodClick();

  // Activation by the refusal or save-failure box keeps the inputs shown.
  bool keepShown_ = false;
  StoredFileNotice notice_;  // a stored file that could not be used, told on opening
};

}  // namespace natlight
