#pragma once
// The sun position window: the sun's altitude, azimuth and course angle seen
// from a place at a date and zone clock time. Its inputs of the last solve
// are kept in osvd4.dat.

#include "core/tasks/position_solve.hpp"
#include "windows/point_task_form.hpp"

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

class TAstroForm4 : public PointTaskForm {
  Q_OBJECT
 public:
  explicit TAstroForm4(QWidget* parent = nullptr);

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
  void clearResults() override;
  void loadStored(bool creating) override;

 private:
  void showInput(const PositionInput& in);
  void Button2Click();
  void T_hourChange();
  void T_minChange();
};

}  // namespace natlight
