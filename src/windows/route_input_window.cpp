#include "windows/route_input_window.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <filesystem>

#include "core/astro/numbers.hpp"
#include "core/astro/zones.hpp"
#include "core/route/airfields.hpp"
#include "core/route/stored_files.hpp"
#include "core/route/texts.hpp"
#include "core/store/line_records.hpp"
#include "core/tasks/control_rules.hpp"
#include "gui/controls.hpp"
#include "gui/message.hpp"
#include "windows/grid_texts.hpp"
#include "windows/message_boxes.hpp"
#include "windows/route_results_window.hpp"

namespace natlight {

namespace {

const QString kCaption = QStringLiteral(
    "                  УСЛОВИЯ  ЕСТЕСТВЕННОГО  ОСВЕЩЕНИЯ  НА  АЭРОДРОМАХ   И   НА   МАРШРУТЕ  "
    "ПОЛЕТА");

constexpr int kDesignWidth = 806;
constexpr int kDesignHeight = 612;
// Spin edits of the design stand 22-24 pixels apart; these sizes keep them clear
// of each other and of the labels that follow them.
constexpr int kSpinHeight = 21;
constexpr int kTimeSpinWidth = 44;
constexpr int kGridRowHeight = 20;

QFont windowFont() { return gui::designFont(QStringLiteral("MS Sans Serif"), 13, true); }
QFont plainFont() { return gui::designFont(QStringLiteral("MS Sans Serif"), 13, false); }

gui::SpinEdit* spin(QWidget* parent, const char* name, int left, int top, int width, int min, int max,
                    int value) {
  auto* s = new gui::SpinEdit(min, max, value);
  s->setEditorEnabled(false);  // arrows only
  s->setAlignment(Qt::AlignRight);
  return gui::place(s, parent, name, left, top, width, kSpinHeight);
}

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

HourMinPair pairOf(const gui::SpinEdit* h, const gui::SpinEdit* m) {
  return HourMinPair{h->Value(), m->Value()};
}

QStringList toList(const auto& items) {
  QStringList out;
  for (const auto& s : items) out << QString::fromUtf8(s.data(), qsizetype(s.size()));
  return out;
}

}  // namespace

QString TAstroForm5::groundCaption() { return QStringLiteral("у земной поверхности"); }
QString TAstroForm5::flightHeightCaption() { return QStringLiteral(" для высоты полета"); }

TAstroForm5::TAstroForm5(QWidget* parent) : gui::Form(parent) {
  setObjectName(QStringLiteral("AstroForm5"));
  setWindowTitle(kCaption);
  setNoCaptionButtons();
  // A plain window rather than a dialog, so that window managers maximize it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(windowFont());
  gui::setTextColor(this, gui::color::navy);
  resize(kDesignWidth, kDesignHeight);
  setWindowState(Qt::WindowMaximized);

  // The design area keeps its size and is centred in the maximized window.
  Canvas = new QWidget(this);
  Canvas->setObjectName(QStringLiteral("Canvas"));
  Canvas->setFixedSize(kDesignWidth, kDesignHeight);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Canvas, 0, 0, Qt::AlignCenter);
  QWidget* c = Canvas;

  const QFont plain = plainFont();
  auto label = [&](const char* name, const QString& text, int left, int top, const QFont& font = windowFont(),
                   const QColor& color = gui::color::navy) {
    return gui::makeLabel(c, name, text, left, top, font, color);
  };

  Bevel1 = gui::place(new QFrame, c, "Bevel1", 264, 8, 249, 33);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Label12 = label("Label12", QStringLiteral("ИСХОДНЫЕ   ДАННЫЕ"), 296, 16,
                  gui::designFont(QStringLiteral("MS Sans Serif"), 16, true), gui::color::red);
  Label12->raise();

