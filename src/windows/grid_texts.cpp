/*
 * Copies cell texts between the route core's GridTexts, indexed [row][column], and a StringGrid in
 * both directions, and can pin row 0 as the grid's column header. setGridTexts refreshes the
 * header labels whenever the header is visible, so after pinHeadingRow the headings follow each
 * new fill.
 */
#include "windows/grid_texts.hpp"

#include <QHeaderView>

#include "gui/controls.hpp"

namespace natlight {

namespace {

void showHeadings(gui::StringGrid* grid) {
  QStringList labels;
  // One label per column, taken from row 0's cells, so those cells must be filled first.
  for (int col = 0; col < grid->ColCount(); ++col) labels << grid->Cells(col, 0);
  grid->setHorizontalHeaderLabels(labels);
}

}  // namespace

void setGridTexts(gui::StringGrid* grid, const GridTexts& texts) {
  grid->setRowCountKeeping(int(texts.size()));
  for (int row = 0; row < int(texts.size()); ++row)
    for (int col = 0; col < grid->ColCount(); ++col)
      grid->setCell(col, row, QString::fromStdString(CellText(texts, col, row)));
  if (!grid->horizontalHeader()->isHidden()) showHeadings(grid);
}

GridTexts gridTexts(const gui::StringGrid* grid) {
  GridTexts out(grid->RowCount());
  for (int row = 0; row < grid->RowCount(); ++row) {
    out[row].reserve(grid->ColCount());
    for (int col = 0; col < grid->ColCount(); ++col) out[row].push_back(grid->Cells(col, row).toStdString());
  }
  return out;
}

void pinHeadingRow(gui::StringGrid* grid, int rowHeight) {
  showHeadings(grid);
  QHeaderView* header = grid->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setFixedHeight(rowHeight);
  header->setMinimumSectionSize(1);
  header->show();
  // The hidden row keeps its texts, so gridTexts still returns the headings as row 0.
  grid->setRowHidden(0, true);
}

}  // namespace natlight
