/*
 * Builds the three charts of a flight route and stacks them on a ChartPage: the sun's altitude
 * against flight minutes, the total illuminance as log lux, and a map of the track. Each chart is
 * made the same way: the chart and its axes first, then series through an Adder that also fills
 * one ChartLegend, then a ChartMarks layer anchored on the chart's first series for rules and
 * names. Series are added in drawing order: bands, then legs, then lines, then marks, so the later
 * ones lie over the earlier. The map's axes are refitted by a MapFitter each time the plot area
 * changes.
 */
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

// Trimming applies to every route text shown, and to the name comparisons in nameMapMarks.
QString qs(const std::string& s) { return QString::fromStdString(s).trimmed(); }
QString utf8(const char* s) { return QString::fromUtf8(s); }

// Adds series on two axes, and their legend entries once per name.
class Adder {
 public:
  Adder(QChart* chart, QAbstractAxis* x, QAbstractAxis* y)
      : chart_(chart), x_(x), y_(y), legend_(new ChartLegend(chart)) {}
  // Every series goes on the chart, but a legend entry is made only for a named series whose name
  // is new, and only for area, scatter or line series. Unnamed halos and coastlines, and repeated
  // names such as the split altitude lines, add no entry.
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
  // Old categories are removed first, because MapFitter calls this again on an axis that already
  // has ticks.
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  axis->setStartValue(min);
  QSet<QString> used;
  // Example: a flight passing midnight twice gets ticks "00:00" and "00:00 ". A tick at min or at
  // or below it is skipped; a tick exactly at max is kept.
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

// Takeoff hours times 60, plus the minutes flown, wrapped to one day. Takeoff 22:30 with 100
// minutes gives 1350 + 100 = 1450, so 10, shown "0:10". A negative total such as -30 keeps its
// sign under % and becomes 1410, "23:30". The hour is not zero-padded.
QString clockText(HourMin takeoff, double minutes) {
  long face = std::lround(HourMinToHours(takeoff) * 60.0 + minutes) % 1440;
  if (face < 0) face += 1440;
  return QStringLiteral("%1:%2").arg(face / 60).arg(face % 60, 2, 10, QLatin1Char('0'));
}

// The places around a mark for its name, `gap` pixels off: the first
// place is given by the caller, these are tried after it.
std::vector<TextPlace> aroundMark(qreal gap) {
  // The seven fallbacks are the three other diagonals, then left, right, above and below with 2 px
  // more gap.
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

namespace {

// A chart of the route titled with what it shows and the flight's own line.
QChart* newRouteChart(const char* what, const RouteChartData& data) {
  auto* chart = new QChart;
  setUpChart(chart);
  setTwoLineTitle(chart, utf8(what), qs(data.title));
  return chart;
}

// The chosen clock below, Greenwich time above, the sun's altitude at the
// left; the series go on the first and the last.
QCategoryAxis* addTimeAxes(QChart* chart, const RouteChartData& data, double span, double xMin, double xMax) {
  // Both axes take ticks from ClockTicks over the same span. The Greenwich axis starts zone_number
  // hours earlier: a takeoff at 10:00 with zone 3 starts it at 7. Only the clock axis is returned,
  // and series attach to it.
  auto* clock = tickAxis();
  setTicks(clock, ClockTicks(HourMinToHours(data.takeoff), span), xMin, xMax);
  styleAxis(clock, QStringLiteral("Время: %1").arg(qs(data.zone_name)));
  clock->setGridLineVisible(false);
  auto* greenwich = tickAxis();
  setTicks(greenwich, ClockTicks(HourMinToHours(data.takeoff) - data.zone_number, span), xMin, xMax);
  styleAxis(greenwich, QStringLiteral("Время по Гринвичу"));
  greenwich->setGridLineVisible(false);
  chart->addAxis(clock, Qt::AlignBottom);
  chart->addAxis(greenwich, Qt::AlignTop);
  return clock;
}

std::pair<QCategoryAxis*, QValueAxis*> addAltitudeAxes(QChart* chart, const RouteChartData& data,
                                                       const AltitudeFrame& f) {
  auto* clock = addTimeAxes(chart, data, f.span, f.x_min, f.x_max);
  auto* y = new QValueAxis;
  y->setRange(f.y_min, f.y_max);
  y->setTickType(QValueAxis::TicksDynamic);
  // Anchored at 0, ticks are multiples of y_step. A step of 10 over -20..35 gives -20, -10, 0, 10,
  // 20, 30.
  y->setTickAnchor(0);
  y->setTickInterval(f.y_step);
  y->setLabelFormat(QStringLiteral("%d"));
  styleAxis(y, QStringLiteral("Высота Солнца, °"));
  y->setGridLineVisible(false);
  chart->addAxis(y, Qt::AlignLeft);
  return {clock, y};
}

// A threshold altitude as steps across the chart: a new height takes effect
// at its sample.
std::vector<QPointF> thresholdSteps(const std::vector<RouteSample>& s, const AltitudeFrame& f,
                                    double RouteSample::*altitude) {
  // Each change of height makes a vertical jump: two points at the same x. Samples at minutes 0,
  // 10, 20 with heights -6, -6, -4 give (x_min,-6), (10,-6), (10,-6), (20,-6), (20,-4),
  // (x_max,-4). No samples give no points.
  std::vector<QPointF> pts;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double x = i == 0 ? f.x_min : s[i].minutes;
    if (i > 0) pts.push_back({x, s[i - 1].*altitude});
    pts.push_back({x, s[i].*altitude});
  }
  if (!s.empty()) pts.push_back({f.x_max, s.back().*altitude});
  return pts;
}

// Day above the sunrise altitude, twilight down to the twilight altitude,
// night below.
void addLightBands(Adder& adder, const std::vector<QPointF>& rise, const std::vector<QPointF>& twilight,
                   const AltitudeFrame& f) {
  // A flat edge at v with the same x values as the band edge it is paired with.
  auto constant = [](const std::vector<QPointF>& like, double v) {
    std::vector<QPointF> pts;
    for (const QPointF& p : like) pts.push_back({p.x(), v});
    return pts;
  };
  // The pen in the fill's own colour hides seams between neighbouring bands.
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
  // The day band is added first, so on a route with samples it becomes the first series, and with
  // it the mark layer's anchor.
  band(Band::Day, rise, constant(rise, f.y_max), "День");
  band(Band::Twilight, twilight, rise, "Сумерки");
  band(Band::Night, constant(twilight, f.y_min), twilight, "Ночь");
}

// Timed legs: hatched, nothing drawn inside.
void addTimedLegs(Adder& adder, const std::vector<RouteSample>& s, double yMin, double yMax) {
  // A sample flagged after_timed_leg closes a leg that starts at the previous sample. The loop
  // starts at 1, so the first sample's flag is never read.
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (!s[i].after_timed_leg) continue;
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
}

void addThresholdLine(Adder& adder, const std::vector<QPointF>& pts, const char* name,
                      const QVector<qreal>& dashes) {
  auto* line = new QLineSeries;
  QPen pen(QColor(40, 40, 40));
  pen.setWidthF(1.5);
  // Qt counts dash lengths in pen widths, so {6, 3} at width 1.5 draws 9 px dashes with 4.5 px
  // gaps.
  pen.setDashPattern(dashes);
  line->setPen(pen);
  line->setName(utf8(name));
  for (const QPointF& p : pts) line->append(p);
  adder.add(line);
}

// A value of the samples (the sun's altitude by default), one line per
// stretch between timed legs.
template <typename Value>
void addSampleLines(Adder& adder, const std::vector<RouteSample>& s, const char* name, Value value) {
  QPen altitudePen(Qt::black);
  altitudePen.setWidthF(2.5);
  // The run runs from i up to the next flagged sample. Flags at sample 3 of samples 0..5 give runs
  // [0,3) and [3,6); the gap from 2 to 3 is the hatched leg. A run of one sample draws nothing.
  // The unnamed halo goes first, so it lies under the line and has no legend entry.
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = i + 1;
    while (j < s.size() && !s[j].after_timed_leg) ++j;
    if (j - i >= 2) {
      auto* halo = new QLineSeries;
      halo->setPen(haloPen(altitudePen));
      auto* line = new QLineSeries;
      line->setPen(altitudePen);
      line->setName(utf8(name));
      for (std::size_t k = i; k < j; ++k) {
        halo->append(s[k].minutes, value(s[k]));
        line->append(s[k].minutes, value(s[k]));
      }
      adder.add(halo);
      adder.add(line);
    }
    i = j;
  }
}

// Marks of the chosen kinds at the places `where` gives; none when no mark
// is of those kinds.
template <typename Where>
void addMarkSeries(Adder& adder, QScatterSeries* series, const std::vector<RouteMark>& marks,
                   RouteMarkKind kind, Where where) {
  for (const RouteMark& m : marks)
    if (m.kind == kind) series->append(where(m));
  // An empty series was never handed to the chart, so it is deleted here.
  if (series->count() > 0)
    adder.add(series);
  else
    delete series;
}

// Each point named at its line, each meeting beside its mark with the
// clock time, each event passed on a timed leg over that leg; clear of the
// marks and of each other.
void nameAltitudeMarks(ChartMarks* marks, QAbstractSeries* anchor, const RouteChartData& data,
                       const AltitudeFrame& f) {
  for (const RouteMark& m : data.marks) {
    // Marks and the sun curve are registered before any text is placed, so every name is placed
    // against all of them.
    if (m.kind == RouteMarkKind::Point) marks->keepClear({m.minutes, m.sun_altitude}, anchor, 6);
    if (m.kind == RouteMarkKind::Meeting) marks->keepClear({m.minutes, m.sun_altitude}, anchor, 7);
  }
  std::vector<QPointF> sun;
  for (const RouteSample& s : data.samples) sun.emplace_back(s.minutes, s.sun_altitude);
  marks->keepClearOfLine(sun, anchor);
  for (const RouteMark& m : data.marks) {
    switch (m.kind) {
      case RouteMarkKind::Point: {
        // Hanging from the top edge, read from below; beside the point's
        // line, or standing on the bottom edge, when it would hide a mark.
        const QPointF bottom(m.minutes, f.y_min);
        // The point name is turned -90° and hangs from the top edge at the point's time. The last
        // three fallbacks take the bottom edge as their position instead.
        marks->addText({m.minutes, f.y_max}, anchor, qs(m.label), Qt::AlignRight | Qt::AlignVCenter,
                       smallFont(), true, {0, 4}, -90,
                       {{Qt::AlignRight | Qt::AlignTop, {2, 4}, {}},
                        {Qt::AlignRight | Qt::AlignBottom, {-2, 4}, {}},
                        {Qt::AlignLeft | Qt::AlignVCenter, {0, -4}, bottom},
                        {Qt::AlignLeft | Qt::AlignTop, {2, -4}, bottom},
                        {Qt::AlignLeft | Qt::AlignBottom, {-2, -4}, bottom}});
        break;
      }
      case RouteMarkKind::Meeting:
        marks->addText({m.minutes, m.sun_altitude}, anchor,
                       QStringLiteral("%1 %2").arg(qs(m.label), clockText(data.takeoff, m.minutes)),
                       Qt::AlignLeft | Qt::AlignTop, smallFont(), true, {6, 6}, 0, aroundMark(6));
        break;
      case RouteMarkKind::PassedEvent:
        // The event text is centred over its leg at mid-height, with fallbacks 24 px above and
        // below.
        marks->addText({(m.from_minutes + m.minutes) / 2.0, (f.y_min + f.y_max) / 2.0}, anchor,
                       QStringLiteral("%1 на участке").arg(qs(m.label)), Qt::AlignCenter, smallFont(), true,
                       {}, 0, {{Qt::AlignCenter, {0, -24}, {}}, {Qt::AlignCenter, {0, 24}, {}}});
        break;
    }
  }
}

// The layer of marks and names over a chart of the flight time, anchored
// on its first series (none on an empty chart), with a dashed vertical line
// at each route point.
struct MarkLayer {
  ChartMarks* marks;
  QAbstractSeries* anchor;
};
MarkLayer addPointRules(QChart* chart, const RouteChartData& data) {
  auto* marks = new ChartMarks(chart);
  // This is called after the bands and legs are added, so the anchor is the first of them. With no
  // series at all, no rules are drawn.
  QAbstractSeries* anchor = chart->series().isEmpty() ? nullptr : chart->series().front();
  QPen pointLine(QColor(0, 0, 0, 70));
  pointLine.setWidthF(0.8);
  pointLine.setDashPattern({3, 3});
  std::vector<double> pointTimes;
  for (const RouteMark& m : data.marks)
    if (m.kind == RouteMarkKind::Point) pointTimes.push_back(m.minutes);
  if (anchor) marks->addRules(anchor, {}, pointTimes, pointLine);
  return {marks, anchor};
}

}  // namespace

