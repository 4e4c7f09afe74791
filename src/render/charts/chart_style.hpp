#pragma once
// The look shared by every chart: band colours that stay apart as grey
// levels in black-and-white print, line styles that differ by dash as well
// as by colour, and the fonts of titles, axes and labels.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QStringList>

#include "core/astro/natural_light.hpp"
#include "core/charts/daylight.hpp"

class QChart;
class QAbstractAxis;
class QAbstractSeries;

namespace natlight::render {

// Night, twilight and day fills. Their grey levels (about 27 %, 69 % and
// 94 % of white) keep the three apart on a black-and-white page.
QColor bandColor(Band band);
// The lighter fills of the bands behind the route's altitude curve, the
// same order of grey levels.
QColor lightBandColor(Band band);
// Lines of the route map by the band of the minute flown: night solid dark,
// twilight dashed mid grey-blue, day solid light orange.
QPen trackPen(Band band);
// Colours of the light classes, darkest to lightest also in grey: the
// illuminance chart's bands and the route map's track by light.
QColor lightClassColor(IlluminanceClass c);
// A flown minute on the map coloured by its light class, as wide as trackPen.
QPen lightClassPen(IlluminanceClass c);

// A white outline drawn under a line, so that it stays visible on the dark
// night band as well as on the light day band.
QPen haloPen(const QPen& line);

// Sans fonts with Cyrillic, sizes in pixels of a page 1000 or so wide.
QFont titleFont();
QFont axisTitleFont();
QFont labelFont();
QFont smallFont();

// White background, no drop shadow, no animation, legend at the bottom in
// the label font, margins for a page.
void setUpChart(QChart* chart);
// A title of two lines, the second smaller and not bold; both plain text.
void setTwoLineTitle(QChart* chart, const QString& first, const QString& second);
// The same with more smaller lines under the first.
void setTitleLines(QChart* chart, const QString& first, const QStringList& smaller);
// Axis label and title fonts, a light grid.
void styleAxis(QAbstractAxis* axis, const QString& title);

// Puts a series on the chart against both axes. The chart owns the series;
// an area's boundary lines, which the area itself does not own, go with it.
void addSeries(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y);

}  // namespace natlight::render
