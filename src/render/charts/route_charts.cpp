#include "render/charts/route_charts.hpp"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSet>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "render/charts/chart_marks.hpp"
#include "render/charts/chart_page.hpp"
#include "render/charts/chart_style.hpp"

namespace natlight::render {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s).trimmed(); }
QString utf8(const char* s) { return QString::fromUtf8(s); }

// Adds series on two axes, and their legend entries once per name.
class Adder {
 public:
  Adder(QChart* chart, QAbstractAxis* x, QAbstractAxis* y)
      : chart_(chart), x_(x), y_(y), legend_(new ChartLegend(chart)) {}
  void add(QAbstractSeries* series) {
    addSeries(chart_, series, x_, y_);
    const QString name = series->name();
    if (name.isEmpty() || legend_->has(name)) return;
    if (auto* area = qobject_cast<QAreaSeries*>(series))
      legend_->addFill(name, area->brush());
    else if (auto* marks = qobject_cast<QScatterSeries*>(series))
      legend_->addMark(name, marks->markerShape(), marks->brush(), marks->pen());
    else if (auto* line = qobject_cast<QLineSeries*>(series))
      legend_->addLine(name, line->pen());
  }

 private:
  QChart* chart_;
  QAbstractAxis* x_;
  QAbstractAxis* y_;
  ChartLegend* legend_;
};

// Replaces the categories of an axis by ticks, each label at its value.
void setTicks(QCategoryAxis* axis, const std::vector<AxisTick>& ticks, double min, double max) {
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  axis->setStartValue(min);
  QSet<QString> used;
  for (const AxisTick& t : ticks) {
    if (t.value <= min || t.value > max) continue;
    // Labels must differ: a clock face met twice gets a trailing blank.
    QString label = QString::fromStdString(t.label);
    while (used.contains(label)) label += QLatin1Char(' ');
    used.insert(label);
    axis->append(label, t.value);
  }
  axis->setRange(min, max);
}

QCategoryAxis* tickAxis() {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  return axis;
}

QString clockText(HourMin takeoff, double minutes) {
  long face = std::lround(HourMinToHours(takeoff) * 60.0 + minutes) % 1440;
  if (face < 0) face += 1440;
  return QStringLiteral("%1:%2").arg(face / 60).arg(face % 60, 2, 10, QLatin1Char('0'));
}

// The places around a mark for its name, `gap` pixels off: the first
// place is given by the caller, these are tried after it.
std::vector<TextPlace> aroundMark(qreal gap) {
  return {{Qt::AlignLeft | Qt::AlignBottom, {gap, -gap}, {}},
          {Qt::AlignRight | Qt::AlignTop, {-gap, gap}, {}},
          {Qt::AlignRight | Qt::AlignBottom, {-gap, -gap}, {}},
          {Qt::AlignLeft | Qt::AlignVCenter, {gap + 2, 0}, {}},
          {Qt::AlignRight | Qt::AlignVCenter, {-gap - 2, 0}, {}},
          {Qt::AlignHCenter | Qt::AlignBottom, {0, -gap - 2}, {}},
          {Qt::AlignHCenter | Qt::AlignTop, {0, gap + 2}, {}}};
}

QScatterSeries* markSeries(const char* name, QScatterSeries::MarkerShape shape, double size,
                           const QColor& fill) {
  auto* s = new QScatterSeries;
  s->setName(utf8(name));
  s->setMarkerShape(shape);
  s->setMarkerSize(size);
  s->setColor(fill);
  s->setBorderColor(Qt::black);
  QPen pen(Qt::black);
  pen.setWidthF(1.5);
  s->setPen(pen);
  return s;
}

}  // namespace

