#include "windows/route_input_window.hpp"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "core/astro/number_text.hpp"
#include "core/astro/numbers.hpp"
#include "core/astro/zones.hpp"
#include "core/route/exchange/plan.hpp"
#include "core/route/exchange/route_import.hpp"
#include "core/route/stored_files.hpp"
#include "core/route/texts.hpp"
#include "core/store/line_records.hpp"
#include "core/tasks/control_rules.hpp"
#include "core/text/fixed_lists.hpp"
#include "gui/controls.hpp"
#include "gui/grid_stretch.hpp"
#include "gui/message.hpp"
#include "windows/grid_texts.hpp"
#include "windows/message_boxes.hpp"
#include "windows/mode_mark.hpp"
#include "windows/route_import_dialog.hpp"
#include "windows/route_results_window.hpp"
#include "windows/task_support.hpp"

namespace natlight {

namespace {

constexpr int kDesignWidth = 806;
constexpr int kDesignHeight = 612;
// Spin edits of the design stand 22-24 pixels apart; these sizes keep them clear
// of each other and of the labels that follow them.
constexpr int kSpinHeight = 21;
constexpr int kTimeSpinWidth = 44;
constexpr int kGridRowHeight = 20;

QFont windowFont() { return gui::designFont(QStringLiteral("MS Sans Serif"), 13, true); }
QFont plainFont() { return gui::designFont(QStringLiteral("MS Sans Serif"), 13, false); }

// A typed number counts once the box is left or Enter is pressed, so typing
// "12" into the point count never passes through 1 or 2 rows on the way.
gui::SpinEdit* spin(QWidget* parent, const char* name, int left, int top, int width, int min, int max,
                    int value) {
  auto* s = new gui::SpinEdit(min, max, value);
  s->setKeyboardTracking(false);
  s->setAlignment(Qt::AlignRight);
  return gui::place(s, parent, name, left, top, width, kSpinHeight);
}

// A label of the design area in the window's font and colour unless told.
QLabel* designLabel(QWidget* area, const char* name, const QString& text, int left, int top,
                    const QFont& font = windowFont(), const QColor& color = gui::color::navy) {
  return gui::makeLabel(area, name, text, left, top, font, color);
}

// An hour and minute pair of a time, each followed by its unit, at the
// design's columns: the spins NAME_h and NAME_m at `top`, their units
// LabelNAMEHours and LabelNAMEMinutes a little lower.
std::pair<gui::SpinEdit*, gui::SpinEdit*> hourMinuteSpins(QWidget* parent, const std::string& name, int top) {
  auto* hours = spin(parent, (name + "_h").c_str(), 280, top, kTimeSpinWidth, 0, 23, 0);
  designLabel(parent, ("Label" + name + "Hours").c_str(), QStringLiteral("ч"), 328, top + 3);
  auto* minutes = spin(parent, (name + "_m").c_str(), 352, top, kTimeSpinWidth, 0, 59, 0);
  designLabel(parent, ("Label" + name + "Minutes").c_str(), QStringLiteral("мин"), 400, top + 3);
  return {hours, minutes};
}

}  // namespace

QString TAstroForm5::taskCaption() {
  return QStringLiteral(
      "                  УСЛОВИЯ  ЕСТЕСТВЕННОГО  ОСВЕЩЕНИЯ  НА  АЭРОДРОМАХ   И   НА   МАРШРУТЕ  "
      "ПОЛЕТА");
}
QString TAstroForm5::groundCaption() { return QStringLiteral("у земной поверхности"); }
QString TAstroForm5::flightHeightCaption() { return QStringLiteral(" для высоты полета"); }

TAstroForm5::TAstroForm5(QWidget* parent) : gui::Form(parent) {
  setObjectName(QStringLiteral("AstroForm5"));
  setWindowTitle(taskCaption());
  setNoCaptionButtons();
  // The window takes the whole screen, as a maximized one would; it asks the
  // window manager for no maximize button, so it sizes itself.
  setFillsScreen(true);
  setFont(windowFont());
  gui::setTextColor(this, gui::color::navy);
  setMinimumSize(kDesignWidth, kDesignHeight);
  resize(kDesignWidth, kDesignHeight);

  // The design area keeps its width and is centred across the window, its
  // top at the window's top; it grows downwards with the grids' rows as far
  // as the window allows, so a change of a count never moves the controls
  // under the pointer.
  Canvas = new QWidget(this);
  Canvas->setObjectName(QStringLiteral("Canvas"));
  Canvas->setFixedSize(kDesignWidth, kDesignHeight);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Canvas, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
  ModeLabel = makeModeLabel(Canvas, kDesignWidth - 8, 4);

  placeTimesAndDate();
  placeCountsZoneAndVariant();
  placeGrids();
  placeButtons();
  connectHandlers();
}

// The heading, the take-off time and date, and the three timed legs.
void TAstroForm5::placeTimesAndDate() {
  QWidget* c = Canvas;
  const QFont plain = plainFont();

  Bevel1 = gui::place(new QFrame, c, "Bevel1", 264, 8, 249, 33);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Label12 = designLabel(c, "Label12", QStringLiteral("ИСХОДНЫЕ   ДАННЫЕ"), 296, 16,
                        gui::designFont(QStringLiteral("MS Sans Serif"), 16, true), gui::color::red);
  Label12->raise();

  // Take-off time and date.
  Label4 = designLabel(c, "Label4", QStringLiteral("Время   взлета   и   дата   полета"), 24, 72);
  std::tie(Tvzl_h, Tvzl_m) = hourMinuteSpins(c, "Tvzl", 64);
  Label25 = designLabel(c, "Label25", QString(), 440, 58, plain);
  Label25->setToolTip(QStringLiteral("Московское время"));
  Label26 = designLabel(c, "Label26", QString(), 440, 74, plain);
  Label26->setToolTip(QStringLiteral("Гринвичское время"));
  Day = spin(c, "Day", 480, 64, 48, 1, 31, 1);
  ComboBoxNm = gui::place(new gui::ComboList(listItems(kMonthGenitiveUpper)), c, "ComboBoxNm", 536, 64, 112,
                          kSpinHeight);
  ComboBoxNm->setItemIndex(8);  // "СЕНТЯБРЯ"
  God = spin(c, "God", 656, 64, 58, 1900, 2100, 1997);
  designLabel(c, "LabelGoda", QStringLiteral("года"), 720, 67);

  // The three timed legs.
  Label13 = designLabel(c, "Label13", QStringLiteral("Время полета от взлета до ИПМ"), 24, 96);
  std::tie(Tipm_h, Tipm_m) = hourMinuteSpins(c, "Tipm", 88);
  Label16 = designLabel(c, "Label16", QStringLiteral("Время полета от цели  до ИПОМ"), 24, 120);
  std::tie(Tipom_h, Tipom_m) = hourMinuteSpins(c, "Tipom", 112);
  Label10 = designLabel(c, "Label10", QStringLiteral("Время полета от КПМ до посадки"), 24, 144);
  std::tie(Tkpm_h, Tkpm_m) = hourMinuteSpins(c, "Tkpm", 136);
}

// The counts, summer time, the zone and the height variant.
void TAstroForm5::placeCountsZoneAndVariant() {
  QWidget* c = Canvas;
  Label1 = designLabel(c, "Label1", QStringLiteral("Количество   аэродромов"), 480, 96);
  N_a = spin(c, "N_a", 728, 91, 48, kMinAirfields, kMaxAirfields, 2);
  Label11 = designLabel(c, "Label11", QStringLiteral("Количество пунктов маршрута  "), 480, 120);
  N_ppm = spin(c, "N_ppm", 728, 113, 48, kMinRoutePoints, kMaxRoutePoints, 2);
  perehod = gui::place(new gui::CheckBox(QStringLiteral("учесть  переход  на  летнее  время")), c, "perehod",
                       480, 147);

  // Zone.
  Label2 = designLabel(c, "Label2", QStringLiteral("Время"), 104, 176);
  ComboBoxTime = gui::place(new gui::ComboList(listItems(kRouteZoneNames)), c, "ComboBoxTime", 168, 168, 260,
                            kSpinHeight);
  ComboBoxTime->setItemIndex(3);  // "Московское"
  gui::setTextColor(ComboBoxTime, gui::color::black);
  ComboBoxTime->setToolTip(QStringLiteral("Поясное (летнее),   для России - декретное (летнее) "));

  // Height variant.
  Label7 = designLabel(c, "Label7", QStringLiteral("Условия естественного освещения на маршруте определить"),
                       48, 200);
  VariantBtn = gui::place(new QPushButton(QStringLiteral("у земной  поверхности")), c, "VariantBtn", 512, 192,
                          200, 26);
}

// The airfield and route grids with their captions and headings.
void TAstroForm5::placeGrids() {
  QWidget* c = Canvas;
  const QFont plain = plainFont();
  // The airfield grid: row i is airfield i (1 take-off, 2 landing, then alternates).
  Label9 = designLabel(c, "Label9", QStringLiteral("ДАННЫЕ ПО   АЭРОДРОМАМ"), 176, 232, plain);
  Tabl1 = gui::place(new gui::StringGrid(8, 4), c, "Tabl1", 128, 256, 545, 100);
  Tabl1->setColWidths({2, 38, 105, 64, 67, 60, 60, 121});

  // The route grid: take-off row, the route points, the landing row.
  Label8 = designLabel(c, "Label8", QStringLiteral("ДАННЫЕ  ПО  МАРШРУТУ  ПОЛЕТА"), 112, 368, plain);
  Tabl2 = gui::place(new gui::StringGrid(10, 5), c, "Tabl2", 64, 392, 665, 121);
  Tabl2->setColWidths({2, 38, 115, 65, 67, 51, 54, 75, 70, 97});
  for (gui::StringGrid* g : {Tabl1, Tabl2}) {
    g->setDefaultRowHeight(kGridRowHeight);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setNumberCols(1);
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
}

// The zone's cities, the two buttons, and the grids' stretch below them.
void TAstroForm5::placeButtons() {
  QWidget* c = Canvas;
  const QFont plain = plainFont();
  Label24 = designLabel(c, "Label24", QString(), 64, 520, plain, gui::color::black);
  Label24->setToolTip(
      QStringLiteral("Города (страны), в которых  время соответствует  времени указанного  пояса"));

  StartBtn = gui::place(new QPushButton(QStringLiteral("РЕШЕНИЕ")), c, "StartBtn", 72, 544, 140, 32);
  ExitBtn = gui::place(new QPushButton(QStringLiteral("НАЗАД")), c, "ExitBtn", 592, 544, 140, 32);

  ImportBtn = gui::place(new QPushButton(QStringLiteral("ИМПОРТ")), c, "ImportBtn", 332, 544, 140, 32);
  ImportBtn->setToolTip(
      QStringLiteral("Загрузить маршрут из плана полета (GPX, Garmin, Little Navmap, ИКАО)"));

  // Enter in a field or cell is not a click on any button of the window.
  for (QPushButton* b : {StartBtn, ExitBtn, VariantBtn, ImportBtn}) b->setAutoDefault(false);

  stretch_ = std::make_unique<gui::GridStretch>(Canvas, kDesignHeight, std::initializer_list{Tabl1, Tabl2});
}

// Each control's change runs the rule the window keeps for it.
void TAstroForm5::connectHandlers() {
  connect(Tvzl_h, &QSpinBox::valueChanged, this, [this] { PairChange(RoutePair::Takeoff, true); });
  connect(Tvzl_m, &QSpinBox::valueChanged, this, [this] { PairChange(RoutePair::Takeoff, false); });
  connect(Tipm_h, &QSpinBox::valueChanged, this, [this] { PairChange(RoutePair::ToIpm, true); });
  connect(Tipm_m, &QSpinBox::valueChanged, this, [this] { PairChange(RoutePair::ToIpm, false); });
  connect(Tipom_h, &QSpinBox::valueChanged, this, [this] { PairChange(RoutePair::TargetToIpom, true); });
  connect(Tipom_m, &QSpinBox::valueChanged, this, [this] { PairChange(RoutePair::TargetToIpom, false); });
  connect(Tkpm_h, &QSpinBox::valueChanged, this, [this] { PairChange(RoutePair::KpmToLanding, true); });
  connect(Tkpm_m, &QSpinBox::valueChanged, this, [this] { PairChange(RoutePair::KpmToLanding, false); });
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
  connect(ImportBtn, &QPushButton::clicked, this, [this] { ImportBtnClick(); });
}

TAstroForm5::~TAstroForm5() = default;

// ---- the hour/minute pairs -------------------------------------------------

gui::SpinEdit* TAstroForm5::hoursOf(RoutePair pair) const {
  switch (pair) {
    case RoutePair::Takeoff: return Tvzl_h;
    case RoutePair::ToIpm: return Tipm_h;
    case RoutePair::TargetToIpom: return Tipom_h;
    case RoutePair::KpmToLanding: return Tkpm_h;
  }
  return Tvzl_h;
}

gui::SpinEdit* TAstroForm5::minutesOf(RoutePair pair) const {
  switch (pair) {
    case RoutePair::Takeoff: return Tvzl_m;
    case RoutePair::ToIpm: return Tipm_m;
    case RoutePair::TargetToIpom: return Tipom_m;
    case RoutePair::KpmToLanding: return Tkpm_m;
  }
  return Tvzl_m;
}

// The hours' bound follows the minutes (24 on the whole hour only); the core
// says what a step to 24 turns into for this pair.
void TAstroForm5::PairChange(RoutePair pair, bool hoursChanged) {
  gui::SpinEdit* h = hoursOf(pair);
  gui::SpinEdit* m = minutesOf(pair);
  h->setMaxValue(HourLimit(m->Value()));
  const HourMinute shown{h->Value(), m->Value()};
  const HourMinute next = AfterPairChange(pair, shown, hoursChanged);
  if (next.minute != shown.minute) m->setValue(next.minute);
  if (next.hour != shown.hour) h->setValue(next.hour);
  if (pair == RoutePair::Takeoff) refreshClockLabels();
}

void TAstroForm5::setPair(RoutePair pair, const HourMinute& value) {
  minutesOf(pair)->setValue(value.minute);
  hoursOf(pair)->setMaxValue(HourLimit(minutesOf(pair)->Value()));
  hoursOf(pair)->setValue(value.hour);
}

// ---- date ------------------------------------------------------------------

// The day's upper bound follows the month and the year; lowering it lowers a
// day above it.
void TAstroForm5::setDayBound() { Day->setMaxValue(DaysInMonth(ComboBoxNm->ItemIndex() + 1, God->Value())); }

void TAstroForm5::DayChange() { setDayBound(); }
void TAstroForm5::ComboBoxNmChange() { setDayBound(); }
void TAstroForm5::GodChange() { setDayBound(); }

// ---- counts: the grids follow them ----------------------------------------

void TAstroForm5::N_aChange() {
  Tabl1->setRowCountKeeping(N_a->Value() + 1);
  for (int row = 1; row <= N_a->Value(); ++row) Tabl1->setCell(1, row, fromStd(FormatInt(row, 3)));
  layOutGrids();
}

// The landing row stays the grid's last row as the point count changes.
void TAstroForm5::N_ppmChange() {
  setGridTexts(Tabl2, RouteGridForCount(gridTexts(Tabl2), N_ppm->Value()));
  layOutGrids();
}

// The design area is as high as the grids need to show every row, within
// the window (never lower than the design).
void TAstroForm5::layOutGrids() {
  if (!stretch_) return;
  const int height = std::max(kDesignHeight, std::min(this->height(), stretch_->neededHeight()));
  Canvas->setFixedHeight(height);
  stretch_->apply(height);
  // Laid out again at once, not only when the layout's turn comes: until
  // then a higher area would hang off the window's bottom.
  if (layout()) layout()->activate();
}

void TAstroForm5::resizeEvent(QResizeEvent* e) {
  gui::Form::resizeEvent(e);
  layOutGrids();
}

// ---- zone, summer time, clock labels --------------------------------------

Summer TAstroForm5::summerShown() const {
  return perehod->checkState() == Qt::Checked ? Summer::On : Summer::Off;
}

void TAstroForm5::refreshZoneCities() {
  if (auto choice = ZoneCities(ComboBoxTime->ItemIndex(), summerShown())) {
    Label24->setText(QString::fromUtf8(choice->hint.data(), qsizetype(choice->hint.size())));
    Label24->adjustSize();
  }
}

void TAstroForm5::refreshClockLabels() {
  const TakeoffClocks clocks = TakeoffClockTexts(MakeHourMin(Tvzl_h->Value(), Tvzl_m->Value()),
                                                 ComboBoxTime->ItemIndex(), summerShown());
  Label25->setText(fromStd(clocks.moscow));
  Label25->adjustSize();
  Label26->setText(fromStd(clocks.greenwich));
  Label26->adjustSize();
}

void TAstroForm5::perehodClick() {
  refreshZoneCities();
  refreshClockLabels();
}

void TAstroForm5::ComboBoxTimeChange() {
  refreshZoneCities();
  refreshClockLabels();
}

// ---- height variant ----------------------------------------------------------

void TAstroForm5::setVariantCaption() {
  VariantBtn->setText(heightVariant_ == HeightMode::Ground ? groundCaption() : flightHeightCaption());
}

void TAstroForm5::VariantBtnClick() {
  heightVariant_ = heightVariant_ == HeightMode::Ground ? HeightMode::Flight : HeightMode::Ground;
  setVariantCaption();
}

void TAstroForm5::ExitBtnClick() { Close(); }

// ---- the whole state: controls and grids -----------------------------------

RouteInput TAstroForm5::CurrentInput() const {
  RouteInput in;
  in.takeoff = {Tvzl_h->Value(), Tvzl_m->Value()};
  in.to_ipm = {Tipm_h->Value(), Tipm_m->Value()};
  in.target_to_ipom = {Tipom_h->Value(), Tipom_m->Value()};
  in.kpm_to_landing = {Tkpm_h->Value(), Tkpm_m->Value()};
  in.day = Day->Value();
  in.month = ComboBoxNm->ItemIndex() + 1;
  in.year = God->Value();
  in.zone_index = ComboBoxTime->ItemIndex();
  in.summer_time = summerShown();
  in.height_variant = heightVariant_;
  in.airfield_count = N_a->Value();
  in.route_point_count = N_ppm->Value();
  in.airfields = gridTexts(Tabl1);
  in.route = gridTexts(Tabl2);
  return in;
}

// Shows a whole state, as creation does. The month comes first, so the day's
// bound that the year and the day handlers set on the way is the new month's.
void TAstroForm5::showInput(const RouteInput& in, bool designCaption) {
  ComboBoxNm->setItemIndex(in.month - 1);
  God->setValue(in.year);
  heightVariant_ = in.height_variant;
  if (!designCaption) setVariantCaption();
  Day->setMaxValue(31);
  Day->setValue(in.day);
  ComboBoxTime->setItemIndex(in.zone_index);
  perehod->setCheckState(in.summer_time == Summer::On ? Qt::Checked : Qt::Unchecked);
  refreshZoneCities();
  setDayBound();
  setPair(RoutePair::Takeoff, in.takeoff);
  setPair(RoutePair::ToIpm, in.to_ipm);
  setPair(RoutePair::TargetToIpom, in.target_to_ipom);
  setPair(RoutePair::KpmToLanding, in.kpm_to_landing);

  // The grids come whole from the state, so the counts' handlers stay quiet.
  {
    const QSignalBlocker a(N_a), p(N_ppm);
    N_a->setValue(in.airfield_count);
    N_ppm->setValue(in.route_point_count);
  }
  setGridTexts(Tabl1, in.airfields);
  setGridTexts(Tabl2, in.route);
  layOutGrids();
  refreshClockLabels();
}

// Shows what activation takes from the stored settings (the month with the
// day's bound, the zone, summer time, the height variant); the clock labels
// follow.
void TAstroForm5::showStoredSettings(const RouteInput& in) {
  ComboBoxNm->setItemIndex(in.month - 1);
  setDayBound();
  ComboBoxTime->setItemIndex(in.zone_index);
  perehod->setCheckState(in.summer_time == Summer::On ? Qt::Checked : Qt::Unchecked);
  heightVariant_ = in.height_variant;
  setVariantCaption();
  refreshZoneCities();
  refreshClockLabels();
}

void TAstroForm5::setSolarMode(SolarMode mode) {
  mode_ = mode;
  showMode(ModeLabel, mode);
}

TAstroForm5::StoredPair TAstroForm5::StoredPair::read() {
  return {LoadLines(kRouteSettingsFile, kSettingsLastLine), LoadLines(kRouteGridFile, kGridLastLine)};
}

bool TAstroForm5::StoredPair::operator==(const StoredPair& other) const {
  auto same = [](const LoadedLines& a, const LoadedLines& b) {
    return a.status == b.status && a.lines_in_file == b.lines_in_file && a.lines == b.lines;
  };
  return same(settings, other.settings) && same(grids, other.grids);
}

void TAstroForm5::FormCreate() {
  setDesignPos(0, 0);
  seen_ = StoredPair::read();
  RouteInputBuild build = LoadRouteInput(std::filesystem::current_path());
  showInput(build.input, build.settings_file == StoredFileState::Missing);
  // Files of two saves are neither taken now nor on activation.
  storedIsOurs_ = build.settings_load.status != LinesStatus::NotOfThePair;
  // A file that is there but unusable is told when the window opens; a
  // missing one is the first start.
  if (build.settings_file != StoredFileState::Missing)
    notice_.note(
        LoadProblemText(kRouteSettingsFile, build.settings_load.status, build.settings_load.bad_line));
  if (build.grid_file != StoredFileState::Missing)
    notice_.note(LoadProblemText(kRouteGridFile, build.grid_load.status, build.grid_load.bad_line));
  if (build.warning)
    ShowInf(this, fromStd(build.warning->title), fromStd(build.warning->line2),
            fromStd(build.warning->line3));
}

// Every time the window becomes active it takes the stored settings again, so
// that what is shown and what is solved agree; but not behind its refusal
// box, where the user goes on correcting what was typed. Files another
// program replaced meanwhile hold a whole other task: the window takes all
// of it or, when it cannot be used, none of it, and says which.
void TAstroForm5::FormActivate() {
  if (!keepShown_) {
    StoredPair onDisk = StoredPair::read();
    if (onDisk == seen_) {
      if (storedIsOurs_) takeStoredSettings();
    } else {
      seen_ = std::move(onDisk);
      const QString told = takeChangedTask(LoadRouteInput(std::filesystem::current_path()));
      const KeepShown keep(keepShown_);
      gui::messageBox(this, gui::BoxIcon::Warning, QStringLiteral("Внимание"), told);
    }
  }
  notice_.tell(this);
}

// The task of files another program wrote, taken whole when both files can
// be used; otherwise the window keeps its own and takes nothing from those
// files until it stores its task again. Returns what to tell the user.
QString TAstroForm5::takeChangedTask(const RouteInputBuild& build) {
  const bool usable =
      build.settings_file == StoredFileState::Read && build.grid_file == StoredFileState::Read;
  storedIsOurs_ = usable;
  QStringList text{QStringLiteral("Файлы маршрута %1 и %2 изменены другой программой.")
                       .arg(QString::fromLatin1(kRouteSettingsFile), QString::fromLatin1(kRouteGridFile))};
  if (usable) {
    showInput(build.input, false);
    settingsUnsaved_ = false;
    text << QStringLiteral("В окне теперь маршрут из этих файлов.");
    return text.join(QLatin1Char('\n'));
  }
  const std::tuple<const char*, StoredFileState, StoredFileLoad> files[] = {
      {kRouteSettingsFile, build.settings_file, build.settings_load},
      {kRouteGridFile, build.grid_file, build.grid_load}};
  for (const auto& [file, state, load] : files) {
    if (state == StoredFileState::Missing)
      text << QStringLiteral("%1: файла нет").arg(QString::fromLatin1(file));
    else if (state != StoredFileState::Read)
      text << fromStd(LoadProblemText(file, load.status, load.bad_line));
  }
  text << QStringLiteral("Их нельзя использовать: в окне оставлены прежние данные.");
  return text.join(QLatin1Char('\n'));
}

// Takes the month with the day's bound, the zone, summer time and the height
// variant from the stored settings.
void TAstroForm5::takeStoredSettings() {
  // Settings of a solve whose save failed stand in for the file they should
  // have replaced.
  const LoadedLines lines = settingsUnsaved_ ? LoadedLines{LinesStatus::Ok, solution_.settings_lines}
                                             : LoadLines(kRouteSettingsFile, kSettingsLastLine);
  if (!lines.ok()) return;
  const SettingsRead read = ReadSettingsLines(lines.lines);
  if (!read.settings) return;
  showStoredSettings(WithSettingsOnActivation(CurrentInput(), *read.settings));
}

// ---- solve ---------------------------------------------------------------------

void TAstroForm5::StartBtnClick() {
  // A number typed into a spin edit counts even if the box was not left.
  for (gui::SpinEdit* s : Canvas->findChildren<gui::SpinEdit*>()) s->interpretText();
  RouteInput input = CurrentInput();
  RouteSolveOutcome outcome = SolveRoute(input, mode_);
  if (!outcome.ok()) {
    const RouteRefusal& r = *outcome.refusal;
    {
      const KeepShown keep(keepShown_);
      ShowInf(StartBtn, fromStd(r.title), fromStd(r.line2), fromStd(r.line3));
    }
    focusRefusedCell(r);
    return;
  }
  solution_ = std::move(outcome.solution);
  solvedInput_ = std::move(input);
  saveInputs();
  if (results_) results_->ShowModal();
}

QString TAstroForm5::takeTask(const RouteInput& input) {
  RouteSolveOutcome outcome = SolveRoute(input, mode_);
  if (!outcome.ok()) {
    const RouteRefusal& r = *outcome.refusal;
    return QStringList{fromStd(r.title), fromStd(r.line2), fromStd(r.line3)}
        .join(QLatin1Char(' '))
        .simplified();
  }
  showInput(input, false);
  solution_ = std::move(outcome.solution);
  solvedInput_ = input;
  saveInputs();
  return {};
}

// The refused cell becomes the current one, ready to be typed over; a
// refusal that names a row only points at the row's name, one of the flight's
// date at the day.
void TAstroForm5::focusRefusedCell(const RouteRefusal& r) {
  if (r.message == Message::DateNotInRealCalendar) {
    Day->setFocus(Qt::OtherFocusReason);
    Day->selectAll();
    return;
  }
  gui::StringGrid* grid = r.grid == RouteGrid::Route ? Tabl2 : Tabl1;
  const int nameColumn = r.grid == RouteGrid::Route ? int(kRouteNameCol) : int(kAirfieldNameCol);
  const int column = r.column > 0 ? r.column : nameColumn;
  grid->setFocus(Qt::OtherFocusReason);
  grid->setCurrentCell(r.row, column);
  grid->scrollToItem(grid->item(r.row, column));
}

// Both files are replaced whole or not at all; a failure is told, and the
// results are shown all the same.
void TAstroForm5::saveInputs() {
  const ReplaceOutcome saved = SaveRoutePair({}, solution_.settings_lines, solution_.grid_lines);
  settingsUnsaved_ = !saved.ok();
  // What is stored now counts as this window's task, whether the save
  // replaced the files or left them as they were (the solve's settings then
  // stand in for the file).
  seen_ = StoredPair::read();
  storedIsOurs_ = true;
  if (saved.ok()) return;
  const std::string failed = saved.failed == 0 ? kRouteSettingsFile : kRouteGridFile;
  gui::errorBox(
      this, saveFailureText(MessageWith(Message::RouteInputsNotSaved, {failed}), {{failed, saved.status}}));
}

// ---- import of a flight plan ---------------------------------------------------

// A flight plan into the grids, counts and leg times; the user reviews them
// and solves as always. A refusal is told and leaves everything as it was.
void TAstroForm5::ImportBtnClick() {
  for (gui::SpinEdit* s : Canvas->findChildren<gui::SpinEdit*>()) s->interpretText();
  const RouteInput current = CurrentInput();
  const ImportChoices offered = ChoicesOf(current);
  ImportRequest prefilled;
  if (offered.speed_kmh) prefilled.speed = QString::fromStdString(ShortestText(*offered.speed_kmh));
  prefilled.height = QString::fromStdString(ShortestText(offered.height_m));
  if (refusedImport_) prefilled = *refusedImport_;
  const std::optional<ImportRequest> request = askImport(this, prefilled);
  if (!request) return;
  refusedImport_ = request;

  ImportChoices choices;
  for (const auto& [typed, name] :
       {std::pair{&request->speed, "Скорость"}, std::pair{&request->height, "Высота"}}) {
    if (typed->isEmpty()) continue;
    const std::optional<double> v = ReadNumber(typed->toStdString());
    if (!v) {
      gui::errorBox(this, fromStd(MessageWith(Message::OptionNotNumber, {name, typed->toStdString()})));
      return;
    }
    if (typed == &request->speed)
      choices.speed_kmh = v;
    else
      choices.height_m = *v;
  }
  const PlanRead plan =
      request->file.isEmpty()
          ? ReadIcaoRoute(request->icao.toStdString())
          : ReadPlanFile(std::filesystem::path(QFile::encodeName(request->file).toStdString()));
  const RouteImportOutcome route = plan.ok() ? PlanToRoute(*plan.plan, choices) : RouteImportOutcome{};
  if (!route.ok()) {
    gui::errorBox(this, fromStd(plan.ok() ? route.refusal->text : plan.refusal->text));
    return;
  }
  refusedImport_.reset();
  showInput(WithImport(current, *route.route), false);
  // The import's heights stay shown when the notice closes: the activation
  // would take the stored ones back before the user solves.
  const KeepShown keep(keepShown_);
  gui::messageBox(this, gui::BoxIcon::Information, QStringLiteral("ИМПОРТ"), fromStd(route.route->notice));
}

}  // namespace natlight
