/*
 * Takes a date, clock zone, place and lighting conditions, solves the day with SolveDay, and shows
 * sunrise, sunset, dawn, darkness, the kind of day and the television day with the sun's position
 * at its start and end. The constructor builds the window in three steps: inputs, results, then
 * handlers. Each solve reads the controls through input(), sends a refusal to refuse() with the
 * fields from refusable(), and otherwise fills the result controls and may store the inputs.
 * Editing the place clears every result, while editing the illuminance, ground cover or clouds
 * resets only the television-day part through tvReset.
 */
#include "windows/daily_events_window.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/astro/illumination.hpp"
#include "core/text/fixed_lists.hpp"
#include "gui/controls.hpp"
#include "windows/task_support.hpp"

namespace natlight {

namespace {

// The month list; input() turns its 0-based index into a month number by adding one.
const QStringList kMonths = listItems(kMonthNominativeUpper);

const QStringList kZones = listItems(kDayZoneNames);

// The text every result field shows when it holds no result: set at creation, by clearResults and
// by tvReset.
const QString kCleared = QString::fromStdString(kDayCleared);

// Sets visibility only; the caller sets the text separately and only when shown, so a hidden field
// keeps its old text.
void showText(QWidget* w, const Shown& s) { w->setVisible(s.shown); }

}  // namespace

TAstroForm2::TAstroForm2(QWidget* parent) : PointTaskForm(parent, 795) {
  setObjectName(QStringLiteral("AstroForm2"));
  setWindowTitle(
      QStringLiteral("  РАСЧЕТ ВРЕМЕНИ ВОСХОДА И ЗАХОДА СОЛНЦА, РССВЕТА И ТЕМНОТЫ, НАЧАЛА И КОНЦА "
                     "ТЕЛЕВИЗИОННОГО ДНЯ "));
  setNoCaptionButtons();
  setClientSize(803, 563);
  setCentred(true);

  // connectHandlers must come last because it connects to widgets the two placing steps create,
  // and it would dereference unset pointers before them.
  placeInputs();
  placeResults();
  connectHandlers();
}

// The date, zone and place, the illuminance with ground cover and clouds.
void TAstroForm2::placeInputs() {
  using namespace gui::color;
  const QFont label = gui::designFont("MS Sans Serif", 13, true);
  const QFont heading = gui::designFont("MS Sans Serif", 19, true);
  const QFont input = gui::designFont("MS Sans Serif", 16, true);
  const QFont small = gui::designFont("MS Sans Serif", 11, true);

  raisedBevel(this, "Bevel1", 8, 48, 489, 201);
  raisedBevel(this, "Bevel2", 520, 48, 257, 242);
  raisedBevel(this, "Bevel3", 8, 296, 737, 193);

  Label1 = gui::makeLabel(this, "Label1", "ИСХОДНЫЕ  ДАННЫЕ:", 312, 8, heading, red);
  Label2 = gui::makeLabel(this, "Label2", "ДАТА  НАБЛЮДЕНИЯ", 24, 64, label, navy);
  Day = gui::place(new gui::SpinEdit(1, 31, 24), this, "Day", 168, 58, 56, 28);
  ComboBoxNm = gui::place(new gui::ComboList(kMonths), this, "ComboBoxNm", 230, 58, 124, 28);
  // Index 8 is the ninth month; input() adds one, giving month 9 until stored values replace it.
  ComboBoxNm->setItemIndex(8);
  God = gui::place(new gui::SpinEdit(kFirstYear, kLastYear, 1997), this, "God", 360, 58, 68, 28);
  Label3 = gui::makeLabel(this, "Label3", "ГОДА ", 432, 64, label, navy);
  Label4 = gui::makeLabel(this, "Label4", "ВРЕМЯ", 56, 100, label, navy);
  ComboBoxTime = gui::place(new gui::ComboList(kZones), this, "ComboBoxTime", 136, 94, 352, 26);
  // Zone index 3 is passed as zone_index unchanged; stored values can replace it.
  ComboBoxTime->setItemIndex(3);
  ComboBoxTime->setFont(label);
  perehod =
      gui::place(new gui::CheckBox("учитывать  переход  на летнее время"), this, "perehod", 24, 224, 320, 20);
  perehod->setFont(label);
  gui::setTextColor(perehod, navy);

  Label5 =
      gui::makeLabel(this, "Label5", "ГЕОДЕЗИЧЕСКАЯ   ШИРОТА     ТОЧКИ  ( град.мин )", 24, 134, label, navy);
  // These defaults hold only until loadStored shows stored latitude, longitude and height.
  editBgeo = gui::place(new QLineEdit("     56.00"), this, "editBgeo", 392, 128, 96, 28);
  Label6 =
      gui::makeLabel(this, "Label6", "ГЕОДЕЗИЧЕСКАЯ   ДОЛГОТА   ТОЧКИ  ( град.мин )", 24, 166, label, navy);
  editLgeo = gui::place(new QLineEdit("-138.23"), this, "editLgeo", 392, 160, 96, 28);
  Label8 =
      gui::makeLabel(this, "Label8", "АБСОЛЮТНАЯ  ВЫСОТА   ТОЧКИ  НАБЛЮДЕНИЯ  ( м ) ", 24, 198, label, navy);
  editHnabl = gui::place(new QLineEdit("         0"), this, "editHnabl", 392, 192, 96, 28);

  Label13 = gui::makeLabel(this, "Label13", "   ПОТРЕБНАЯ ОСВЕЩЕННОСТЬ", 528, 52, small, navy);
  Label13->setWordWrap(true);
  // The fixed 140 by 36 geometry, set after makeLabel, gives the wrapped caption room for two
  // lines.
  Label13->setGeometry(528, 52, 140, 36);
  // The illuminance is never stored, so this "0.2" is what each new window starts with.
  Etr = gui::place(new QLineEdit("0.2"), this, "Etr", 672, 56, 68, 28);
  Label14 = gui::makeLabel(this, "Label14", "лк", 744, 62, label, navy);
  for (QLineEdit* e : {editBgeo, editLgeo, editHnabl, Etr}) {
    e->setFont(input);
    gui::setTextColor(e, maroon);
  }
  for (gui::SpinEdit* s : {Day, God}) {
    s->setFont(input);
    gui::setTextColor(s, maroon);
  }
  ComboBoxNm->setFont(label);

  Sneg = gui::place(
      new gui::RadioGroup("   ХАРАКТЕР ЗЕМНОГО ПОКРОВА", {"без  снегового  покрова", "со снеговым покровом"}),
      this, "Sneg", 528, 86, 244, 60);
  Obl = gui::place(new gui::RadioGroup(
                       "       ХАРАКТЕР ОБЛАЧНОСТИ",
                       {"безоблачно", "верхняя перистая", "средняя слоисто-кучевая", "низкая слоисто-кучевая",
                        "низкая слоисто-дождевая", "сплошная без снегопада", "сплошная со снегопадом"}),
                   this, "Obl", 528, 148, 244, 138);
  for (gui::RadioGroup* g : {Sneg, Obl}) {
    g->setFont(small);
    gui::setTextColor(g, navy);
    // These starting indexes are set before connectHandlers runs, so they do not trigger
    // keepCoveredPair.
    g->setItemIndex(0);
  }
}

// The events, the kinds of day, the television day and the two buttons.
void TAstroForm2::placeResults() {
  using namespace gui::color;
  const QFont label = gui::designFont("MS Sans Serif", 13, true);
  const QFont heading = gui::designFont("MS Sans Serif", 19, true);
  const QFont result = gui::designFont("MS Sans Serif", 16, true);

  Label9 = gui::makeLabel(this, "Label9", "РЕЗУЛЬТАТЫ     РАСЧЕТА", 256, 264, heading, red);
  Label10 = gui::makeLabel(this, "Label10", "В  ЗАДАННОЙ   ТОЧКЕ  НАБЛЮДАЕТСЯ", 232, 316, label, blue);

  auto field = [&](const char* name, int x, int y) {
    // Every result field starts right-aligned in red and holds kCleared until a solve fills it.
    auto* f = gui::place(new gui::ResultField, this, name, x, y, 80, 28);
    f->setFont(result);
    f->setTextColor(red);
    f->setAlignment(Qt::AlignRight);
    f->setText(kCleared);
    return f;
  };
  lblV = gui::makeLabel(this, "lblV", "ВОСХОД   СОЛНЦА  (час. мин)  ", 96, 358, label, navy);
  Vsoln = field("Vsoln", 320, 352);
  lblZ = gui::makeLabel(this, "lblZ", "ЗАХОД   СОЛНЦА  (час. мин )", 96, 390, label, navy);
  Zsoln = field("Zsoln", 320, 384);
  lblR = gui::makeLabel(this, "lblR", "РАССВЕТ (час. мин)", 432, 358, label, navy);
  Rassv = field("Rassv", 608, 352);
  lblT = gui::makeLabel(this, "lblT", "ТЕМНОТА (час. мин)", 432, 390, label, navy);
  Temn = field("Temn", 608, 384);

  const QFont kind = gui::designFont("MS Sans Serif", 16, true);
  // The five kinds of day share the area of the event rows and start hidden; ReschClick shows at
  // most one, by the result's kind.
  lblSD = gui::makeLabel(this, "lblSD", QString::fromStdString(kTwilightDayLabel), 128, 372, kind, red);
  lblPD = gui::makeLabel(this, "lblPD", QString::fromStdString(kPolarDayLabel), 344, 372, kind, red);
  lblSS = gui::makeLabel(this, "lblSS", QString::fromStdString(kTwilightDaysLabel), 320, 372, kind, red);
  lblBN = gui::makeLabel(this, "lblBN", QString::fromStdString(kWhiteNightLabel), 464, 372, kind, red);
  lblPN = gui::makeLabel(this, "lblPN", QString::fromStdString(kPolarNightLabel), 336, 388, kind, red);
  for (QLabel* l : {lblSD, lblPD, lblSS, lblBN, lblPN}) l->hide();

  Label7 = gui::makeLabel(this, "Label7", "НАЧАЛО  ТЕЛЕВИЗИОННОГО  ДНЯ   ", 40, 424, label, navy);
  tele1 = field("tele1", 320, 418);
  Label11 = gui::makeLabel(this, "Label11", "КОНЕЦ   ТЕЛЕВИЗИОННОГО   ДНЯ  ", 40, 456, label, navy);
  tele2 = field("tele2", 320, 450);
  const QFont sunFont = gui::designFont("MS Sans Serif", 12, true);
  Label15 = gui::makeLabel(this, "Label15", "АЗИМУТ СОЛНЦА", 416, 424, sunFont, navy);
  Label16 = gui::makeLabel(this, "Label16", "ВЫСОТА СОЛНЦА", 584, 424, sunFont, navy);
  Label17 = gui::makeLabel(this, "Label17", "АЗИМУТ СОЛНЦА", 416, 456, sunFont, navy);
  Label18 = gui::makeLabel(this, "Label18", "ВЫСОТА СОЛНЦА", 584, 456, sunFont, navy);

  // The verdict box lies over the television-day rows and stays hidden until a solve shows a
  // message.
  Label12 = gui::makeLabel(this, "Label12", QString::fromStdString(kTvDesignText), 224, 428, label, red);
  Label12->setWordWrap(true);
  Label12->setAlignment(Qt::AlignCenter);
  Label12->setGeometry(200, 424, 430, 40);
  gui::setBackground(Label12, yellow);
  Label12->hide();

  Resch = gui::place(new QPushButton("РЕШЕНИЕ"), this, "Resch", 136, 504, 150, 34);
  Button1 = gui::place(new QPushButton("НАЗАД"), this, "Button1", 512, 504, 150, 34);
  Resch->setFont(label);
  Button1->setFont(label);
}

// Each control's change runs the rule the window keeps for it.
void TAstroForm2::connectHandlers() {
  connect(Resch, &QPushButton::clicked, this, &TAstroForm2::ReschClick);
  connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
  followDate({Day, ComboBoxNm, God});
  followZone(ComboBoxTime, perehod);
  // A new place makes every shown result stale, so any edit here clears them all.
  for (QLineEdit* e : {editBgeo, editLgeo, editHnabl})
    connect(e, &QLineEdit::textChanged, this, &TAstroForm2::clearResults);
  // These three inputs reach tvReset only, so sunrise to darkness stay shown when they change.
  connect(Etr, &QLineEdit::textChanged, this, &TAstroForm2::EtrChange);
  connect(Obl, &gui::RadioGroup::itemIndexChanged, this, &TAstroForm2::OblClick);
  connect(Sneg, &gui::RadioGroup::itemIndexChanged, this, &TAstroForm2::SnegClick);
}

DayInput TAstroForm2::input() const {
  DayInput in;
  in.day = Day->Value();
  // The combo index is 0-based and the month is 1-based.
  in.month = ComboBoxNm->ItemIndex() + 1;
  in.year = God->Value();
  in.zone_index = ComboBoxTime->ItemIndex();
  in.summer = stateOf(perehod);
  // The place and illuminance go over as raw text, so SolveDay can refuse text it cannot read.
  in.latitude = toStd(editBgeo->text());
  in.longitude = toStd(editLgeo->text());
  in.height = toStd(editHnabl->text());
  in.illuminance = toStd(Etr->text());
  in.ground_cover = Sneg->ItemIndex();
  in.cloud_kind = Obl->ItemIndex();
  return in;
}

// Creation and every activation show the stored values in every control they
// set, so what is shown is what the next solve uses. The illuminance, ground
// cover and cloud kind are left as they are.
void TAstroForm2::showInput(const DayInput& in) {
  showDate(in.day, in.month, in.year);
  ComboBoxTime->setItemIndex(in.zone_index);
  setState(perehod, in.summer);
  editBgeo->setText(fromStd(in.latitude));
  editLgeo->setText(fromStd(in.longitude));
  editHnabl->setText(fromStd(in.height));
}

void TAstroForm2::loadStored(bool creating) {
  // When storedLinesToShow gives nothing, the controls keep what they already show.
  if (const auto loaded = storedLinesToShow(kDayFile, kDayReadPosition, creating, notice_))
    showInput(DayInputFromLines(*loaded));
}

void TAstroForm2::FormCreate() {
  // The design position is set before the stored inputs are loaded with creating set to true.
  setDesignPos(102, 77);
  loadStored(true);
}

// Every result back to blanks, the kinds of day hidden.
void TAstroForm2::clearResults() {
  // A solve may have hidden event rows, so they are shown again before being blanked.
  for (QWidget* w : {static_cast<QWidget*>(lblV), static_cast<QWidget*>(lblZ), static_cast<QWidget*>(lblR),
                     static_cast<QWidget*>(lblT), static_cast<QWidget*>(Vsoln), static_cast<QWidget*>(Zsoln),
                     static_cast<QWidget*>(Rassv), static_cast<QWidget*>(Temn)})
    w->show();
  for (gui::ResultField* f : {Vsoln, Zsoln, Rassv, Temn}) f->setText(kCleared);
  for (QLabel* l : {lblSD, lblPD, lblSS, lblBN, lblPN}) l->hide();
  tvReset();
}

void TAstroForm2::tvReset() {
  Label12->hide();
  for (QWidget* w :
       {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label11), static_cast<QWidget*>(tele1),
        static_cast<QWidget*>(tele2), static_cast<QWidget*>(Label15), static_cast<QWidget*>(Label16),
        static_cast<QWidget*>(Label17), static_cast<QWidget*>(Label18)})
    w->show();
  tele1->setText(kCleared);
  tele2->setText(kCleared);
  // The sun's azimuth and altitude belong to the cleared times: back to the
  // captions alone.
  QLabel* sun[4] = {Label15, Label16, Label17, Label18};
  for (int i = 0; i < 4; ++i) {
    // The captions come from kSunLabelDesign, and adjustSize refits each label because its text
    // length changes.
    sun[i]->setText(fromStd(kSunLabelDesign[static_cast<size_t>(i)]));
    sun[i]->adjustSize();
  }
}

