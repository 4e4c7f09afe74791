// The XML plan formats. Each is read with pugixml and matched on local names
// (a prefix such as gpx: is ignored), so a file that declares its namespace
// under a prefix reads the same.
//
// GPX 1.0 and 1.1 (Topografix): points are <rtept>, <wpt> and <trkpt>, each
// with lat and lon attributes in decimal degrees (WGS 84) and optional
// <name> and <ele> (metres) children. A file may hold any mix; the route
// (<rte>, the first one that has points) is what a planner meant, so it wins,
// then the waypoints in file order, then the first track with all its
// segments joined. Track points have no names as a rule: they are named by
// their place in the track. GPX has no speeds; the program's own GPX carries
// each point's speed and the grid's other cells in its own extensions.
//
// Garmin flight plan (.fpl, namespace .../FlightPlan/v1): a <waypoint-table>
// of <waypoint>s (identifier, type, country-code, lat, lon) and a <route> of
// <route-point>s that refer to them by identifier, type and country code. The
// route gives the order; a point that refers to no waypoint is refused. No
// speeds and no heights that the route task could use.
//
// Little Navmap (.lnmpln): <LittleNavmap><Flightplan> with <Header> (its
// <CruisingAlt> in feet) and <Waypoints>, each <Waypoint> with <Name>,
// <Ident> and <Pos Lat= Lon= Alt=> (Alt in feet: an airport's elevation).
// The name is Name, else Ident; the cruise altitude is the flight height of
// every point between the two airfields.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include <pugixml.hpp>

#include "core/route/exchange/plan.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {
namespace {

// A plan file larger than this is not a plan: it is refused unread.
constexpr std::uintmax_t kMaxPlanBytes = 32u << 20;

std::string_view LocalName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && LocalName(c) == name) return c;
  return {};
}

std::vector<pugi::xml_node> Children(const pugi::xml_node& node, std::string_view name) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && LocalName(c) == name) out.push_back(c);
  return out;
}

// The blanks around a value in XML.
constexpr std::string_view kXmlBlanks = " \t\r\n";

std::string ChildText(const pugi::xml_node& node, std::string_view name) {
  return std::string(Trim(Child(node, name).child_value(), kXmlBlanks));
}

// A decimal number in the XML way (point, optional sign, exponent); nullopt
// for anything else, an empty text included.
std::optional<double> Number(std::string_view text) {
  const std::string t(Trim(text, kXmlBlanks));
  if (t.empty()) return std::nullopt;
  const char* first = t.data() + (t[0] == '+' ? 1 : 0);
  double v = 0;
  const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A point's place, checked: latitude -90..90, longitude -180..180.
std::optional<PlanRead> Place(PlanPoint& p, std::optional<double> lat, std::optional<double> lon,
                              std::string_view file, std::size_t number) {
  if (!lat || !lon || std::fabs(*lat) > 90 || std::fabs(*lon) > 180)
    return RefusedPlan(Message::PlanPointBroken, {file, std::to_string(number)});
  p.latitude = *lat;
  p.longitude = *lon;
  return std::nullopt;
}

// The namespace an element's prefix (or its default) stands for, from the
// declarations on it and its ancestors.
std::string_view NamespaceOf(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const std::size_t colon = name.find(':');
  const std::string attr =
      colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(name.substr(0, colon));
  for (pugi::xml_node n = node; n; n = n.parent())
    if (const pugi::xml_attribute a = n.attribute(attr.c_str())) return a.value();
  return {};
}

// The program's own GPX extensions of a waypoint: the grid's cells that GPX
// has no place for. Other programs' extensions are passed
// over, whatever their names.
void RouteCells(const pugi::xml_node& node, PlanPoint& p) {
  for (pugi::xml_node c = Child(node, "extensions").first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element || NamespaceOf(c) != kGpxRouteNamespace) continue;
    const std::string_view name = LocalName(c);
    const std::optional<double> value = Number(c.child_value());
    if (name == "speed") p.speed_kmh = value;
    if (name == "course") p.course_deg = value;
    if (name == "terrain") p.terrain_m = value;
    if (name == "legMinutes") p.leg_minutes = value;
    if (name == "target") p.target = true;
  }
}

// rtept, wpt or trkpt.
std::optional<PlanRead> GpxPoint(const pugi::xml_node& node, std::string_view file, std::size_t number,
                                 PlanPoint& p) {
  if (auto bad = Place(p, Number(node.attribute("lat").value()), Number(node.attribute("lon").value()), file,
                       number))
    return bad;
  p.name = ChildText(node, "name");
  p.height_m = Number(ChildText(node, "ele"));
  RouteCells(node, p);
  return std::nullopt;
}

// The ends of a route are airfields: their height is the ground's.
void EndsOnGround(FlightPlan& plan) {
  for (PlanPoint* end : {&plan.points.front(), &plan.points.back()}) {
    end->elevation_m = end->height_m;
    end->height_m.reset();
  }
}