QChart* makeRouteAltitudeChart(const RouteChartData& data) {
  auto* chart = new QChart;
  setUpChart(chart);
  chart->setTitle(
      QStringLiteral("Солнце на маршруте<br><span style=\"font-size:14px; font-weight:normal\">%1</span>")
          .arg(qs(data.title).toHtmlEscaped()));
  const std::vector<RouteSample>& s = data.samples;
  const double span = s.empty() ? 60.0 : std::max(1.0, s.back().minutes);
  const double xMin = -span * 0.02;
  const double xMax = span * 1.02;

  double low = 0, high = 0;
  for (const RouteSample& p : s) {
    low = std::min({low, p.sunAltitude, p.twilightAltitude});
    high = std::max({high, p.sunAltitude, p.riseAltitude});
  }
  const double yMin = std::floor((low - 3.0) / 5.0) * 5.0;
  const double yMax = std::ceil((high + 3.0) / 5.0) * 5.0;

  auto* clock = tickAxis();
  setTicks(clock, ClockTicks(HourMinToHours(data.takeoff), span), xMin, xMax);
  styleAxis(clock, QStringLiteral("Время: %1").arg(qs(data.zoneName)));
  clock->setGridLineVisible(false);
  auto* greenwich = tickAxis();
  setTicks(greenwich, ClockTicks(HourMinToHours(data.takeoff) - data.zoneNumber, span), xMin, xMax);
  styleAxis(greenwich, QStringLiteral("Время по Гринвичу"));
  greenwich->setGridLineVisible(false);
  auto* y = new QValueAxis;
  y->setRange(yMin, yMax);
  y->setTickType(QValueAxis::TicksDynamic);
  y->setTickAnchor(0);
  y->setTickInterval(yMax - yMin > 60 ? 10 : 5);
  y->setLabelFormat(QStringLiteral("%d"));
  styleAxis(y, QStringLiteral("Высота Солнца, °"));
  y->setGridLineVisible(false);
  chart->addAxis(clock, Qt::AlignBottom);
  chart->addAxis(greenwich, Qt::AlignTop);
  chart->addAxis(y, Qt::AlignLeft);
  Adder adder(chart, clock, y);

  // The two thresholds as steps: a new height takes effect at its sample.
  auto thresholdSteps = [&](auto value) {
    std::vector<QPointF> pts;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double x = i == 0 ? xMin : s[i].minutes;
      if (i > 0) pts.push_back({x, value(s[i - 1])});
      pts.push_back({x, value(s[i])});
    }
    if (!s.empty()) pts.push_back({xMax, value(s.back())});
    return pts;
  };
  const std::vector<QPointF> twilight =
      thresholdSteps([](const RouteSample& p) { return p.twilightAltitude; });
  const std::vector<QPointF> rise = thresholdSteps([](const RouteSample& p) { return p.riseAltitude; });
  auto constant = [](const std::vector<QPointF>& like, double v) {
    std::vector<QPointF> pts;
    for (const QPointF& p : like) pts.push_back({p.x(), v});
    return pts;
  };
  auto band = [&](Band b, const std::vector<QPointF>& lower, const std::vector<QPointF>& upper,
                  const char* name) {
    auto* lo = new QLineSeries;
    auto* up = new QLineSeries;
    for (const QPointF& p : lower) lo->append(p);
    for (const QPointF& p : upper) up->append(p);
    auto* area = new QAreaSeries(up, lo);
    area->setName(utf8(name));
    area->setBrush(lightBandColor(b));
    area->setPen(QPen(lightBandColor(b), 1.0));
    adder.add(area);
  };
  if (!s.empty()) {
    band(Band::Day, rise, constant(rise, yMax), "День");
    band(Band::Twilight, twilight, rise, "Сумерки");
    band(Band::Night, constant(twilight, yMin), twilight, "Ночь");
  }

  // Timed legs: hatched, nothing drawn inside.
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (!s[i].afterTimedLeg) continue;
    auto* lo = new QLineSeries;
    auto* up = new QLineSeries;
    lo->append(s[i - 1].minutes, yMin);
    lo->append(s[i].minutes, yMin);
    up->append(s[i - 1].minutes, yMax);
    up->append(s[i].minutes, yMax);
    auto* area = new QAreaSeries(up, lo);
    area->setName(utf8(kTimedLegName));
    area->setBrush(QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
    area->setPen(QPen(QColor(90, 90, 90), 1.0));
    adder.add(area);
  }

  // Threshold lines.
  auto steps = [&](const std::vector<QPointF>& pts, const char* name, const QVector<qreal>& dashes) {
    auto* line = new QLineSeries;
    QPen pen(QColor(40, 40, 40));
    pen.setWidthF(1.5);
    pen.setDashPattern(dashes);
    line->setPen(pen);
    line->setName(utf8(name));
    for (const QPointF& p : pts) line->append(p);
    adder.add(line);
  };
  if (!s.empty()) {
    steps(rise, kRiseLineName, {6, 3});
    steps(twilight, kTwilightLineName, {1.5, 2});
  }

  // Vertical lines at the route points.
  auto* marks = new ChartMarks(chart);
  QAbstractSeries* anchor = chart->series().isEmpty() ? nullptr : chart->series().front();
  QPen pointLine(QColor(0, 0, 0, 70));
  pointLine.setWidthF(0.8);
  pointLine.setDashPattern({3, 3});
  std::vector<double> pointTimes;
  for (const RouteMark& m : data.marks)
    if (m.kind == RouteMarkKind::Point) pointTimes.push_back(m.minutes);
  if (anchor) marks->addRules(anchor, {}, pointTimes, pointLine);

  // The sun's altitude, one line per stretch between timed legs.
  QPen altitudePen(Qt::black);
  altitudePen.setWidthF(2.5);
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = i + 1;
    while (j < s.size() && !s[j].afterTimedLeg) ++j;
    if (j - i >= 2) {
      auto* halo = new QLineSeries;
      halo->setPen(haloPen(altitudePen));
      auto* line = new QLineSeries;
      line->setPen(altitudePen);
      line->setName(utf8(kAltitudeName));
      for (std::size_t k = i; k < j; ++k) {
        halo->append(s[k].minutes, s[k].sunAltitude);
        line->append(s[k].minutes, s[k].sunAltitude);
      }
      adder.add(halo);
      adder.add(line);
    }
    i = j;
  }

  // Points and meetings, marked and named.
  auto* points = markSeries(kPointsName, QScatterSeries::MarkerShapeCircle, 9, Qt::white);
  auto* meetings = markSeries(kMeetingsName, QScatterSeries::MarkerShapeRotatedRectangle, 12, Qt::black);
  for (const RouteMark& m : data.marks) {
    if (m.kind == RouteMarkKind::Point) points->append(m.minutes, m.sunAltitude);
    if (m.kind == RouteMarkKind::Meeting) meetings->append(m.minutes, m.sunAltitude);
  }
  for (QScatterSeries* series : {points, meetings}) {
    if (series->count() > 0)
      adder.add(series);
    else
      delete series;
  }

  for (const RouteMark& m : data.marks) {
    if (m.kind == RouteMarkKind::Point) marks->keepClear({m.minutes, m.sunAltitude}, anchor, 6);
    if (m.kind == RouteMarkKind::Meeting) marks->keepClear({m.minutes, m.sunAltitude}, anchor, 7);
  }
  for (const RouteMark& m : data.marks) {
    switch (m.kind) {
      case RouteMarkKind::Point: {
        // Hanging from the top edge, read from below; beside the point's
        // line, or standing on the bottom edge, when it would hide a mark.
        const QPointF bottom(m.minutes, yMin);
        marks->addText({m.minutes, yMax}, anchor, qs(m.label), Qt::AlignRight | Qt::AlignVCenter, smallFont(),
                       true, {0, 4}, -90,
                       {{Qt::AlignRight | Qt::AlignTop, {2, 4}, {}},
                        {Qt::AlignRight | Qt::AlignBottom, {-2, 4}, {}},
                        {Qt::AlignLeft | Qt::AlignVCenter, {0, -4}, bottom},
                        {Qt::AlignLeft | Qt::AlignTop, {2, -4}, bottom},
                        {Qt::AlignLeft | Qt::AlignBottom, {-2, -4}, bottom}});
        break;
      }
      case RouteMarkKind::Meeting:
        marks->addText({m.minutes, m.sunAltitude}, anchor,
                       QStringLiteral("%1 %2").arg(qs(m.label), clockText(data.takeoff, m.minutes)),
                       Qt::AlignLeft | Qt::AlignTop, smallFont(), true, {6, 6}, 0, aroundMark(6));
        break;
      case RouteMarkKind::PassedEvent:
        marks->addText({(m.fromMinutes + m.minutes) / 2.0, (yMin + yMax) / 2.0}, anchor,
                       QStringLiteral("%1 на участке").arg(qs(m.label)), Qt::AlignCenter, smallFont(), true,
                       {}, 0, {{Qt::AlignCenter, {0, -24}, {}}, {Qt::AlignCenter, {0, 24}, {}}});
        break;
    }
  }
  return chart;
}

