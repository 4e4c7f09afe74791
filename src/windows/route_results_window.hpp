#pragma once
// The route task's results window: the header (take-off time and date, clock
// and season), the airfield table and the route table. It computes nothing:
// each activation copies the route core's texts for the input window's last
// solve into its labels and grids. "ПЕЧАТЬ" prints both tables with the
// header of the input solved; "НАЗАД" returns to the input window.

#include <memory>

#include "core/route/solve.hpp"
#include "gui/form.hpp"

class QFrame;
class QLabel;
class QPushButton;

namespace natlight {

namespace gui {
class GridStretch;
class StringGrid;
}  // namespace gui

class TAstroForm5;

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
  QPushButton* PrnBtn;

 protected:
  void FormCreate() override;
  void FormActivate() override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void PrnBtnClick();
  void ExitBtnClick();
  void fitToTables();

  TAstroForm5* input_;
  RouteResultsView view_;  // what the labels and grids show
  std::unique_ptr<gui::GridStretch> stretch_;
  bool opened_ = false;  // shown since the last activation
};

}  // namespace natlight
