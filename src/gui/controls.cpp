/*
 * Implements the controls and helpers declared with them: the font and palette helpers give labels
 * and fields their look, and each control subclass changes how one Qt widget signals or takes
 * input. RadioGroup keeps its own current_ index in step with its QButtonGroup so that
 * itemIndexChanged fires once per change, and ComboList raises programSet_ around program changes
 * so that userChanged reports only the user's picks. StringGrid keeps its fixed rows and columns,
 * number columns and editing switch in fields and applies them to each cell item when the item is
 * created or a setting changes. Its cursor, focus and editor overrides keep the keyboard on
 * editable cells, and its mouse handlers drag rows through MoveRow.
 */
#include "gui/controls.hpp"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

namespace natlight::gui {

// Any name other than Courier New, matched without regard to case, gives the sans family; "Arial"
// and "MS Sans Serif" both give Liberation Sans.
QString fontFamily(const QString& windowsName) {
  // Liberation fonts are metric-compatible with the Windows ones, so texts
  // placed at the design's fixed positions keep their room.
  if (windowsName.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Mono");
  return QStringLiteral("Liberation Sans");
}

// The style hint lets font matching choose a similar mono or sans face when the family is not
// installed; its Courier test is a substring match.
QFont designFont(const QString& windowsName, int pixelSize, bool bold) {
  QFont f(fontFamily(windowsName));
  f.setStyleHint(windowsName.contains(QLatin1String("Courier"), Qt::CaseInsensitive) ? QFont::Monospace
                                                                                     : QFont::SansSerif);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

// Sets the three text roles for the active and inactive groups only, so a disabled widget keeps
// the style's greyed text.
void setTextColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, c);
    p.setColor(group, QPalette::Text, c);
    p.setColor(group, QPalette::ButtonText, c);
  }
  w->setPalette(p);
}

// Auto-fill is needed for the Window colour to be painted behind the widget; without it the
// parent's background shows through.
void setBackground(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Font and plain-text format are set before place() reads the size hint, so the geometry fits this
// text in this font; any markup in the text is shown literally.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  const QFont& font, const QColor& color) {
  auto* l = new QLabel(text);
  l->setFont(font);
  setTextColor(l, color);
  l->setTextFormat(Qt::PlainText);
  return place(l, parent, name, left, top);
}

// ---- ResultField ----

ResultField::ResultField(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
  // Copies the current Text colour into all three groups, so the text does not change colour when
  // the field is disabled.
  setTextColor(palette().color(QPalette::Text));
  QPalette p = palette();
  // The field's base is the window colour made 3% lighter (factor 103).
  p.setColor(QPalette::Base, p.color(QPalette::Window).lighter(103));
  setPalette(p);
}

// Unlike the free setTextColor, this sets only the Text role but also covers the Disabled group.
void ResultField::setTextColor(const QColor& c) {
  QPalette p = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(group, QPalette::Text, c);
  setPalette(p);
}

// ---- SpinEdit ----

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
  setAccelerated(true);
  // A typed number below the lower limit becomes the limit when the box is left.
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

// Only an Invalid answer from QSpinBox is reconsidered. If the trimmed text parses in the widget's
// locale as a number above the maximum, the text becomes the maximum and the caret moves to its
// end. For example, with a maximum of 28, typing "30" gives "28", which is Acceptable. Any other
// invalid text stays Invalid.
QValidator::State SpinEdit::validate(QString& text, int& pos) const {
  const QValidator::State state = QSpinBox::validate(text, pos);
  if (state != QValidator::Invalid) return state;
  bool ok = false;
  const int typed = locale().toInt(text.trimmed(), &ok);
  if (!ok || typed <= maximum()) return state;
  text = textFromValue(maximum());
  pos = static_cast<int>(text.size());
  return QValidator::Acceptable;
}

// Delegates to the one-argument constructor first, so the accelerated and correction settings
// apply; setRange comes before setValue, so the value is clamped into the new range.
SpinEdit::SpinEdit(int minValue, int maxValue, int value, QWidget* parent) : SpinEdit(parent) {
  setRange(minValue, maxValue);
  setValue(value);
}