namespace {

// Keeps a map's axes unstretched: whenever the plot area changes, the frame
// is fitted to its shape and the graticule drawn again.
class MapFitter : public QObject {
 public:
  MapFitter(QChart* chart, QCategoryAxis* x, QCategoryAxis* y, std::vector<GeoPoint> points)
      : QObject(chart), x_(x), y_(y), points_(std::move(points)) {
    connect(chart, &QChart::plotAreaChanged, this, &MapFitter::fit);
    fit(QRectF(0, 0, 4, 3));
  }

  void fit(const QRectF& plot) {
    if (plot.width() < 1 || plot.height() < 1) return;
    const MapFrame f = FitMapFrame(points_, plot.width(), plot.height());
    if (std::fabs(f.west - frame_.west) + std::fabs(f.east - frame_.east) +
                std::fabs(f.south - frame_.south) + std::fabs(f.north - frame_.north) <
            1e-9 &&
        f.step == frame_.step && f.latitudeStep == frame_.latitudeStep)
      return;
    frame_ = f;
    setTicks(x_, LongitudeTicks(f), f.west, f.east);
    setTicks(y_, LatitudeTicks(f), f.south, f.north);
  }

 private:
  QCategoryAxis* x_;
  QCategoryAxis* y_;
  std::vector<GeoPoint> points_;
  MapFrame frame_;
};

}  // namespace

