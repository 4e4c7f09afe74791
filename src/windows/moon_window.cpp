/*
 * Builds the moon window and runs its solves. The constructor places the inputs, the result
 * fields, the night's chart and the month's table, which share one rectangle, and then wires the
 * handlers so that any input change clears the results. ReschClick reads the controls through
 * input() and runs the day solve and then the month solve. It fills every view, keeps both results
 * with their input in day_, month_ and shownInput_, and stores the inputs. Print and save work
 * from those kept values, not from the controls, and pick the night or the month by the "МЕСЯЦ"
 * switch, which showView also follows.
 */
#include "windows/moon_window.hpp"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidgetItem>
#include <algorithm>

#include "core/export/csv.hpp"
#include "core/export/moon_csv.hpp"
#include "core/text/fixed_lists.hpp"
#include "gui/controls.hpp"
#include "gui/message.hpp"
#include "gui/print_dialog.hpp"
#include "gui/save_dialog.hpp"
#include "render/charts/night_chart.hpp"
#include "render/qt_print_canvas.hpp"
#include "windows/message_boxes.hpp"
#include "windows/task_support.hpp"

namespace natlight {

namespace {

// List index 0 is the first month; input() adds 1 to the index and showDate receives the month
// number.
const QStringList kMonths = listItems(kMonthNominativeUpper);

// The sky conditions in the order of the list: "1 - ясно ...".
QStringList skyList() {
  // Items follow the order of kSkyConditions, so a radio index is also an index into that table,
  // which is how input() and skyIndex map between index and code.
  QStringList items;
  for (const SkyConditionName& c : kSkyConditions)
    items << QString::number(c.code) + " - " + QString::fromUtf8(c.words.data(), qsizetype(c.words.size()));
  return items;
}

// Inverse of input()'s mapping: a stored code that is not in the table shows the first condition
// instead of failing.
int skyIndex(int code) {
  for (std::size_t i = 0; i < kSkyConditions.size(); ++i)
    if (kSkyConditions[i].code == code) return static_cast<int>(i);
  return 0;
}

// The position in this list is the zone_index that input() hands to the solves.
QStringList zoneList() {
  QStringList items;
  for (const std::string_view item : kMonthZoneNames)
    items << QString::fromUtf8(item.data(), qsizetype(item.size()));
  return items;
}

// Texts written back, in a read-only list.
QPlainTextEdit* textList(QWidget* parent, const char* name, int x, int y, int w, int h, const QFont& font) {
  // Read-only, unwrapped and unfocusable, so results can be read and scrolled but not edited or
  // tabbed into.
  auto* t = gui::place(new QPlainTextEdit, parent, name, x, y, w, h);
  t->setReadOnly(true);
  t->setFont(font);
  t->setLineWrapMode(QPlainTextEdit::NoWrap);
  t->setFocusPolicy(Qt::NoFocus);
  return t;
}

}  // namespace

// The order matters: connectHandlers needs every widget placed, and clearResults runs last so the
// print and save buttons start disabled and the visible view matches the unchecked switch.
TAstroForm7::TAstroForm7(QWidget* parent) : PointTaskForm(parent, 992) {
  setObjectName(QStringLiteral("AstroForm7"));
  setWindowTitle(QStringLiteral("  ЛУНА И ЕСТЕСТВЕННАЯ ОСВЕЩЕННОСТЬ "));
  setNoCaptionButtons();
  setClientSize(1000, 720);
  setCentred(true);

  placeInputs();
  placeResults();
  placeButtons();
  connectHandlers();
  clearResults();
}

// The date, zone and place, the sky condition and the night's threshold.
void TAstroForm7::placeInputs() {
  using namespace gui::color;
  const QFont label = gui::designFont("MS Sans Serif", 13, true);
  const QFont heading = gui::designFont("MS Sans Serif", 19, true);
  const QFont input = gui::designFont("MS Sans Serif", 16, true);
  const QFont small = gui::designFont("MS Sans Serif", 11, true);

  raisedBevel(this, "Bevel1", 8, 40, 568, 204);
  raisedBevel(this, "Bevel2", 584, 40, 408, 204);
  raisedBevel(this, "Bevel3", 8, 280, 984, 80);

  LabelInput = gui::makeLabel(this, "LabelInput", "ИСХОДНЫЕ  ДАННЫЕ:", 400, 8, heading, red);
  gui::makeLabel(this, "LabelDate", "ДАТА  НАБЛЮДЕНИЯ", 24, 56, label, navy);
  Day = gui::place(new gui::SpinEdit(1, 31, 24), this, "Day", 168, 50, 56, 28);
  ComboBoxNm = gui::place(new gui::ComboList(kMonths), this, "ComboBoxNm", 230, 50, 124, 28);
  // Design defaults such as this index, the year and the coordinates are shown only until
  // loadStored finds stored values.
  ComboBoxNm->setItemIndex(8);
  God = gui::place(new gui::SpinEdit(kFirstYear, kLastYear, 1997), this, "God", 360, 50, 68, 28);
  gui::makeLabel(this, "LabelYear", "ГОДА ", 432, 56, label, navy);
  gui::makeLabel(this, "LabelZone", "ВРЕМЯ", 24, 92, label, navy);
  ComboBoxTime = gui::place(new gui::ComboList(zoneList()), this, "ComboBoxTime", 96, 86, 464, 26);
  ComboBoxTime->setItemIndex(3);
  gui::makeLabel(this, "LabelLat", "ГЕОДЕЗИЧЕСКАЯ   ШИРОТА     ТОЧКИ  ( град.мин )", 24, 124, label, navy);
  editBgeo = gui::place(new QLineEdit("56.00"), this, "editBgeo", 464, 118, 96, 28);
  gui::makeLabel(this, "LabelLon", "ГЕОДЕЗИЧЕСКАЯ   ДОЛГОТА   ТОЧКИ  ( град.мин )", 24, 156, label, navy);
  editLgeo = gui::place(new QLineEdit("37.37"), this, "editLgeo", 464, 150, 96, 28);
  gui::makeLabel(this, "LabelHeight", "АБСОЛЮТНАЯ  ВЫСОТА   ТОЧКИ  НАБЛЮДЕНИЯ  ( м )", 24, 188, label, navy);
  editHnabl = gui::place(new QLineEdit("0"), this, "editHnabl", 464, 182, 96, 28);
  perehod =
      gui::place(new gui::CheckBox("учитывать  переход  на летнее время"), this, "perehod", 24, 216, 320, 20);
  perehod->setFont(label);
  gui::setTextColor(perehod, navy);

  // Built from skyList(), so the radio order is the order of kSkyConditions.
  Sky = gui::place(new gui::RadioGroup("   СОСТОЯНИЕ  НЕБА", skyList()), this, "Sky", 592, 46, 392, 132);
  Sky->setFont(small);
  gui::setTextColor(Sky, navy);
  Sky->setItemIndex(0);
  gui::makeLabel(this, "LabelThreshold", "ПОРОГ  ОСВЕЩЕННОСТИ  ( лк )", 600, 196, label, navy);
  Threshold = gui::place(new QLineEdit("0.0022"), this, "Threshold", 872, 190, 104, 28);
  Sky->setToolTip(QStringLiteral("Во сколько раз облака ослабляют прямой свет Солнца и Луны:\n") +
                  skyList().join(QStringLiteral(",\n")));
  Threshold->setToolTip(
      QStringLiteral("Освещенность, лк, которой делится ночь на части светлее и темнее ее\n"
                     "(на графике - штрих-пунктир), например 0.0022 лк"));

  for (QLineEdit* e : {editBgeo, editLgeo, editHnabl, Threshold}) {
    e->setFont(input);
    e->setAlignment(Qt::AlignRight);
    gui::setTextColor(e, maroon);
  }
  for (gui::SpinEdit* s : {Day, God}) {
    s->setFont(input);
    gui::setTextColor(s, maroon);
  }
  ComboBoxNm->setFont(label);
  ComboBoxTime->setFont(label);
}

// The moon's fields, the night's chart with its stretches, and in the same
// place, under "МЕСЯЦ", the month's table with its phases.
void TAstroForm7::placeResults() {
  using namespace gui::color;
  const QFont label = gui::designFont("MS Sans Serif", 13, true);
  const QFont heading = gui::designFont("MS Sans Serif", 19, true);
  const QFont input = gui::designFont("MS Sans Serif", 16, true);
  const QFont small = gui::designFont("MS Sans Serif", 11, true);
  const QFont list = gui::designFont("MS Sans Serif", 13, false);

  LabelResults = gui::makeLabel(this, "LabelResults", "РЕЗУЛЬТАТЫ     РАСЧЕТА", 370, 250, heading, red);
  // Each caption gets the field's name plus "Label" and sits 6 px lower than its 28 px field; the
  // field starts captionWidth to the right of the caption.
  auto field = [&](const char* name, const char* caption, int x, int y, int captionWidth, int width) {
    gui::makeLabel(this, (std::string(name) + "Label").c_str(), caption, x, y + 6, label, navy);
    auto* f = gui::place(new gui::ResultField, this, name, x + captionWidth, y, width, 28);
    f->setFont(input);
    f->setTextColor(red);
    f->setAlignment(Qt::AlignRight);
    return f;
  };
  Moonrise = field("Moonrise", "ВОСХОД  ЛУНЫ", 20, 290, 120, 72);
  Moonset = field("Moonset", "ЗАХОД  ЛУНЫ", 232, 290, 112, 72);
  Transit = field("Transit", "КУЛЬМИНАЦИЯ", 436, 290, 120, 72);
  TransitAltitude = field("TransitAltitude", "ВЫСОТА  В  КУЛЬМИНАЦИИ  ( град )", 652, 290, 256, 72);
  Fraction = field("Fraction", "ОСВЕЩЕННАЯ  ДОЛЯ  В  00:00", 20, 324, 224, 72);
  // Wider and left-aligned, since the phase is words rather than a number.
  Phase = field("Phase", "ФАЗА", 336, 324, 56, 300);
  Phase->setAlignment(Qt::AlignLeft);
  Age = field("Age", "ВОЗРАСТ  ( сут )", 720, 324, 188, 72);

  // Chart and Stretches share their area with MonthTable and Phases below; showView keeps only one
  // pair visible.
  Chart = gui::place(new QChartView, this, "Chart", 8, 368, 720, 296);
  Chart->setRenderHint(QPainter::Antialiasing);
  Chart->setFrameShape(QFrame::StyledPanel);
  gui::makeLabel(this, "LabelStretches", "ОСВЕЩЕННОСТЬ  НОЧИ  И  ПОРОГ", 740, 370, small, navy);
  Stretches = textList(this, "Stretches", 736, 388, 256, 276, list);

  // Four columns and 32 rows: a header row plus up to 31 days. ReschClick then resizes the table
  // to the month's length.
  MonthTable = gui::place(new gui::StringGrid(4, 32), this, "MonthTable", 8, 368, 520, 296);
  MonthTable->setFixedRows(1);
  MonthTable->setColWidths({100, 130, 130, 140});
  MonthTable->setDefaultRowHeight(22);
  MonthTable->setDisplayOnly(true);
  MonthTable->setScrollBars(true);
  MonthTable->setFont(list);
  const char* heads[] = {"ЧИСЛО", "ВОСХОД ЛУНЫ", "ЗАХОД ЛУНЫ", "ДОЛЯ В 00:00"};
  // setCell takes the column first and the row second; row 0 is the fixed header that clearResults
  // leaves alone.
  for (int c = 0; c < 4; ++c) MonthTable->setCell(c, 0, QString::fromUtf8(heads[c]));
  Phases = textList(this, "Phases", 536, 368, 456, 296, list);
}

// The "МЕСЯЦ" switch and the four buttons along the bottom.
void TAstroForm7::placeButtons() {
  const QFont label = gui::designFont("MS Sans Serif", 13, true);
  MonthSwitch = gui::place(new gui::CheckBox("МЕСЯЦ"), this, "MonthSwitch", 24, 680, 100, 24);
  MonthSwitch->setFont(label);
  gui::setTextColor(MonthSwitch, gui::color::navy);
  auto button = [&](const char* name, const char* caption, int x) {
    auto* b = gui::place(new QPushButton(caption), this, name, x, 674, 150, 34);
    b->setFont(label);
    return b;
  };
  Resch = button("Resch", "РЕШЕНИЕ", 150);
  PrnBtn = button("PrnBtn", "ПЕЧАТЬ", 340);
  SaveBtn = button("SaveBtn", "СОХРАНИТЬ", 530);
  ExitBtn = button("ExitBtn", "НАЗАД", 810);
}

// Every input change clears the results; the switch changes the view.
void TAstroForm7::connectHandlers() {
  connect(Resch, &QPushButton::clicked, this, &TAstroForm7::ReschClick);
  connect(PrnBtn, &QPushButton::clicked, this, &TAstroForm7::PrnBtnClick);
  connect(SaveBtn, &QPushButton::clicked, this, &TAstroForm7::SaveBtnClick);
  connect(ExitBtn, &QPushButton::clicked, this, [this] { Close(); });
  connect(MonthSwitch, &QCheckBox::toggled, this, &TAstroForm7::showView);
  followDate({Day, ComboBoxNm, God});
  followZone(ComboBoxTime, perehod);
  // Any edit clears what is shown, so the fields never show results of other inputs.
  for (QLineEdit* e : {editBgeo, editLgeo, editHnabl, Threshold})
    connect(e, &QLineEdit::textChanged, this, &TAstroForm7::clearResults);
  connect(Sky, &gui::RadioGroup::itemIndexChanged, this, &TAstroForm7::clearResults);
}

MoonWindowInput TAstroForm7::input() const {
  MoonWindowInput in;
  MoonPlaceInput& p = in.place;
  p.day = Day->Value();
  // Combo index 0 is month 1.
  p.month = ComboBoxNm->ItemIndex() + 1;
  p.year = God->Value();
  p.zone_index = ComboBoxTime->ItemIndex();
  p.summer = stateOf(perehod);
  p.latitude = toStd(editBgeo->text());
  p.longitude = toStd(editLgeo->text());
  p.height = toStd(editHnabl->text());
  // std::max turns an index of -1 (no radio chosen) into the first condition, so the table is
  // never indexed out of range.
  p.sky = kSkyConditions[static_cast<std::size_t>(std::max(0, Sky->ItemIndex()))].code;
  in.threshold = toStd(Threshold->text());
  return in;
}

// Creation and every activation show the stored values, so what is shown is
// what the next solve uses.
void TAstroForm7::showInput(const MoonWindowInput& in) {
  const MoonPlaceInput& p = in.place;
  showDate(p.day, p.month, p.year);
  ComboBoxTime->setItemIndex(p.zone_index);
  setState(perehod, p.summer);
  editBgeo->setText(fromStd(p.latitude));
  editLgeo->setText(fromStd(p.longitude));
  editHnabl->setText(fromStd(p.height));
  Sky->setItemIndex(skyIndex(p.sky));
  Threshold->setText(fromStd(in.threshold));
}

void TAstroForm7::loadStored(bool creating) {
  // Only lines that storedLinesToShow returns are shown; otherwise the controls keep their values.
  if (const auto loaded = storedLinesToShow(kMoonFile, kMoonReadPosition, creating, notice_))
    showInput(MoonInputFromLines(*loaded));
}

void TAstroForm7::FormCreate() {
  setDesignPos(2, 2);
  loadStored(true);
}

// The results shown are no longer those of the inputs.
void TAstroForm7::clearResults() {
  // These are reset first because showView, printout and both button handlers test day_ to see
  // whether results exist.
  day_.reset();
  month_.reset();
  for (gui::ResultField* f : {Moonrise, Moonset, Transit, TransitAltitude, Fraction, Phase, Age}) f->clear();
  // The new chart is set before the old one is deleted: QChartView takes ownership of the new
  // chart and releases the old one, which would otherwise leak.
  QChart* old = Chart->chart();
  Chart->setChart(new QChart);
  delete old;
  Stretches->clear();
  Phases->clear();
  // Starts at row 1 so the header row stays.
  for (int r = 1; r < MonthTable->RowCount(); ++r)
    for (int c = 0; c < 4; ++c) MonthTable->setCell(c, r, QString());
  PrnBtn->setEnabled(false);
  SaveBtn->setEnabled(false);
  // Makes the visible view follow the switch again.
  showView();
}

// The night or, under "МЕСЯЦ", the month's table in the same place.
void TAstroForm7::showView() {
  const bool month = MonthSwitch->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Chart), static_cast<QWidget*>(Stretches)}) w->setVisible(!month);
  // This label's pointer is not kept, so it is found by the object name given in placeResults;
  // renaming it there would make findChild return null.
  findChild<QLabel*>(QStringLiteral("LabelStretches"))->setVisible(!month);
  for (QWidget* w : {static_cast<QWidget*>(MonthTable), static_cast<QWidget*>(Phases)}) w->setVisible(month);
  // The month's table shows the chosen day's row.
  if (month && day_) {
    // The row of day N is row N. The clamp keeps it inside the table: with a 30-day month the
    // table has 31 rows, so day 31 goes to row 30.
    const int row = std::clamp(shownInput_.place.day, 1, MonthTable->RowCount() - 1);
    // A cell that was never set has no item, so nothing is selected or scrolled then.
    if (QTableWidgetItem* item = MonthTable->item(row, 0)) {
      MonthTable->setCurrentCell(row, 0);
      MonthTable->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
  }
}

