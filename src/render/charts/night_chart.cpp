/*
 * Builds one night's illuminance chart: the clock from noon to the next noon across, lux as
 * decimal logarithms up, the night's sun, moon and total curves, a flat threshold line, and
 * upright lines at the moon's risings and settings with their time texts. Every value goes through
 * shown(), so the curves and the decade labels share one scale bounded by the floor and ceiling
 * constants.
 */
#include "render/charts/night_chart.hpp"

#include <QCategoryAxis>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <algorithm>
#include <cmath>

#include "core/astro/number_text.hpp"
#include "render/charts/chart_marks.hpp"
#include "render/charts/chart_style.hpp"

namespace natlight::render {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Lux are drawn as their decimal logarithm on a plain axis whose decades are
// labelled as people write them ("0.001", "1000", "1 000 000"): a logarithmic
// axis of Qt Charts writes its labels by a printf format, "1e+06" beside "1000".
double shown(double lux) { return std::log10(std::clamp(lux, kNightChartFloorLux, kNightChartCeilingLux)); }

QLineSeries* curve(const QString& name, const QPen& pen) {
  auto* s = new QLineSeries;
  s->setName(name);
  s->setPen(pen);
  return s;
}

QPen pen(QColor color, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen p(color);
  p.setWidthF(width);
  p.setStyle(style);
  return p;
}

}  // namespace

QChart* makeNightChart(const NightCurve& night, const NightCaption& caption) {
  auto* chart = new QChart;
  setUpChart(chart);
  chart->setTitle(qs(caption.title));

  // Clock hours 12..36, labelled with the clock of either day.
  auto* x = new QCategoryAxis;
  // The range 12..36 keeps the night in one piece across midnight: 24 is midnight and 36 the next
  // noon. For example, h = 26 is labelled "02:00", and h = 36 becomes "12:00 " so that it differs
  // from the label at 12.
  x->setRange(12.0, 36.0);
  x->setStartValue(12.0);
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // The axis takes each label once: the next day's noon gets a trailing blank.
  for (int h = 12; h <= 36; h += 2)
    x->append(QStringLiteral("%1:00%2").arg(h % 24, 2, 10, QLatin1Char('0')).arg(h == 36 ? " " : ""), h);
  styleAxis(x, qs(caption.clock));
  chart->addAxis(x, Qt::AlignBottom);
  auto* y = new QCategoryAxis;
  // With the limits 1e-4 and 1e6 lux, floor is -4 and ceiling is 6, so the axis spans ten decades.
  const double floor = shown(kNightChartFloorLux);
  const double ceiling = shown(kNightChartCeilingLux);
  y->setRange(floor, ceiling);
  y->setStartValue(floor);
  y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // Rounding guards against log10 giving values just off an integer. Each decade e gets the label
  // 10^e at the value e.
  for (int e = static_cast<int>(std::lround(floor)); e <= std::lround(ceiling); ++e)
    y->append(QString::fromStdString(ReadableText(std::pow(10.0, e), 1)), e);
  y->setTruncateLabels(false);
  styleAxis(y, QStringLiteral("Освещенность, лк"));
  chart->addAxis(y, Qt::AlignLeft);

  QLineSeries* sun = curve(kSunLuxName, pen(QColor(0xe6, 0x95, 0x00), 2.0, Qt::DashLine));
  QLineSeries* moon = curve(kMoonLuxName, pen(QColor(0x5b, 0x7d, 0xb1), 2.0, Qt::DotLine));
  QLineSeries* total = curve(kTotalLuxName, pen(Qt::black, 2.5));
  QList<QPointF> sunPoints, moonPoints, totalPoints;
  for (const LightSample& s : night.samples) {
    // Lux are clamped before the logarithm, so a moon part of zero lies on the floor at -4 instead
    // of going to minus infinity.
    sunPoints.append({s.clock.hours(), shown(s.lux.sun)});
    moonPoints.append({s.clock.hours(), shown(s.lux.moon)});
    totalPoints.append({s.clock.hours(), shown(s.lux.total)});
  }
  sun->replace(sunPoints);
  moon->replace(moonPoints);
  total->replace(totalPoints);

  QLineSeries* threshold =
      curve(QStringLiteral("%1 %2 лк").arg(kThresholdName, qs(ReadableText(night.threshold, 4))),
            pen(QColor(0xc0, 0x00, 0x00), 1.5, Qt::DashDotLine));
  // Two points at the axis ends draw the threshold flat across the whole night.
  threshold->append(12.0, shown(night.threshold));
  threshold->append(36.0, shown(night.threshold));

  for (QLineSeries* s : {sun, moon, total, threshold}) addSeries(chart, s, x, y);

  // The moon's rising and setting as upright lines, one legend entry each,
  // each line labelled with its time (the night's own, not the date's).
  auto* labels = new ChartMarks(chart);
  // Draws one upright line per hour, from floor to ceiling. A caption text is written only where
  // one exists at the same index, so hours beyond the texts get a line without words.
  auto marks = [&](const std::vector<double>& hours, const std::vector<std::string>& texts, const char* name,
                   const char* word, const QPen& markPen) {
    bool named = false;
    for (std::size_t i = 0; i < hours.size(); ++i) {
      const double h = hours[i];
      QLineSeries* m = curve(name, markPen);
      m->append(h, floor);
      m->append(h, ceiling);
      addSeries(chart, m, x, y);
      // A legend marker exists only once its series is on the chart, so later lines of a kind are
      // hidden after addSeries. The legend then shows one entry per kind, however many lines there
      // are.
      if (named)
        for (QLegendMarker* marker : chart->legend()->markers(m)) marker->setVisible(false);
      named = true;
      // The side of the text depends on the hour. At h = 22 the text sits right of its line, 4 px
      // off; at h = 33 it sits left of it, -4 px off. This keeps late texts inside the plot.
      if (i < texts.size())
        labels->addText({h, kNightChartCeilingLux}, m, QStringLiteral("%1 %2").arg(word, qs(texts[i])),
                        (h < 30.0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop, smallFont(), true,
                        {h < 30.0 ? 4.0 : -4.0, 4.0}, 0,
                        {{(h < 30.0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop,
                          {h < 30.0 ? 4.0 : -4.0, 24.0},
                          {}}});
    }
  };
  marks(night.moonrises, caption.moonrises, kMoonriseName, "Восход",
        pen(QColor(0x20, 0x60, 0x20), 1.5, Qt::DashLine));
  marks(night.moonsets, caption.moonsets, kMoonsetName, "Заход",
        pen(QColor(0x60, 0x20, 0x60), 1.5, Qt::DotLine));
  return chart;
}

}  // namespace natlight::render
