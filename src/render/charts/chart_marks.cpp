/*
 * Adds drawing items of its own to Qt Charts. PinnedText is a text box set relative to an anchor,
 * and PlotRules draws lines across the plot at axis values. ChartMarks holds one chart's texts,
 * the marks to avoid and the rules, and places them all again whenever the plot area changes.
 * ChartLegend replaces the chart's legend with centred rows of swatches at its bottom. All
 * positions come from the chart's mapToPosition, so they hold only once the chart is laid out,
 * which layOutNow forces without an event loop.
 */
#include "render/charts/chart_marks.hpp"

#include <QAbstractSeries>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace natlight::render {

PinnedText::PinnedText(const QString& text, const QFont& font, Qt::Alignment align, bool boxed,
                       QGraphicsItem* parent)
    : QGraphicsItem(parent), text_(text), font_(font), boxed_(boxed) {
  setAlign(align);
}

void PinnedText::setAlign(Qt::Alignment align) {
  const QFontMetricsF metrics(font_);
  // Boxed texts get 3 px of padding on each side.
  const qreal pad = boxed_ ? 3.0 : 0.0;
  const QSizeF size(metrics.horizontalAdvance(text_) + 2 * pad, metrics.height() + 2 * pad);
  // The box is offset from the anchor, which is the item's origin. For a box 40 wide, the centred
  // default gives x = -20, AlignLeft gives 0 (the text runs right) and AlignRight gives -40.
  qreal x = -size.width() / 2;
  if (align & Qt::AlignLeft) x = 0;
  if (align & Qt::AlignRight) x = -size.width();
  qreal y = -size.height() / 2;
  if (align & Qt::AlignTop) y = 0;
  if (align & Qt::AlignBottom) y = -size.height();
  const QRectF box(QPointF(x, y), size);
  // An unchanged box returns early and skips the geometry change.
  if (box == box_) return;
  // Must come before box_ changes, because boundingRect returns box_ and the scene needs the old
  // bounds.
  prepareGeometryChange();
  box_ = box;
}

QRectF PinnedText::boundingRect() const { return box_; }

void PinnedText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (boxed_) {
    painter->setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    painter->setBrush(QColor(255, 255, 255, 225));
    painter->drawRect(box_);
  }
  painter->setFont(font_);
  painter->setPen(Qt::black);
  // Centred in the box, so the padding is even on all sides.
  painter->drawText(box_, Qt::AlignCenter, text_);
}

PlotRules::PlotRules(QChart* chart, QAbstractSeries* series, std::vector<double> ys, std::vector<double> xs,
                     const QPen& pen)
    : QGraphicsItem(chart),
      chart_(chart),
      series_(series),
      ys_(std::move(ys)),
      xs_(std::move(xs)),
      pen_(pen) {
  setZValue(4);  // the series' own level: stacked by the order of adding
}

// The lines span the whole plot, so its area is the item's bounds.
QRectF PlotRules::boundingRect() const { return chart_->plotArea(); }

void PlotRules::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF plot = chart_->plotArea();
  painter->setPen(pen_);
  // Clipping keeps lines at values outside the axes' ranges from being drawn beyond the plot.
  painter->setClipRect(plot);
  for (double y : ys_) {
    // Only the mapped y matters here; the x of 0 is never used.
    const qreal at = chart_->mapToPosition(QPointF(0, y), series_).y();
    painter->drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
  }
  for (double x : xs_) {
    const qreal at = chart_->mapToPosition(QPointF(x, 0), series_).x();
    painter->drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
  }
}

void PlotRules::refresh() {
  // The plot area, which boundingRect returns, may have moved, so the geometry change is announced
  // before the repaint.
  prepareGeometryChange();
  update();
}

ChartMarks::ChartMarks(QChart* chart) : QObject(chart), chart_(chart) {
  // Every change of the plot area places the texts and rules again.
  connect(chart, &QChart::plotAreaChanged, this, &ChartMarks::update);
}

PinnedText* ChartMarks::addText(const QPointF& value, QAbstractSeries* series, const QString& text,
                                Qt::Alignment align, const QFont& font, bool boxed, QPointF offset,
                                qreal rotation, std::vector<TextPlace> elsewhere) {
  auto* item = new PinnedText(text, font, align, boxed, chart_);
  item->setZValue(20);  // over the series and their markers
  item->setRotation(rotation);
  texts_.push_back(item);
  // The main place goes first in the list, with no value of its own, so the pin's value is its
  // anchor.
  elsewhere.insert(elsewhere.begin(), TextPlace{align, offset, std::nullopt});
  pins_.push_back({value, series, std::move(elsewhere)});
  // The first position is set now; update() may move or hide the text later.
  item->setPos(chart_->mapToPosition(value, series) + offset);
  return item;
}

