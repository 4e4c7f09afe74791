/*
 * Builds the pens, colours and fonts shared by the charts and applies them to charts and axes.
 * Every font comes from sansFont at a pixel size, and every track pen of the map comes from
 * trackLine, so band and light-class lines have the same width. setUpChart and styleAxis set the
 * look of a chart and an axis, and addSeries puts a series on a chart against two given axes.
 */
#include "render/charts/chart_style.hpp"

#include <QAbstractAxis>
#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLineSeries>

#include "core/charts/track_colours.hpp"

namespace natlight::render {
namespace {

// Liberation Sans is tried first, then DejaVu Sans, then any sans-serif. Sizes are set in pixels
// rather than points.
QFont sansFont(int pixelSize, bool bold = false) {
  QFont f;
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

QColor qColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

// A line of the map's track, in either colouring.
QPen trackLine(Rgb c) {
  QPen pen(qColor(c));
  pen.setWidthF(4.0);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

QColor bandColor(Band band) {
  switch (band) {
    case Band::Night: return QColor(0x34, 0x42, 0x6a);
    case Band::Twilight: return QColor(0x9d, 0xb2, 0xd1);
    case Band::Day: return QColor(0xff, 0xf2, 0xb3);
  }
  // Reached only for a value outside the three bands; lightBandColor falls back the same way.
  return Qt::white;
}

QColor lightBandColor(Band band) {
  switch (band) {
    case Band::Night: return QColor(0x8e, 0x97, 0xb0);
    case Band::Twilight: return QColor(0xcd, 0xd8, 0xe8);
    case Band::Day: return QColor(0xff, 0xf8, 0xd9);
  }
  return Qt::white;
}

QColor lightClassColor(IlluminanceClass c) { return qColor(LightClassColour(c)); }

QPen lightClassPen(IlluminanceClass c) { return trackLine(LightClassColour(c)); }

QPen trackPen(Band band) {
  QPen pen = trackLine(TrackColour(band));
  // Qt measures dashes in pen widths, so at width 4 twilight draws 10 pixels on and 6 off.
  if (band == Band::Twilight) pen.setDashPattern({2.5, 1.5});
  return pen;
}

QPen haloPen(const QPen& line) {
  QPen halo(QColor(255, 255, 255, 220));
  // Three pixels wider than the line, the halo leaves 1.5 pixels of white on each side, and its
  // round caps also show past the line's ends.
  halo.setWidthF(line.widthF() + 3.0);
  halo.setCapStyle(Qt::RoundCap);
  halo.setJoinStyle(Qt::RoundJoin);
  return halo;
}

QFont titleFont() { return sansFont(18, true); }
QFont axisTitleFont() { return sansFont(14); }
QFont labelFont() { return sansFont(13); }
QFont smallFont() { return sansFont(12); }

void setUpChart(QChart* chart) {
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundBrush(Qt::white);
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  chart->setMargins(QMargins(8, 4, 12, 4));
  chart->setTitleFont(titleFont());
  chart->setTitleBrush(Qt::black);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(smallFont());
  // Lines in the legend drawn with their own dashes, marks with their shapes,
  // so the legend reads on a black-and-white page too.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  chart->legend()->setLabelColor(Qt::black);
}

void setTwoLineTitle(QChart* chart, const QString& first, const QString& second) {
  setTitleLines(chart, first, {second});
}

void setTitleLines(QChart* chart, const QString& first, const QStringList& smaller) {
  QStringList escaped;
  for (const QString& line : smaller) escaped << line.toHtmlEscaped();
  // Escaping keeps the text shown as written. With first "A" and smaller lines "b" and "c", the
  // title becomes A, a break, then one smaller span holding b, a break and c.
  chart->setTitle(QStringLiteral("%1<br><span style=\"font-size:14px; font-weight:normal\">%2</span>")
                      .arg(first.toHtmlEscaped(), escaped.join(QStringLiteral("<br>"))));
}

void styleAxis(QAbstractAxis* axis, const QString& title) {
  axis->setTitleText(title);
  axis->setTitleFont(axisTitleFont());
  axis->setTitleBrush(Qt::black);
  axis->setLabelsFont(labelFont());
  axis->setLabelsColor(Qt::black);
  axis->setLinePenColor(Qt::black);
  // One translucent black pen is used for both major and minor grid lines.
  QPen grid(QColor(0, 0, 0, 60));
  grid.setWidthF(0.8);
  axis->setGridLinePen(grid);
  axis->setMinorGridLinePen(grid);
}

void addSeries(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
  if (auto* area = qobject_cast<QAreaSeries*>(series)) {
    // Parenting the boundary series to the area lets them be deleted together with it.
    if (area->upperSeries()) area->upperSeries()->setParent(area);
    if (area->lowerSeries()) area->lowerSeries()->setParent(area);
  }
}

}  // namespace natlight::render