// The ground cover and cloud kind stay one of the pairs the illuminance
// table covers; moving the cloud kind runs this again through its own signal.
void TAstroForm2::keepCoveredPair() {
  // KeepCoveredPair may change only the cloud kind; the ground cover stays as the user chose.
  Obl->setItemIndex(KeepCoveredPair({Sneg->ItemIndex(), Obl->ItemIndex()}).cloud_kind);
  tvReset();
}

void TAstroForm2::OblClick() { keepCoveredPair(); }

void TAstroForm2::SnegClick() { keepCoveredPair(); }

void TAstroForm2::EtrChange() {
  const QString capped = fromStd(CapIlluminanceText(toStd(Etr->text())));
  // setText emits textChanged and re-enters EtrChange; the second time the capped text equals the
  // shown text, so the loop stops there.
  if (capped != Etr->text()) Etr->setText(capped);
  tvReset();
}

RefusableFields TAstroForm2::refusable() const {
  return {.date = Day, .latitude = editBgeo, .longitude = editLgeo, .height = editHnabl, .illuminance = Etr};
}

void TAstroForm2::ReschClick() {
  const DayInput in = input();
  // The solve runs in the window's current solar mode; refusal and result come back in one Solved
  // value.
  const Solved<DayResult> solved = SolveDay(in, solarMode());
  if (const Refusal* r = RefusalOf(solved)) {
    refuse(Resch, *r, refusable());
    return;
  }
  const DayResult& res = *ResultOf(solved);

  // The day's events, or the kind of day in words.
  QLabel* labels[4] = {lblV, lblZ, lblR, lblT};
  gui::ResultField* fields[4] = {Vsoln, Zsoln, Rassv, Temn};
  // Each event and its caption are shown or hidden together by the result's shown flag; a hidden
  // field keeps its text.
  for (int i = 0; i < 4; ++i) {
    const Shown& e = res.events[static_cast<size_t>(i)];
    labels[i]->setVisible(e.shown);
    fields[i]->setVisible(e.shown);
    if (e.shown) fields[i]->setText(fromStd(e.text));
  }
  for (QLabel* l : {lblSD, lblPD, lblSS, lblBN, lblPN}) l->hide();
  switch (res.kind) {
    case EventKind::TwilightDay: lblSD->show(); break;
    case EventKind::PolarDay: lblPD->show(); break;
    case EventKind::TwilightDays: lblSS->show(); break;
    case EventKind::WhiteNight: lblBN->show(); break;
    case EventKind::PolarNight: lblPN->show(); break;
    case EventKind::AllEvents: break;
  }

  // A television-day refusal comes after the events are already shown, so they stay on screen, and
  // the return also skips storing the inputs.
  if (res.tv_refusal) {
    refuse(Resch, *res.tv_refusal, refusable());
    return;
  }

  // The television day: its start and end, or the verdict in words.
  Label12->setVisible(res.tv_message.shown);
  if (res.tv_message.shown) Label12->setText(fromStd(res.tv_message.text));
  showText(Label7, res.tv_start);
  showText(tele1, res.tv_start);
  if (res.tv_start.shown) tele1->setText(fromStd(res.tv_start.text));
  showText(Label11, res.tv_end);
  showText(tele2, res.tv_end);
  if (res.tv_end.shown) tele2->setText(fromStd(res.tv_end.text));
  QLabel* sun[4] = {Label15, Label16, Label17, Label18};
  for (int i = 0; i < 4; ++i) {
    const Shown& s = res.sun_labels[static_cast<size_t>(i)];
    // An empty text leaves the caption that tvReset set, and the label is then refitted and shown
    // or hidden by the result.
    if (!s.text.empty()) sun[i]->setText(fromStd(s.text));
    sun[i]->adjustSize();
    sun[i]->setVisible(s.shown);
  }

  // The inputs are stored only when the result allows it, and DayLines takes them from in, the
  // values this solve used.
  if (res.stores()) saveStored(kDayFile, DayLines(in));
}

}  // namespace natlight
