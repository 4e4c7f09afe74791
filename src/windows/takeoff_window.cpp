/*
 * Scans the route last solved in the route input window over a span of dates and take-off times,
 * then shows the result as a chart, a list of windows, and details of a clicked cell.
 * StartBtnClick checks the requirement lines, copies the route and mode into scanned_ and mode_,
 * and starts worker_. The worker writes share_ as it goes, then outcome_, and finally sets done_.
 * Meanwhile a 30 ms timer on the GUI thread moves the progress bar and calls finish once done_ is
 * set. finish joins the thread and builds result_, the grid and the chart. clearResults drops
 * result_, chart_, picked_ and page_ together. stopWorker, called from done and the destructor,
 * keeps the thread from outliving the window.
 */
#include "windows/takeoff_window.hpp"

#include <QBoxLayout>
#include <QChart>
#include <QDateEdit>
#include <QEvent>
#include <QFile>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>

#include "core/export/csv.hpp"
#include "core/export/takeoff_csv.hpp"
#include "core/text/fixed_lists.hpp"
#include "gui/controls.hpp"
#include "gui/message.hpp"
#include "gui/print_dialog.hpp"
#include "gui/save_dialog.hpp"
#include "print/takeoff_printout.hpp"
#include "render/charts/chart_page.hpp"
#include "render/charts/takeoff_chart.hpp"
#include "render/takeoff_print.hpp"
#include "windows/grid_texts.hpp"
#include "windows/mode_mark.hpp"
#include "windows/route_input_window.hpp"