// A read-only line edit refuses typed text, while the arrows and arrow keys still step the value.
void SpinEdit::setEditorEnabled(bool on) { lineEdit()->setReadOnly(!on); }

bool SpinEdit::editorEnabled() const { return !lineEdit()->isReadOnly(); }

// ---- CheckBox ----

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) { setTristate(true); }

// Tristate is switched on only so that setGrayed can set PartiallyChecked; this override keeps
// user clicks off that state.
void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

// ---- RadioGroup ----

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 4, 4);
  layout->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    // Object names item0, item1, … follow the button ids, and each id equals the item's index.
    b->setObjectName(QStringLiteral("item%1").arg(i));
    group_->addButton(b, i);
    layout->addWidget(b);
  }
  // idToggled fires for the button turned off and for the one turned on; only the newly checked id
  // updates current_ and emits, so one change gives one signal.
  connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked && id != current_) {
      current_ = id;
      emit itemIndexChanged(id);
    }
  });
}

int RadioGroup::ItemIndex() const { return current_; }

// An in-range index only checks its button, and current_ and the signal then follow through the
// idToggled handler. An out-of-range index clears the selection; for example, setItemIndex(-1)
// with item 2 selected sets current_ to -1 and emits itemIndexChanged(-1) once.
void RadioGroup::setItemIndex(int index) {
  if (index == current_) return;
  if (index < 0 || index >= count()) {
    if (auto* b = group_->checkedButton()) {
      // An exclusive group does not let its checked button be unchecked, so exclusivity is dropped
      // for this one call.
      group_->setExclusive(false);
      b->setChecked(false);
      group_->setExclusive(true);
    }
    current_ = -1;
    emit itemIndexChanged(-1);
    return;
  }
  group_->button(index)->setChecked(true);
}

int RadioGroup::count() const { return static_cast<int>(group_->buttons().size()); }

// An index with no button gives null.
QRadioButton* RadioGroup::item(int index) const { return qobject_cast<QRadioButton*>(group_->button(index)); }

// ---- ComboList ----

ComboList::ComboList(const QStringList& items, QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  addItems(items);
  // Set before the connect below, so the initial empty state reaches no handler.
  setCurrentIndex(-1);
  // The dropped list shows every entry without scrolling; an empty list falls back to 10 rows.
  setMaxVisibleItems(items.size() > 0 ? static_cast<int>(items.size()) : 10);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (fullTextTip_) setToolTip(currentText());
    // programSet_ is true only inside setItemIndex, so its changes still update the tooltip but
    // emit no userChanged.
    if (!programSet_) emit userChanged(index);
  });
}

// Turning the tip off clears any tooltip; turning it on shows the current entry at once, and later
// entries are shown by the index handler.
void ComboList::setFullTextTip(bool on) {
  fullTextTip_ = on;
  setToolTip(on ? currentText() : QString());
}

void ComboList::showPopup() {
  // The popup is at least as wide as column 0's widest entry plus 24 pixels.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
  QComboBox::showPopup();
}

void ComboList::setItemIndex(int index) {
  programSet_ = true;
  // An out-of-range index, such as 7 in a five-entry list, shows no entry (-1).
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
  programSet_ = false;
}

// ---- StringGrid ----

StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableWidget(rowCount, colCount, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // A minimum section size of 1 lets setColWidths and setDefaultRowHeight make columns and rows as
  // thin as one pixel.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// Items are created on first write. A new item in a fixed row or column gets the fixed look, and
// any other gets its editable flag from isEditableCell, so later setting changes only need to
// revisit items that exist.
QTableWidgetItem* StringGrid::itemAt_(int col, int row) {
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = new QTableWidgetItem;
    setItem(row, col, it);
    if (row < fixedRows_ || col < fixedCols_)
      styleFixed(col, row);
    else
      setCellFlags(it, col, row);
  }
  return it;
}

// For example, with one fixed column and one number column, column 2 is the first cell that can be
// edited, and only while editing is on.
bool StringGrid::isEditableCell(int col, int row) const {
  return editing_ && keyboardCell(col, row) && row < rowCount() && col < columnCount();
}

