/*
 * Lays out the sun position window at fixed design positions: date, zone clock time, zone, summer
 * time, latitude, longitude and course above three result fields. "РЕШЕНИЕ" reads the controls
 * through input(), solves with the solar mode, and either refuses against the controls passed to
 * refuse or fills the three results and stores the input. Any change to the time or a text field
 * clears the results, so a shown result always matches the shown input. FormCreate loads the
 * stored input through loadStored(true), which shows it with showInput and keeps any load problem
 * in notice_.
 */
#include "windows/sun_position_window.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/text/fixed_lists.hpp"
#include "gui/controls.hpp"
#include "windows/task_support.hpp"

namespace natlight {

namespace {

// Genitive month names; the item index is one less than the month number, as input() adds one.
const QStringList kMonths = listItems(kMonthGenitiveUpper);

// Zone names in list order; the item index is taken as the zone index unchanged.
const QStringList kZones = listItems(kPositionZoneNames);

// What the result fields show when there is no result, both at construction and after
// clearResults.
const QString kCleared = QString::fromStdString(kPositionCleared);

// x of the end of `prefix` in a label's font: spin boxes and fields sit in
// the blanks of the row labels.
int advance(const QLabel* label, const QString& prefix) {
  // Example: if Label7 sits at x 16, the hour box goes at 16 plus the pixel width of "ВРЕМЯ" plus
  // 8, which places it in the run of spaces after that word.
  return label->x() + QFontMetrics(label->font()).horizontalAdvance(prefix);
}

}  // namespace

TAstroForm4::TAstroForm4(QWidget* parent) : PointTaskForm(parent, 598) {
  setObjectName(QStringLiteral("AstroForm4"));
  setWindowTitle(QStringLiteral("         РАСЧЕТ   ВЫСОТЫ,   АЗИМУТА   И  КУРСОВОГО  УГЛА   СОЛНЦА"));
  setNoCaptionButtons();
  setClientSize(606, 431);
  setCentred(true);

  const QFont label = gui::designFont("MS Sans Serif", 13, true);
  const QFont heading = gui::designFont("MS Sans Serif", 16, true);
  const QFont input = gui::designFont("MS Sans Serif", 14, true);
  const QFont result = gui::designFont("MS Sans Serif", 16, true);
  using namespace gui::color;

  Label1 = gui::makeLabel(this, "Label1", "ИСХОДНЫЕ  ДАННЫЕ:", 224, 10, heading, red);

  Label2 = gui::makeLabel(this, "Label2", "ДАТА   НАБЛЮДЕНИЯ", 16, 48, label, navy);
  Day = gui::place(new gui::SpinEdit(1, 31, 24), this, "Day", 176, 43, 52, 26);
  ComboBoxNm = gui::place(new gui::ComboList(kMonths), this, "ComboBoxNm", 234, 43, 120, 26);
  // Item 8 is the ninth month, since the month is taken as the index plus one.
  ComboBoxNm->setItemIndex(8);
  God = gui::place(new gui::SpinEdit(kFirstYear, kLastYear, 1997), this, "God", 360, 43, 68, 26);
  Label3 = gui::makeLabel(this, "Label3", "ГОДА ", 434, 48, label, navy);

  Label7 =
      gui::makeLabel(this, "Label7", "ВРЕМЯ                   ЧАС                  МИН", 16, 86, label, navy);
  T_hour = gui::place(new gui::SpinEdit(0, 23, 15), this, "T_hour", advance(Label7, "ВРЕМЯ") + 8, 81, 52, 26);
  T_min = gui::place(new gui::SpinEdit(0, 59, 48), this, "T_min",
                     advance(Label7, "ВРЕМЯ                   ЧАС") + 8, 81, 52, 26);

  ComboBoxTime = gui::place(new gui::ComboList(kZones), this, "ComboBoxTime", 16, 120, 296, 26);
  ComboBoxTime->setItemIndex(3);
  ComboBoxTime->setFullTextTip(true);  // the longer zone names do not fit the closed list
  perehod = gui::place(new gui::CheckBox(" учесть  переход  на  летнее   время"), this, "perehod", 318, 124,
                       284, 20);
  perehod->setFont(label);
  gui::setTextColor(perehod, navy);

  Label5 = gui::makeLabel(this, "Label5", "КООРДИНАТЫ ПУНКТА:   ", 16, 164, label, navy);
  Label6 = gui::makeLabel(this, "Label6", "ШИРОТА                          ДОЛГОТА  ", 176, 164, label, navy);
  // Pixel width of the spaces between "ШИРОТА" and "ДОЛГОТА". The latitude field starts 6 past the
  // first word and is 12 narrower than the gap, so it also ends 6 short of the second word.
  const int latGap = advance(Label6, "ШИРОТА                          ") - advance(Label6, "ШИРОТА");
  editBgeo = gui::place(new QLineEdit("     56.00"), this, "editBgeo", advance(Label6, "ШИРОТА") + 6, 158,
                        latGap - 12, 26);
  editLgeo = gui::place(new QLineEdit("-138.23"), this, "editLgeo",
                        advance(Label6, "ШИРОТА                          ДОЛГОТА  ") + 4, 158, 90, 26);
  Label13 = gui::makeLabel(this, "Label13", "КУРС   ПОЛЕТА", 16, 204, label, navy);
  EditKurs = gui::place(new QLineEdit("    150"), this, "EditKurs", 176, 198, 90, 26);
  for (QLineEdit* e : {editBgeo, editLgeo, EditKurs}) {
    e->setFont(input);
    gui::setTextColor(e, maroon);
  }
  for (gui::SpinEdit* s : {Day, God, T_hour, T_min}) {
    s->setFont(input);
    gui::setTextColor(s, maroon);
  }
  ComboBoxNm->setFont(input);
  ComboBoxTime->setFont(label);

  Label9 = gui::makeLabel(this, "Label9", "РЕЗУЛЬТАТЫ     РАСЧЕТА", 206, 246, heading, red);
  // A caption at x 120 and its result field at x 360. The caption is set 7 lower so its text lines
  // up with the 28-high field. The field starts out showing the cleared text.
  auto resultRow = [&](QLabel*& l, const char* lname, const char* text, gui::ResultField*& f,
                       const char* fname, int y) {
    l = gui::makeLabel(this, lname, text, 120, y + 7, label, navy);
    f = gui::place(new gui::ResultField, this, fname, 360, y, 100, 28);
    f->setFont(result);
    f->setTextColor(red);
    f->setAlignment(Qt::AlignRight);
    f->setText(kCleared);
  };
  resultRow(Label10, "Label10", "ВЫСОТА   ", Vsoln, "Vsoln", 278);
  resultRow(Label11, "Label11", "АЗИМУТ  ", AzSoln, "AzSoln", 312);
  resultRow(Label12, "Label12", "КУРСОВОЙ  УГОЛ                  ", KuSoln, "KuSoln", 346);

  Button2 = gui::place(new QPushButton("РЕШЕНИЕ"), this, "Button2", 120, 390, 130, 30);
  Button1 = gui::place(new QPushButton("НАЗАД"), this, "Button1", 356, 390, 130, 30);
  Button2->setFont(label);
  Button1->setFont(label);

  // Runs last, because it connects controls that must all exist by then.
  connectHandlers();
}

// Each control's change runs the rule the window keeps for it.
void TAstroForm4::connectHandlers() {
  connect(Button2, &QPushButton::clicked, this, &TAstroForm4::Button2Click);
  connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
  followDate({Day, ComboBoxNm, God});
  connect(T_hour, &QSpinBox::valueChanged, this, &TAstroForm4::T_hourChange);
  connect(T_min, &QSpinBox::valueChanged, this, &TAstroForm4::T_minChange);
  followZone(ComboBoxTime, perehod);
  // Editing the latitude, longitude or course drops any shown result.
  for (QLineEdit* e : {editBgeo, editLgeo, EditKurs})
    connect(e, &QLineEdit::textChanged, this, &TAstroForm4::clearResults);
}

PositionInput TAstroForm4::input() const {
  PositionInput in;
  in.day = Day->Value();
  in.month = ComboBoxNm->ItemIndex() + 1;
  in.year = God->Value();
  in.hour = T_hour->Value();
  in.minute = T_min->Value();
  in.zone_index = ComboBoxTime->ItemIndex();
  in.summer = stateOf(perehod);
  in.latitude = toStd(editBgeo->text());
  in.longitude = toStd(editLgeo->text());
  in.course = toStd(EditKurs->text());
  return in;
}

// Every control shows its stored value (creation and every activation), so
// what is shown is what the next solve uses.
void TAstroForm4::showInput(const PositionInput& in) {
  showDate(in.day, in.month, in.year);
  // The minute is set before the hour's upper bound, and the bound before the hour. The stored
  // hour is then checked against the bound for its own minute, not the one left from the previous
  // value.
  T_min->setValue(in.minute);
  T_hour->setMaxValue(HourLimit(in.minute));
  T_hour->setValue(in.hour);
  ComboBoxTime->setItemIndex(in.zone_index);
  setState(perehod, in.summer);
  editBgeo->setText(fromStd(in.latitude));
  editLgeo->setText(fromStd(in.longitude));
  EditKurs->setText(fromStd(in.course));
}

void TAstroForm4::loadStored(bool creating) {
  // Nothing is shown unless storedLinesToShow gives lines. The creating flag and notice_ are
  // passed on so it can keep a problem for later instead of showing a box at once.
  if (const auto loaded = storedLinesToShow(kPositionFile, kPositionReadPosition, creating, notice_))
    showInput(PositionInputFromLines(*loaded));
}

void TAstroForm4::FormCreate() {
  setDesignPos(102, 66);
  loadStored(true);
}

void TAstroForm4::clearResults() {
  for (gui::ResultField* f : {Vsoln, AzSoln, KuSoln}) f->setText(kCleared);
}

// The bound is taken from the current minute before AfterHourChange settles the pair. The minute
// is written before the hour, since setting either box can itself fire its change handler when the
// value differs.
void TAstroForm4::T_hourChange() {
  T_hour->setMaxValue(HourLimit(T_min->Value()));
  const HourMinute t = AfterHourChange({T_hour->Value(), T_min->Value()});
  T_min->setValue(t.minute);
  T_hour->setValue(t.hour);
  clearResults();
}

void TAstroForm4::T_minChange() {
  // Unlike the hour handler, the hour is written first and its bound is set from the new minute
  // afterwards.
  const HourMinute t = AfterMinuteChange({T_hour->Value(), T_min->Value()});
  T_hour->setValue(t.hour);
  T_hour->setMaxValue(HourLimit(T_min->Value()));
  clearResults();
}

void TAstroForm4::Button2Click() {
  const PositionInput in = input();
  const Solved<PositionResult> solved = SolvePosition(in, solarMode());
  if (const Refusal* r = RefusalOf(solved)) {
    // Names the controls a refusal can point to. Once refused, no result is shown and nothing is
    // stored.
    refuse(Button2, *r, {.date = Day, .latitude = editBgeo, .longitude = editLgeo, .course = EditKurs});
    return;
  }
  const PositionResult& res = *ResultOf(solved);
  Vsoln->setText(fromStd(res.altitude));
  AzSoln->setText(fromStd(res.azimuth));
  KuSoln->setText(fromStd(res.course_angle));
  // Stored only after a successful solve, so the stored file holds the input of the last solve.
  saveStored(kPositionFile, PositionLines(in));
}

}  // namespace natlight
