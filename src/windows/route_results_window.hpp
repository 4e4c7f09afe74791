#pragma once
// The route task's results window: the header (take-off time and date, clock
// and season), the airfield table and the route table. It computes nothing:
// each activation copies the route core's texts for the input window's last
// solve into its labels and grids. "ПЕЧАТЬ" prints both tables with the
// header of the input solved, "СОХРАНИТЬ" saves them as CSV or PDF, "ГРАФИК"
// shows the sun along the route, the illuminance and the route on a map;
// "НАЗАД" returns to the input window. Under the buttons, the darkest moment
// of the flight.

#include <memory>

#include "core/route/solve.hpp"
#include "gui/form.hpp"
#include "print/route_printout.hpp"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace natlight {

namespace gui {
class GridStretch;
class StringGrid;
}  // namespace gui

class TAstroForm5;
class TChartForm;

class TAstroForm6 : public gui::Form {
  Q_OBJECT
 public:
  // input: the window whose last solve this window shows and prints.
  explicit TAstroForm6(TAstroForm5* input, QWidget* parent = nullptr);
  ~TAstroForm6() override;
  TAstroForm5& input() const { return *input_; }

  QLabel* Label10;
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
  QFrame* Bevel1;
  QLabel* Label9;
  gui::StringGrid* Tabl1;
  QFrame* Bevel2;
  QLabel* Label8;
  gui::StringGrid* Tabl2;
  QPushButton* ExitBtn;
  QPushButton* GraphBtn;
  QPushButton* PrnBtn;
  QPushButton* SaveBtn;
  QLabel* ModeLabel;  // shown when the route was solved in the precise mode
  // The least illuminance of the flight, its clock time and place, under
  // the buttons; read only.
  QLabel* LightLabel;
  QLineEdit* LightEdit;

 protected:
  void FormCreate() override;
  void FormActivate() override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void PrnBtnClick();
  void SaveBtnClick();
  void GraphBtnClick();
  void ExitBtnClick();
  void fitToTables();
  print::RoutePrintout printout() const;

  TAstroForm5* input_;
  RouteResultsView view_;        // what the labels and grids show
  TChartForm* chart_ = nullptr;  // made on the first "ГРАФИК"
  std::unique_ptr<gui::GridStretch> stretch_;
  bool opened_ = false;  // shown since the last activation
};

}  // namespace natlight
