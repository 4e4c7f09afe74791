#pragma once
// The flown route for map programs: KML 2.2 (any globe or map program) and a
// GPX 1.1 track. Both are written from the same minute samples, marks and
// airfields that the route charts draw (RouteChartOf), so a map shows exactly
// what the result rows say.

#include <optional>
#include <string>
#include <vector>

#include "core/charts/route_chart.hpp"
#include "core/route/exchange/plan.hpp"
#include "core/route/solve.hpp"

namespace natlight {

// The namespace of the program's own GPX extensions (the sun at a point).
inline constexpr const char* kGpxSunNamespace = "urn:natlight:gpx:sun:1";
// Of the natural illuminance at a point: the total of sun, moon and night sky
// under a clear sky (lux), its class, and the moon's altitude.
inline constexpr const char* kGpxLightNamespace = "urn:natlight:gpx:light:1";

// What the route's grid holds for a record beyond its place and flight height.
struct RecordCells {
  std::optional<double> speed_kmh;  // none at the airfields
  std::optional<double> course_deg;
  std::optional<double> terrain_m;
  std::optional<int> leg_minutes;  // reached by a leg with a given flight time
  bool target = false;
};

// What both writers need of a solved route.
struct RouteMapData {
  RouteChartData chart;
  RouteTask task;
  AirfieldResults airfield_results;  // in the order of chart.airfields
  RouteResults rows;                 // the result rows, one per mark
  // Per record 1..L (element k - 1 is record k): its name (the airfields'
  // names at the ends), its exact place in decimal degrees, and its height
  // (the flight height; an airfield's elevation at the ends), metres.
  std::vector<std::string> record_names;
  std::vector<GeoPoint> record_places;
  std::vector<double> record_heights;
  std::vector<RecordCells> record_cells;
};

RouteMapData RouteMapDataOf(const RouteInput& input, const RouteSolution& solution);

// KML 2.2: the track as lines coloured by day, twilight and night (a timed
// leg grey: nothing is known along it), the same track coloured by the
// illuminance class in a folder shown on demand, a placemark for every route
// point, airfield and event met, and a legend.
std::string RouteKml(const RouteMapData& data);

// GPX 1.1: the records as waypoints (take-off airfield, route points, landing
// airfield: read back, they give the same route), and the track with one
// point per sample (every minute of a flown leg and every record; of samples
// of one minute the last) with its UTC time, the flight height, the sun and
// the illuminance in the program's own extensions. A timed leg ends a track
// segment.
std::string RouteGpx(const RouteMapData& data);

// Minutes since 1970-01-01 00:00 UTC of the take-off.
double TakeoffUtcMinutes(const RouteTask& task);

}  // namespace natlight