// Unlike isEditableCell, this ignores the editing switch and the grid's bounds.
bool StringGrid::keyboardCell(int col, int row) const {
  return row >= fixedRows_ && col >= fixedCols_ + numberCols_;
}

// Only the editable bit changes; the enabled and selectable flags stay as they are.
void StringGrid::setCellFlags(QTableWidgetItem* it, int col, int row) {
  it->setFlags(isEditableCell(col, row) ? (it->flags() | Qt::ItemIsEditable)
                                        : (it->flags() & ~Qt::ItemIsEditable));
}

// Rerunning setEditing reapplies the editable flags of existing items for the new number-column
// count.
void StringGrid::setNumberCols(int n) {
  numberCols_ = n;
  setEditing(editing_);
}

// Out-of-range cells and cells never written read as an empty string, and no item is created.
QString StringGrid::Cells(int col, int row) const {
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return {};
  const QTableWidgetItem* it = item(row, col);
  return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text) {
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
  itemAt_(col, row)->setText(text);
}

// When rows are added, only their cells in fixed rows or columns get items now; other cells get
// theirs, with flags, on first write. Shrinking runs no loop.
void StringGrid::setRowCountKeeping(int rows) {
  int old = rowCount();
  setRowCount(rows);
  for (int r = old; r < rows; ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (r < fixedRows_ || c < fixedCols_) styleFixed(c, r);
}

// Widths go to columns in order; surplus widths are ignored, and columns without a width keep
// theirs.
void StringGrid::setColWidths(std::initializer_list<int> widths) {
  int c = 0;
  for (int w : widths) {
    if (c >= columnCount()) break;
    setColumnWidth(c++, w);
  }
}

void StringGrid::setDefaultRowHeight(int h) {
  verticalHeader()->setDefaultSectionSize(h);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// All flags are replaced by enabled-only, so a fixed cell can be neither selected nor edited; its
// colour is the palette's button colour at the time of the call.
void StringGrid::styleFixed(int col, int row) {
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = new QTableWidgetItem;
    setItem(row, col, it);
  }
  it->setFlags(Qt::ItemIsEnabled);
  it->setBackground(palette().color(QPalette::Button));
}

// Only rows that exist now are styled; rows added later get the look from setRowCountKeeping or
// itemAt_.
void StringGrid::setFixedRows(int n) {
  fixedRows_ = n;
  for (int r = 0; r < n && r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) styleFixed(c, r);
}

void StringGrid::setFixedCols(int n) {
  fixedCols_ = n;
  for (int c = 0; c < n && c < columnCount(); ++c)
    for (int r = 0; r < rowCount(); ++r) styleFixed(c, r);
}

// When on, any key starts editing the current cell. Cells not yet written get their flags when
// itemAt_ creates them.
void StringGrid::setEditing(bool on) {
  editing_ = on;
  setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                     : QAbstractItemView::NoEditTriggers);
  for (int r = fixedRows_; r < rowCount(); ++r)
    for (int c = fixedCols_; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) setCellFlags(it, c, r);
}

// With no selection and no focus, no current cell is drawn and the keyboard passes the grid by.
void StringGrid::setDisplayOnly(bool on) {
  setSelectionMode(on ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
  setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
}

void StringGrid::setScrollBars(bool on) {
  auto policy = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  setHorizontalScrollBarPolicy(policy);
  setVerticalScrollBarPolicy(policy);
}

// Items are taken out before removeRow so they survive it, then set into the inserted row. For
// example, moving 1 to 3 in five rows puts row 1's items at 3 and moves rows 2 and 3 up by one.
// Fixed-column cells are restyled because takeItem left them empty.
void StringGrid::MoveRow(int from, int to) {
  // Equal, fixed or out-of-range rows change nothing and emit no rowMoved.
  if (from == to || from < fixedRows_ || to < fixedRows_ || from >= rowCount() || to >= rowCount()) return;
  QList<QTableWidgetItem*> taken;
  for (int c = 0; c < columnCount(); ++c) taken.append(takeItem(from, c));
  removeRow(from);
  insertRow(to);
  for (int c = 0; c < columnCount(); ++c) {
    if (taken[c]) setItem(to, c, taken[c]);
    if (c < fixedCols_) styleFixed(c, to);
  }
  emit rowMoved(from, to);
}

// The keyboard never lands on a fixed cell or a row number (Tab goes on to
// the next row's first editable cell).
QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // The base moveCursor steps from the current index, so each cell reached is made current before
  // the next step. The guard caps the steps at the cell count, and a step that goes nowhere ends
  // the search. When no keyboard cell is found, the cursor returns to its start.
  QModelIndex start = currentIndex();
  QModelIndex idx = QTableWidget::moveCursor(action, modifiers);
  for (int guard = 0; idx.isValid() && guard < rowCount() * columnCount(); ++guard) {
    if (keyboardCell(idx.column(), idx.row()) && !isRowHidden(idx.row())) return idx;
    setCurrentIndex(idx);
    QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    if (next == idx) break;
    idx = next;
  }
  setCurrentIndex(start);
  return start;
}