QChart* makeRouteAltitudeChart(const RouteChartData& data) {
  QChart* chart = newRouteChart("Солнце на маршруте", data);
  const std::vector<RouteSample>& s = data.samples;
  const AltitudeFrame f = FitAltitudeFrame(s);
  const auto [clock, y] = addAltitudeAxes(chart, data, f);
  Adder adder(chart, clock, y);

  // With no samples both step lists are empty, and the bands and threshold lines below are
  // skipped.
  const std::vector<QPointF> twilight = thresholdSteps(s, f, &RouteSample::twilight_altitude);
  const std::vector<QPointF> rise = thresholdSteps(s, f, &RouteSample::rise_altitude);
  if (!s.empty()) addLightBands(adder, rise, twilight, f);
  addTimedLegs(adder, s, f.y_min, f.y_max);
  if (!s.empty()) {
    addThresholdLine(adder, rise, kRiseLineName, {6, 3});
    addThresholdLine(adder, twilight, kTwilightLineName, {1.5, 2});
  }

  // This comes before the sample lines, so the rules are laid before the curve and the marks are
  // added.
  const auto [marks, anchor] = addPointRules(chart, data);

  addSampleLines(adder, s, kAltitudeName, [](const RouteSample& p) { return p.sun_altitude; });
  const auto onChart = [](const RouteMark& m) { return QPointF(m.minutes, m.sun_altitude); };
  addMarkSeries(adder, markSeries(kPointsName, QScatterSeries::MarkerShapeCircle, 9, Qt::white), data.marks,
                RouteMarkKind::Point, onChart);
  addMarkSeries(adder, markSeries(kMeetingsName, QScatterSeries::MarkerShapeRotatedRectangle, 12, Qt::black),
                data.marks, RouteMarkKind::Meeting, onChart);
  nameAltitudeMarks(marks, anchor, data, f);
  return chart;
}

