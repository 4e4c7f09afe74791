#pragma once
// The monthly table window: sunrise, sunset, dawn and darkness of every day
// of a month at one named place, the special kinds of day in words, its
// printout, its daylight chart and its saving as CSV or PDF. Its inputs of the
// last solve are kept in osvd3.dat.

#include <optional>

#include "core/tasks/month_solve.hpp"
#include "print/month_printout.hpp"
#include "windows/point_task_form.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace natlight {

class TChartForm;

namespace gui {
class CheckBox;
class ComboList;
class SpinEdit;
class StringGrid;
}  // namespace gui

class TAstroForm3 : public PointTaskForm {
  Q_OBJECT
 public:
  explicit TAstroForm3(QWidget* parent = nullptr);

  // The controls' values as the solve takes them.
  MonthInput input() const;
  // The table as it is shown now, [row][column]; and showing a table.
  MonthCells shownCells() const;
  void showCells(const MonthCells& cells);

  QLabel* Label7;                // heading "ИСХОДНЫЕ ДАННЫЕ"
  QLabel* Label4;                // caption of the place's name
  QLineEdit* editPunkt;          // name of the place
  QLabel* Label5;                // caption of the latitude
  QLineEdit* editBgeo;           // latitude, degrees.minutes
  QLabel* Label6;                // caption of the longitude
  QLineEdit* editLgeo;           // longitude, degrees.minutes
  QLabel* Label9;                // caption of the height
  QLabel* Label10;               // "[м]" after the height
  QLineEdit* editH;              // height, m
  QLabel* Label1;                // caption of the month
  gui::ComboList* ComboBoxNm;    // month of the table
  QLabel* Label2;                // caption of the year
  gui::SpinEdit* God;            // year of the table
  QLabel* Label3;                // caption of the zone list
  gui::ComboList* ComboBoxTime;  // zone of the times shown
  gui::CheckBox* Perehod;        // summer time (off for Greenwich)
  QLabel* Label8;                // heading "РЕЗУЛЬТАТЫ РЕШЕНИЯ"
  gui::StringGrid* Tabl1;        // the table: a row per day, events in columns
  QPushButton* StartBtn;         // "РЕШЕНИЕ": solve and store
  QPushButton* GraphBtn;         // enabled while the table shows a solve
  QPushButton* PrnBtn;           // "ПЕЧАТЬ": print the table
  QPushButton* SaveBtn;          // enabled while the table shows a solve
  QPushButton* ExitBtn;          // "НАЗАД": back to the task menu
  // Hidden header labels; Label14..Label22 receive the printout's header texts.
  QLabel* Label11;  // printout header: the title line
  QLabel* Label12;  // printout header: the place line
  QLabel* Label13;  // printout header: "Время"
  QLabel* Label14;  // printout header: month
  QLabel* Label15;  // printout header: year
  QLabel* Label16;  // printout header: place
  QLabel* Label17;  // printout header: latitude
  QLabel* Label18;  // printout header: с.ш./ю.ш.
  QLabel* Label19;  // printout header: longitude
  QLabel* Label20;  // printout header: в.д./з.д.
  QLabel* Label21;  // printout header: zone
  QLabel* Label22;  // printout header: season

 protected:
  void FormActivate() override;
  void clearResults() override { clearTable(); }
  void loadStored(bool creating) override;

 private:
  void showInput(const MonthInput& in);
  void clearTable();
  void enableResultButtons();
  void setSummerBoxForZone();
  void StartBtnClick();
  void PrnBtnClick();
  void GraphBtnClick();
  void SaveBtnClick();
  print::MonthPrintout printout() const;
  void ComboBoxTimeChange(int index);

  // The constructor's steps after the inputs, in order.
  void placeTableAndButtons();
  void placeHiddenHeader();
  void connectHandlers();

  Place lastSolve_{};  // latitude and longitude the last solve read (printout header)
  // The solve the table shows, and its input; none once the table is cleared.
  std::optional<MonthResult> shown_;
  MonthInput shownInput_;
  TChartForm* chart_ = nullptr;  // made on the first "ГРАФИК"
  bool loadedOnce_ = false;      // the first activation takes the design values for a missing file
};

}  // namespace natlight
