#pragma once
// A flight plan as the planning tools exchange it, read into one form: its
// points in flight order with what the file says about each. The readers of
// the formats (plan_readers.cpp, icao_route.cpp) give this form, and
// route_import.cpp maps it onto the route task's two stored files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/messages.hpp"

namespace natlight {

// Of the route itself, on each waypoint of the program's own GPX, what GPX
// has no place for, so that its import gives the route back: the speed
// (km/h) of the leg from the point, its course and terrain height as typed,
// the flight time in minutes of the leg with a given flight time that reaches
// it, and the target's mark.
inline constexpr const char* kGpxRouteNamespace = "urn:natlight:gpx:route:1";

struct PlanPoint {
  std::string name;                   // UTF-8, as the file gives it (not cut)
  double latitude = 0;                // decimal degrees, north positive
  double longitude = 0;               // decimal degrees, east positive
  std::optional<double> speed_kmh;    // ground speed from here on, when the file has one
  std::optional<double> height_m;     // flight height from here on (metres above sea level)
  std::optional<double> elevation_m;  // ground elevation of an airfield (metres)
  // What only the program's own GPX carries (kGpxRouteNamespace).
  std::optional<double> course_deg;
  std::optional<double> terrain_m;
  std::optional<double> leg_minutes;
  bool target = false;
};

struct FlightPlan {
  std::vector<PlanPoint> points;  // in flight order
  // A track thinned to the grid's limit: how many points it had and the
  // largest distance (km) of a dropped point from the kept line.
  int track_points = 0;
  double thinning_km = 0;
  // What part of the file this is and the parts that were not taken (a
  // file may hold routes, waypoints and tracks side by side); empty when the
  // file holds nothing else.
  std::string taken;
  std::vector<std::string> left;
};

// Why a plan was not read: the message and the text for the user (its
// placeholders filled in).
struct PlanRefusal {
  Message message = Message::PlanFormatUnknown;
  std::string text;
};

struct PlanRead {
  std::optional<FlightPlan> plan;
  std::optional<PlanRefusal> refusal;
  bool ok() const { return plan.has_value(); }
};

inline constexpr double kMetresPerFoot = 0.3048;

// A refusal in its words, the values in place of %1, %2, ...
inline PlanRefusal PlanRefusalOf(Message message, std::initializer_list<std::string_view> values = {}) {
  return {message, MessageWith(message, values)};
}
// A plan that could not be read, for that reason.
inline PlanRead RefusedPlan(Message message, std::initializer_list<std::string_view> values = {}) {
  return {std::nullopt, PlanRefusalOf(message, values)};
}

// The most points the route task holds: the take-off airfield, 20 route
// points, the landing airfield. A plan of more is thinned to them.
inline constexpr int kPlanMaxPoints = 22;
// The most points a plan's route may list (a track's points are bounded by
// the file's size only): more is not a flight plan, and is refused as soon as
// counted.
inline constexpr int kPlanMaxRoutePoints = 1000;
// A plan file larger than this is refused unread; the largest accepted one
// is read in well under a second and 200 MB of memory.
inline constexpr std::uintmax_t kPlanMaxBytes = 8u << 20;

// A plan file of any of the XML formats, recognised by its root element
// (gpx, flight-plan, LittleNavmap), whatever its name.
PlanRead ReadPlanFile(const std::filesystem::path& file);
// The same from the file's text; `name` is the file's name for messages.
PlanRead ReadPlanText(std::string_view text, std::string_view name);

// An ICAO flight-plan route (item 15) written with coordinates.
PlanRead ReadIcaoRoute(std::string_view route);

// The thinning of a track: the indices of the points kept (the first and the
// last always among them, in order) and the largest distance (km, on a sphere
// of 6371 km) of a dropped point from the kept line.
struct Thinning {
  std::vector<std::size_t> kept;
  double max_deviation_km = 0;
};

// Douglas–Peucker by count: starting from the two ends, the point farthest
// from the line kept so far joins it until `keep` points are kept (or all),
// or until no point left out lies farther than `within_km` from the line.
Thinning ThinTrack(const std::vector<PlanPoint>& track, std::size_t keep, double within_km = 0);

}  // namespace natlight
