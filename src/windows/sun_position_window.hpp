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

  QLabel* Label1;                // heading "ИСХОДНЫЕ ДАННЫЕ"
  QLabel* Label2;                // caption of the date
  gui::SpinEdit* Day;            // day of the date
  gui::ComboList* ComboBoxNm;    // month of the date (genitive)
  gui::SpinEdit* God;            // year of the date
  QLabel* Label3;                // "ГОДА" after the year
  QLabel* Label7;                // caption of the clock time, its blanks holding the spin edits
  gui::SpinEdit* T_hour;         // hour on the zone clock
  gui::SpinEdit* T_min;          // minute on the zone clock
  gui::ComboList* ComboBoxTime;  // zone of the clock time
  gui::CheckBox* perehod;        // summer time (grayed: as stored)
  QLabel* Label5;                // caption of the place
  QLabel* Label6;                // captions of latitude and longitude
  QLineEdit* editBgeo;           // latitude, degrees.minutes
  QLineEdit* editLgeo;           // longitude, degrees.minutes
  QLabel* Label13;               // caption of the course
  QLineEdit* EditKurs;           // course of the flight, degrees
  QLabel* Label9;                // heading "РЕЗУЛЬТАТЫ РАСЧЕТА"
  QLabel* Label10;               // caption of the altitude
  gui::ResultField* Vsoln;       // sun's altitude
  QLabel* Label11;               // caption of the azimuth
  gui::ResultField* AzSoln;      // sun's azimuth
  QLabel* Label12;               // caption of the course angle
  gui::ResultField* KuSoln;      // sun's course angle
  QPushButton* Button2;          // "РЕШЕНИЕ": solve and store
  QPushButton* Button1;          // "НАЗАД": back to the task menu

 protected:
  void FormCreate() override;
  void clearResults() override;
  void loadStored(bool creating) override;

 private:
  void showInput(const PositionInput& in);
  void Button2Click();
  void T_hourChange();
  void T_minChange();
  void connectHandlers();
};

}  // namespace natlight
