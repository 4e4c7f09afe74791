// The route of an ICAO flight plan (item 15), the coordinate kind only.
//
// The field may start with its dash, as a flight plan message writes it
// (-N0460F310 ...; an en or em dash pasted from a document likewise).
// Tokens are separated by blanks. Points are written as 2 digits of latitude
// and 3 of longitude in whole degrees (55N037E) or with minutes (5536N03717E).
// DCT (direct) and the flight-rule changes IFR and VFR carry nothing for the
// route task and are passed over. A speed/level group (N0320F100: 320 knots
// at flight level 100; K0600S0300: 600 km/h at 3000 m) stands at the start or
// follows a point, alone or after a slash (5536N03717E/N0320F100); it holds
// from that point on. Speeds: N knots, K km/h; Mach numbers (M082) would need
// the air's temperature and are refused. Levels: F flight level (hundreds of
// feet), A altitude in hundreds of feet, S and M in tens of metres, VFR keeps
// the height as it was. Any other token is a named point, an airway or a
// procedure, which would need a navigation database: it is refused by name.
// A token that starts as a speed/level group does (N, K or M and a digit) but
// is not one is refused as such a group.

#include <cctype>
#include <sstream>

#include "core/route/exchange/plan.hpp"

namespace natlight {
namespace {

constexpr double kKmPerNauticalMile = 1.852;

bool Digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}
int Value(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

struct SpeedLevel {
  double speed_kmh = 0;
  std::optional<double> height_m;  // nullopt: VFR, the height stays
  bool mach = false;
};

std::optional<SpeedLevel> ReadSpeedLevel(std::string_view t) {
  if (t.size() < 4) return std::nullopt;
  SpeedLevel g;
  std::string_view level;
  if ((t[0] == 'N' || t[0] == 'K') && t.size() >= 5 && Digits(t.substr(1, 4))) {
    g.speed_kmh = Value(t.substr(1, 4)) * (t[0] == 'N' ? kKmPerNauticalMile : 1.0);
    level = t.substr(5);
  } else if (t[0] == 'M' && t.size() >= 4 && Digits(t.substr(1, 3))) {
    g.mach = true;
    level = t.substr(4);
  } else {
    return std::nullopt;
  }
  if (level == "VFR") return g;
  if (level.size() == 4 && (level[0] == 'F' || level[0] == 'A') && Digits(level.substr(1)))
    g.height_m = Value(level.substr(1)) * 100 * kMetresPerFoot;
  else if (level.size() == 5 && (level[0] == 'S' || level[0] == 'M') && Digits(level.substr(1)))
    g.height_m = Value(level.substr(1)) * 10.0;
  else
    return std::nullopt;
  return g;
}

// 55N037E or 5536N03717E; nullopt when the token is not of that form.
std::optional<PlanPoint> ReadCoordinates(std::string_view t) {
  std::size_t latDigits = 0;
  while (latDigits < t.size() && std::isdigit(static_cast<unsigned char>(t[latDigits]))) ++latDigits;
  if ((latDigits != 2 && latDigits != 4) || latDigits >= t.size() ||
      (t[latDigits] != 'N' && t[latDigits] != 'S'))
    return std::nullopt;
  const std::string_view lon = t.substr(latDigits + 1);
  const std::size_t lonDigits = latDigits + 1;  // 3 or 5
  if (lon.size() != lonDigits + 1 || !Digits(lon.substr(0, lonDigits)) ||
      (lon.back() != 'E' && lon.back() != 'W'))
    return std::nullopt;
  const bool minutes = latDigits == 4;
  const int latDeg = Value(t.substr(0, 2)), latMin = minutes ? Value(t.substr(2, 2)) : 0;
  const int lonDeg = Value(lon.substr(0, 3)), lonMin = minutes ? Value(lon.substr(3, 2)) : 0;
  if (latMin >= 60 || lonMin >= 60) return std::nullopt;
  PlanPoint p;
  p.latitude = (latDeg + latMin / 60.0) * (t[latDigits] == 'S' ? -1 : 1);
  p.longitude = (lonDeg + lonMin / 60.0) * (lon.back() == 'W' ? -1 : 1);
  if (p.latitude < -90 || p.latitude > 90 || p.longitude < -180 || p.longitude > 180) return std::nullopt;
  p.name = std::string(t);
  return p;
}

}  // namespace

namespace {

// A speed/level group's start: N, K or M and a digit.
bool LooksLikeSpeedLevel(std::string_view t) {
  return t.size() >= 2 && (t[0] == 'N' || t[0] == 'K' || t[0] == 'M') && t[1] >= '0' && t[1] <= '9';
}

// The route without the field's leading dash.
std::string_view WithoutFieldDash(std::string_view route) {
  while (!route.empty() && std::isspace(static_cast<unsigned char>(route.front()))) route.remove_prefix(1);
  for (std::string_view dash : {"-", "\u2013", "\u2014"})
    if (route.starts_with(dash)) return route.substr(dash.size());
  return route;
}

}  // namespace

PlanRead ReadIcaoRoute(std::string_view route) {
  route = WithoutFieldDash(route);
  FlightPlan plan;
  std::optional<double> speed, height;
  const auto apply = [&](const SpeedLevel& g) {
    speed = g.speed_kmh;
    if (g.height_m) height = g.height_m;
    if (!plan.points.empty()) {
      plan.points.back().speed_kmh = speed;
      plan.points.back().height_m = height;
    }
  };
  std::istringstream in{std::string(route)};
  std::string word;
  while (in >> word) {
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (word == "DCT" || word == "IFR" || word == "VFR") continue;
    const std::size_t slash = word.find('/');
    const std::string_view head = std::string_view(word).substr(0, slash);
    if (auto g = ReadSpeedLevel(head); g && slash == std::string::npos) {
      if (g->mach) return RefusedPlan(Message::IcaoMachSpeed, {word});
      apply(*g);
      continue;
    }
    std::optional<PlanPoint> p = ReadCoordinates(head);
    if (!p) {
      if (LooksLikeSpeedLevel(head)) return RefusedPlan(Message::IcaoSpeedLevelBroken, {word});
      const bool looksLikePoint = !head.empty() && std::isdigit(static_cast<unsigned char>(head[0]));
      return RefusedPlan(looksLikePoint ? Message::IcaoTokenBroken : Message::IcaoTokenNamed, {word});
    }
    p->speed_kmh = speed;
    p->height_m = height;
    plan.points.push_back(std::move(*p));
    if (slash != std::string::npos) {
      const std::optional<SpeedLevel> g = ReadSpeedLevel(std::string_view(word).substr(slash + 1));
      if (!g) return RefusedPlan(Message::IcaoSpeedLevelBroken, {word});
      if (g->mach) return RefusedPlan(Message::IcaoMachSpeed, {word});
      apply(*g);
    }
  }
  if (plan.points.empty()) return RefusedPlan(Message::IcaoRouteEmpty, {route});
  return {std::move(plan), std::nullopt};
}

}  // namespace natlight