  // Take-off time and date.
  Label4 = label("Label4", QStringLiteral("Время   взлета   и   дата   полета"), 24, 72);
  Tvzl_h = spin(c, "Tvzl_h", 280, 64, kTimeSpinWidth, 0, 23, 0);
  label("LabelTvzlHours", QStringLiteral("ч"), 328, 67);
  Tvzl_m = spin(c, "Tvzl_m", 352, 64, kTimeSpinWidth, 0, 59, 0);
  label("LabelTvzlMinutes", QStringLiteral("мин"), 400, 67);
  Label25 = label("Label25", QString(), 440, 58, plain);
  Label25->setToolTip(QStringLiteral("Московское время"));
  Label26 = label("Label26", QString(), 440, 74, plain);
  Label26->setToolTip(QStringLiteral("Гринвичское время"));
  Day = spin(c, "Day", 480, 64, 48, 1, 31, 1);
  ComboBoxNm =
      gui::place(new gui::ComboList(toList(kRouteMonthNames)), c, "ComboBoxNm", 536, 64, 112, kSpinHeight);
  ComboBoxNm->setItemIndex(8);  // "СЕНТЯБРЯ"
  God = spin(c, "God", 656, 64, 58, 1900, 2100, 1997);
  label("LabelGoda", QStringLiteral("года"), 720, 67);

  // The three timed legs.
  Label13 = label("Label13", QStringLiteral("Время полета от взлета до ИПМ"), 24, 96);
  Tipm_h = spin(c, "Tipm_h", 280, 88, kTimeSpinWidth, 0, 23, 0);
  label("LabelTipmHours", QStringLiteral("ч"), 328, 91);
  Tipm_m = spin(c, "Tipm_m", 352, 88, kTimeSpinWidth, 0, 59, 0);
  label("LabelTipmMinutes", QStringLiteral("мин"), 400, 91);
  Label16 = label("Label16", QStringLiteral("Время полета от цели  до ИПОМ"), 24, 120);
  Tipom_h = spin(c, "Tipom_h", 280, 112, kTimeSpinWidth, 0, 23, 0);
  label("LabelTipomHours", QStringLiteral("ч"), 328, 115);
  Tipom_m = spin(c, "Tipom_m", 352, 112, kTimeSpinWidth, 0, 59, 0);
  label("LabelTipomMinutes", QStringLiteral("мин"), 400, 115);
  Label10 = label("Label10", QStringLiteral("Время полета от КПМ до посадки"), 24, 144);
  Tkpm_h = spin(c, "Tkpm_h", 280, 136, kTimeSpinWidth, 0, 23, 0);
  label("LabelTkpmHours", QStringLiteral("ч"), 328, 139);
  Tkpm_m = spin(c, "Tkpm_m", 352, 136, kTimeSpinWidth, 0, 59, 0);
  label("LabelTkpmMinutes", QStringLiteral("мин"), 400, 139);

  // Counts and summer time.
  Label1 = label("Label1", QStringLiteral("Количество   аэродромов"), 480, 96);
  N_a = spin(c, "N_a", 728, 91, 48, kMinAirfields, kMaxAirfields, 2);
  Label11 = label("Label11", QStringLiteral("Количество пунктов маршрута  "), 480, 120);
  N_ppm = spin(c, "N_ppm", 728, 113, 48, kMinRoutePoints, kMaxRoutePoints, 2);
  perehod = gui::place(new gui::CheckBox(QStringLiteral("учесть  переход  на  летнее  время")), c, "perehod",
                       480, 147);

  // Zone.
  Label2 = label("Label2", QStringLiteral("Время"), 104, 176);
  ComboBoxTime =
      gui::place(new gui::ComboList(toList(kRouteZoneNames)), c, "ComboBoxTime", 168, 168, 260, kSpinHeight);
  ComboBoxTime->setItemIndex(3);  // "Московское"
  gui::setTextColor(ComboBoxTime, gui::color::black);
  ComboBoxTime->setToolTip(QStringLiteral("Поясное (летнее),   для России - декретное (летнее) "));

  // Height variant.
  Label7 = label("Label7", QStringLiteral("Условия естественного освещения на маршруте определить"), 48, 200);
  VariantBtn = gui::place(new QPushButton(QStringLiteral("у земной  поверхности")), c, "VariantBtn", 512, 192,
                          200, 26);

