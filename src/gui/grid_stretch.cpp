/*
 * Records each grid's design rectangle, sorted top to bottom, and the design rectangle of every
 * other direct child at construction. apply then lays everything out again from those records, so
 * it can run any number of times without drift. Each grid grows by the smaller of what its rows
 * need and the height still unclaimed. A control moves down by the total growth of the grids whose
 * design bottom lies above its top.
 */
#include "gui/grid_stretch.hpp"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "gui/controls.hpp"

namespace natlight::gui {

GridStretch::GridStretch(QWidget* area, int designHeight, std::initializer_list<StringGrid*> grids)
    : designHeight_(designHeight) {
  for (StringGrid* g : grids) grids_.emplace_back(g, g->geometry());
  // Sorting by top lets apply hand the spare height to the upper grids first and add up how far
  // each grid is pushed down by those above it.
  std::sort(grids_.begin(), grids_.end(),
            [](const auto& a, const auto& b) { return a.second.top() < b.second.top(); });
  for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool isGrid =
        std::any_of(grids_.begin(), grids_.end(), [w](const auto& g) { return g.first == w; });
    if (!isGrid) controls_.push_back({w, w->geometry()});
  }
}

int GridStretch::rowsHeight(const StringGrid* g) {
  int h = 2 * g->frameWidth() + g->verticalHeader()->length();
  if (!g->horizontalHeader()->isHidden()) h += g->horizontalHeader()->height();
  // The horizontal scroll bar appears only when the columns are wider than the inside of the
  // frame, and it then takes row room, so its height is added.
  if (g->horizontalHeader()->length() > g->width() - 2 * g->frameWidth())
    h += g->horizontalScrollBar()->sizeHint().height();
  return h;
}

int GridStretch::neededHeight() const {
  int h = designHeight_;
  for (const auto& [grid, design] : grids_) h += std::max(0, rowsHeight(grid) - design.height());
  return h;
}

void GridStretch::apply(int height) {
  int left = std::max(0, height - designHeight_);
  // How far each grid grows, and from which design height downwards.
  std::vector<std::pair<int, int>> growth;  // (design bottom, growth)
  int above = 0;
  for (const auto& [grid, design] : grids_) {
    // Example: design height 612 in an area 700 high leaves 88 spare; a first grid needing 60 more
    // takes 60, and a second needing 50 gets only the 28 left.
    const int grow = std::min(left, std::max(0, rowsHeight(grid) - design.height()));
    left -= grow;
    grid->setGeometry(design.translated(0, above).adjusted(0, 0, 0, grow));
    above += grow;
    growth.emplace_back(design.bottom(), grow);
  }
  for (const Placed& c : controls_) {
    int shift = 0;
    for (const auto& [bottom, grow] : growth)
      if (c.design.top() > bottom) shift += grow;
    c.widget->move(c.design.topLeft() + QPoint(0, shift));
  }
}

}  // namespace natlight::gui
