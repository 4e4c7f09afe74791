#include "windows/chart_window.hpp"

#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "gui/controls.hpp"
#include "gui/message.hpp"
#include "gui/print_dialog.hpp"
#include "render/charts/chart_page.hpp"
#include "render/charts/daylight_chart.hpp"
#include "render/charts/route_charts.hpp"
#include "windows/mode_mark.hpp"

namespace natlight {
namespace {

// The window's sizes where the screen has room: a daylight chart a little
// less than its file's page, the route's three charts as tall as the screen lets.
constexpr QSize kDaylightWindow(render::kChartWidth, render::kChartHeight - 40);
constexpr QSize kRouteWindow(render::kRoutePageWidth + 100, render::kRoutePageHeight);
// The least page on which a chart's axes, words and legend all keep their
// room; a smaller window scrolls over it instead of squeezing them.
constexpr QSize kDaylightLeast(700, 460);
constexpr QSize kRouteLeast(760, 1500);

}  // namespace

TChartForm::TChartForm(QWidget* parent) : gui::Form(parent) {
  setObjectName(QStringLiteral("ChartForm"));
  setWindowTitle(QStringLiteral("График"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  setMinimumSize(640, 480);
  setCentred(true);
  preferred_ = kDaylightWindow;
  resize(preferred_);

  ChartView = new QGraphicsView(this);
  ChartView->setObjectName(QStringLiteral("ChartView"));
  ChartView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ChartView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ChartView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ChartView->setFrameShape(QFrame::NoFrame);
  ChartView->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  ChartView->setBackgroundBrush(Qt::white);
  ChartView->viewport()->installEventFilter(this);

  PeriodGroup =
      new gui::RadioGroup(QStringLiteral("Период"), {QStringLiteral("Месяц"), QStringLiteral("Год")}, this);
  PeriodGroup->setObjectName(QStringLiteral("PeriodGroup"));
  MapGroup = new gui::RadioGroup(QStringLiteral("Путь на карте"),
                                 {QStringLiteral("По состоянию"), QStringLiteral("По освещенности")}, this);
  MapGroup->setObjectName(QStringLiteral("MapGroup"));
  MapGroup->hide();
  PrnBtn = new QPushButton(QStringLiteral("ПЕЧАТЬ"), this);
  PrnBtn->setObjectName(QStringLiteral("PrnBtn"));
  ExitBtn = new QPushButton(QStringLiteral("НАЗАД"), this);
  ExitBtn->setObjectName(QStringLiteral("ExitBtn"));
  for (QPushButton* b : {PrnBtn, ExitBtn}) {
    b->setAutoDefault(false);
    b->setMinimumSize(110, 32);
  }

  ModeLabel = makeModeLabel(this, 0, 0);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(PeriodGroup);
  buttons->addWidget(MapGroup);
  buttons->addStretch(1);
  buttons->addWidget(ModeLabel);
  buttons->addStretch(1);
  buttons->addWidget(PrnBtn);
  buttons->addWidget(ExitBtn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(ChartView, 1);
  layout->addLayout(buttons);

  connect(PeriodGroup, &gui::RadioGroup::itemIndexChanged, this, &TChartForm::PeriodGroupClick);
  connect(MapGroup, &gui::RadioGroup::itemIndexChanged, this, &TChartForm::MapGroupClick);
  connect(PrnBtn, &QPushButton::clicked, this, &TChartForm::PrnBtnClick);
  connect(ExitBtn, &QPushButton::clicked, this, [this] { Close(); });
}

TChartForm::~TChartForm() {
  // The view lets go of the scene before the page that owns it goes.
  ChartView->setScene(nullptr);
}

void TChartForm::setPage(std::unique_ptr<render::ChartPage> page, bool landscape) {
  ChartView->setScene(page->scene());
  page_ = std::move(page);
  landscape_ = landscape;
  fitPage();
  // A new chart is read from its top left, wherever the last one was left.
  ChartView->horizontalScrollBar()->setValue(ChartView->horizontalScrollBar()->minimum());
  ChartView->verticalScrollBar()->setValue(ChartView->verticalScrollBar()->minimum());
}

void TChartForm::fitPage() {
  if (!page_) return;
  const QSize view = ChartView->viewport()->size();
  if (view.isEmpty()) return;
  const QSize size = view.expandedTo(landscape_ ? kDaylightLeast : kRouteLeast);
  page_->setSize(size);
  ChartView->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
  ChartView->viewport()->update();
}

bool TChartForm::eventFilter(QObject* watched, QEvent* e) {
  // The page follows the chart area itself, which the layout sizes after the
  // window's own resize.
  if (watched == ChartView->viewport() && e->type() == QEvent::Resize) fitPage();
  return gui::Form::eventFilter(watched, e);
}

// Opens at its preferred size as far as the screen's working area allows,
// frame included, and centred in it, so that the buttons are never off the
// screen.
void TChartForm::showEvent(QShowEvent* e) {
  const QSize room = availableArea().marginsRemoved(frameMarginsGuess()).size();
  setMinimumSize(QSize(640, 480).boundedTo(room));
  resize(preferred_.boundedTo(room));
  gui::Form::showEvent(e);
  frameUnknown_ = frameGeometry() == geometry();
}

// The frame a window manager puts round the window arrives after it is
// shown, and may make the whole too large for the screen.
bool TChartForm::event(QEvent* e) {
  const bool handled = gui::Form::event(e);
  if (frameUnknown_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
      frameGeometry() != geometry()) {
    frameUnknown_ = false;
    fitScreen();
  }
  return handled;
}

void TChartForm::fitScreen() {
  const QRect area = availableArea();
  const QRect frame = frameGeometry();
  const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                         frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
  const QSize room = area.marginsRemoved(margins).size();
  if (size().width() > room.width() || size().height() > room.height()) {
    setMinimumSize(minimumSize().boundedTo(room));
    resize(size().boundedTo(room));
  }
  const QSize outer = size().grownBy(margins);
  const QPoint at(std::clamp(frame.left(), area.left(), area.right() + 1 - outer.width()),
                  std::clamp(frame.top(), area.top(), area.bottom() + 1 - outer.height()));
  if (at != frame.topLeft()) move(at);
}

void TChartForm::showDaylight(const DaylightChartRequest& request, bool wholeYear) {
  daylight_ = request;
  route_.reset();
  MapGroup->hide();
  PeriodGroup->show();
  PeriodGroup->blockSignals(true);
  PeriodGroup->setItemIndex(wholeYear ? 1 : 0);
  PeriodGroup->blockSignals(false);
  const DaylightChartData days = wholeYear
                                     ? DaylightYear(request.solver, request.year, request.tv)
                                     : DaylightMonth(request.solver, request.month, request.year, request.tv);
  auto page = std::make_unique<render::ChartPage>();
  page->addChart(render::makeDaylightChart(
      days, MakeDaylightCaption(request.place, request.where, request.zone_name, request.summer, days)));
  setWindowTitle(wholeYear ? QStringLiteral("График: год") : QStringLiteral("График: месяц"));
  preferred_ = kDaylightWindow;
  showMode(ModeLabel, request.solver.mode);
  setPage(std::move(page), true);
}

void TChartForm::showRoute(const RouteChartData& route, SolarMode mode) {
  daylight_.reset();
  route_ = route;
  routeMode_ = mode;
  PeriodGroup->hide();
  MapGroup->show();
  MapGroup->blockSignals(true);
  MapGroup->setItemIndex(route.map_colours == RouteMapColours::ByLight ? 1 : 0);
  MapGroup->blockSignals(false);
  auto page = std::make_unique<render::ChartPage>();
  render::addRouteCharts(*page, route);
  setWindowTitle(QStringLiteral("График: маршрут"));
  preferred_ = kRouteWindow;
  showMode(ModeLabel, mode);
  setPage(std::move(page), false);
}

void TChartForm::PeriodGroupClick(int index) {
  if (daylight_) showDaylight(*daylight_, index == 1);
}

void TChartForm::MapGroupClick(int index) {
  if (!route_) return;
  RouteChartData route = *route_;
  route.map_colours = index == 1 ? RouteMapColours::ByLight : RouteMapColours::ByState;
  showRoute(route, routeMode_);
}

void TChartForm::PrnBtnClick() {
  if (!page_) return;
  const gui::PrintOutcome outcome =
      gui::printWithDialog(this, landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait,
                           [this](QPrinter& printer) { return page_->printOn(printer); });
  fitPage();  // the page was laid out for the paper
  if (outcome.status == gui::PrintOutcome::Status::Failed) gui::errorBox(this, outcome.error);
}

}  // namespace natlight
