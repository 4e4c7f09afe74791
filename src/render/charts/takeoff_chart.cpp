#include "render/charts/takeoff_chart.hpp"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "render/charts/chart_marks.hpp"
#include "render/charts/chart_style.hpp"

namespace natlight::render {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QColor qColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QPen outlinePen() {
  QPen pen(Qt::black);
  pen.setWidthF(2.0);
  pen.setCapStyle(Qt::SquareCap);
  return pen;
}

// A category axis takes each label once: a repeated one (the 0:00 that ends
// the day) gets a trailing blank.
void appendLabels(QCategoryAxis* axis, const std::vector<AxisTick>& ticks) {
  QStringList seen;
  for (const AxisTick& t : ticks) {
    QString label = qs(t.label);
    while (seen.contains(label)) label += QLatin1Char(' ');
    seen.append(label);
    axis->append(label, t.value);
  }
}

}  // namespace

ScanCells::ScanCells(QChart* chart, QAbstractSeries* anchor, ScanChartData data)
    : QGraphicsItem(chart), chart_(chart), anchor_(anchor), data_(std::move(data)) {
  setZValue(4);  // over the plot's ground, with the series
  QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { refresh(); });
}

QRectF ScanCells::boundingRect() const { return chart_->plotArea().adjusted(-3, -3, 3, 3); }

void ScanCells::refresh() {
  prepareGeometryChange();
  update();
}

QRectF ScanCells::cellRect(int row, double fromHours, double toHours) const {
  const QPointF a = chart_->mapToPosition(QPointF(fromHours, row - 0.5), anchor_);
  const QPointF b = chart_->mapToPosition(QPointF(toHours, row + 0.5), anchor_);
  return QRectF(a, b).normalized();
}

void ScanCells::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const double step = data_.step_minutes / 60.0;
  painter->save();
  painter->setClipRect(chart_->plotArea().adjusted(-2, -2, 2, 2));
  painter->setPen(Qt::NoPen);
  // Cells side by side without seams: their edges are not blended.
  painter->setRenderHint(QPainter::Antialiasing, false);
  // A run of cells of one colour is one rectangle; a cell without a
  // take-off stays white.
  for (int r = 0; r < data_.rows; ++r) {
    for (int c = 0; c < data_.columns;) {
      const int colour = data_.cell(r, c).colour;
      int end = c + 1;
      while (end < data_.columns && data_.cell(r, end).colour == colour) ++end;
      if (colour >= 0 && colour < static_cast<int>(data_.legend.size())) {
        painter->setBrush(qColor(data_.legend[static_cast<std::size_t>(colour)].colour));
        painter->drawRect(cellRect(r, c * step, std::min(24.0, end * step)));
      }
      c = end;
    }
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  // The windows: a black line over a white halo, open where a window goes
  // on over midnight.
  const QPen line = outlinePen();
  for (const QPen& pen : {haloPen(line), line}) {
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    for (const ScanOutline& o : data_.outlines) {
      const QRectF box = cellRect(o.row, o.first_column * step, std::min(24.0, (o.last_column + 1) * step));
      painter->drawLine(box.topLeft(), box.topRight());
      painter->drawLine(box.bottomLeft(), box.bottomRight());
      if (!o.open_left) painter->drawLine(box.topLeft(), box.bottomLeft());
      if (!o.open_right) painter->drawLine(box.topRight(), box.bottomRight());
    }
  }
  if (picked_) {
    const QRectF box = cellRect(picked_->first, picked_->second * step, (picked_->second + 1) * step);
    QPen mark(QColor(0xd0, 0x10, 0x10));
    mark.setWidthF(2.5);
    painter->setPen(mark);
    painter->drawRect(box.adjusted(-2, -2, 2, 2));
  }
  painter->restore();
}

std::optional<std::pair<int, int>> ScanCells::cellAt(const QPointF& scenePos) const {
  const QPointF at = chart_->mapFromScene(scenePos);
  if (!chart_->plotArea().contains(at) || data_.columns == 0) return std::nullopt;
  const QPointF value = chart_->mapToValue(at, anchor_);
  const int row = static_cast<int>(std::floor(value.y() + 0.5));
  const int column = static_cast<int>(std::floor(value.x() * 60.0 / data_.step_minutes));
  if (row < 0 || row >= data_.rows || column < 0 || column >= data_.columns) return std::nullopt;
  return std::make_pair(row, column);
}

void ScanCells::setPicked(std::optional<std::pair<int, int>> cell) {
  picked_ = cell;
  update();
}

QChart* makeTakeoffChart(const ScanChartData& data) {
  auto* chart = new QChart;
  setUpChart(chart);
  setTitleLines(chart, qs(data.title), {qs(data.subtitle), qs(data.needs)});
  chart->legend()->setVisible(false);
  // Room on the right for the label of the day's end under the plot's edge.
  chart->setMargins(QMargins(8, 4, 30, 4));

  auto* x = new QCategoryAxis;
  x->setRange(0.0, 24.0);
  x->setStartValue(0.0);
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  appendLabels(x, data.column_ticks);
  styleAxis(x, qs(data.clock));
  chart->addAxis(x, Qt::AlignBottom);

  // Dates down the chart, the first on top, each row centred on its number.
  auto* y = new QCategoryAxis;
  y->setRange(-0.5, std::max(0, data.rows) - 0.5);
  y->setStartValue(-0.5);
  y->setReverse(true);
  y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  appendLabels(y, data.row_ticks);
  styleAxis(y, qs(data.dates));
  y->setGridLineVisible(false);
  chart->addAxis(y, Qt::AlignLeft);

  // An empty series ties the cells to the axes.
  auto* anchor = new QLineSeries;
  addSeries(chart, anchor, x, y);

  auto* legend = new ChartLegend(chart);
  for (const ScanLegendEntry& e : data.legend) legend->addFill(qs(e.name), qColor(e.colour));
  legend->addLine(QString::fromUtf8(kScanWindowName), outlinePen());

  new ScanCells(chart, anchor, data);
  return chart;
}

ScanCells* scanCellsOf(QChart* chart) {
  for (QGraphicsItem* item : chart->childItems())
    if (auto* cells = dynamic_cast<ScanCells*>(item)) return cells;
  return nullptr;
}

}  // namespace natlight::render
