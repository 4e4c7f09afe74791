#include "render/charts/daylight_chart.hpp"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "core/text/fixed_lists.hpp"
#include "render/charts/chart_marks.hpp"
#include "render/charts/chart_style.hpp"

namespace natlight::render {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString bandName(Band band) {
  switch (band) {
    case Band::Night: return QString::fromUtf8(kNightName);
    case Band::Twilight: return QString::fromUtf8(kTwilightName);
    case Band::Day: return QString::fromUtf8(kDayName);
  }
  return {};
}

// Sunrise and sunset solid, dawn and darkness dashed, the television day
// dash-dotted in dark red: apart by dash on a black-and-white page.
QPen curvePen(DaylightCurve curve) {
  QPen pen(Qt::black);
  pen.setWidthF(2.0);
  pen.setCapStyle(Qt::FlatCap);
  switch (curve) {
    case DaylightCurve::Sunrise:
    case DaylightCurve::Sunset: break;
    case DaylightCurve::Dawn:
    case DaylightCurve::Darkness: pen.setDashPattern({4, 2}); break;
    case DaylightCurve::TvStart:
    case DaylightCurve::TvEnd:
      pen.setColor(QColor(0x96, 0x00, 0x28));
      pen.setDashPattern({5, 2, 1, 2});
      break;
  }
  return pen;
}

QString curveName(DaylightCurve curve) {
  switch (curve) {
    case DaylightCurve::Sunrise:
    case DaylightCurve::Sunset: return QString::fromUtf8(kRiseSetName);
    case DaylightCurve::Dawn:
    case DaylightCurve::Darkness: return QString::fromUtf8(kDawnDarkName);
    case DaylightCurve::TvStart:
    case DaylightCurve::TvEnd: return QString::fromUtf8(kTvName);
  }
  return {};
}

QString kindWords(EventKind kind) { return qs(KindName(kDayKindBandWords, kind)); }

// Adds series on the chart's two axes.
class Adder {
 public:
  Adder(QChart* chart, QAbstractAxis* x, QAbstractAxis* y) : chart_(chart), x_(x), y_(y) {}
  void add(QAbstractSeries* series) { addSeries(chart_, series, x_, y_); }

 private:
  QChart* chart_;
  QAbstractAxis* x_;
  QAbstractAxis* y_;
};

// Numbers every day where the plot is wide enough for them, else every
// second or fifth day: Qt would cut each number short to "…" instead.
class DayNumbers : public QObject {
 public:
  DayNumbers(QChart* chart, QValueAxis* axis) : QObject(chart), axis_(axis) {
    connect(chart, &QChart::plotAreaChanged, this, &DayNumbers::fit);
  }

  void fit(const QRectF& plot) {
    const double days = axis_->max() - axis_->min();
    if (plot.width() < 1 || days <= 0) return;
    const double room = QFontMetricsF(axis_->labelsFont()).horizontalAdvance(QStringLiteral("00")) + 10;
    int step = 1;
    while (step < 10 && plot.width() / days * step < room) step = step == 1 ? 2 : step == 2 ? 5 : 10;
    if (axis_->tickInterval() != step) axis_->setTickInterval(step);
  }