  // The airfield grid: row i is airfield i (1 take-off, 2 landing, then alternates).
  Label9 = label("Label9", QStringLiteral("ДАННЫЕ ПО   АЭРОДРОМАМ"), 176, 232, plain);
  Tabl1 = gui::place(new gui::StringGrid(8, 4), c, "Tabl1", 128, 256, 545, 100);
  Tabl1->setColWidths({2, 38, 105, 64, 67, 60, 60, 121});

  // The route grid: take-off row, the route points, the landing row.
  Label8 = label("Label8", QStringLiteral("ДАННЫЕ  ПО  МАРШРУТУ  ПОЛЕТА"), 112, 368, plain);
  Tabl2 = gui::place(new gui::StringGrid(10, 5), c, "Tabl2", 64, 392, 665, 121);
  Tabl2->setColWidths({2, 38, 115, 65, 67, 51, 54, 75, 70, 97});
  for (gui::StringGrid* g : {Tabl1, Tabl2}) {
    g->setDefaultRowHeight(kGridRowHeight);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setEditing(true);
    g->setTabBetweenCells(true);
    g->setRowMoving(true);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);  // range selection
    g->setShowGrid(true);
  }
  for (int col = 0; col < 8; ++col)
    Tabl1->setCell(col, 0, QString::fromUtf8(kAirfieldInputHeadings[col].data()));
  for (int col = 0; col < 10; ++col)
    Tabl2->setCell(col, 0, QString::fromUtf8(kRouteInputHeadings[col].data()));
  pinHeadingRow(Tabl1, kGridRowHeight);
  pinHeadingRow(Tabl2, kGridRowHeight);

  Label24 = label("Label24", QString(), 64, 520, plain, gui::color::black);
  Label24->setToolTip(
      QStringLiteral("Города (страны), в которых  время соответствует  времени указанного  пояса"));

  StartBtn = gui::place(new QPushButton(QStringLiteral("РЕШЕНИЕ")), c, "StartBtn", 72, 544, 140, 32);
  ExitBtn = gui::place(new QPushButton(QStringLiteral("НАЗАД")), c, "ExitBtn", 592, 544, 140, 32);

  // Enter in a field or cell is not a click on any button of the window.
  for (QPushButton* b : {StartBtn, ExitBtn, VariantBtn}) b->setAutoDefault(false);

  // Handlers.
  connect(Tvzl_h, &QSpinBox::valueChanged, this, [this] { PairChange(Pair::Tvzl, true); });
  connect(Tvzl_m, &QSpinBox::valueChanged, this, [this] { PairChange(Pair::Tvzl, false); });
  connect(Tipm_h, &QSpinBox::valueChanged, this, [this] { PairChange(Pair::Tipm, true); });
  connect(Tipm_m, &QSpinBox::valueChanged, this, [this] { PairChange(Pair::Tipm, false); });
  connect(Tipom_h, &QSpinBox::valueChanged, this, [this] { PairChange(Pair::Tipom, true); });
  connect(Tipom_m, &QSpinBox::valueChanged, this, [this] { PairChange(Pair::Tipom, false); });
  connect(Tkpm_h, &QSpinBox::valueChanged, this, [this] { PairChange(Pair::Tkpm, true); });
  connect(Tkpm_m, &QSpinBox::valueChanged, this, [this] { PairChange(Pair::Tkpm, false); });
  connect(Day, &QSpinBox::valueChanged, this, [this] { DayChange(); });
  connect(ComboBoxNm, &gui::ComboList::userChanged, this, [this] { ComboBoxNmChange(); });
  connect(God, &QSpinBox::valueChanged, this, [this] { GodChange(); });
  connect(N_a, &QSpinBox::valueChanged, this, [this] { N_aChange(); });
  connect(N_ppm, &QSpinBox::valueChanged, this, [this] { N_ppmChange(); });
  connect(perehod, &QCheckBox::stateChanged, this, [this] { perehodClick(); });
  connect(ComboBoxTime, &gui::ComboList::userChanged, this, [this] { ComboBoxTimeChange(); });
  connect(VariantBtn, &QPushButton::clicked, this, [this] { VariantBtnClick(); });
  connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
  connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
}