// The warning box; what was typed stays for the user to correct, the
// refused field focused.
void TAstroForm7::refuse(const Refusal& r) {
  // Every other refusal goes to the shared warning, which is told which field to focus for each
  // kind of input.
  if (r.message != Message::ThresholdOutOfRange)
    return PointTaskForm::refuse(Resch, r,
                                 {.date = Day,
                                  .latitude = editBgeo,
                                  .longitude = editLgeo,
                                  .height = editHnabl,
                                  .illuminance = Threshold});
  {
    // A box of its own: the message names the value typed.
    const KeepShown keep(keepShown_);
    // The title is borrowed from the not-a-number message, while the text is the out-of-range
    // message filled with the threshold as typed.
    const MessageText attention = TextOf(Message::IlluminanceNotNumber);
    ShowInf(Resch, QString::fromUtf8(attention.title.data(), qsizetype(attention.title.size())),
            fromStd(MessageWith(r.message, {toStd(Threshold->text())})), QString());
  }
  // Focuses the threshold and selects its text so the user can retype it at once.
  Threshold->setFocus(Qt::OtherFocusReason);
  Threshold->selectAll();
}

void TAstroForm7::ReschClick() {
  // The day solve runs first and the month solve second; a refusal from either returns before
  // day_, month_ and shownInput_ change, so the kept results always come from one input.
  const MoonWindowInput in = input();
  Solved<MoonDayResult> solved = SolveMoonDay(in.place, in.threshold, solarMode());
  if (const Refusal* r = RefusalOf(solved)) return refuse(*r);
  Solved<MoonMonthResult> month = SolveMoonMonth(in.place);
  if (const Refusal* r = RefusalOf(month)) return refuse(*r);
  day_ = std::move(*ResultOf(solved));
  month_ = std::move(*ResultOf(month));
  // Print and save read this copy, not the controls.
  shownInput_ = in;
  const MoonDayResult& d = *day_;

  Moonrise->setText(fromStd(d.moonrise));
  Moonset->setText(fromStd(d.moonset));
  Transit->setText(fromStd(d.transit));
  TransitAltitude->setText(fromStd(d.transit_altitude));
  Fraction->setText(fromStd(d.fraction));
  Phase->setText(fromStd(PhaseText(d)));
  Age->setText(fromStd(d.age));

  // The day printout is built here only for the chart's caption, clock and moonrise and moonset
  // marks.
  const print::MoonPrintout p = print::moonDayPrintout(in, d, solarMode());
  QChart* old = Chart->chart();
  // The same order as in clearResults: set the new chart, then delete the old one.
  Chart->setChart(render::makeNightChart(d.night, {p.caption, p.clock, p.moonrise_marks, p.moonset_marks}));
  delete old;
  QStringList lines;
  for (std::size_t i = 0; i < d.stretches.size(); ++i) lines << fromStd(StretchText(d, i));
  Stretches->setPlainText(lines.join(QLatin1Char('\n')));

  const MoonMonthResult& m = *month_;
  // One row per day plus the header; for example 30 days give 31 rows.
  MonthTable->setRowCountKeeping(static_cast<int>(m.moonrise.size()) + 1);
  // The date, moonrise, moonset and fraction columns all come from entry i of the month result.
  for (std::size_t i = 0; i < m.moonrise.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    MonthTable->setCell(0, row, QString::number(m.month.days[i].day));
    MonthTable->setCell(1, row, fromStd(m.moonrise[i]));
    MonthTable->setCell(2, row, fromStd(m.moonset[i]));
    MonthTable->setCell(3, row, fromStd(m.fraction[i]));
  }
  QStringList phases{QStringLiteral("ГЛАВНЫЕ ФАЗЫ ЛУНЫ")};
  // Each line is the day right-justified to two places, then the phase time and the phase words,
  // for example " 5  time  words".
  for (std::size_t i = 0; i < m.phase_words.size(); ++i)
    phases << QStringLiteral("%1  %2  %3")
                  .arg(QString::number(m.month.phases[i].day).rightJustified(2), fromStd(m.phase_times[i]),
                       fromStd(m.phase_words[i]));
  Phases->setPlainText(phases.join(QLatin1Char('\n')));
  // Under "МЕСЯЦ" this selects the chosen day's row and scrolls it to the centre.
  showView();

  PrnBtn->setEnabled(true);
  SaveBtn->setEnabled(true);
  // Inputs are stored only after both solves succeed, so the file holds the inputs of the results
  // shown.
  saveStored(kMoonFile, MoonLines(in));
}

