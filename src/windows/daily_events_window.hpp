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

  QLabel* Label1;                // heading "ИСХОДНЫЕ ДАННЫЕ"
  QLabel* Label2;                // caption of the date
  gui::SpinEdit* Day;            // day of the date
  gui::ComboList* ComboBoxNm;    // month of the date
  gui::SpinEdit* God;            // year of the date
  QLabel* Label3;                // "ГОДА" after the year
  QLabel* Label4;                // caption of the zone list
  gui::ComboList* ComboBoxTime;  // zone of the times shown
  gui::CheckBox* perehod;        // summer time (grayed: as stored)
  QLabel* Label5;                // caption of the latitude
  QLineEdit* editBgeo;           // latitude, degrees.minutes
  QLabel* Label6;                // caption of the longitude
  QLineEdit* editLgeo;           // longitude, degrees.minutes
  QLabel* Label8;                // caption of the height
  QLineEdit* editHnabl;          // height of the place, m
  QLabel* Label13;               // caption of the illuminance needed
  QLabel* Label14;               // "лк" after the illuminance
  QLineEdit* Etr;                // illuminance the television day needs, lx
  gui::RadioGroup* Sneg;         // ground cover: without or with snow
  gui::RadioGroup* Obl;          // kind of clouds
  QLabel* Label9;                // heading "РЕЗУЛЬТАТЫ РАСЧЕТА"
  QLabel* Label10;               // caption over the events
  QLabel* lblV;                  // caption of sunrise
  gui::ResultField* Vsoln;       // sunrise
  QLabel* lblZ;                  // caption of sunset
  gui::ResultField* Zsoln;       // sunset
  QLabel* lblR;                  // caption of dawn
  gui::ResultField* Rassv;       // dawn
  QLabel* lblT;                  // caption of darkness
  gui::ResultField* Temn;        // darkness
  QLabel* lblSD;                 // kind of day: twilight all day
  QLabel* lblPD;                 // kind of day: polar day
  QLabel* lblSS;                 // kind of day: twilight days
  QLabel* lblBN;                 // kind of day: white night
  QLabel* lblPN;                 // kind of day: polar night
  QLabel* Label7;                // caption of the television day's start
  gui::ResultField* tele1;       // start of the television day
  QLabel* Label11;               // caption of the television day's end
  gui::ResultField* tele2;       // end of the television day
  QLabel* Label15;               // sun's azimuth at the start
  QLabel* Label16;               // sun's altitude at the start
  QLabel* Label17;               // sun's azimuth at the end
  QLabel* Label18;               // sun's altitude at the end
  QLabel* Label12;               // the television day's verdict in words
  QPushButton* Resch;            // "РЕШЕНИЕ": solve and store
  QPushButton* Button1;          // "НАЗАД": back to the task menu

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

  // The constructor's steps, in order.
  void placeInputs();
  void placeResults();
  void connectHandlers();
};

}  // namespace natlight
