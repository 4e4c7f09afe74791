#include "render/charts/month_nights_chart.hpp"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "render/charts/chart_marks.hpp"
#include "render/charts/chart_style.hpp"

namespace natlight::render {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QScatterSeries* dots(const char* name, QColor fill, QScatterSeries::MarkerShape shape) {
  auto* s = new QScatterSeries;
  s->setName(QString::fromUtf8(name));
  s->setMarkerShape(shape);
  s->setMarkerSize(9.0);
  s->setColor(fill);
  s->setBorderColor(Qt::white);
  return s;
}

}  // namespace

QChart* makeMonthNightsChart(const MonthNightsData& data, const DaylightCaption& caption) {
  auto* chart = new QChart;
  setUpChart(chart);
  setTwoLineTitle(chart, qs(caption.title), qs(caption.subtitle));

  const double days = static_cast<double>(data.nights.size());
  auto* x = new QValueAxis;
  x->setRange(0.5, days + 0.5);
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(1.0);
  x->setTickInterval(1.0);
  x->setLabelFormat("%d");
  styleAxis(x, QStringLiteral("День месяца"));
  chart->addAxis(x, Qt::AlignBottom);
  // Clock hours 12..36 upwards, labelled with the clock of either day.
  auto* y = new QCategoryAxis;
  y->setRange(12.0, 36.0);
  y->setStartValue(12.0);
  y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // The axis takes each label once: the next day's noon gets a trailing blank.
  for (int h = 12; h <= 36; h += 2)
    y->append(QStringLiteral("%1:00%2").arg(h % 24, 2, 10, QLatin1Char('0')).arg(h == 36 ? " " : ""), h);
  styleAxis(y, qs(caption.clock));
  chart->addAxis(y, Qt::AlignLeft);

  // Each run of samples of one class is one rectangle over its day, from
  // half a step before its first sample to half a step after its last; one
  // legend entry per class, in the order dark to day.
  auto* legend = new ChartLegend(chart);
  const double half = data.step_minutes / 120.0;
  for (int c = 0; c < kIlluminanceClassCount; ++c) {
    const auto cls = static_cast<IlluminanceClass>(c);
    const QColor colour = lightClassColor(cls);
    legend->addFill(QString::fromUtf8(IlluminanceClassName(cls)), colour);
    for (std::size_t n = 0; n < data.nights.size(); ++n) {
      const MonthNight& night = data.nights[n];
      const double dx = static_cast<double>(n) + 1.0;
      for (std::size_t i = 0; i < night.classes.size();) {
        std::size_t j = i;
        while (j < night.classes.size() && night.classes[j] == night.classes[i]) ++j;
        if (night.classes[i] == cls) {
          const double from = std::max(12.0, night.clock[i] - half);
          const double to = std::min(36.0, night.clock[j - 1] + half);
          auto* upper = new QLineSeries;
          auto* lower = new QLineSeries;
          upper->append(dx - 0.5, to);
          upper->append(dx + 0.5, to);
          lower->append(dx - 0.5, from);
          lower->append(dx + 0.5, from);
          auto* area = new QAreaSeries(upper, lower);
          area->setName(QString::fromUtf8(IlluminanceClassName(cls)));
          area->setBrush(colour);
          // An edge of the fill's own colour closes the seams between cells.
          area->setPen(QPen(colour, 1.0));
          addSeries(chart, area, x, y);
        }
        i = j;
      }
    }
  }

  auto* rises = dots(kNightsMoonriseName, QColor(0x20, 0x80, 0x20), QScatterSeries::MarkerShapeCircle);
  auto* sets = dots(kNightsMoonsetName, QColor(0xa0, 0x20, 0xa0), QScatterSeries::MarkerShapeRectangle);
  for (std::size_t n = 0; n < data.nights.size(); ++n) {
    const double dx = static_cast<double>(n) + 1.0;
    for (double h : data.nights[n].moonrises) rises->append(dx, h);
    for (double h : data.nights[n].moonsets) sets->append(dx, h);
  }
  for (QScatterSeries* s : {rises, sets}) {
    addSeries(chart, s, x, y);
    legend->addMark(s->name(), s->markerShape(), s->brush(), s->pen());
  }
  return chart;
}

}  // namespace natlight::render