void ChartMarks::keepClear(const QPointF& value, QAbstractSeries* series, qreal radius) {
  clear_.push_back({value, series, radius, false});
}

void ChartMarks::keepClearOfLine(const std::vector<QPointF>& values, QAbstractSeries* series) {
  // A line's points get a 1.5 px radius and the line flag, which puts them in the list that texts
  // may cover as a last resort.
  for (const QPointF& v : values) clear_.push_back({v, series, 1.5, true});
}

PlotRules* ChartMarks::addRules(QAbstractSeries* series, std::vector<double> ys, std::vector<double> xs,
                                const QPen& pen) {
  auto* rules = new PlotRules(chart_, series, std::move(ys), std::move(xs), pen);
  rules_.push_back(rules);
  return rules;
}

QRectF ChartMarks::place(PinnedText* t, const Pin& pin, const TextPlace& at, const QRectF& plot) {
  t->setAlign(at.align);
  // A place's own value, when set, replaces the pin's anchor.
  t->setPos(chart_->mapToPosition(at.value.value_or(pin.value), pin.series) + at.offset);
  // Kept inside the plot, so a name at its edge is not cut by an axis.
  const QRectF box = t->mapRectToParent(t->boundingRect());
  QPointF shift;
  // The right and bottom checks come last, so when a box is larger than the plot, their shifts
  // win.
  if (box.left() < plot.left()) shift.rx() = plot.left() - box.left();
  if (box.right() > plot.right()) shift.rx() = plot.right() - box.right();
  if (box.top() < plot.top()) shift.ry() = plot.top() - box.top();
  if (box.bottom() > plot.bottom()) shift.ry() = plot.bottom() - box.bottom();
  t->setPos(t->pos() + shift);
  // The box moved by the shift, without mapping the item again.
  return box.translated(shift);
}

void ChartMarks::update() {
  // Rules are refreshed first, since they depend only on the plot area.
  for (PlotRules* r : rules_) r->refresh();
  const QRectF plot = chart_->plotArea();
  // What the texts must not cover: the marks, then each text placed; and
  // what they had better not cover, the lines.
  std::vector<QRectF> taken, lines;
  // Each mark becomes a square of side 2 * radius about its point: a radius of 4 gives an 8 by 8
  // box.
  for (const Clear& c : clear_) {
    const QPointF at = chart_->mapToPosition(c.value, c.series);
    (c.line ? lines : taken)
        .emplace_back(at - QPointF(c.radius, c.radius), QSizeF(2 * c.radius, 2 * c.radius));
  }
  auto covers = [](const std::vector<QRectF>& rects, const QRectF& box) {
    return std::any_of(rects.begin(), rects.end(), [&](const QRectF& r) { return r.intersects(box); });
  };
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    PinnedText* t = texts_[i];
    bool placed = false;
    // The first pass avoids marks, placed texts and lines; the second avoids only marks and texts.
    for (const bool overLines : {false, true}) {
      for (const TextPlace& at : pins_[i].places) {
        // Boxes that only touch do not overlap.
        const QRectF box = place(t, pins_[i], at, plot).adjusted(0.5, 0.5, -0.5, -0.5);
        placed = !covers(taken, box) && (overLines || !covers(lines, box));
        if (placed) {
          taken.push_back(box);
          break;
        }
      }
      if (placed) break;
    }
    // A text with no free place is put back at its first place before it is hidden.
    if (!placed) place(t, pins_[i], pins_[i].places.front(), plot);
    // Visibility is set on every update, so a text hidden before shows again once it has room.
    t->setVisible(placed);
  }
}

namespace {

constexpr qreal kSwatchWidth = 26;
constexpr qreal kSwatchGap = 5;
constexpr qreal kEntryGap = 16;
constexpr qreal kRowHeight = 20;

}  // namespace

ChartLegend::ChartLegend(QChart* chart) : QGraphicsItem(chart), chart_(chart) {
  // The font is taken from Qt's legend before that legend is hidden.
  font_ = chart->legend()->font();
  setZValue(30);
  chart->legend()->hide();
  // Each change of the chart's geometry wraps the rows again.
  connect(chart, &QGraphicsWidget::geometryChanged, this, &ChartLegend::layOut);
}

void ChartLegend::addFill(const QString& text, const QBrush& brush, const QPen& edge) {
  entries_.push_back({Swatch::Fill, text, brush, edge, 0});
  // Every added entry lays the legend out again at once.
  layOut();
}

void ChartLegend::addLine(const QString& text, const QPen& pen) {
  entries_.push_back({Swatch::Line, text, {}, pen, 0});
  layOut();
}

void ChartLegend::addMark(const QString& text, int shape, const QBrush& inside, const QPen& edge) {
  entries_.push_back({Swatch::Mark, text, inside, edge, shape});
  layOut();
}

bool ChartLegend::has(const QString& text) const {
  for (const Entry& e : entries_)
    if (e.text == text) return true;
  return false;
}