// ---- the hour/minute pairs -------------------------------------------------

gui::SpinEdit* TAstroForm5::hoursOf(Pair pair) const {
  switch (pair) {
    case Pair::Tvzl: return Tvzl_h;
    case Pair::Tipm: return Tipm_h;
    case Pair::Tipom: return Tipom_h;
    case Pair::Tkpm: return Tkpm_h;
  }
  return Tvzl_h;
}

gui::SpinEdit* TAstroForm5::minutesOf(Pair pair) const {
  switch (pair) {
    case Pair::Tvzl: return Tvzl_m;
    case Pair::Tipm: return Tipm_m;
    case Pair::Tipom: return Tipom_m;
    case Pair::Tkpm: return Tkpm_m;
  }
  return Tvzl_m;
}

// The hours reach 24 only while the minutes are 0. Stepping the take-off and
// ИПМ hours past 23 wraps to 0:00; the other two pairs may stand at 24.00.
void TAstroForm5::PairChange(Pair pair, bool hoursChanged) {
  gui::SpinEdit* h = hoursOf(pair);
  gui::SpinEdit* m = minutesOf(pair);
  h->setMaxValue(HourLimit(m->Value()));
  const bool wraps = pair == Pair::Tvzl || pair == Pair::Tipm;
  if (hoursChanged && wraps) {
    if (h->Value() == 24) {
      m->setValue(0);
      h->setValue(0);
    }
  } else if (h->Value() == 24 && m->Value() > 0) {
    h->setValue(23);
  }
  const HourMin value = MakeHourMin(h->Value(), m->Value());
  switch (pair) {
    case Pair::Tvzl:
      route_.task.Tvzl = value;
      refreshClockLabels();
      break;
    case Pair::Tipm: route_.task.Tipm = value; break;
    case Pair::Tipom: route_.task.Tipom = value; break;
    case Pair::Tkpm: route_.task.Tkpm = value; break;
  }
}

// ---- date ------------------------------------------------------------------

// The day's upper bound follows the month and the year; lowering it lowers a
// day above it.
void TAstroForm5::setDayBound() { Day->setMaxValue(DaysInMonth(route_.task.FlightMonth, God->Value())); }

void TAstroForm5::DayChange() { setDayBound(); }

void TAstroForm5::ComboBoxNmChange() {
  route_.task.FlightMonth = ComboBoxNm->ItemIndex() + 1;
  setDayBound();
}

void TAstroForm5::GodChange() { setDayBound(); }

// ---- counts: the grids follow them ----------------------------------------

void TAstroForm5::numberRows(gui::StringGrid* grid, int lastRow) {
  for (int row = 1; row <= lastRow; ++row) grid->setCell(1, row, QString::fromStdString(FormatInt(row, 3)));
}

void TAstroForm5::N_aChange() {
  Tabl1->setRowCountKeeping(N_a->Value() + 1);
  numberRows(Tabl1, N_a->Value());
}

// The landing row stays the last row: its texts move to the new last row and
// the row they leave is blanked. Rows added between are empty but numbered.
void TAstroForm5::N_ppmChange() {
  const int oldLanding = route_.task.RoutePointCount + 2;
  const int newCount = N_ppm->Value();
  const int newLanding = newCount + 2;
  QStringList landing;
  for (int col = 2; col <= 9; ++col) landing << Tabl2->Cells(col, oldLanding);
  Tabl2->setRowCountKeeping(newCount + 3);
  if (oldLanding != newLanding) {
    for (int col = 2; col <= 9; ++col) {
      Tabl2->setCell(col, newLanding, landing[col - 2]);
      if (oldLanding < newLanding) Tabl2->setCell(col, oldLanding, QStringLiteral("     "));
    }
  }
  numberRows(Tabl2, newLanding);
  route_.task.RoutePointCount = newCount;
}

// ---- zone, summer time, clock labels --------------------------------------

void TAstroForm5::refreshZoneCities() {
  if (auto choice = ZoneCities(route_.task.ZoneIndex, static_cast<Summer>(route_.task.SummerTime))) {
    Label24->setText(QString::fromUtf8(choice->hint.data(), qsizetype(choice->hint.size())));
    Label24->adjustSize();
    route_.task.ZoneNumber = choice->zone_number;
  }
}

