#pragma once
// What the two charts of a flown route need: the sun's altitude minute by
// minute along the flight, with the illumination state and the two threshold
// altitudes, the route points and the meetings with sunrise, sunset, dawn and
// darkness, and the airfields; plus the pure geometry the drawing rests on
// (runs of one band, clock ticks of the time axes, the map's frame and
// graticule).

#include <limits>
#include <string>
#include <vector>

#include "core/astro/natural_light.hpp"
#include "core/astro/numbers.hpp"
#include "core/charts/daylight.hpp"
#include "core/route/walk.hpp"

namespace natlight {

// One evaluation of the walk: a minute step of a flown leg, or a point.
struct RouteSample {
  double minutes = 0;                                 // flight time since take-off
  HourMin clock;                                      // legal clock of the chosen zone, 0..24
  HourMin greenwich;                                  // Greenwich clock, 0..24
  double latitude = 0;                                // decimal degrees, north positive
  double longitude = 0;                               // decimal degrees, east positive, -180..180
  double sun_altitude = 0;                            // degrees, as the walk shows it
  double twilight_altitude = 0;                       // degrees: the walk's twilight altitude at this height
  double rise_altitude = 0;                           // degrees: its sunrise altitude at this height
  IlluminationState state = IlluminationState::None;  // the walk's state of this minute
  double total_lux = kNightSkyLux;                    // sun, moon and night sky under a clear sky
  IlluminanceClass light_class = IlluminanceClass::Dark;            // the class of total_lux
  double moon_altitude = std::numeric_limits<double>::quiet_NaN();  // degrees; NaN when not known
  // Reached from the sample before by a timed leg: nothing is known between
  // the two, so no line joins them.
  bool after_timed_leg = false;
};

enum class RouteMarkKind {
  Point,        // a record of the route reached
  Meeting,      // an event met on a flown leg, at its place and moment
  PassedEvent,  // an event passed somewhere on a timed leg
};

struct RouteMark {
  RouteMarkKind kind = RouteMarkKind::Point;
  std::string label;   // the point's name, or the event's name as the results show it
  double minutes = 0;  // for a passed event: the end of its timed leg
  double latitude = 0;
  double longitude = 0;
  double sun_altitude = 0;
  IlluminationState state = IlluminationState::None;
  // For a passed event: where its timed leg began (minutes).
  double from_minutes = 0;
};

struct GeoPoint {
  double latitude = 0;   // decimal degrees, north positive
  double longitude = 0;  // decimal degrees, east positive
  friend bool operator==(const GeoPoint&, const GeoPoint&) = default;
};

struct RouteAirfield {
  std::string name;
  GeoPoint place;
};

// How the map colours the flown track: by the band of the walk's state
// (night, twilight, day), or by the light class of the total illuminance.
enum class RouteMapColours { ByState, ByLight };

struct RouteChartData {
  std::string title;      // first line of both charts, e.g. the date of the flight
  std::string zone_name;  // the chosen clock, for the time axis ("Московское")
  int zone_number = 3;    // hours the chosen clock is ahead of Greenwich
  HourMin takeoff;        // take-off clock time
  // In flight order: the take-off point first, the landing point last.
  std::vector<RouteSample> samples;
  // Great circles of the timed legs, which the walk jumps: drawn as legs
  // whose illumination is not known.
  std::vector<std::vector<GeoPoint>> timed_legs;
  std::vector<RouteMark> marks;
  std::vector<RouteAirfield> airfields;
  RouteMapColours map_colours = RouteMapColours::ByState;
};

// The band of a walk's state: night (night, darkness), twilight (dawn,
// twilight, sunset, evening twilight), day (sunrise, day). None (nothing
// decided) counts as night.
Band BandOfState(IlluminationState state);

// Consecutive samples whose joining lines take one band: the line from a
// sample to the next takes the band of the later one (the minute that ends
// there). Runs share their end samples, so the drawn line is unbroken; a
// timed leg ends a run and starts the next one after it.
struct StateRun {
  Band band = Band::Night;
  std::size_t first = 0;  // index of the first sample
  std::size_t last = 0;   // index of the last sample (> first)
  friend bool operator==(const StateRun&, const StateRun&) = default;
};
std::vector<StateRun> StateRuns(const std::vector<RouteSample>& samples);

// The same for the light class of the samples: the map's track by light.
struct LightRun {
  IlluminanceClass light_class = IlluminanceClass::Dark;
  std::size_t first = 0;
  std::size_t last = 0;
  friend bool operator==(const LightRun&, const LightRun&) = default;
};
std::vector<LightRun> LightRuns(const std::vector<RouteSample>& samples);

// A labelled tick of an axis: the value on the axis and its text.
struct AxisTick {
  double value = 0;
  std::string label;
  friend bool operator==(const AxisTick&, const AxisTick&) = default;
};

// The frame of the sun's altitude chart: flight minutes across with a margin
// of 2 % each side, degrees up in whole 5° with at least 3° of room beyond
// the lowest and highest of the sun and the two thresholds (0° always in).
struct AltitudeFrame {
  double span = 60;  // flight minutes from take-off to landing (at least 1; 60 without samples)
  double x_min = 0, x_max = 0;
  double y_min = 0, y_max = 0;
  double y_step = 5;  // degrees between labelled heights: 10 over a range above 60°
  friend bool operator==(const AltitudeFrame&, const AltitudeFrame&) = default;
};
AltitudeFrame FitAltitudeFrame(const std::vector<RouteSample>& samples);

// The illuminance a night flight is judged by: the route charts mark it.
inline constexpr double kRouteLuxThreshold = 0.0022;

// The frame of the illuminance chart: the altitude frame's minutes across,
// log10 of the total lux up in whole decades, from the decade below the
// least of the samples and the threshold to the decade above the greatest
// (at least two decades). Ticks at every decade, or every second one over a
// range of more than 8, labelled in lux: "0.001", "0.1", "1", "1000",
// "10 000".
struct IlluminanceFrame {
  double span = 60;
  double x_min = 0, x_max = 0;
  double y_min = -4, y_max = 0;  // log10 lux
  std::vector<AxisTick> ticks;
};
IlluminanceFrame FitIlluminanceFrame(const std::vector<RouteSample>& samples,
                                     double threshold = kRouteLuxThreshold);

// The share of a route page (of this width, pixels) that the map takes
// beside the altitude chart's 640: its plot about as high as the route's own
// shape needs at that width (between 320 and 900) plus 190 for its words, so
// a flight mostly east or west does not leave the map half empty; 700
// without samples.
double RouteMapShare(const std::vector<RouteSample>& samples, double pageWidth);
inline constexpr double kAltitudeChartShare = 640;
// And the illuminance chart's share, under the altitude chart.
inline constexpr double kIlluminanceChartShare = 560;

// Ticks of a flight-time axis (minutes 0..span) at round clock times of a
// clock that reads `startHours` (decimal) at take-off: every 10, 15 or 30
// minutes or 1, 2, 3 or 6 hours, whichever gives at most `maxTicks` ticks.
// Labels read "h:mm" on a 24-hour face ("0:30", "23:00").
std::vector<AxisTick> ClockTicks(double startHours, double spanMinutes, int maxTicks = 12);

// Longitudes made continuous along a line: each differs from the one before
// by less than 180°, so a route over the date line does not jump across the
// map (values may leave -180..180).
std::vector<double> UnwrapLongitudes(const std::vector<double>& longitudes);

// The window of a map in degrees and its graticule step.
struct MapFrame {
  double west = 0, east = 0, south = 0, north = 0;
  double step = 1;           // degrees between the graticule's meridians
  double latitude_step = 1;  // and between its parallels
  friend bool operator==(const MapFrame&, const MapFrame&) = default;
};

// Length of a degree of longitude in degrees of latitude at the frame's
// middle latitude (its cosine, never below 0.1 so that a frame near a pole
// stays a window and not a strip).
double MapScale(const MapFrame& frame);

// Pixels a graticule label needs along its axis: "170° з.д." across, a line
// of text up.
inline constexpr double kLongitudeLabelRoom = 90;
inline constexpr double kLatitudeLabelRoom = 45;

// The smallest frame around the points (with a margin) whose shape matches a
// plot of width:height pixels when a degree of longitude is MapScale of a
// degree of latitude, so the map is not stretched. Each step is the finest of
// 1, 2, 5, 10, 15 or 30 degrees that leaves the labels their room that way.
// No points give a frame around 0, 0.
MapFrame FitMapFrame(const std::vector<GeoPoint>& points, double width, double height);

// Graticule ticks of a frame: latitudes ("56° с.ш.", "0°", "10° ю.ш.") and
// longitudes brought into -180..180 for their labels ("37° в.д.", "170° з.д.",
// "180°").
std::vector<AxisTick> LatitudeTicks(const MapFrame& frame);
std::vector<AxisTick> LongitudeTicks(const MapFrame& frame);

// Points of the great circle from one place to another (packed DegMin), as
// the route walk places itself along a leg: `pieces` + 1 points in decimal
// degrees, the first at the start and the last at the end.
std::vector<GeoPoint> LegTrack(DegMin lat1, DegMin lon1, DegMin lat2, DegMin lon2, int pieces);

}  // namespace natlight