QStringList ChartLegend::texts() const {
  QStringList out;
  for (const Entry& e : entries_) out << e.text;
  return out;
}

void ChartLegend::layOut() {
  const QFontMetricsF metrics(font_);
  const QRectF area = chart_->rect();
  // Rows may be the chart's width less 40, but never narrower than 100.
  const qreal width = std::max<qreal>(100, area.width() - 40);
  // Rows of entries, each row centred.
  std::vector<std::vector<std::size_t>> rows(1);
  std::vector<qreal> rowWidths(1, 0);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const qreal w = kSwatchWidth + kSwatchGap + metrics.horizontalAdvance(entries_[i].text);
    // A new row starts only after a non-empty one, so a single entry wider than the limit still
    // gets a row to itself.
    if (!rows.back().empty() && rowWidths.back() + kEntryGap + w > width) {
      rows.emplace_back();
      rowWidths.push_back(0);
    }
    // The gap is counted only between entries: texts 50 and 60 wide give 81 + 16 + 91 = 188.
    rowWidths.back() += (rows.back().empty() ? 0 : kEntryGap) + w;
    rows.back().push_back(i);
  }
  // With no entries the height is 0, even though one empty row exists.
  const qreal height = entries_.empty() ? 0 : rows.size() * kRowHeight;
  prepareGeometryChange();
  // The legend sits 6 px above the chart's bottom edge.
  box_ = QRectF(area.left(), area.bottom() - height - 6, area.width(), height);
  places_.assign(entries_.size(), {});
  for (std::size_t r = 0; r < rows.size(); ++r) {
    qreal x = area.left() + (area.width() - rowWidths[r]) / 2;
    for (std::size_t i : rows[r]) {
      places_[i] = QPointF(x, box_.top() + r * kRowHeight);
      x += kSwatchWidth + kSwatchGap + metrics.horizontalAdvance(entries_[i].text) + kEntryGap;
    }
  }
  QMargins margins = chart_->margins();
  // The bottom margin keeps the legend's height plus 10 below the plot, and it is set only when it
  // differs.
  const int bottom = static_cast<int>(std::ceil(height)) + 10;
  if (margins.bottom() != bottom) {
    margins.setBottom(bottom);
    chart_->setMargins(margins);
  }
  update();
}

QRectF ChartLegend::boundingRect() const { return box_; }

void ChartLegend::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setFont(font_);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    const QPointF at = places_[i];
    // Each swatch is 26 by 12 (row height 20 less 8), starting 4 px below the row's top.
    const QRectF swatch(at.x(), at.y() + 4, kSwatchWidth, kRowHeight - 8);
    switch (e.swatch) {
      case Swatch::Fill:
        painter->setPen(e.pen);
        painter->setBrush(e.brush);
        painter->drawRect(swatch);
        break;
      case Swatch::Line: {
        painter->setPen(e.pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(QPointF(swatch.left(), swatch.center().y()),
                          QPointF(swatch.right(), swatch.center().y()));
        break;
      }
      case Swatch::Mark: {
        painter->setPen(e.pen);
        painter->setBrush(e.brush);
        const QPointF c = swatch.center();
        const qreal r = 5;
        // Shape numbers follow the header's QScatterSeries::MarkerShape; 0 and any unlisted value
        // draw a circle of radius 5.
        switch (e.shape) {
          case 1:  // rectangle
            painter->drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
            break;
          case 2:  // rotated rectangle
            painter->drawPolygon(QPolygonF({{c.x(), c.y() - r - 1},
                                            {c.x() + r + 1, c.y()},
                                            {c.x(), c.y() + r + 1},
                                            {c.x() - r - 1, c.y()}}));
            break;
          case 3:  // triangle
            painter->drawPolygon(
                QPolygonF({{c.x(), c.y() - r - 1}, {c.x() + r + 1, c.y() + r}, {c.x() - r - 1, c.y() + r}}));
            break;
          default: painter->drawEllipse(c, r, r); break;
        }
        break;
      }
    }
    painter->setPen(Qt::black);
    // The 1000 px width keeps long names from being cut; the text starts one gap after the swatch.
    painter->drawText(QRectF(swatch.right() + kSwatchGap, at.y(), 1000, kRowHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, e.text);
  }
}

ChartLegend* legendOf(QChart* chart) {
  // Finds the first ChartLegend among the chart's child items.
  for (QGraphicsItem* item : chart->childItems())
    if (auto* legend = dynamic_cast<ChartLegend*>(item)) return legend;
  return nullptr;
}

void layOutNow(QChart* chart) {
  // Activating the layout, then delivering pending layout requests and then the chart's other
  // posted events brings the plot area and series up to date.
  if (QGraphicsLayout* layout = chart->layout()) layout->activate();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::sendPostedEvents(chart, 0);
}

}  // namespace natlight::render