namespace {

// The 1e-12 floor turns zero lux into -12 instead of minus infinity.
double logLux(double lux) { return std::log10(std::max(lux, 1e-12)); }

// The bands of the light classes behind the curve, faint, each named once.
void addClassBands(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const IlluminanceFrame& f) {
  for (int c = 0; c < kIlluminanceClassCount; ++c) {
    const auto cls = static_cast<IlluminanceClass>(c);
    // Class c spans from its own floor to the next class's floor, clipped to the frame. The first
    // class reaches down to y_min and the last up to y_max. A band wholly outside the frame is
    // skipped. The bands bypass Adder, are unnamed and have no pen, so they make no legend
    // entries.
    const double lo = c == 0 ? f.y_min : std::max(f.y_min, logLux(IlluminanceClassFloor(cls)));
    const double hi =
        c + 1 == kIlluminanceClassCount
            ? f.y_max
            : std::min(f.y_max, logLux(IlluminanceClassFloor(static_cast<IlluminanceClass>(c + 1))));
    if (hi <= lo) continue;
    auto* lower = new QLineSeries;
    auto* upper = new QLineSeries;
    lower->append(f.x_min, lo);
    lower->append(f.x_max, lo);
    upper->append(f.x_min, hi);
    upper->append(f.x_max, hi);
    auto* area = new QAreaSeries(upper, lower);
    QColor fill = lightClassColor(cls);
    // Alpha 70 of 255 keeps the class colours faint behind the curve.
    fill.setAlpha(70);
    area->setBrush(fill);
    area->setPen(Qt::NoPen);
    addSeries(chart, area, x, y);
  }
}

}  // namespace