void TAstroForm5::refreshClockLabels() {
  // The Moscow clock runs three hours ahead of Greenwich, four in summer.
  const RouteTask& t = route_.task;
  const double moscow = t.Tvzl.value + (t.SummerTime == 1 ? 4.0 : 3.0);
  Label25->setText(
      QString::fromStdString(FormatFixed(ZoneToGreenwich(HourMin(moscow), t.ZoneNumber).value, 5, 2)));
  Label25->adjustSize();
  Label26->setText(QString::fromStdString(FormatFixed(ZoneToGreenwich(t.Tvzl, t.ZoneNumber).value, 5, 2)));
  Label26->adjustSize();
}

void TAstroForm5::perehodClick() {
  route_.task.SummerTime = perehod->checkState() == Qt::Checked ? 1 : 0;
  refreshZoneCities();
  refreshClockLabels();
}

void TAstroForm5::ComboBoxTimeChange() {
  route_.task.Tvzl = MakeHourMin(Tvzl_h->Value(), Tvzl_m->Value());
  route_.task.ZoneIndex = ComboBoxTime->ItemIndex();
  refreshZoneCities();
  refreshClockLabels();
}

// ---- height variant ----------------------------------------------------------

void TAstroForm5::setVariantCaption() {
  VariantBtn->setText(route_.task.HeightVariant == 1 ? groundCaption() : flightHeightCaption());
}

void TAstroForm5::VariantBtnClick() {
  route_.task.HeightVariant = route_.task.HeightVariant == 1 ? 2 : 1;
  setVariantCaption();
}

void TAstroForm5::ExitBtnClick() { Close(); }

// ---- the whole state: stored files, controls and grids -------------------

RouteInput TAstroForm5::CurrentInput() const {
  RouteInput in;
  in.takeoff = pairOf(Tvzl_h, Tvzl_m);
  in.to_ipm = pairOf(Tipm_h, Tipm_m);
  in.target_to_ipom = pairOf(Tipom_h, Tipom_m);
  in.kpm_to_landing = pairOf(Tkpm_h, Tkpm_m);
  in.day = Day->Value();
  in.month = ComboBoxNm->ItemIndex() + 1;
  in.year = God->Value();
  in.zone_index = ComboBoxTime->ItemIndex();
  in.summer_time = perehod->checkState() == Qt::Checked;
  in.height_variant = route_.task.HeightVariant;
  in.airfield_count = N_a->Value();
  in.route_point_count = N_ppm->Value();
  in.airfields = gridTexts(Tabl1);
  in.route = gridTexts(Tabl2);
  return in;
}

void TAstroForm5::setPair(Pair pair, const HourMinPair& value) {
  minutesOf(pair)->setValue(value.minutes);
  hoursOf(pair)->setMaxValue(HourLimit(minutesOf(pair)->Value()));
  hoursOf(pair)->setValue(value.hours);
}

// Shows a whole state as creation does. The route task's values are set
// first, so the change handlers that fire on the way see the new ones.
void TAstroForm5::applyInput(const RouteInput& in, bool designCaption) {
  RouteTask& t = route_.task;
  t.FlightMonth = in.month;
  t.FlightDate = MakeDayMonth(in.day, in.month);
  t.FlightYear = in.year;
  t.ZoneIndex = in.zone_index;
  t.SummerTime = in.summer_time ? 1 : 0;
  t.HeightVariant = in.height_variant;

  God->setValue(in.year);
  if (!designCaption) setVariantCaption();
  Day->setMaxValue(31);
  Day->setValue(in.day);
  ComboBoxNm->setItemIndex(in.month - 1);
  ComboBoxTime->setItemIndex(in.zone_index);
  refreshZoneCities();
  perehod->setCheckState(in.summer_time ? Qt::Checked : Qt::Unchecked);
  setDayBound();
  setPair(Pair::Tvzl, in.takeoff);
  setPair(Pair::Tipm, in.to_ipm);
  setPair(Pair::Tipom, in.target_to_ipom);
  setPair(Pair::Tkpm, in.kpm_to_landing);

  // The grids come whole from the state, so the counts' handlers stay quiet.
  {
    const QSignalBlocker a(N_a), p(N_ppm);
    N_a->setValue(in.airfield_count);
    N_ppm->setValue(in.route_point_count);
  }
  t.AirfieldCount = N_a->Value();
  t.RoutePointCount = N_ppm->Value();
  setGridTexts(Tabl1, in.airfields);
  setGridTexts(Tabl2, in.route);
  refreshClockLabels();
}

