#pragma once
// The route windows' grids and the route core's cell texts ([row][column],
// row 0 the headings), and a heading row that stays in view.

#include "core/route/solve.hpp"

namespace natlight {

namespace gui {
class StringGrid;
}

// Sizes the grid to the texts' rows and fills every cell.
void setGridTexts(gui::StringGrid* grid, const GridTexts& texts);
// Every cell's text, row by row.
GridTexts gridTexts(const gui::StringGrid* grid);

// Keeps the heading row (row 0) in view while the other rows scroll: its
// texts are shown in the grid's column header and the row itself is hidden.
// Cells(col, 0) still holds them.
void pinHeadingRow(gui::StringGrid* grid, int rowHeight);

}  // namespace natlight
