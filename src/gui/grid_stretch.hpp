#pragma once
// Lets the string grids of a window laid out at design positions grow in
// height, so that they show all their rows when there is room. Going down
// the area, each grid takes what its rows need from the height left over
// (the grids above first), and every control below a grid moves down by
// what that grid grew. Column widths, positions across, the order of the
// controls and every size at the design height stay those of the design.
//
//   GridStretch stretch(canvas, 612, {Tabl1, Tabl2});  // after placing every control
//   stretch.apply(canvasHeight);                       // on every resize or change of rows

#include <QRect>
#include <initializer_list>
#include <vector>

class QWidget;

namespace natlight::gui {

class StringGrid;

class GridStretch {
 public:
  // `area`: the widget the controls sit in at their design positions,
  // `designHeight` its design height; the grids are children of `area`.
  GridStretch(QWidget* area, int designHeight, std::initializer_list<StringGrid*> grids);

  // The area's height at which every grid shows all its rows (at least the
  // design height).
  int neededHeight() const;

  // Lays the controls out for an area `height` pixels high.
  void apply(int height);

  // The height a grid needs to show every row (frame and heading included).
  static int rowsHeight(const StringGrid* grid);

 private:
  struct Placed {
    QWidget* widget;
    QRect design;
  };
  int designHeight_;
  std::vector<Placed> controls_;                      // every direct child but the grids
  std::vector<std::pair<StringGrid*, QRect>> grids_;  // top to bottom
};

}  // namespace natlight::gui