void TAstroForm5::FormCreate() {
  setDesignPos(0, 0);
  setWindowState(Qt::WindowMaximized);  // moving a window ends its maximized state
  RouteInputBuild build = LoadRouteInput(std::filesystem::current_path());
  applyInput(build.input, build.settings_file == StoredFileState::Missing);
  if (build.warning)
    ShowInf(this, fromStd(build.warning->title), fromStd(build.warning->line2),
            fromStd(build.warning->line3));
}

// Every time the window becomes active it takes the stored settings again. So
// that what is shown and what is solved agree, the month, the zone, summer time
// and the height variant are shown as stored; the clock labels follow the
// take-off time shown.
void TAstroForm5::FormActivate() {
  // Settings of a solve whose save failed stand in for the file they should
  // have replaced.
  LoadedLines lines = unsavedSettings_.empty() ? LoadLines(kRouteSettingsFile, kSettingsLastLine)
                                               : LoadedLines{LinesStatus::Ok, unsavedSettings_};
  if (!lines.ok()) return;
  SettingsRead read = ReadSettingsLines(lines.lines);
  if (!read.settings) return;
  const RouteSettings& s = *read.settings;
  RouteTask& t = route_.task;
  t.FlightDate = s.FlightDate;
  t.FlightYear = s.Year;
  t.ZoneIndex = s.ZoneIndex;
  t.Tipm = s.Tipm;
  t.Tipom = s.Tipom;
  t.Tkpm = s.Tkpm;
  t.SummerTime = s.SummerTime == 1 ? 1 : 0;
  t.HeightVariant = s.HeightVariant;
  t.FlightMonth = MonthOf(s.FlightDate);

  ComboBoxNm->setItemIndex(t.FlightMonth - 1);
  setDayBound();
  ComboBoxTime->setItemIndex(t.ZoneIndex);
  perehod->setCheckState(t.SummerTime == 1 ? Qt::Checked : Qt::Unchecked);
  setVariantCaption();
  t.Tvzl = MakeHourMin(Tvzl_h->Value(), Tvzl_m->Value());
  refreshZoneCities();
  refreshClockLabels();
}

// ---- solve ---------------------------------------------------------------------

void TAstroForm5::StartBtnClick() {
  RouteSolveOutcome outcome = SolveRoute(CurrentInput());
  if (!outcome.ok()) {
    const RouteRefusal& r = *outcome.refusal;
    ShowInf(StartBtn, fromStd(r.title), fromStd(r.line2), fromStd(r.line3));
    return;
  }
  route_ = outcome.solution.module;
  gridLines_ = outcome.solution.grid_lines;
  saveInputs(outcome.solution);
  if (results_) results_->ShowModal();
}

// Both files are replaced whole or not at all; a failure is told, and the
// results are shown all the same.
void TAstroForm5::saveInputs(const RouteSolution& solution) {
  QStringList failed;
  unsavedSettings_.clear();
  if (SaveLines(kRouteSettingsFile, solution.settings_lines) != LinesStatus::Ok) {
    failed << QString::fromLatin1(kRouteSettingsFile);
    unsavedSettings_ = solution.settings_lines;
  }
  if (SaveLines(kRouteGridFile, solution.grid_lines) != LinesStatus::Ok)
    failed << QString::fromLatin1(kRouteGridFile);
  if (!failed.isEmpty())
    gui::errorBox(this, fromStd(MessageWith(Message::RouteInputsNotSaved,
                                            {failed.join(QStringLiteral(", ")).toStdString()})));
}

}  // namespace natlight