QChart* makeRouteIlluminanceChart(const RouteChartData& data) {
  QChart* chart = newRouteChart("Естественная освещённость на маршруте", data);
  const std::vector<RouteSample>& s = data.samples;
  const IlluminanceFrame f = FitIlluminanceFrame(s);
  auto* clock = addTimeAxes(chart, data, f.span, f.x_min, f.x_max);
  auto* y = tickAxis();
  // Lowering the minimum by 1e-6 lets a tick exactly at y_min pass setTicks' rule against values
  // at or below min. A tick at -4 lies above -4.000001.
  setTicks(y, f.ticks, f.y_min - 1e-6, f.y_max);
  styleAxis(y, QStringLiteral("Освещённость, лк"));
  chart->addAxis(y, Qt::AlignLeft);
  addClassBands(chart, clock, y, f);
  Adder adder(chart, clock, y);
  addTimedLegs(adder, s, f.y_min, f.y_max);
  const double threshold = logLux(kRouteLuxThreshold);
  addThresholdLine(adder, {{f.x_min, threshold}, {f.x_max, threshold}}, kLuxThresholdName, {6, 3});

  const auto [marks, anchor] = addPointRules(chart, data);

  addSampleLines(adder, s, kLuxName, [](const RouteSample& p) { return logLux(p.total_lux); });
  // The threshold text is placed only when an anchor exists. Its first place is at the line's
  // right end, just above it; it falls back to below, then to the left end.
  if (anchor) {
    std::vector<QPointF> curve;
    for (const RouteSample& p : s) curve.emplace_back(p.minutes, logLux(p.total_lux));
    marks->keepClearOfLine(curve, anchor);
    marks->addText({f.x_max, threshold}, anchor, QStringLiteral("0.0022 лк"),
                   Qt::AlignRight | Qt::AlignBottom, smallFont(), true, {-4, -3}, 0,
                   {{Qt::AlignRight | Qt::AlignTop, {-4, 3}, {}},
                    {Qt::AlignLeft | Qt::AlignBottom, {4, -3}, QPointF(f.x_min, threshold)},
                    {Qt::AlignLeft | Qt::AlignTop, {4, 3}, QPointF(f.x_min, threshold)}});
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
    // Fitting once with a 4×3 plot gives the axes a frame before Qt has laid out the real plot
    // area.
    fit(QRectF(0, 0, 4, 3));
  }

  void fit(const QRectF& plot) {
    // A degenerate plot is skipped, and so is a frame that has not changed. This way, repeated
    // plotAreaChanged signals with the same shape do not rebuild the ticks.
    if (plot.width() < 1 || plot.height() < 1) return;
    const MapFrame f = FitMapFrame(points_, plot.width(), plot.height());
    if (std::fabs(f.west - frame_.west) + std::fabs(f.east - frame_.east) +
                std::fabs(f.south - frame_.south) + std::fabs(f.north - frame_.north) <
            1e-9 &&
        f.step == frame_.step && f.latitude_step == frame_.latitude_step)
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

namespace {

// Where the map puts things: the track's longitudes continuous along it;
// every other place on the side of the date line nearest to the take-off.
class MapPlaces {
 public:
  // The track's longitudes are unwrapped, so a date-line crossing stays continuous instead of
  // jumping by 360°. The first unwrapped value is the reference for near().
  explicit MapPlaces(const std::vector<RouteSample>& s) {
    for (const RouteSample& p : s) track_.push_back(p.longitude);
    track_ = UnwrapLongitudes(track_);
    reference_ = track_.empty() ? 0.0 : track_.front();
  }
  // The longitude of the track's sample i.
  double track(std::size_t i) const { return track_[i]; }
  // Moves lon by whole turns until it lies within ±180° of the reference. With reference 170 and
  // lon -175, the difference is -345, so lon becomes 185.
  double near(double lon) const {
    while (lon - reference_ > 180.0) lon -= 360.0;
    while (lon - reference_ < -180.0) lon += 360.0;
    return lon;
  }
  QPointF of(const GeoPoint& p) const { return {near(p.longitude), p.latitude}; }
  QPointF of(const RouteMark& m) const { return {near(m.longitude), m.latitude}; }
  // A line continuous along itself, its start near the take-off.
  void appendLine(QLineSeries* series, const std::vector<GeoPoint>& line) const {
    std::vector<double> ls;
    for (const GeoPoint& p : line) ls.push_back(p.longitude);
    ls = UnwrapLongitudes(ls);
    // The line is first unwrapped along itself, then shifted as a whole by a multiple of 360. Its
    // start lands near the take-off and its shape is kept.
    const double shift = ls.empty() ? 0.0 : near(ls.front()) - ls.front();
    for (std::size_t i = 0; i < line.size(); ++i) series->append(ls[i] + shift, line[i].latitude);
  }

 private:
  std::vector<double> track_;
  double reference_ = 0;
};

// Everything the map must hold: the track, the marks and the airfields.
std::vector<GeoPoint> mapContents(const RouteChartData& data, const MapPlaces& places) {
  // Passed events are left out, as the map draws no mark for them. The result is what MapFitter
  // fits the frame around.
  std::vector<GeoPoint> all;
  for (std::size_t i = 0; i < data.samples.size(); ++i)
    all.push_back({data.samples[i].latitude, places.track(i)});
  for (const RouteMark& m : data.marks)
    if (m.kind != RouteMarkKind::PassedEvent) all.push_back({m.latitude, places.near(m.longitude)});
  for (const RouteAirfield& a : data.airfields)
    all.push_back({a.place.latitude, places.near(a.place.longitude)});
  return all;
}

// Lines of one pen: coastlines under everything else, or the timed legs,
// thin and dotted, their illumination unknown.
void addMapLines(Adder& adder, const MapPlaces& places, const std::vector<std::vector<GeoPoint>>& lines,
                 const QPen& pen, const QString& name) {
  for (const std::vector<GeoPoint>& line : lines) {
    auto* series = new QLineSeries;
    series->setPen(pen);
    // An empty name leaves the series unnamed, so coastlines get no legend entry.
    if (!name.isEmpty()) series->setName(name);
    places.appendLine(series, line);
    adder.add(series);
  }
}

// Flown minutes in the colour of their light class.
void addTrackByLight(Adder& adder, const MapPlaces& places, const std::vector<RouteSample>& s) {
  for (const LightRun& run : LightRuns(s)) {
    auto* series = new QLineSeries;
    series->setPen(lightClassPen(run.light_class));
    series->setName(utf8(IlluminanceClassName(run.light_class)));
    // Runs are inclusive of both first and last. Adder gives one legend entry per class, however
    // many runs it has.
    for (std::size_t i = run.first; i <= run.last; ++i) series->append(places.track(i), s[i].latitude);
    adder.add(series);
  }
}

// Flown minutes in the style of their band.
void addFlownTrack(Adder& adder, const MapPlaces& places, const std::vector<RouteSample>& s) {
  for (const StateRun& run : StateRuns(s)) {
    auto* series = new QLineSeries;
    series->setPen(trackPen(run.band));
    series->setName(utf8(run.band == Band::Night      ? "Полёт ночью"
                         : run.band == Band::Twilight ? "Полёт в сумерках"
                                                      : "Полёт днём"));
    for (std::size_t i = run.first; i <= run.last; ++i) series->append(places.track(i), s[i].latitude);
    adder.add(series);
  }
}

// Points and meetings named beside their marks, then the airfields off the
// route; all clear of the marks and of each other. An airfield that is also
// a point of the route is named once, as the point; one at a point of
// another name is named beside it ("Посадка — Шереметьево") rather than in a
// second label over the first.
void nameMapMarks(ChartMarks* marks, QAbstractSeries* anchor, const RouteChartData& data,
                  const MapPlaces& places) {
  auto at = [](const GeoPoint& a, const RouteMark& m) {
    // This compares raw longitudes, not shifted ones, within 1e-6 degrees.
    return std::abs(a.latitude - m.latitude) < 1e-6 && std::abs(a.longitude - m.longitude) < 1e-6;
  };
  QSet<QString> pointNames;
  for (const RouteMark& m : data.marks)
    if (m.kind == RouteMarkKind::Point) pointNames.insert(qs(m.label));
  for (const RouteAirfield& a : data.airfields) marks->keepClear(places.of(a.place), anchor, 8);
  for (const RouteMark& m : data.marks)
    if (m.kind != RouteMarkKind::PassedEvent) marks->keepClear(places.of(m), anchor, 6);
  std::vector<QPointF> track;
  for (std::size_t i = 0; i < data.samples.size(); ++i)
    track.emplace_back(places.track(i), data.samples[i].latitude);
  for (const std::vector<GeoPoint>& leg : data.timed_legs)
    for (const GeoPoint& p : leg) track.push_back(places.of(p));
  marks->keepClearOfLine(track, anchor);
  for (const RouteMark& m : data.marks) {
    if (m.kind == RouteMarkKind::Point) {
      QString label = qs(m.label);
      // A point "Посадка" at the airfield "Шереметьево" becomes "Посадка — Шереметьево". Nothing
      // is added when the airfield's name equals the label, or is the name of some point.
      for (const RouteAirfield& a : data.airfields)
        if (at(a.place, m) && qs(a.name) != label && !pointNames.contains(qs(a.name)))
          label += QStringLiteral(" — ") + qs(a.name);
      marks->addText(places.of(m), anchor, label, Qt::AlignLeft | Qt::AlignVCenter, smallFont(), true, {8, 0},
                     0, aroundMark(6));
    }
    if (m.kind == RouteMarkKind::Meeting)
      marks->addText(places.of(m), anchor,
                     QStringLiteral("%1 %2").arg(qs(m.label), clockText(data.takeoff, m.minutes)),
                     Qt::AlignHCenter | Qt::AlignTop, smallFont(), true, {0, 8}, 0, aroundMark(6));
  }
  // An airfield is named on its own only when it is at no point and its name is no point's name.
  for (const RouteAirfield& a : data.airfields) {
    bool atPoint = false;
    for (const RouteMark& m : data.marks)
      if (m.kind == RouteMarkKind::Point && at(a.place, m)) atPoint = true;
    if (!atPoint && !pointNames.contains(qs(a.name)))
      marks->addText(places.of(a.place), anchor, qs(a.name), Qt::AlignLeft | Qt::AlignVCenter, smallFont(),
                     true, {9, 0}, 0, aroundMark(7));
  }
}

}  // namespace

QChart* makeRouteMapChart(const RouteChartData& data, const std::vector<std::vector<GeoPoint>>& coastlines) {
  QChart* chart = newRouteChart("Маршрут на карте", data);
  const MapPlaces places(data.samples);

  auto* x = tickAxis();
  auto* y = tickAxis();
  styleAxis(x, QStringLiteral("Долгота"));
  styleAxis(y, QStringLiteral("Широта"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // The fitter is parented to the chart, which owns it and deletes it.
  new MapFitter(chart, x, y, mapContents(data, places));
  Adder adder(chart, x, y);

  QPen coastPen(QColor(110, 110, 110));
  coastPen.setWidthF(1.0);
  // Coastlines are added first, so they lie under the track and marks. On a map with coastlines,
  // the first one is also the anchor.
  addMapLines(adder, places, coastlines, coastPen, {});
  QPen timedPen(QColor(60, 60, 60));
  timedPen.setWidthF(1.5);
  timedPen.setDashPattern({1.5, 3});
  addMapLines(adder, places, data.timed_legs, timedPen, utf8(kTimedLegName));
  if (data.map_colours == RouteMapColours::ByLight)
    addTrackByLight(adder, places, data.samples);
  else
    addFlownTrack(adder, places, data.samples);

  auto* airfields = markSeries(kAirfieldsName, QScatterSeries::MarkerShapeTriangle, 14, QColor(60, 60, 60));
  for (const RouteAirfield& a : data.airfields) airfields->append(places.of(a.place));
  if (airfields->count() > 0)
    adder.add(airfields);
  else
    delete airfields;
  const auto onMap = [&](const RouteMark& m) { return places.of(m); };
  addMarkSeries(adder, markSeries(kPointsName, QScatterSeries::MarkerShapeCircle, 9, Qt::white), data.marks,
                RouteMarkKind::Point, onMap);
  addMarkSeries(adder, markSeries(kMeetingsName, QScatterSeries::MarkerShapeRotatedRectangle, 11, Qt::black),
                data.marks, RouteMarkKind::Meeting, onMap);

  auto* marks = new ChartMarks(chart);
  QAbstractSeries* anchor = chart->series().isEmpty() ? nullptr : chart->series().front();
  nameMapMarks(marks, anchor, data, places);
  return chart;
}

void addRouteCharts(ChartPage& page, const RouteChartData& data) {
  // The natural width is set before the charts are added. The map's share is computed from the
  // samples and that width.
  page.setNaturalWidth(kRoutePageWidth);
  page.addChart(makeRouteAltitudeChart(data), kAltitudeChartShare);
  page.addChart(makeRouteIlluminanceChart(data), kIlluminanceChartShare);
  page.addChart(makeRouteMapChart(data), RouteMapShare(data.samples, kRoutePageWidth));
}

}  // namespace natlight::render