namespace natlight {
namespace {

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// QDate's year, month and day, in that order.
CivilDate civil(const QDate& d) { return {d.year(), d.month(), d.day()}; }

// The same route, whatever its take-off date and time: a scan of one stays
// good for the other.
bool sameRoute(const RouteInput& a, const RouteInput& b) {
  // The list sizes are compared together with the lists themselves.
  return a.to_ipm == b.to_ipm && a.target_to_ipom == b.target_to_ipom &&
         a.kpm_to_landing == b.kpm_to_landing && a.zone_index == b.zone_index &&
         a.summer_time == b.summer_time && a.height_variant == b.height_variant &&
         a.airfield_count == b.airfield_count && a.route_point_count == b.route_point_count &&
         a.airfields == b.airfields && a.route == b.route;
}

// The chart keeps its words readable down to this page; a smaller view
// scrolls over it.
constexpr QSize kLeastPage(700, 330);

// The list's columns: number, first and last take-off, length, take-offs,
// the least margins.
constexpr int kListColumns = 6;

}  // namespace

TScanForm::TScanForm(TAstroForm5* input, QWidget* parent) : gui::Form(parent), input_(input) {
  setObjectName(QStringLiteral("ScanForm"));
  setWindowTitle(QStringLiteral("ОКНА ВЫЛЕТА"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  setCentred(true);
  setMinimumSize(800, 600);
  resize(1100, 900);

  auto label = [this](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    return l;
  };

  FirstDate = new QDateEdit(this);
  LastDate = new QDateEdit(this);
  for (auto [edit, name] : {std::pair{FirstDate, "FirstDate"}, std::pair{LastDate, "LastDate"}}) {
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Both date edits share one format and a range from 1900 to 2100.
    edit->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    edit->setCalendarPopup(true);
  }
  StepEdit = new gui::SpinEdit(1, kScanMaxStep, 10, this);
  StepEdit->setObjectName(QStringLiteral("StepEdit"));
  QStringList skies;
  // Items follow kSkyConditions in order, so StartBtnClick can use the item index to look up its
  // condition.
  for (const SkyConditionName& s : kSkyConditions)
    skies << QStringLiteral("%1 - %2").arg(s.code).arg(QString::fromUtf8(s.words.data(), s.words.size()));
  SkyList = new gui::ComboList(skies, this);
  SkyList->setObjectName(QStringLiteral("SkyList"));
  SkyList->setItemIndex(0);
  NeedsEdit = new QPlainTextEdit(this);
  NeedsEdit->setObjectName(QStringLiteral("NeedsEdit"));
  NeedsEdit->setTabChangesFocus(true);
  NeedsEdit->setPlaceholderText(
      QStringLiteral("по одному в строке: day, night, land-before sunset 15, lux>=0.0022@3-6, sun>=20"));
  NeedsEdit->setFixedHeight(84);
  ColourGroup = new gui::RadioGroup(QStringLiteral("Цвет клеток"),
                                    {QStringLiteral("Выполнение"), QStringLiteral("Освещенность")}, this);
  ColourGroup->setObjectName(QStringLiteral("ColourGroup"));
  ColourGroup->setItemIndex(0);

  StartBtn = new QPushButton(QStringLiteral("РЕШЕНИЕ"), this);
  StartBtn->setObjectName(QStringLiteral("StartBtn"));
  CancelBtn = new QPushButton(QStringLiteral("ОТМЕНА"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setEnabled(false);
  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("Progress"));
  // Progress runs from 0 to 1000. poll scales the worker's share by 1000, so a share of 0.437
  // shows as 437.
  Progress->setRange(0, 1000);
  Progress->setValue(0);
  Progress->setTextVisible(false);

  ChartView = new QGraphicsView(this);
  ChartView->setObjectName(QStringLiteral("ChartView"));
  ChartView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ChartView->setFrameShape(QFrame::StyledPanel);
  ChartView->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  ChartView->setBackgroundBrush(Qt::white);
  // The viewport's resizes refit the chart page, and its clicks pick cells.
  ChartView->viewport()->installEventFilter(this);
  ChartView->setToolTip(QStringLiteral("Щелчок по клетке: худшие значения этого времени взлета"));

  DetailsEdit = new QPlainTextEdit(this);
  DetailsEdit->setObjectName(QStringLiteral("DetailsEdit"));
  DetailsEdit->setReadOnly(true);
  DetailsEdit->setFixedHeight(88);
  TakeBtn = new QPushButton(QStringLiteral("В ЗАДАНИЕ"), this);
  TakeBtn->setObjectName(QStringLiteral("TakeBtn"));
  TakeBtn->setToolTip(QStringLiteral("Дату и время взлета выбранной клетки - в задание маршрута"));
  TakeBtn->setEnabled(false);

  // Row 0 is the fixed heading. Each window of the last scan takes one row from row 1 on.
  WindowsGrid = new gui::StringGrid(kListColumns, 1, this);
  WindowsGrid->setObjectName(QStringLiteral("WindowsGrid"));
  WindowsGrid->setFixedRows(1);
  WindowsGrid->setDisplayOnly(true);
  WindowsGrid->setColWidths({40, 150, 150, 110, 70, 300});
  WindowsGrid->horizontalHeader()->setStretchLastSection(true);
  const char* headings[kListColumns] = {"N",       "Первый взлет",    "Последний взлет", "Длительность",
                                        "Взлетов", "Наименьший запас"};
  // setCell takes the column first, then the row.
  for (int c = 0; c < kListColumns; ++c) WindowsGrid->setCell(c, 0, QString::fromUtf8(headings[c]));
  WindowsGrid->setDefaultRowHeight(22);
  pinHeadingRow(WindowsGrid, 22);
  WindowsGrid->setMinimumHeight(110);

  PrnBtn = new QPushButton(QStringLiteral("ПЕЧАТЬ"), this);
  PrnBtn->setObjectName(QStringLiteral("PrnBtn"));
  SaveBtn = new QPushButton(QStringLiteral("СОХРАНИТЬ"), this);
  SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
  ExitBtn = new QPushButton(QStringLiteral("НАЗАД"), this);
  ExitBtn->setObjectName(QStringLiteral("ExitBtn"));
  for (QPushButton* b : {StartBtn, CancelBtn, TakeBtn, PrnBtn, SaveBtn, ExitBtn}) {
    // With auto-default off, Enter in an editor does not press a button.
    b->setAutoDefault(false);
    b->setMinimumSize(120, 30);
  }
  ModeLabel = makeModeLabel(this, 0, 0);

  auto* request = new QGridLayout;
  request->addWidget(label(QStringLiteral("Первая дата взлета"), FirstDate), 0, 0);
  request->addWidget(FirstDate, 0, 1);
  request->addWidget(label(QStringLiteral("Последняя дата"), LastDate), 1, 0);
  request->addWidget(LastDate, 1, 1);
  request->addWidget(label(QStringLiteral("Шаг, мин"), StepEdit), 2, 0);
  request->addWidget(StepEdit, 2, 1);
  request->addWidget(label(QStringLiteral("Состояние неба"), SkyList), 3, 0);
  request->addWidget(SkyList, 3, 1);
  request->addWidget(label(QStringLiteral("Требования"), NeedsEdit), 0, 2);
  request->addWidget(NeedsEdit, 1, 2, 3, 1);
  request->addWidget(ColourGroup, 0, 3, 4, 1);
  request->setColumnStretch(2, 1);

  auto* run = new QHBoxLayout;
  run->addWidget(StartBtn);
  run->addWidget(Progress, 1);
  run->addWidget(CancelBtn);
  run->addWidget(ModeLabel);

  auto* picked = new QHBoxLayout;
  picked->addWidget(DetailsEdit, 1);
  picked->addWidget(TakeBtn, 0, Qt::AlignTop);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(PrnBtn);
  buttons->addWidget(SaveBtn);
  buttons->addWidget(ExitBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(request);
  layout->addLayout(run);
  layout->addWidget(ChartView, 3);
  layout->addLayout(picked);
  layout->addWidget(WindowsGrid, 1);
  layout->addLayout(buttons);

  // Started and stopped only by setRunning, so it ticks only while a scan runs.
  poll_ = new QTimer(this);
  poll_->setInterval(30);
  connect(poll_, &QTimer::timeout, this, [this] { poll(); });
  connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(TakeBtn, &QPushButton::clicked, this, [this] { TakeBtnClick(); });
  connect(PrnBtn, &QPushButton::clicked, this, [this] { PrnBtnClick(); });
  connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
  connect(ExitBtn, &QPushButton::clicked, this, [this] { Close(); });
  connect(ColourGroup, &gui::RadioGroup::itemIndexChanged, this, [this] { ColourGroupClick(); });
  // Starts with print, save and take disabled and the grid showing only its heading.
  clearResults();
}

TScanForm::~TScanForm() {
  // Waits for the worker so it never writes into members being destroyed.
  stopWorker();
  // page_ is destroyed with the members while ChartView, a child widget, lives until the base
  // destructor runs. The view is therefore detached from the page's scene first.
  ChartView->setScene(nullptr);
}

// The window scans the route of the input window's last solve. Opened for
// another route (or mode), it drops the scan of the one before and offers a
// week from the new route's take-off date.
void TScanForm::FormActivate() {
  // firstShow_ is set by showEvent, so this runs once per showing. While a scan runs, it does
  // nothing.
  if (!firstShow_ || running()) return;
  firstShow_ = false;
  const RouteInput& in = input_->SolvedInput();
  const SolarMode mode = input_->LastSolution().module.task.Mode;
  showMode(ModeLabel, mode);
  // A finished scan of the same route and mode is kept as it is, dates included.
  if (result_ && sameRoute(in, scanned_) && mode == mode_) return;
  clearResults();
  const QDate from(in.year, in.month, in.day);
  // With an invalid take-off date, the date edits keep their values.
  if (from.isValid()) {
    FirstDate->setDate(from);
    // Seven take-off dates counting both ends: day d to day d + 6.
    LastDate->setDate(from.addDays(6));
  }
}

void TScanForm::showEvent(QShowEvent* e) {
  firstShow_ = true;
  // Bounds the least and starting sizes by the screen area left after the frame, so the window
  // fits a small screen.
  const QSize room = availableArea().marginsRemoved(frameMarginsGuess()).size();
  setMinimumSize(QSize(800, 600).boundedTo(room));
  resize(QSize(1100, 900).boundedTo(room));
  gui::Form::showEvent(e);
}

void TScanForm::done(int r) {
  // Leaving the window stops its scan.
  stopWorker();
  // Stops the poll timer and re-enables the request. finish never runs, so the stopped scan shows
  // nothing.
  setRunning(false);
  gui::Form::done(r);
}

void TScanForm::clearResults() {
  result_.reset();
  chart_.reset();
  picked_.reset();
  // The scene is detached from the view before page_, which owns it, is dropped.
  ChartView->setScene(nullptr);
  page_.reset();
  DetailsEdit->clear();
  TakeBtn->setEnabled(false);
  // Keeps only the heading row.
  WindowsGrid->setRowCountKeeping(1);
  PrnBtn->setEnabled(false);
  SaveBtn->setEnabled(false);
}

void TScanForm::setRunning(bool on) {
  StartBtn->setEnabled(!on);
  CancelBtn->setEnabled(on);
  for (QWidget* w : std::initializer_list<QWidget*>{FirstDate, LastDate, StepEdit, SkyList, NeedsEdit})
    w->setEnabled(!on);
  if (on)
    poll_->start();
  else
    poll_->stop();
}

// Reads the request; a requirement that cannot be read is refused with its
// line, and nothing runs. The dates, step and route are checked by the scan.
void TScanForm::StartBtnClick() {
  if (running()) return;
  // Commits a typed step that has not yet been confirmed, so Value() returns what the user sees.
  StepEdit->interpretText();
  ScanRequest request;
  request.first = civil(FirstDate->date());
  request.last = civil(LastDate->date());
  request.step_minutes = StepEdit->Value();
  request.sky =
      *SkyConditionOf(kSkyConditions[static_cast<std::size_t>(std::max(0, SkyList->ItemIndex()))].code);
  const QStringList lines = NeedsEdit->toPlainText().split(QLatin1Char('\n'));
  // Blank lines are skipped but still counted, so the line number in the message matches the line
  // in the editor.
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].trimmed().isEmpty()) continue;
    const NeedRead need = ReadNeed(lines[i].trimmed().toStdString());
    if (!need.need) {
      gui::messageBox(this, gui::BoxIcon::Warning, QStringLiteral("Внимание"),
                      QStringLiteral("Требования, строка %1: %2").arg(i + 1).arg(fromStd(need.refusal)));
      NeedsEdit->setFocus(Qt::OtherFocusReason);
      return;
    }
    request.needs.push_back(*need.need);
  }
  // Old results are cleared before the run, so none shows beside the new progress.
  clearResults();
  request_ = request;
  scanned_ = input_->SolvedInput();
  mode_ = input_->LastSolution().module.task.Mode;
  cancel_ = false;
  done_ = false;
  share_ = 0.0;
  Progress->setValue(0);
  setRunning(true);
  // The route, request and mode are captured as copies, so the worker never reads scanned_ or
  // request_. The progress callback returns false once cancel_ is set.
  worker_ = std::thread([this, input = scanned_, request, mode = mode_] {
    ScanOutcome outcome = ScanTakeoffs(input, request, mode, [this](double share) {
      share_ = share;
      return !cancel_.load();
    });
    // outcome_ is written before done_ is set. The GUI thread only takes outcome_ after it sees
    // done_ and has joined the thread.
    outcome_ = std::move(outcome);
    done_ = true;
  });
}

// Only raises the flag. The worker stops at its next progress call, and finish then reports the
// cancellation as usual.
void TScanForm::CancelBtnClick() { cancel_ = true; }

void TScanForm::stopWorker() {
  // Without a running thread there is nothing to stop. Otherwise this blocks until the worker
  // returns.
  if (!worker_.joinable()) return;
  cancel_ = true;
  worker_.join();
}

void TScanForm::poll() {
  Progress->setValue(static_cast<int>(share_.load() * 1000.0));
  if (done_) finish();
}

void TScanForm::finish() {
  // done_ is the worker's last step, so this join returns almost at once.
  if (worker_.joinable()) worker_.join();
  setRunning(false);
  ScanOutcome outcome = std::move(outcome_);
  // Emptied so a later scan never finds a stale outcome.
  outcome_ = {};
  // A cancelled scan, or one with neither a result nor a refusal, is reported as cancelled in the
  // details and shows no box.
  if (outcome.cancelled || (!outcome.result && outcome.refusal.empty())) {
    Progress->setValue(0);
    DetailsEdit->setPlainText(QStringLiteral("Расчет отменен"));
    return;
  }
  if (!outcome.result) {
    Progress->setValue(0);
    gui::messageBox(this, gui::BoxIcon::Warning, QStringLiteral("Внимание"), fromStd(outcome.refusal));
    return;
  }
  Progress->setValue(1000);
  result_ = std::move(outcome.result);
  const std::vector<ScanWindowRow> rows = ScanWindowRows(request_, *result_);
  // One row per window plus the heading.
  WindowsGrid->setRowCountKeeping(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ScanWindowRow& w = rows[i];
    int c = 0;
    // Same order as the column headings.
    for (const std::string* text : {&w.number, &w.first, &w.last, &w.length, &w.takeoffs, &w.margins})
      WindowsGrid->setCell(c++, static_cast<int>(i) + 1, fromStd(*text));
  }
  std::size_t met = 0;
  for (const TakeoffResult& t : result_->takeoffs) met += t.met;
  DetailsEdit->setPlainText(
      QStringLiteral("Взлетов %1, требования выполнены у %2, окон %3. Щелкните по клетке "
                     "графика, чтобы увидеть худшие значения этого времени взлета.")
          .arg(result_->takeoffs.size())
          .arg(met)
          .arg(result_->windows.size()));
  PrnBtn->setEnabled(true);
  SaveBtn->setEnabled(true);
  showChart();
}

void TScanForm::showChart() {
  if (!result_) return;
  // The chart is rebuilt for the current colouring, where item 1 is "Освещенность". Any earlier
  // pick mark is lost and is restored below.
  chart_ = ScanChartOf(request_, *result_, mode_,
                       ColourGroup->ItemIndex() == 1 ? ScanColouring::ByLight : ScanColouring::ByVerdict);
  auto page = std::make_unique<render::ChartPage>();
  page->addChart(render::makeTakeoffChart(*chart_));
  ChartView->setScene(page->scene());
  page_ = std::move(page);
  fitPage();
  // The picked take-off is marked again by finding the cell whose take-off matches picked_.
  if (picked_)
    for (int r = 0; r < chart_->rows; ++r)
      for (int c = 0; c < chart_->columns; ++c)
        if (chart_->cell(r, c).takeoff == picked_)
          render::scanCellsOf(page_->chart(0))->setPicked(std::make_pair(r, c));
}

void TScanForm::fitPage() {
  if (!page_) return;
  const QSize view = ChartView->viewport()->size();
  // A viewport not yet laid out has no size, so fitting waits for its first resize.
  if (view.isEmpty()) return;
  const QSize size = view.expandedTo(kLeastPage);
  page_->setSize(size);
  ChartView->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
  ChartView->viewport()->update();
}

void TScanForm::ColourGroupClick() { showChart(); }

bool TScanForm::eventFilter(QObject* watched, QEvent* e) {
  if (watched == ChartView->viewport()) {
    if (e->type() == QEvent::Resize) fitPage();
    if (e->type() == QEvent::MouseButtonPress && page_) {
      const auto* mouse = static_cast<QMouseEvent*>(e);
      if (const auto cell = render::scanCellsOf(page_->chart(0))
                                ->cellAt(ChartView->mapToScene(mouse->position().toPoint())))
        pickCell(cell->first, cell->second);
      // A press on the chart is consumed even when it misses every cell.
      return true;
    }
  }
  return gui::Form::eventFilter(watched, e);
}

void TScanForm::pickCell(int row, int column) {
  // Public, so it checks the row and column itself. Out-of-range cells are ignored.
  if (!chart_ || row < 0 || row >= chart_->rows || column < 0 || column >= chart_->columns) return;
  const std::optional<std::size_t> takeoff = chart_->cell(row, column).takeoff;
  // A cell without a take-off keeps the earlier pick as it was.
  if (!takeoff) return;
  picked_ = takeoff;
  render::scanCellsOf(page_->chart(0))->setPicked(std::make_pair(row, column));
  QStringList lines;
  for (const std::string& line : ScanTakeoffDetails(request_, *result_, *takeoff)) lines << fromStd(line);
  DetailsEdit->setPlainText(lines.join(QLatin1Char('\n')));
  TakeBtn->setEnabled(true);
}

// The picked take-off date and time into the route task, as if typed into
// the route input window, solved and stored there.
void TScanForm::TakeBtnClick() {
  if (!result_ || !picked_) return;
  // picked_ is an index into the scan's take-offs.
  const TakeoffResult& t = result_->takeoffs[*picked_];
  // The route as scanned, with the picked date and clock. An empty reply means the route window
  // took it; otherwise the reply is the text shown to the user.
  const QString refused = input_->takeTask(WithTakeoff(scanned_, t.date, t.clock));
  if (!refused.isEmpty()) {
    gui::messageBox(this, gui::BoxIcon::Warning, QStringLiteral("Внимание"), refused);
    return;
  }
  DetailsEdit->appendPlainText(
      QStringLiteral("Взлет %1 записан в задание маршрута.").arg(fromStd(ScanDateTime(t.date, t.clock))));
}

void TScanForm::PrnBtnClick() {
  if (!result_ || !chart_) return;
  const print::TakeoffPrintout printout = print::takeoffPrintoutOf({}, request_, *result_, mode_);
  const gui::PrintOutcome outcome = gui::printWithDialog(this, render::takeoffLayout(printout, *chart_));
  if (outcome.status == gui::PrintOutcome::Status::Failed) gui::errorBox(this, outcome.error);
}

// The scan as CSV (as natlight-cli route --scan --csv writes it), or the
// printout as PDF.
void TScanForm::SaveBtnClick() {
  if (!result_ || !chart_) return;
  // Default name built from the ISO forms of the first and last dates scanned.
  const QString name =
      QStringLiteral("ОКНА_ВЫЛЕТА_%1_%2")
          .arg(fromStd(IsoDate(request_.first.year, request_.first.month, request_.first.day)),
               fromStd(IsoDate(request_.last.year, request_.last.month, request_.last.day)));
  const std::optional<gui::SaveTarget> target = gui::askSaveTarget(this, name);
  if (!target) return;
  QString error;
  if (target->format == gui::SaveFormat::Pdf) {
    const print::TakeoffPrintout printout = print::takeoffPrintoutOf({}, request_, *result_, mode_);
    // The path is encoded in the file system's local encoding for the writer.
    error =
        fromStd(render::writeTakeoffPdf(QFile::encodeName(target->path).toStdString(), printout, *chart_));
  } else {
    error = gui::writeWholeFile(target->path, QByteArray::fromStdString(TakeoffScanCsv(request_, *result_)));
  }
  // An empty error text means the file was written.
  if (!error.isEmpty()) gui::errorBox(this, error);
}

}  // namespace natlight