QChart* makeRouteMapChart(const RouteChartData& data, const std::vector<std::vector<GeoPoint>>& coastlines) {
  auto* chart = new QChart;
  setUpChart(chart);
  chart->setTitle(
      QStringLiteral("Маршрут на карте<br><span style=\"font-size:14px; font-weight:normal\">%1</span>")
          .arg(qs(data.title).toHtmlEscaped()));
  const std::vector<RouteSample>& s = data.samples;

  // Longitudes continuous along the track; every other place is taken on
  // the side of the date line nearest to the take-off.
  std::vector<double> lons;
  for (const RouteSample& p : s) lons.push_back(p.longitude);
  lons = UnwrapLongitudes(lons);
  const double reference = lons.empty() ? 0.0 : lons.front();
  auto near = [reference](double lon) {
    while (lon - reference > 180.0) lon -= 360.0;
    while (lon - reference < -180.0) lon += 360.0;
    return lon;
  };
  std::vector<GeoPoint> all;
  for (std::size_t i = 0; i < s.size(); ++i) all.push_back({s[i].latitude, lons[i]});
  for (const RouteMark& m : data.marks)
    if (m.kind != RouteMarkKind::PassedEvent) all.push_back({m.latitude, near(m.longitude)});
  for (const RouteAirfield& a : data.airfields) all.push_back({a.place.latitude, near(a.place.longitude)});

  auto* x = tickAxis();
  auto* y = tickAxis();
  styleAxis(x, QStringLiteral("Долгота"));
  styleAxis(y, QStringLiteral("Широта"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  new MapFitter(chart, x, y, all);
  Adder adder(chart, x, y);

  // Coastlines, when given, under everything else.
  QPen coastPen(QColor(110, 110, 110));
  coastPen.setWidthF(1.0);
  for (const std::vector<GeoPoint>& line : coastlines) {
    auto* series = new QLineSeries;
    series->setPen(coastPen);
    std::vector<double> ls;
    for (const GeoPoint& p : line) ls.push_back(p.longitude);
    ls = UnwrapLongitudes(ls);
    const double shift = ls.empty() ? 0.0 : near(ls.front()) - ls.front();
    for (std::size_t i = 0; i < line.size(); ++i) series->append(ls[i] + shift, line[i].latitude);
    adder.add(series);
  }

  // Timed legs: thin and dotted, their illumination unknown.
  QPen timedPen(QColor(60, 60, 60));
  timedPen.setWidthF(1.5);
  timedPen.setDashPattern({1.5, 3});
  for (const std::vector<GeoPoint>& leg : data.timedLegs) {
    auto* series = new QLineSeries;
    series->setPen(timedPen);
    series->setName(utf8(kTimedLegName));
    std::vector<double> ls;
    for (const GeoPoint& p : leg) ls.push_back(p.longitude);
    ls = UnwrapLongitudes(ls);
    const double shift = ls.empty() ? 0.0 : near(ls.front()) - ls.front();
    for (std::size_t i = 0; i < leg.size(); ++i) series->append(ls[i] + shift, leg[i].latitude);
    adder.add(series);
  }

  // Flown minutes in the style of their band.
  for (const StateRun& run : StateRuns(s)) {
    auto* series = new QLineSeries;
    series->setPen(trackPen(run.band));
    series->setName(utf8(run.band == Band::Night      ? "Полёт ночью"
                         : run.band == Band::Twilight ? "Полёт в сумерках"
                                                      : "Полёт днём"));
    for (std::size_t i = run.first; i <= run.last; ++i) series->append(lons[i], s[i].latitude);
    adder.add(series);
  }

  auto* airfields = markSeries(kAirfieldsName, QScatterSeries::MarkerShapeTriangle, 14, QColor(60, 60, 60));
  for (const RouteAirfield& a : data.airfields) airfields->append(near(a.place.longitude), a.place.latitude);
  auto* points = markSeries(kPointsName, QScatterSeries::MarkerShapeCircle, 9, Qt::white);
  auto* meetings = markSeries(kMeetingsName, QScatterSeries::MarkerShapeRotatedRectangle, 11, Qt::black);
  for (const RouteMark& m : data.marks) {
    if (m.kind == RouteMarkKind::Point) points->append(near(m.longitude), m.latitude);
    if (m.kind == RouteMarkKind::Meeting) meetings->append(near(m.longitude), m.latitude);
  }
  for (QScatterSeries* series : {airfields, points, meetings}) {
    if (series->count() > 0)
      adder.add(series);
    else
      delete series;
  }

  auto* marks = new ChartMarks(chart);
  QAbstractSeries* anchor = chart->series().isEmpty() ? nullptr : chart->series().front();
  // An airfield that is also a point of the route is named once, as the
  // point; one at a point of another name is named beside it ("Посадка —
  // Шереметьево") rather than in a second label over the first.
  auto at = [](const GeoPoint& a, double latitude, double longitude) {
    return std::abs(a.latitude - latitude) < 1e-6 && std::abs(a.longitude - longitude) < 1e-6;
  };
  QSet<QString> pointNames;
  for (const RouteMark& m : data.marks)
    if (m.kind == RouteMarkKind::Point) pointNames.insert(qs(m.label));
  for (const RouteAirfield& a : data.airfields)
    marks->keepClear({near(a.place.longitude), a.place.latitude}, anchor, 8);
  for (const RouteMark& m : data.marks)
    if (m.kind != RouteMarkKind::PassedEvent) marks->keepClear({near(m.longitude), m.latitude}, anchor, 6);
  // The route's own names first; airfields off the route after them.
  for (const RouteMark& m : data.marks) {
    if (m.kind == RouteMarkKind::Point) {
      QString label = qs(m.label);
      for (const RouteAirfield& a : data.airfields)
        if (at(a.place, m.latitude, m.longitude) && qs(a.name) != label && !pointNames.contains(qs(a.name)))
          label += QStringLiteral(" — ") + qs(a.name);
      marks->addText({near(m.longitude), m.latitude}, anchor, label, Qt::AlignLeft | Qt::AlignVCenter,
                     smallFont(), true, {8, 0}, 0, aroundMark(6));
    }
    if (m.kind == RouteMarkKind::Meeting)
      marks->addText({near(m.longitude), m.latitude}, anchor,
                     QStringLiteral("%1 %2").arg(qs(m.label), clockText(data.takeoff, m.minutes)),
                     Qt::AlignHCenter | Qt::AlignTop, smallFont(), true, {0, 8}, 0, aroundMark(6));
  }
  for (const RouteAirfield& a : data.airfields) {
    bool atPoint = false;
    for (const RouteMark& m : data.marks)
      if (m.kind == RouteMarkKind::Point && at(a.place, m.latitude, m.longitude)) atPoint = true;
    if (!atPoint && !pointNames.contains(qs(a.name)))
      marks->addText({near(a.place.longitude), a.place.latitude}, anchor, qs(a.name),
                     Qt::AlignLeft | Qt::AlignVCenter, smallFont(), true, {9, 0}, 0, aroundMark(7));
  }
  return chart;
}

void addRouteCharts(ChartPage& page, const RouteChartData& data) {
  // The map's share of the page follows the route's own shape, so a flight
  // mostly east or west does not leave the map half empty: its plot is
  // about as high as the route needs at the page's width.
  double mapHeight = 700;
  if (!data.samples.empty()) {
    std::vector<double> lons;
    for (const RouteSample& p : data.samples) lons.push_back(p.longitude);
    lons = UnwrapLongitudes(lons);
    const auto [west, east] = std::minmax_element(lons.begin(), lons.end());
    double south = data.samples.front().latitude, north = south;
    for (const RouteSample& p : data.samples) {
      south = std::min(south, p.latitude);
      north = std::max(north, p.latitude);
    }
    MapFrame f;
    f.south = south;
    f.north = north;
    const double width = std::max(1.0, (*east - *west) * 1.16) * MapScale(f);
    const double height = std::max(1.0, (north - south) * 1.16);
    mapHeight = std::clamp(kRoutePageWidth * 0.85 * height / width, 320.0, 900.0) + 190.0;
  }
  page.addChart(makeRouteAltitudeChart(data), 640.0);
  page.addChart(makeRouteMapChart(data), mapHeight);
}

}  // namespace natlight::render
