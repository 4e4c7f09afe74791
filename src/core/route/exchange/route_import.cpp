#include "core/route/exchange/route_import.hpp"

#include <algorithm>
#include <cmath>

#include "core/astro/number_text.hpp"
#include "core/route/geometry.hpp"
#include "core/text/text_forms.hpp"
#include "core/text/utf8.hpp"

namespace natlight {
namespace {

// A name cell holds 20 characters, as every stored cell.
constexpr std::size_t kNameChars = 20;
// The flight times of the first and last legs are clock values below 24 h.
constexpr double kMaxLegMinutes = 23 * 60 + 59;

std::string Angle(DegMin a) { return FormatFixed(a.value, 8, 2); }
// Only for values already held to their ranges; Trunc saturates all the same.
std::string Whole(double x, int width) { return FormatInt(Trunc(Round(x)), width); }

struct Place {
  DegMin lat, lon;
};

}  // namespace

DegMin PackedToMinute(double degrees) {
  const double minutes = Round(std::fabs(degrees) * 60.0);
  const double whole = std::floor(minutes / 60.0);
  const double packed = whole + (minutes - whole * 60.0) / 100.0;
  return DegMin(degrees < 0 && packed != 0 ? -packed : packed);
}

RouteSettings WithImportTimes(RouteSettings settings, const RouteImport& route) {
  settings.Tipm = route.Tipm;
  settings.Tkpm = route.Tkpm;
  settings.Tipom = route.Tipom;
  return settings;
}

ImportChoices ChoicesOf(const RouteInput& input) {
  constexpr int kFirstRoutePointRow = 2;
  ImportChoices c;
  c.speed_kmh = ReadNumber(CellText(input.route, kRouteSpeedCol, kFirstRoutePointRow));
  c.height_m = ReadNumber(CellText(input.route, kRouteFlightHeightCol, kFirstRoutePointRow)).value_or(0);
  return c;
}

RouteInput WithImport(const RouteInput& input, const RouteImport& route) {
  const auto clock = [](HourMin t) {
    return HourMinute{static_cast<int>(Int(t.value)), static_cast<int>(Round(Frac(t.value) * 100))};
  };
  RouteInput out = WithStoredGrids(input, route.grids);
  out.to_ipm = clock(route.Tipm);
  out.target_to_ipom = clock(route.Tipom);
  out.kpm_to_landing = clock(route.Tkpm);
  out.height_variant = route.heights;
  return out;
}

namespace {

// A route of more points than the grid holds, thinned as a track is (its ends
// kept); the names of the points left out and the largest distance of one
// from the route kept.
struct RouteFit {
  std::vector<PlanPoint> points;
  std::vector<std::string> left_out;
  double left_km = 0;
};

RouteFit FitToGrid(const std::vector<PlanPoint>& pts) {
  RouteFit fit;
  if (pts.size() <= static_cast<std::size_t>(kPlanMaxPoints)) {
    fit.points = pts;
    return fit;
  }
  const Thinning thin = ThinTrack(pts, kPlanMaxPoints);
  fit.left_km = thin.max_deviation_km;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (next < thin.kept.size() && thin.kept[next] == i) {
      fit.points.push_back(pts[i]);
      ++next;
    } else {
      fit.left_out.push_back(pts[i].name);
    }
  }
  return fit;
}

// Kilometres with a point, as every number the program shows.
std::string Km(double km) { return FixedText(km, 2); }

std::string Joined(const std::vector<std::string>& names, std::size_t most) {
  std::string out;
  for (std::size_t i = 0; i < names.size() && i < most; ++i) out += (i > 0 ? ", " : "") + names[i];
  if (names.size() > most) out += " и еще " + std::to_string(names.size() - most);
  return out;
}

}  // namespace