// For Tab, this is the last column of the bottom visible non-fixed row; for Shift+Tab, it is the
// first keyboard column of the top one. With no such row, or no column past the number columns,
// the result is invalid and never matches a valid current index.
QModelIndex StringGrid::lastKeyboardCell(bool next) const {
  const int firstCol = fixedCols_ + numberCols_;
  if (next) {
    for (int r = rowCount() - 1; r >= fixedRows_; --r)
      if (!isRowHidden(r) && columnCount() > firstCol) return model()->index(r, columnCount() - 1);
  } else {
    for (int r = fixedRows_; r < rowCount(); ++r)
      if (!isRowHidden(r) && columnCount() > firstCol) return model()->index(r, firstCol);
  }
  return {};
}

// Tab from the last cell (Shift+Tab from the first) leaves the grid for the
// next (previous) control instead of going round to the grid's other end.
bool StringGrid::focusNextPrevChild(bool next) {
  // The base class moves between cells; QWidget's version moves focus to the neighbouring control.
  if (tabKeyNavigation() && currentIndex().isValid() && currentIndex() != lastKeyboardCell(next))
    return QTableWidget::focusNextPrevChild(next);
  return QWidget::focusNextPrevChild(next);
}

// Ending an edit with Tab at the last keyboard cell (Shift+Tab at the first) drops the hint, so
// the base class opens no editor elsewhere, and focus leaves the grid instead.
void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  const bool leaving =
      (next || hint == QAbstractItemDelegate::EditPreviousItem) && currentIndex() == lastKeyboardCell(next);
  QTableWidget::closeEditor(editor, leaving ? QAbstractItemDelegate::NoHint : hint);
  if (leaving) QWidget::focusNextPrevChild(next);
}

// Row dragging starts on a row's first column(s) so that other cells keep
// their ordinary selection and editing.
void StringGrid::mousePressEvent(QMouseEvent* e) {
  // Reset on every press, so a drag never outlives the press that started it.
  dragRow_ = -1;
  if (rowMoving_ && e->button() == Qt::LeftButton) {
    QModelIndex idx = indexAt(e->position().toPoint());
    // column <= fixedCols_ takes the fixed column and the one after it, or only column 0 when
    // there is no fixed column.
    if (idx.isValid() && idx.row() >= fixedRows_ && idx.column() <= fixedCols_) dragRow_ = idx.row();
  }
  QTableWidget::mousePressEvent(e);
}

void StringGrid::mouseMoveEvent(QMouseEvent* e) {
  // While a row is dragged, moves are not passed on, so the selection does not follow the mouse.
  if (dragRow_ >= 0) {
    setCursor(Qt::SizeVerCursor);
    return;
  }
  QTableWidget::mouseMoveEvent(e);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* e) {
  // A drag released on a different valid row moves the dragged row there, and the release is not
  // passed on. Released on its own row or outside the cells, it reaches the base class as an
  // ordinary release.
  if (dragRow_ >= 0) {
    unsetCursor();
    int from = dragRow_;
    dragRow_ = -1;
    QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid() && idx.row() != from) {
      MoveRow(from, idx.row());
      return;
    }
  }
  QTableWidget::mouseReleaseEvent(e);
}

}  // namespace natlight::gui