PlanRead ReadGpx(const pugi::xml_node& gpx, std::string_view file) {
  FlightPlan plan;
  std::vector<pugi::xml_node> nodes;
  for (const pugi::xml_node& rte : Children(gpx, "rte"))
    if (nodes = Children(rte, "rtept"); !nodes.empty()) break;
  if (nodes.empty()) nodes = Children(gpx, "wpt");
  if (!nodes.empty()) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      PlanPoint p;
      if (auto bad = GpxPoint(nodes[i], file, i + 1, p)) return *bad;
      if (p.name.empty()) return RefusedPlan(Message::PlanPointNameEmpty, {file, std::to_string(i + 1)});
      plan.points.push_back(std::move(p));
    }
  } else if (const pugi::xml_node trk = Child(gpx, "trk")) {
    std::vector<PlanPoint> track;
    for (const pugi::xml_node& seg : Children(trk, "trkseg"))
      for (const pugi::xml_node& pt : Children(seg, "trkpt")) {
        PlanPoint p;
        if (auto bad = GpxPoint(pt, file, track.size() + 1, p)) return *bad;
        if (p.name.empty()) p.name = "Точка " + std::to_string(track.size() + 1);
        track.push_back(std::move(p));
      }
    const Thinning thin = ThinTrack(track, kPlanMaxPoints);
    plan.track_points = static_cast<int>(track.size());
    plan.thinning_km = thin.max_deviation_km;
    for (std::size_t i : thin.kept) plan.points.push_back(std::move(track[i]));
  }
  if (plan.points.empty()) return RefusedPlan(Message::PlanNoPoints, {file});
  EndsOnGround(plan);
  return {std::move(plan), std::nullopt};
}

PlanRead ReadFpl(const pugi::xml_node& root, std::string_view file) {
  const std::vector<pugi::xml_node> table = Children(Child(root, "waypoint-table"), "waypoint");
  FlightPlan plan;
  const std::vector<pugi::xml_node> route = Children(Child(root, "route"), "route-point");
  for (std::size_t i = 0; i < route.size(); ++i) {
    const std::string id = ChildText(route[i], "waypoint-identifier");
    const std::string type = ChildText(route[i], "waypoint-type");
    const std::string country = ChildText(route[i], "waypoint-country-code");
    if (id.empty()) return RefusedPlan(Message::PlanPointNameEmpty, {file, std::to_string(i + 1)});
    const auto w = std::find_if(table.begin(), table.end(), [&](const pugi::xml_node& n) {
      return ChildText(n, "identifier") == id && ChildText(n, "type") == type &&
             ChildText(n, "country-code") == country;
    });
    if (w == table.end()) return RefusedPlan(Message::PlanWaypointMissing, {file, id});
    PlanPoint p;
    if (auto bad = Place(p, Number(ChildText(*w, "lat")), Number(ChildText(*w, "lon")), file, i + 1))
      return *bad;
    p.name = id;
    plan.points.push_back(std::move(p));
  }
  if (plan.points.empty()) return RefusedPlan(Message::PlanNoPoints, {file});
  return {std::move(plan), std::nullopt};
}

PlanRead ReadLnm(const pugi::xml_node& root, std::string_view file) {
  const pugi::xml_node fp = Child(root, "Flightplan");
  std::optional<double> cruise = Number(ChildText(Child(fp, "Header"), "CruisingAlt"));
  if (cruise) *cruise *= kMetresPerFoot;
  FlightPlan plan;
  const std::vector<pugi::xml_node> nodes = Children(Child(fp, "Waypoints"), "Waypoint");
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const pugi::xml_node pos = Child(nodes[i], "Pos");
    PlanPoint p;
    if (auto bad =
            Place(p, Number(pos.attribute("Lat").value()), Number(pos.attribute("Lon").value()), file, i + 1))
      return *bad;
    p.name = ChildText(nodes[i], "Name");
    if (p.name.empty()) p.name = ChildText(nodes[i], "Ident");
    if (p.name.empty()) return RefusedPlan(Message::PlanPointNameEmpty, {file, std::to_string(i + 1)});
    if (const auto alt = Number(pos.attribute("Alt").value())) p.elevation_m = *alt * kMetresPerFoot;
    plan.points.push_back(std::move(p));
  }
  if (plan.points.empty()) return RefusedPlan(Message::PlanNoPoints, {file});
  for (std::size_t i = 1; i + 1 < plan.points.size(); ++i) {
    plan.points[i].height_m = cruise;
    plan.points[i].elevation_m.reset();
  }
  return {std::move(plan), std::nullopt};
}

}  // namespace

PlanRead ReadPlanText(std::string_view text, std::string_view name) {
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
  if (!r) {
    const std::size_t at =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(r.offset, 0)), text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    return RefusedPlan(Message::PlanXmlBroken, {name, std::to_string(line), r.description()});
  }
  const pugi::xml_node root = doc.document_element();
  const std::string_view kind = LocalName(root);
  if (kind == "gpx") return ReadGpx(root, name);
  if (kind == "flight-plan") return ReadFpl(root, name);
  if (kind == "LittleNavmap") return ReadLnm(root, name);
  return RefusedPlan(Message::PlanFormatUnknown, {name});
}

PlanRead ReadPlanFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code ec;
  // Nothing of that name (a link leading nowhere included) is told as missing.
  if (!std::filesystem::exists(file, ec) && !ec) return RefusedPlan(Message::PlanFileMissing, {name});
  if (!std::filesystem::is_regular_file(file, ec)) return RefusedPlan(Message::PlanFileUnreadable, {name});
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return RefusedPlan(Message::PlanFileUnreadable, {name});
  if (size > kMaxPlanBytes)
    return RefusedPlan(Message::PlanFileTooLarge, {name, std::to_string(kMaxPlanBytes >> 20)});
  std::ifstream in(file, std::ios::binary);
  if (!in) return RefusedPlan(Message::PlanFileUnreadable, {name});
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return RefusedPlan(Message::PlanFileUnreadable, {name});
  return ReadPlanText(text, file.filename().string());
}

}  // namespace natlight