print::MoonPrintout TAstroForm7::printout() const {
  // An empty printout when nothing is solved.
  if (!day_) return {};
  return MonthSwitch->isChecked() ? print::moonMonthPrintout(shownInput_, *month_, solarMode())
                                  : print::moonDayPrintout(shownInput_, *day_, solarMode());
}

void TAstroForm7::PrnBtnClick() {
  if (!day_) return;
  const KeepShown keep(keepShown_);
  // Only a failed print shows an error box; every other outcome is silent.
  const gui::PrintOutcome outcome = gui::printWithDialog(this, render::moonLayout(printout()));
  if (outcome.status == gui::PrintOutcome::Status::Failed) gui::errorBox(this, outcome.error);
}

// The night (the day's row, then its curve and stretches) or the month's
// table as CSV, or the printout as PDF.
void TAstroForm7::SaveBtnClick() {
  if (!day_) return;
  const bool month = MonthSwitch->isChecked();
  const MoonPlaceInput& p = shownInput_.place;
  // The day is part of the name only for the night's file; the month's file gets std::nullopt.
  const QString name = fromStd(MoonCsvName(p.latitude, p.longitude, p.year, p.month,
                                           month ? std::nullopt : std::optional<int>(p.day)));
  const KeepShown keep(keepShown_);
  if (const std::optional<gui::SaveTarget> target = gui::askSaveTarget(this, name)) {
    QString error;
    if (target->format == gui::SaveFormat::Csv) {
      // For the night, the day's row and the curve's rows are joined by CRLF.
      const std::string csv =
          month ? MoonMonthCsv(*month_) : MoonDayCsv(*day_) + "\r\n" + NightCurveCsv(day_->night);
      error = gui::writeWholeFile(target->path, QByteArray::fromStdString(csv));
    } else {
      // encodeName converts the path to the local file-name encoding for the std::string writer.
      error = fromStd(render::writeMoonPdf(QFile::encodeName(target->path).toStdString(), printout()));
    }
    // An empty error string means the file was written.
    if (!error.isEmpty()) gui::errorBox(this, error);
  }
}

}  // namespace natlight
