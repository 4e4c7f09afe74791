#pragma once
// The controls natlight's windows are built from, with the behaviour the
// windows rely on:
//  - change/click signals fire when a value really changes, whether the user
//    or the program changed it (QLineEdit::textChanged, SpinEdit::valueChanged,
//    CheckBox::stateChanged, RadioGroup::itemIndexChanged) — setting the same
//    value fires nothing;
//  - exception: the pick-only lists (ComboList) report only the user's picks,
//    so a window can show a stored entry without running its change handler.
// Plain QLabel, QLineEdit, QPushButton and QPlainTextEdit are used as they
// are; the helpers below give them their design name, place, font and colour.

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <initializer_list>

class QButtonGroup;
class QRadioButton;

namespace natlight::gui {

// ---- fonts and colours -----------------------------------------------------

// Installed family for a Windows font name of the design: "MS Sans Serif" and
// "Arial" -> a sans with Cyrillic, "Courier New" -> a mono with Cyrillic.
QString fontFamily(const QString& windowsName);
// A font of the design: Windows family name, height in pixels, bold.
QFont designFont(const QString& windowsName, int pixelSize, bool bold = false);

// The named colours of the design.
namespace color {
inline const QColor navy{0, 0, 128};
inline const QColor maroon{128, 0, 0};
inline const QColor red{255, 0, 0};
inline const QColor purple{128, 0, 128};
inline const QColor blue{0, 0, 255};
inline const QColor yellow{255, 255, 0};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
}  // namespace color

void setTextColor(QWidget* w, const QColor& c);
void setBackground(QWidget* w, const QColor& c);

// Names the control (its test handle), parents it and puts it at its design
// place; width/height below 0 keep the control's own size hint.
template <class W>
W* place(W* w, QWidget* parent, const char* name, int left, int top, int width = -1, int height = -1) {
  w->setParent(parent);
  w->setObjectName(QString::fromLatin1(name));
  QSize hint = w->sizeHint();
  w->setGeometry(left, top, width < 0 ? hint.width() : width, height < 0 ? hint.height() : height);
  return w;
}

// A label sized to its text (blanks included), in the given font and colour.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  const QFont& font, const QColor& color = color::black);

// ---- edit fields -----------------------------------------------------------

// A result field: read-only, out of the tab order, greyed frame but the text
// in its own colour so the result stays readable.
class ResultField : public QLineEdit {
  Q_OBJECT
 public:
  explicit ResultField(QWidget* parent = nullptr);
  void setTextColor(const QColor& c);
};

// ---- spin box --------------------------------------------------------------

// Integer spin box. Lowering MaxValue below Value lowers Value (one
// valueChanged). With the editor disabled the value changes by the arrows
// (and the arrow keys) only.
class SpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  explicit SpinEdit(QWidget* parent = nullptr);
  SpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);
  int MinValue() const { return minimum(); }
  int MaxValue() const { return maximum(); }
  int Value() const { return value(); }
  void setMaxValue(int v) { setMaximum(v); }
  void setEditorEnabled(bool on);
  bool editorEnabled() const;

 protected:
  // A typed number above the upper limit becomes the limit ("30" in a box of
  // 28 days shows 28) instead of being refused key by key.
  QValidator::State validate(QString& text, int& pos) const override;
};

// ---- check box -------------------------------------------------------------

// Check box with a grayed third state that only the program sets; a click
// goes from checked to unchecked and from unchecked or grayed to checked.
// stateChanged fires on every real change of the three states.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(const QString& text, QWidget* parent = nullptr);
  bool isGrayed() const { return checkState() == Qt::PartiallyChecked; }
  void setGrayed() { setCheckState(Qt::PartiallyChecked); }

 protected:
  void nextCheckState() override;
};

// ---- radio group -----------------------------------------------------------

// A framed group of exclusive radio buttons; itemIndexChanged fires when the
// selected item really changes (program or user). Clicking the selected item
// again changes nothing.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
  int ItemIndex() const;
  void setItemIndex(int index);
  int count() const;
  QRadioButton* item(int index) const;
 signals:
  void itemIndexChanged(int index);

 private:
  QButtonGroup* group_;
  int current_ = -1;
};

// ---- pick-only list --------------------------------------------------------

// A drop-down list the user can only pick from (no free text).
// setItemIndex shows an entry without reporting it; userChanged reports a
// pick of a different entry by the user (mouse, keys or wheel).
class ComboList : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboList(const QStringList& items, QWidget* parent = nullptr);
  int ItemIndex() const { return currentIndex(); }
  void setItemIndex(int index);
  // The dropped list is as wide as its longest entry.
  void showPopup() override;
  // The closed list's tooltip shows the chosen entry whole (a long entry is
  // cut in the closed list).
  void setFullTextTip(bool on);
 signals:
  void userChanged(int index);

 private:
  bool programSet_ = false;
  bool fullTextTip_ = false;
};

// ---- string grid -----------------------------------------------------------

// A grid of texts addressed by column and row, like a spreadsheet of strings:
// Cells(col, row). Row 0 is a fixed heading row when FixedRows is 1 (grey,
// never edited or selected); column 0 likewise with FixedCols. Cells keep their
// text, leading blanks included. Optional: editing of the other cells, Tab
// between cells, moving a row by dragging it by its first column(s).
class StringGrid : public QTableWidget {
  Q_OBJECT
 public:
  StringGrid(int colCount, int rowCount, QWidget* parent = nullptr);

  QString Cells(int col, int row) const;
  void setCell(int col, int row, const QString& text);
  int RowCount() const { return rowCount(); }
  int ColCount() const { return columnCount(); }
  void setRowCountKeeping(int rows);  // new rows start empty, cells of kept rows stay
  void setColWidths(std::initializer_list<int> widths);
  void setDefaultRowHeight(int h);
  void setFixedRows(int n);  // 0 or 1
  void setFixedCols(int n);  // 0 or 1
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  // The first n columns after the fixed ones hold the row numbers: drawn as
  // ordinary cells, but never edited and passed over by the keyboard.
  void setNumberCols(int n);
  // Whether the user may type into the cell.
  bool isEditableCell(int col, int row) const;

  // Options (all off by default): typing into cells, Tab moving between
  // cells (and out of the grid after the last editable cell, or before the
  // first with Shift+Tab), dragging rows, and showing nothing selected (a
  // display-only grid).
  void setEditing(bool on);
  void setTabBetweenCells(bool on) { setTabKeyNavigation(on); }
  void setRowMoving(bool on) { rowMoving_ = on; }
  void setDisplayOnly(bool on);
  void setScrollBars(bool on);

  // Moves row `from` to position `to` (both non-fixed rows), shifting the rows
  // between; emits rowMoved.
  void MoveRow(int from, int to);

 signals:
  void rowMoved(int from, int to);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  bool focusNextPrevChild(bool next) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  QTableWidgetItem* itemAt_(int col, int row);
  void styleFixed(int col, int row);
  void setCellFlags(QTableWidgetItem* it, int col, int row);
  // The cell Tab (next) or Shift+Tab reaches last before leaving the grid.
  QModelIndex lastKeyboardCell(bool next) const;
  bool keyboardCell(int col, int row) const;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  int numberCols_ = 0;
  bool editing_ = false;
  bool rowMoving_ = false;
  int dragRow_ = -1;
};

}  // namespace natlight::gui