 private:
  QValueAxis* axis_;
};

QAbstractAxis* dayAxis(QChart* chart, const DaylightChartData& d) {
  const double last = d.days.empty() ? 1 : d.days.back().x;
  if (!d.whole_year) {
    auto* axis = new QValueAxis;
    new DayNumbers(chart, axis);
    axis->setRange(0.5, last + 0.5);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(1);
    axis->setTickInterval(1);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setGridLineVisible(false);
    styleAxis(axis, QStringLiteral("Число месяца: %1").arg(qs(MonthName(kMonthNominativeLower, d.month))));
    return axis;
  }
  auto* axis = new QCategoryAxis;
  axis->setStartValue(0.5);
  for (std::size_t m = 0; m < d.month_starts.size(); ++m) {
    const double end = m + 1 < d.month_starts.size() ? d.month_starts[m + 1] - 0.5 : last + 0.5;
    axis->append(qs(MonthName(kMonthShort, static_cast<int>(m) + 1)), end);
  }
  axis->setRange(0.5, last + 0.5);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  styleAxis(axis, QStringLiteral("Месяц"));
  axis->setGridLineVisible(false);
  return axis;
}

// The clock face 0..24 h up, a number every two hours.
QValueAxis* clockAxis(const DaylightCaption& caption) {
  auto* y = new QValueAxis;
  y->setRange(0, 24);
  y->setTickCount(13);
  y->setMinorTickCount(1);
  y->setLabelFormat(QStringLiteral("%d"));
  styleAxis(y, qs(caption.clock));
  y->setGridLineVisible(false);
  y->setMinorGridLineVisible(false);
  return y;
}

// Bands: each day's piece across its whole day, the shapes in the order
// day, twilight, night so that the legend reads from light to dark.
void addBands(Adder& adder, ChartLegend* legend, const DaylightChartData& d) {
  for (Band band : {Band::Day, Band::Twilight, Band::Night}) {
    for (const BandRibbon& r : d.ribbons) {
      if (r.band != band) continue;
      auto* upper = new QLineSeries;
      auto* lower = new QLineSeries;
      for (const RibbonStep& s : r.steps) {
        upper->append(s.x - 0.5, s.to);
        upper->append(s.x + 0.5, s.to);
        lower->append(s.x - 0.5, s.from);
        lower->append(s.x + 0.5, s.from);
      }
      auto* area = new QAreaSeries(upper, lower);
      area->setName(bandName(band));
      area->setBrush(bandColor(band));
      // An edge of the fill's own colour closes the hairline seams between
      // neighbouring shapes.
      area->setPen(QPen(bandColor(band), 1.0));
      adder.add(area);
      if (!legend->has(bandName(band))) legend->addFill(bandName(band), bandColor(band));
    }
  }
}

// Hour lines every two hours over the bands, and the month limits of a year.
void addRules(ChartMarks* marks, QAbstractSeries* anchor, const DaylightChartData& d) {
  QPen gridPen(QColor(0, 0, 0, 55));
  gridPen.setWidthF(0.8);
  std::vector<double> hours, monthLimits;
  for (int h = 2; h < 24; h += 2) hours.push_back(h);
  for (std::size_t m = 1; m < d.month_starts.size(); ++m) monthLimits.push_back(d.month_starts[m] - 0.5);
  if (anchor) marks->addRules(anchor, hours, monthLimits, gridPen);
}

// Curves, each over a white outline; a lone day is a dot. A month's curves
// mark every day.
void addCurves(Adder& adder, ChartLegend* legend, const DaylightChartData& d) {
  const bool dots = !d.whole_year;
  for (const CurveSegment& segment : d.curves) {
    const QPen pen = curvePen(segment.curve);
    if (segment.points.size() == 1) {
      for (bool halo : {true, false}) {
        auto* dot = new QScatterSeries;
        dot->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        dot->setMarkerSize(halo ? 9 : 6);
        dot->setColor(halo ? QColor(Qt::white) : pen.color());
        dot->setBorderColor(halo ? QColor(Qt::white) : pen.color());
        dot->append(segment.points.front().x, segment.points.front().hours);
        adder.add(dot);
      }
      if (!legend->has(curveName(segment.curve))) legend->addLine(curveName(segment.curve), pen);
      continue;
    }
    auto* halo = new QLineSeries;
    halo->setPen(haloPen(pen));
    auto* line = new QLineSeries;
    line->setPen(pen);
    line->setName(curveName(segment.curve));
    if (dots) {
      line->setPointsVisible(true);
      line->setMarkerSize(4);
    }
    for (const CurvePoint& p : segment.points) {
      halo->append(p.x, p.hours);
      line->append(p.x, p.hours);
    }
    adder.add(halo);
    adder.add(line);
    if (!legend->has(curveName(segment.curve))) legend->addLine(curveName(segment.curve), pen);
  }
}

// The special kinds in words over their days, at noon or, where a
// neighbour's words are there, higher or lower; in a year only runs wide
// enough to hold them.
void nameKinds(ChartMarks* marks, QAbstractSeries* anchor, const DaylightChartData& d) {
  for (const KindRun& run : d.kind_runs) {
    if (d.whole_year && run.last_x - run.first_x < 6) continue;
    const double middle = (run.first_x + run.last_x) / 2.0;
    std::vector<TextPlace> elsewhere;
    for (double hours : {8.0, 16.0, 4.0, 20.0})
      elsewhere.push_back({Qt::AlignCenter, {}, QPointF(middle, hours)});
    marks->addText(QPointF(middle, 12.0), anchor, kindWords(run.kind), Qt::AlignCenter, labelFont(), true, {},
                   0, elsewhere);
  }
}

}  // namespace

QChart* makeDaylightChart(const DaylightChartData& d, const DaylightCaption& caption) {
  auto* chart = new QChart;
  setUpChart(chart);
  setTwoLineTitle(chart, qs(caption.title), qs(caption.subtitle));
  QAbstractAxis* x = dayAxis(chart, d);
  QValueAxis* y = clockAxis(caption);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  Adder adder(chart, x, y);
  auto* legend = new ChartLegend(chart);
  addBands(adder, legend, d);
  auto* marks = new ChartMarks(chart);
  QAbstractSeries* anchor = chart->series().isEmpty() ? nullptr : chart->series().front();
  addRules(marks, anchor, d);
  addCurves(adder, legend, d);
  nameKinds(marks, anchor, d);
  return chart;
}

}  // namespace natlight::render
