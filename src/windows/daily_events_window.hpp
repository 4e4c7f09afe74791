#pragma once
// The daily events window: sunrise, sunset, dawn and darkness of one date at
// one place, the kind of day, and the television day with the sun's azimuth
// and altitude at its start and end. Its inputs of the last solve are kept in
// osvd2.dat (the illuminance, ground cover and cloud kind are not stored).

#include <array>

#include "core/tasks/day_solve.hpp"
#include "windows/point_task_form.hpp"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace natlight {

namespace gui {
class CheckBox;
class ComboList;
class RadioGroup;
class ResultField;
class SpinEdit;
}  // namespace gui

class TAstroForm2 : public PointTaskForm {
  Q_OBJECT
 public:
  explicit TAstroForm2(QWidget* parent = nullptr);

  // The controls' values as the solve takes them.
  DayInput input() const;

  QLabel* Label1;
  QLabel* Label2;
  gui::SpinEdit* Day;
  gui::ComboList* ComboBoxNm;
  gui::SpinEdit* God;
  QLabel* Label3;
  QLabel* Label4;
  gui::ComboList* ComboBoxTime;
  gui::CheckBox* perehod;
  QLabel* Label5;
  QLineEdit* editBgeo;
  QLabel* Label6;
  QLineEdit* editLgeo;
  QLabel* Label8;
  QLineEdit* editHnabl;
  QLabel* Label13;
  QLabel* Label14;
  QLineEdit* Etr;
  gui::RadioGroup* Sneg;
  gui::RadioGroup* Obl;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* lblV;
  gui::ResultField* Vsoln;
  QLabel* lblZ;
  gui::ResultField* Zsoln;
  QLabel* lblR;
  gui::ResultField* Rassv;
  QLabel* lblT;
  gui::ResultField* Temn;
  QLabel* lblSD;
  QLabel* lblPD;
  QLabel* lblSS;
  QLabel* lblBN;
  QLabel* lblPN;
  QLabel* Label7;
  gui::ResultField* tele1;
  QLabel* Label11;
  gui::ResultField* tele2;
  QLabel* Label15;
  QLabel* Label16;
  QLabel* Label17;
  QLabel* Label18;
  QLabel* Label12;
  QPushButton* Resch;
  QPushButton* Button1;

 protected:
  void FormCreate() override;
  void clearResults() override;
  void loadStored(bool creating) override;

 private:
  void showInput(const DayInput& in);
  void tvReset();
  void ReschClick();
  void keepCoveredPair();
  void OblClick();
  void SnegClick();
  void EtrChange();
  RefusableFields refusable() const;
};

}  // namespace natlight
