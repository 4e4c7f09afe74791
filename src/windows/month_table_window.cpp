/*
 * The month window: place, coordinates, height, month, year, time zone and summer time go in;
 * "РЕШЕНИЕ" solves the month, fills the table and stores the inputs, while the chart and save
 * buttons work from the last solve and printing from the table as it stands. shown_ and
 * shownInput_ hold that solve's result and inputs; a change of any input but the place name clears
 * the table and empties shown_, which disables the chart and save buttons. Each activation
 * rewrites the table headings and, unless keepShown_ is set, reloads the inputs from the stored
 * file. Hidden labels carry the printout header's texts, set before each print.
 */
#include "windows/month_table_window.hpp"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/astro/zones.hpp"
#include "core/charts/daylight.hpp"
#include "core/export/csv.hpp"
#include "core/text/fixed_lists.hpp"
#include "gui/controls.hpp"
#include "gui/message.hpp"
#include "gui/print_dialog.hpp"
#include "gui/save_dialog.hpp"
#include "print/month_source.hpp"
#include "windows/chart_window.hpp"
#include "windows/task_support.hpp"

namespace natlight {

namespace {

// Item index 0 is the first month; input() adds 1 to get the month number.
const QStringList kMonths = listItems(kMonthNominativeUpper);

// The zone list, its items in the order of the zone index.
QStringList zoneList() { return listItems(kMonthZoneNames); }

}  // namespace

TAstroForm3::TAstroForm3(QWidget* parent) : PointTaskForm(parent, 774) {
  setObjectName(QStringLiteral("AstroForm3"));
  setWindowTitle(QStringLiteral(
      "             РАСЧЕТ  ВОСХОДА,  ЗАХОДА   СОЛНЦА,  НАСТУПЛЕНИЯ  РАССВЕТА   И  ТЕМНОТЫ  НА  "
      "МЕСЯЦ"));
  setNoCaptionButtons();
  setClientSize(782, 575);

  using namespace gui::color;
  // Set on the form so the controls inherit it unless given their own.
  const QFont font = gui::designFont("MS Sans Serif", 13, true);
  const QFont heading = gui::designFont("MS Sans Serif", 19, true);
  setFont(font);

  raisedBevel(this, "Bevel1", 280, 8, 249, 26);
  raisedBevel(this, "Bevel2", 264, 136, 281, 25);
  Label7 = gui::makeLabel(this, "Label7", "ИСХОДНЫЕ   ДАННЫЕ", 304, 8, heading, red);

  Label4 = gui::makeLabel(this, "Label4", "ПУНКТ  НАБЛЮДЕНИЯ", 16, 46, font, black);
  editPunkt = gui::place(new QLineEdit("ВЛАДИВОСТОК"), this, "editPunkt", 192, 40, 130, 26);
  Label5 = gui::makeLabel(this, "Label5", "ШИРОТА", 328, 46, font, black);
  editBgeo = gui::place(new QLineEdit("  56.00"), this, "editBgeo", 400, 40, 66, 26);
  Label6 = gui::makeLabel(this, "Label6", "ДОЛГОТА", 472, 46, font, black);
  editLgeo = gui::place(new QLineEdit("-136.00"), this, "editLgeo", 552, 40, 68, 26);
  Label9 = gui::makeLabel(this, "Label9", "ВЫСОТА", 624, 46, font, black);
  editH = gui::place(new QLineEdit(" 10000 "), this, "editH", 696, 40, 60, 26);
  Label10 = gui::makeLabel(this, "Label10", "[м]", 760, 46, font, black);
  for (QLineEdit* e : {editPunkt, editBgeo, editLgeo, editH}) {
    e->setFont(font);
    gui::setTextColor(e, navy);
  }

  Label1 = gui::makeLabel(this, "Label1", "МЕСЯЦ", 112, 86, font, black);
  ComboBoxNm = gui::place(new gui::ComboList(kMonths), this, "ComboBoxNm", 192, 80, 136, 26);
  Label2 = gui::makeLabel(this, "Label2", "ГОД", 344, 86, font, black);
  God = gui::place(new gui::SpinEdit(kFirstYear, kLastYear, 1997), this, "God", 400, 80, 66, 26);
  Label3 = gui::makeLabel(this, "Label3", "ВРЕМЯ", 480, 86, font, black);
  ComboBoxTime = gui::place(new gui::ComboList(zoneList()), this, "ComboBoxTime", 552, 80, 222, 26);
  ComboBoxTime->setFont(gui::designFont("MS Sans Serif", 12, true));
  ComboBoxTime->setFullTextTip(true);  // the longer zone names do not fit the closed list
  Perehod = gui::place(new gui::CheckBox("учитывать  переход  на  летнее  время"), this, "Perehod", 24, 112,
                       320, 20);

  placeTableAndButtons();
  placeHiddenHeader();
  // Raised after the table, buttons and hidden labels are made, so none of them covers it.
  ModeLabel->raise();
  // Connected after the defaults are in place, so filling the controls clears nothing.
  connectHandlers();
}

// The results' heading, the table and the buttons under it.
void TAstroForm3::placeTableAndButtons() {
  using namespace gui::color;
  const QFont heading = gui::designFont("MS Sans Serif", 19, true);
  Label8 = gui::makeLabel(this, "Label8", "РЕЗУЛЬТАТЫ   РЕШЕНИЯ", 288, 137, heading, red);

  Tabl1 = gui::place(new gui::StringGrid(kMonthColumns, kMonthRows), this, "Tabl1", 8, 168, 761, 361);
  // Row 0 holds the headings that FormActivate writes.
  Tabl1->setFixedRows(1);
  // The first column is 2 pixels wide and gets no heading from FormActivate.
  Tabl1->setColWidths({2, 51, 70, 87, 87, 72, 56, 70, 87, 87, 78});
  Tabl1->setDefaultRowHeight(20);
  Tabl1->setScrollBars(false);
  Tabl1->setDisplayOnly(true);
  // One pixel below the design so "Число" fits its 51-pixel column in this font.
  Tabl1->setFont(gui::designFont("MS Sans Serif", 15, false));
  gui::setTextColor(Tabl1, black);
  // Starts from the same cleared cells that clearTable shows.
  showCells(ClearedMonthCells());

  StartBtn = gui::place(new QPushButton("РЕШЕНИЕ"), this, "StartBtn", 22, 536, 130, 30);
  GraphBtn = gui::place(new QPushButton("ГРАФИК"), this, "GraphBtn", 174, 536, 130, 30);
  PrnBtn = gui::place(new QPushButton("ПЕЧАТЬ"), this, "PrnBtn", 326, 536, 130, 30);
  SaveBtn = gui::place(new QPushButton("СОХРАНИТЬ"), this, "SaveBtn", 478, 536, 130, 30);
  ExitBtn = gui::place(new QPushButton("НАЗАД"), this, "ExitBtn", 630, 536, 130, 30);
  // shown_ is empty here, so the chart and save buttons start disabled with their hint.
  enableResultButtons();
}

// The printout header's labels, hidden, that take its texts when printing.
void TAstroForm3::placeHiddenHeader() {
  using namespace gui::color;
  const char* hiddenNames[] = {"Label11", "Label12", "Label13", "Label14", "Label15", "Label16",
                               "Label17", "Label18", "Label19", "Label20", "Label21", "Label22"};
  const char* hiddenTexts[] = {
      "условий  естественного  освещения   на                       месяц             года  ",
      "для   пункта :                             с  к оординатами :  ",
      "Время  ",
      MonthName(kMonthNominativeUpper, 9).data(),
      "1997",
      "ВЛАДИВОСТОК",
      "56.00",
      "с.ш.",
      "134.00",
      "з.д.",
      kRouteZoneNames[17].data(),
      "летнее"};
  QLabel** hidden[] = {&Label11, &Label12, &Label13, &Label14, &Label15, &Label16,
                       &Label17, &Label18, &Label19, &Label20, &Label21, &Label22};
  const QFont hiddenFont = gui::designFont("MS Sans Serif", 16, true);
  // Laid out six to a row, 100 pixels apart from x 88, rows at y 56 and 120: Label18 (i = 7) is at
  // 188, 120.
  for (int i = 0; i < 12; ++i) {
    *hidden[i] = gui::makeLabel(this, hiddenNames[i], QString::fromUtf8(hiddenTexts[i]), 88 + (i % 6) * 100,
                                56 + (i / 6) * 64, hiddenFont, black);
    gui::setBackground(*hidden[i], white);
    (*hidden[i])->hide();
  }
}

// Each control's change runs the rule the window keeps for it.
void TAstroForm3::connectHandlers() {
  connect(StartBtn, &QPushButton::clicked, this, &TAstroForm3::StartBtnClick);
  connect(PrnBtn, &QPushButton::clicked, this, &TAstroForm3::PrnBtnClick);
  connect(GraphBtn, &QPushButton::clicked, this, &TAstroForm3::GraphBtnClick);
  connect(SaveBtn, &QPushButton::clicked, this, &TAstroForm3::SaveBtnClick);
  connect(ExitBtn, &QPushButton::clicked, this, [this] { Close(); });
  // The place name is not connected: renaming the place keeps the table and its solve.
  for (QLineEdit* e : {editBgeo, editLgeo, editH})
    connect(e, &QLineEdit::textChanged, this, &TAstroForm3::clearTable);
  // QSpinBox emits valueChanged on every change of value, setValue in showInput included.
  connect(God, &QSpinBox::valueChanged, this, &TAstroForm3::clearTable);
  connect(ComboBoxNm, &gui::ComboList::userChanged, this, &TAstroForm3::clearTable);
  connect(ComboBoxTime, &gui::ComboList::userChanged, this, &TAstroForm3::ComboBoxTimeChange);
  connect(Perehod, &QCheckBox::stateChanged, this, &TAstroForm3::clearTable);
}

MonthInput TAstroForm3::input() const {
  MonthInput in;
  in.place = toStd(editPunkt->text());
  in.latitude = toStd(editBgeo->text());
  in.longitude = toStd(editLgeo->text());
  in.height = toStd(editH->text());
  in.month = ComboBoxNm->ItemIndex() + 1;
  in.year = God->Value();
  in.zone_index = ComboBoxTime->ItemIndex();
  in.summer = stateOf(Perehod);
  return in;
}

MonthCells TAstroForm3::shownCells() const {
  MonthCells cells;
  // Reads every cell, heading row 0 included, for the printout.
  for (int r = 0; r < kMonthRows; ++r)
    for (int c = 0; c < kMonthColumns; ++c)
      cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = toStd(Tabl1->Cells(c, r));
  return cells;
}

void TAstroForm3::showCells(const MonthCells& cells) {
  for (int r = 0; r < kMonthRows; ++r)
    for (int c = 0; c < kMonthColumns; ++c)
      Tabl1->setCell(c, r, fromStd(cells[static_cast<size_t>(r)][static_cast<size_t>(c)]));
}

void TAstroForm3::clearTable() {
  showCells(ClearedMonthCells());
  // Emptying shown_ is what GraphBtnClick and SaveBtnClick test.
  shown_.reset();
  enableResultButtons();
}

// The chart and the saved table are those of a solve: before one, and after
// a change of an input cleared the table, the buttons say so.
void TAstroForm3::enableResultButtons() {
  // After a solve the tooltip is empty, so no tip shows at all.
  const QString why = shown_ ? QString() : QStringLiteral("Сначала нажмите РЕШЕНИЕ");
  for (QPushButton* b : {GraphBtn, SaveBtn}) {
    b->setEnabled(shown_.has_value());
    b->setToolTip(why);
  }
}

// Greenwich has no summer time: the box is unchecked and disabled there.
void TAstroForm3::setSummerBoxForZone() {
  const bool greenwich = !HasSummerTime(ComboBoxTime->ItemIndex());
  // Unchecking a checked box emits stateChanged, so this also clears the table.
  if (greenwich) Perehod->setCheckState(Qt::Unchecked);
  Perehod->setEnabled(!greenwich);
}

void TAstroForm3::showInput(const MonthInput& in) {
  editBgeo->setText(fromStd(in.latitude));
  editLgeo->setText(fromStd(in.longitude));
  editPunkt->setText(fromStd(in.place));
  editH->setText(fromStd(in.height));
  God->setValue(in.year);
  ComboBoxNm->setItemIndex(in.month - 1);
  ComboBoxTime->setItemIndex(in.zone_index);
  setState(Perehod, in.summer);
  // Runs after setState so that a stored check for a zone without summer time is taken off again.
  setSummerBoxForZone();
}

// Every activation (there is no separate creation step) moves the window to
// the screen's corner and sets the inputs again from osvd3.dat.
void TAstroForm3::FormActivate() {
  setDesignPos(0, 1);
  Tabl1->show();
  Tabl1->setRowCountKeeping(kMonthRows);
  // Columns 1 to 5 take headings 0 to 4 and column 6 starts over at 0, so the second group of five
  // repeats the first; column 0 is left as it is.
  for (int c = 1; c < kMonthColumns; ++c)
    Tabl1->setCell(c, 0, fromStd(std::string(kMonthHeadings[static_cast<size_t>((c - 1) % 5)])));
  // With keepShown_ set, only the headings are restored; the print, chart and save handlers build
  // a KeepShown on it around their dialogs.
  if (keepShown_) return;
  // Only the first load is treated as the creating one.
  loadStored(!loadedOnce_);
  loadedOnce_ = true;
  notice_.tell(this);
}

void TAstroForm3::loadStored(bool creating) {
  // Without lines to show, the inputs keep their current texts.
  if (const auto loaded = storedLinesToShow(kMonthFile, kMonthReadPosition, creating, notice_))
    showInput(MonthInputFromLines(*loaded));
}

void TAstroForm3::ComboBoxTimeChange(int) {
  clearTable();
  setSummerBoxForZone();
}

void TAstroForm3::StartBtnClick() {
  const MonthInput in = input();
  // Solved in the window's current solar mode.
  const Solved<MonthResult> solved = SolveMonth(in, solarMode());
  if (const Refusal* r = RefusalOf(solved)) {
    // A refusal leaves the table, shown_ and the stored file as they were; the edits are passed so
    // refuse can point at one of them.
    refuse(StartBtn, *r, {.latitude = editBgeo, .longitude = editLgeo, .height = editH});
    return;
  }
  const MonthResult& res = *ResultOf(solved);
  showCells(res.cells);
  lastSolve_ = res.place;
  shown_ = res;
  shownInput_ = in;
  enableResultButtons();
  // Stored only after a successful solve, so a refused input never replaces the file's lines.
  saveStored(kMonthFile, MonthLines(in));
}

// The table as it stands, under the header of this window's controls, of the
// place of its last solve and of its mode; printed or saved as PDF.
print::MonthPrintout TAstroForm3::printout() const {
  // The header reads the controls as they are now, while the cells and the solve's place come from
  // the table and lastSolve_; before any solve the cleared cells are printed.
  print::MonthPrintout p = print::monthPrintoutOf(input(), lastSolve_, shownCells());
  p.header.mode = solarMode();
  return p;
}

// Prints it, the header's texts shown in the hidden labels as well.
void TAstroForm3::PrnBtnClick() {
  const print::MonthPrintout printout = this->printout();
  const print::MonthHeaderLabels labels = print::monthHeaderLabels(printout.header);
  const std::string texts[] = {labels.month_name,     labels.year_text,     labels.place,
                               labels.latitude,       labels.latitude_side, labels.longitude,
                               labels.longitude_side, labels.zone_name,     labels.season};
  QLabel* header[] = {Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22};
  // Only Label14 to Label22 change; Label11 to Label13 keep their fixed texts.
  for (int i = 0; i < 9; ++i) header[i]->setText(fromStd(texts[i]));

  const KeepShown keep(keepShown_);
  const gui::PrintOutcome outcome = gui::printMonthTable(this, printout);
  // Only a failure is reported; other outcomes pass silently.
  if (outcome.status == gui::PrintOutcome::Status::Failed) gui::errorBox(this, outcome.error);
}

// The daylight chart of the place and month of the solve shown, in its mode.
void TAstroForm3::GraphBtnClick() {
  if (!shown_) return;
  // Built from shownInput_, not the controls, so the chart matches the table even after the place
  // name was edited.
  const auto request = DaylightRequestOf(shownInput_, solarMode());
  if (!ResultOf(request)) return;  // the solve read these very texts
  // Made once, as a child of this window, and reused by later clicks.
  if (!chart_) chart_ = new TChartForm(this);
  chart_->showDaylight(*ResultOf(request));
  const KeepShown keep(keepShown_);
  chart_->ShowModal();
}

// The table shown as CSV (the days' times and kinds), or its printout as PDF.
void TAstroForm3::SaveBtnClick() {
  if (!shown_) return;
  // The suggested name comes from the inputs of the solve shown.
  const QString name = fromStd(MonthCsvName(shownInput_));
  const KeepShown keep(keepShown_);
  if (const std::optional<gui::SaveTarget> target = gui::askSaveTarget(this, name)) {
    QString error;
    if (target->format == gui::SaveFormat::Csv)
      error = gui::writeWholeFile(target->path, QByteArray::fromStdString(DaysCsv(
                                                    MonthDays(shownInput_.year, shownInput_.month, *shown_),
                                                    CsvPlaceOf(shownInput_, solarMode()))));
    else
      error = fromStd(render::writeMonthPdf(QFile::encodeName(target->path).toStdString(), printout()));
    // An empty error string means the file was written.
    if (!error.isEmpty()) gui::errorBox(this, error);
  }
}

}  // namespace natlight
