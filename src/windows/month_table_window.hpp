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

  QLabel* Label7;
  QLabel* Label4;
  QLineEdit* editPunkt;
  QLabel* Label5;
  QLineEdit* editBgeo;
  QLabel* Label6;
  QLineEdit* editLgeo;
  QLabel* Label9;
  QLabel* Label10;
  QLineEdit* editH;
  QLabel* Label1;
  gui::ComboList* ComboBoxNm;
  QLabel* Label2;
  gui::SpinEdit* God;
  QLabel* Label3;
  gui::ComboList* ComboBoxTime;
  gui::CheckBox* Perehod;
  QLabel* Label8;
  gui::StringGrid* Tabl1;
  QPushButton* StartBtn;
  QPushButton* GraphBtn;  // enabled while the table shows a solve
  QPushButton* PrnBtn;
  QPushButton* SaveBtn;  // enabled while the table shows a solve
  QPushButton* ExitBtn;
  // Hidden header labels; Label14..Label22 receive the printout's header texts.
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label16;
  QLabel* Label17;
  QLabel* Label18;
  QLabel* Label19;
  QLabel* Label20;
  QLabel* Label21;
  QLabel* Label22;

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

  Place lastSolve_{};  // latitude and longitude the last solve read (printout header)
  // The solve the table shows, and its input; none once the table is cleared.
  std::optional<MonthResult> shown_;
  MonthInput shownInput_;
  TChartForm* chart_ = nullptr;  // made on the first "ГРАФИК"
  bool loadedOnce_ = false;      // the first activation takes the design values for a missing file
};

}  // namespace natlight
