#pragma once
// The moon and natural illuminance window: for a date, a zone clock, a place
// and a sky condition, the moon's rising, setting and transit, its fraction,
// phase and age, the night's illuminance chart from noon to noon with the
// stretches above and below a threshold, and, under its "МЕСЯЦ" switch, the
// moon table of the month. Its printout and its saving as CSV or PDF. Its
// inputs of the last solve are kept in osvd5.dat.

#include <optional>

#include "core/tasks/moon_solve.hpp"
#include "print/moon_printout.hpp"
#include "windows/point_task_form.hpp"

class QChartView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace natlight {

namespace gui {
class CheckBox;
class ComboList;
class RadioGroup;
class ResultField;
class SpinEdit;
class StringGrid;
}  // namespace gui

class TAstroForm7 : public PointTaskForm {
  Q_OBJECT
 public:
  explicit TAstroForm7(QWidget* parent = nullptr);

  // The solar mode (setSolarMode) is the sun's part of the light; the moon
  // is always computed precisely.

  // The controls' values as the solve takes them.
  MoonWindowInput input() const;
  // Whether results of the inputs are shown.
  bool solved() const { return day_.has_value(); }
  // The printout of what is shown: the night, or the month under "МЕСЯЦ".
  print::MoonPrintout printout() const;

  QLabel* LabelInput;                 // heading "ИСХОДНЫЕ ДАННЫЕ:"
  gui::SpinEdit* Day;                 // day of the month
  gui::ComboList* ComboBoxNm;         // month
  gui::SpinEdit* God;                 // year
  gui::ComboList* ComboBoxTime;       // the zone clock
  gui::CheckBox* perehod;             // summer time
  QLineEdit* editBgeo;                // latitude, degrees.minutes
  QLineEdit* editLgeo;                // longitude, degrees.minutes
  QLineEdit* editHnabl;               // height of the place, m
  gui::RadioGroup* Sky;               // sky condition 1, 2, 3 or 10
  QLineEdit* Threshold;               // the night's threshold, lux
  QLabel* LabelResults;               // heading "РЕЗУЛЬТАТЫ РАСЧЕТА"
  gui::ResultField* Moonrise;         // "HH:MM" or "--:--"
  gui::ResultField* Moonset;          // the same
  gui::ResultField* Transit;          // the same
  gui::ResultField* TransitAltitude;  // degrees; empty without a transit
  gui::ResultField* Fraction;         // illuminated fraction at 00:00
  gui::ResultField* Phase;            // the phase in words, with a principal phase's time
  gui::ResultField* Age;              // days since the new moon
  QChartView* Chart;                  // the night's illuminance
  QPlainTextEdit* Stretches;          // the night's stretches above and below the threshold
  gui::StringGrid* MonthTable;        // under "МЕСЯЦ": day, moonrise, moonset, fraction
  QPlainTextEdit* Phases;             // under "МЕСЯЦ": the principal phases of the month
  gui::CheckBox* MonthSwitch;         // "МЕСЯЦ"
  QPushButton* Resch;                 // "РЕШЕНИЕ"
  QPushButton* PrnBtn;                // "ПЕЧАТЬ", enabled while results are shown
  QPushButton* SaveBtn;               // "СОХРАНИТЬ", enabled while results are shown
  QPushButton* ExitBtn;               // "НАЗАД"

 protected:
  void FormCreate() override;
  void clearResults() override;
  void loadStored(bool creating) override;

 private:
  void placeInputs();
  void placeResults();
  void placeButtons();
  void connectHandlers();
  void showInput(const MoonWindowInput& in);
  void showView();
  void ReschClick();
  void PrnBtnClick();
  void SaveBtnClick();
  void refuse(const Refusal& refusal);

  // The solves shown and their input; none once an input changed.
  std::optional<MoonDayResult> day_;
  std::optional<MoonMonthResult> month_;
  MoonWindowInput shownInput_;
};

}  // namespace natlight
