#pragma once
// Texts pinned to values of a chart (names of route points, the words of a
// special kind of day). Qt Charts labels points only with their numbers, so
// these are our own items on the chart; they follow the plot whenever the
// chart is laid out again (resized on screen, drawn on a page).

#include <QBrush>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QAbstractSeries;
class QChart;

namespace natlight::render {

// A text in its own box: `align` says which side of the box touches the
// anchor (Qt::AlignBottom | Qt::AlignHCenter: centred above it). Boxed texts
// have a white, slightly transparent ground so they read over any band.
class PinnedText : public QGraphicsItem {
 public:
  PinnedText(const QString& text, const QFont& font, Qt::Alignment align, bool boxed, QGraphicsItem* parent);
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  const QString& text() const { return text_; }
  // Which side of the box touches the anchor from now on.
  void setAlign(Qt::Alignment align);

 private:
  QString text_;
  QFont font_;
  QRectF box_;
  bool boxed_;
};

// Another place for a pinned text, tried when the places before it would
// cover a mark or another text: the side of its box that touches the anchor,
// the offset in pixels, and the anchor's value when it is not the text's own.
struct TextPlace {
  Qt::Alignment align;
  QPointF offset;
  std::optional<QPointF> value;
};

// Straight lines across the plot at values of one axis or the other (hour
// lines over the bands). One item instead of a series per line: every series
// added makes Qt Charts lay all of them out again.
class PlotRules : public QGraphicsItem {
 public:
  PlotRules(QChart* chart, QAbstractSeries* series, std::vector<double> ys, std::vector<double> xs,
            const QPen& pen);
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  void refresh();

 private:
  QChart* chart_;
  QAbstractSeries* series_;
  std::vector<double> ys_, xs_;
  QPen pen_;
};

class ChartMarks : public QObject {
 public:
  // Lives as long as the chart (its child).
  explicit ChartMarks(QChart* chart);

  // Lines at values `ys` (across) and `xs` (up) on the axes of `series`,
  // stacked over the series added so far and under those added later.
  PlotRules* addRules(QAbstractSeries* series, std::vector<double> ys, std::vector<double> xs,
                      const QPen& pen);

  // A text at `value` (on the axes of `series`), moved by `offset` pixels
  // and turned by `rotation` degrees about the anchor. Where it would cover a
  // mark or a text placed before it, the first of `elsewhere` that covers
  // nothing is taken instead; where all would, the text is not shown.
  PinnedText* addText(const QPointF& value, QAbstractSeries* series, const QString& text, Qt::Alignment align,
                      const QFont& font, bool boxed = true, QPointF offset = {}, qreal rotation = 0,
                      std::vector<TextPlace> elsewhere = {});
  // A mark that the texts keep clear of: `radius` pixels about `value`. A
  // line's points are kept clear of only as long as a text has a place
  // that way; then covering the line is better than leaving the text out.
  void keepClear(const QPointF& value, QAbstractSeries* series, qreal radius);
  void keepClearOfLine(const std::vector<QPointF>& values, QAbstractSeries* series);
  // Places every text again from the chart's current plot area.
  void update();
  const std::vector<PinnedText*>& texts() const { return texts_; }

 private:
  struct Pin {
    QPointF value;
    QAbstractSeries* series;
    std::vector<TextPlace> places;  // the first place, then the others
  };
  struct Clear {
    QPointF value;
    QAbstractSeries* series;
    qreal radius;
    bool line;
  };
  // Puts a text at one of its places, kept inside the plot; its box there.
  QRectF place(PinnedText* text, const Pin& pin, const TextPlace& at, const QRectF& plot);
  QChart* chart_;
  std::vector<PinnedText*> texts_;
  std::vector<Pin> pins_;
  std::vector<Clear> clear_;
  std::vector<PlotRules*> rules_;
};

// The legend of a chart, drawn by us: Qt's own legend shares out its width
// among hidden markers too (every curve piece and outline is a series of its
// own) and cuts the names short. Entries wrap into rows at the bottom of the
// chart, and the chart keeps room for them below its plot. Owned by the
// chart as one of its items.
class ChartLegend : public QObject, public QGraphicsItem {
 public:
  enum class Swatch { Fill, Line, Mark };
  struct Entry {
    Swatch swatch = Swatch::Fill;
    QString text;
    QBrush brush;   // Fill: the area; Mark: the mark's inside
    QPen pen;       // Fill: its edge; Line: the line; Mark: the mark's edge
    int shape = 0;  // Mark: QScatterSeries::MarkerShape
  };

  explicit ChartLegend(QChart* chart);
  void addFill(const QString& text, const QBrush& brush, const QPen& edge = QPen(QColor(0, 0, 0, 120), 0.8));
  void addLine(const QString& text, const QPen& pen);
  void addMark(const QString& text, int shape, const QBrush& inside, const QPen& edge);
  // Whether an entry of this text is there already.
  bool has(const QString& text) const;
  QStringList texts() const;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  // Wraps the entries to the chart's width and keeps room for them.
  void layOut();

 private:
  QChart* chart_;
  QFont font_;
  std::vector<Entry> entries_;
  std::vector<QPointF> places_;  // top-left corner of each entry
  QRectF box_;
};

// The legend a chart was given, or null.
ChartLegend* legendOf(QChart* chart);

// Lays a chart out at once (its plot area, axes and series items), as the
// event loop would, so that positions can be read and a page painted
// without running the loop.
void layOutNow(QChart* chart);

}  // namespace natlight::render