RouteImportOutcome PlanToRoute(const FlightPlan& plan, const ImportChoices& choices) {
  if (plan.points.size() < 2)
    return {std::nullopt, PlanRefusalOf(Message::PlanTooFewPoints,
                                        {CountWith(static_cast<long long>(plan.points.size()), kPointNoun)})};
  const RouteFit fit = FitToGrid(plan.points);
  const std::vector<PlanPoint>& pts = fit.points;
  const int n = static_cast<int>(pts.size());

  std::vector<Place> places;
  for (int i = 0; i < n; ++i) {
    const Place p{PackedToMinute(pts[i].latitude), PackedToMinute(pts[i].longitude)};
    if (SouthOfLatitudeLimit(p.lat.value))
      return {std::nullopt, PlanRefusalOf(Message::PlanSouthLatitude, {pts[i].name, std::to_string(i + 1)})};
    places.push_back(p);
  }
  const bool moves = std::any_of(places.begin(), places.end(), [&](const Place& p) {
    return p.lat.value != places[0].lat.value || p.lon.value != places[0].lon.value;
  });
  if (!moves) return {std::nullopt, PlanRefusalOf(Message::PlanNoMovement, {})};

  // Route points: the inner points, or all of them when there are too few.
  const bool whole = n - 2 < kMinRoutePoints;
  const int firstInner = whole ? 0 : 1, lastInner = whole ? n - 1 : n - 2;

  // A leg's flight time as the plan gives it (the program's own GPX), in
  // whole minutes; a negative one is not a time.
  const auto givenMinutes = [&](int leg) -> std::optional<double> {
    const std::optional<double> m = pts[leg + 1].leg_minutes;
    if (m && *m >= 0) return Round(*m);
    return std::nullopt;
  };

  // A speed is needed at every route point and at the take-off when its
  // leg's time follows from it; a landing apart from the route points flies
  // no leg.
  std::vector<double> speeds;
  for (int i = 0; i < n; ++i) {
    const bool needed = whole || (i > 0 && i < n - 1) || (i == 0 && !givenMinutes(0));
    const std::optional<double> v = pts[i].speed_kmh ? pts[i].speed_kmh : choices.speed_kmh;
    if (!v && !needed) {
      speeds.push_back(0);
      continue;
    }
    if (!v) return {std::nullopt, PlanRefusalOf(Message::PlanSpeedNotGiven, {})};
    if (!(Round(*v) > 0)) return {std::nullopt, PlanRefusalOf(Message::PlanSpeedNotPositive, {pts[i].name})};
    if (!(Round(*v) <= kMaxLegSpeed))
      return {std::nullopt, PlanRefusalOf(Message::PlanSpeedOutOfRange, {pts[i].name})};
    speeds.push_back(Round(*v));
  }

  // Legs' lengths, and the courses the route shows (ShownCourse: a doubled
  // point faces the way the route flies).
  std::vector<LegMeasure> legs;
  std::vector<PackedPlace> packed;
  for (const Place& p : places) packed.push_back({p.lat, p.lon});
  for (int i = 0; i + 1 < n; ++i)
    legs.push_back(LegDistance(places[i].lat, places[i].lon, places[i + 1].lat, places[i + 1].lon));
  const auto courseOf = [&](int leg) { return ShownCourse(packed, static_cast<std::size_t>(leg)); };

  // Heights become whole metres in the cells: each one used is held to the
  // range a cell takes while it is still a real number.
  const auto height = [&](int i) { return pts[i].height_m.value_or(choices.height_m); };
  for (int i = 0; i < n; ++i) {
    const bool airfield = i == 0 || i == n - 1, routePoint = i >= firstInner && i <= lastInner;
    if ((routePoint && !HeightInRange(height(i))) ||
        (airfield && !HeightInRange(pts[i].elevation_m.value_or(0))))
      return {std::nullopt, PlanRefusalOf(Message::PlanHeightOutOfRange, {pts[i].name})};
  }

  RouteImport r;
  // A course the plan gives is kept as given.
  const auto course = [&](int i, int leg) { return pts[i].course_deg.value_or(courseOf(leg)); };
  const auto airfield = [&](int i, int leg) {
    const double elevation = pts[i].elevation_m.value_or(0);
    return StoredAirfield{FirstChars(pts[i].name, kNameChars), Angle(places[i].lat), Angle(places[i].lon),
                          Whole(elevation, 7), Whole(course(i, leg), 6)};
  };
  r.grids.airfields = {airfield(0, 0), airfield(n - 1, n - 2)};
  bool flightHeights = false;
  for (int i = firstInner; i <= lastInner; ++i) {
    flightHeights = flightHeights || Round(height(i)) > 0;
    r.grids.points.push_back({FirstChars(pts[i].name, kNameChars), Angle(places[i].lat), Angle(places[i].lon),
                              Whole(course(i, std::min(i, n - 2)), 5), Whole(speeds[i], 6),
                              Whole(height(i), 8), Whole(pts[i].terrain_m.value_or(0), 8),
                              pts[i].target ? kTargetMark : ""});
    // The target's return leg takes the time the plan gives it.
    if (pts[i].target && i + 1 < n && r.Tipom.value == 0)
      if (const auto m = givenMinutes(i); m && *m <= kMaxLegMinutes)
        r.Tipom = MakeHourMin(static_cast<int>(*m) / 60, static_cast<int>(*m) % 60);
  }

  // The timed legs at the ends: the time the plan gives them, else their
  // length at the speed of their start.
  const auto legTime = [&](int leg, HourMin& out) {
    const double minutes = givenMinutes(leg).value_or(Round(legs[leg].length_km / speeds[leg] * 60.0));
    if (!(minutes <= kMaxLegMinutes)) return false;
    out = MakeHourMin(static_cast<int>(minutes) / 60, static_cast<int>(minutes) % 60);
    return true;
  };
  if (!whole && !legTime(0, r.Tipm))
    return {std::nullopt, PlanRefusalOf(Message::PlanLegTooLong, {pts[0].name, pts[1].name})};
  if (!whole && !legTime(n - 2, r.Tkpm))
    return {std::nullopt, PlanRefusalOf(Message::PlanLegTooLong, {pts[n - 2].name, pts[n - 1].name})};

  const long long routePoints = static_cast<long long>(r.grids.points.size());
  r.notice =
      MessageWith(Message::PlanImported, {CountWith(n, kPointNoun), CountWith(routePoints, kRoutePointNoun)});
  if (!plan.taken.empty())
    r.notice += ' ' + MessageWith(Message::PlanPartsLeft, {plan.taken, Joined(plan.left, plan.left.size())});
  if (plan.track_points > n)
    r.notice +=
        ' ' + MessageWith(Message::PlanTrackThinned, {CountWith(plan.track_points, kPointNoun),
                                                      CountWith(n, kPointNoun), Km(plan.thinning_km)});
  if (!fit.left_out.empty())
    r.notice += ' ' + MessageWith(Message::PlanRouteThinned, {Joined(fit.left_out, 10), Km(fit.left_km)});
  r.heights = choices.heights.value_or(flightHeights ? HeightMode::Flight : HeightMode::Ground);
  if (r.heights == HeightMode::Flight)
    r.notice += ' ' + MessageWith(Message::PlanFlightHeights);
  else if (flightHeights)
    r.notice += ' ' + MessageWith(Message::PlanGroundHeights);
  return {std::move(r), std::nullopt};
}

}  // namespace natlight
