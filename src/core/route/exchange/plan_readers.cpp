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
// <Ident> and <Pos Lat= Lon= Alt=> (Alt in feet: an airport's elevation, a
// point's altitude on the plan's climb, cruise and descent). The name is
// Name, else Ident; a point between the two airfields flies at its own Alt,
// else (none or 0) at the cruise altitude.
//
// The text is decoded from the encoding its declaration names (UTF-8,
// UTF-16 by its byte order mark or first bytes, windows-1251, KOI8-R,
// ISO-8859-1; any other is refused by name) and must be well-formed: the
// parser's errors, and what it lets pass (a second root, text outside the
// root, a repeated attribute, an entity never defined), are refused with
// their line.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>

#include <pugixml.hpp>

#include "core/route/exchange/plan.hpp"
#include "core/route/exchange/route_import.hpp"
#include "core/text/cp1251.hpp"
#include "core/text/text_forms.hpp"
#include "core/text/utf8.hpp"

namespace natlight {
namespace {

// Where a track's dropped points may lie without mattering: within half a
// minute of arc, as near as the stored places' rounding puts any point.
constexpr double kRoundingKm = 1.852 / 2;

// ---- encodings ---------------------------------------------------------------

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16 from `at` on; a lone surrogate and an odd last byte become '?'.
std::string FromUtf16(std::string_view raw, std::size_t at, bool bigEndian) {
  std::string out;
  out.reserve(raw.size());
  const auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(raw[i]), b = static_cast<unsigned char>(raw[i + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  for (std::size_t i = at; i < raw.size(); i += 2) {
    if (i + 1 >= raw.size()) {
      out += '?';
      break;
    }
    const char32_t u = unit(i);
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < raw.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (u >= 0xD800 && u < 0xE000)
      out += '?';
    else
      AppendUtf8(out, u);
  }
  return out;
}

// KOI8-R's upper half.
constexpr char16_t kKoi8r[128] = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x252C, 0x2534, 0x253C, 0x2580, 0x2584,
    0x2588, 0x258C, 0x2590, 0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248, 0x2264, 0x2265,
    0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7, 0x2550, 0x2551, 0x2552, 0x0451, 0x2553, 0x2554, 0x2555,
    0x2556, 0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E, 0x255F, 0x2560, 0x2561, 0x0401,
    0x2562, 0x2563, 0x2564, 0x2565, 0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x00A9, 0x044E,
    0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433, 0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C,
    0x043D, 0x043E, 0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432, 0x044C, 0x044B, 0x0437,
    0x0448, 0x044D, 0x0449, 0x0447, 0x044A, 0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,
    0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x042F, 0x0420, 0x0421, 0x0422,
    0x0423, 0x0416, 0x0412, 0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A};

// A single-byte text whose upper half maps through `upper` (nullptr:
// ISO-8859-1, where a byte is its own code point).
std::string FromSingleByte(std::string_view raw, const char16_t* upper) {
  std::string out;
  out.reserve(raw.size() * 2);
  for (const char ch : raw) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out += ch;
    else
      AppendUtf8(out, upper ? upper[b - 0x80] : b);
  }
  return out;
}

// The encoding named by the XML declaration at the text's start, as written
// there; empty without one.
std::string DeclaredEncoding(std::string_view raw) {
  if (raw.substr(0, 5) != "<?xml") return {};
  const std::string_view decl = raw.substr(0, std::min(raw.find("?>"), raw.size()));
  const std::size_t key = decl.find("encoding");
  if (key == std::string_view::npos) return {};
  std::size_t at = decl.find_first_of("\"'", key);
  if (at == std::string_view::npos) return {};
  const std::size_t end = decl.find(decl[at], at + 1);
  if (end == std::string_view::npos) return {};
  return std::string(decl.substr(at + 1, std::min<std::size_t>(end - at - 1, 40)));
}

// The text as UTF-8, or the refusal of an encoding not read.
std::optional<PlanRead> Decoded(std::string_view raw, std::string_view file, std::string& out) {
  const auto starts = [&](std::string_view p) { return raw.substr(0, p.size()) == p; };
  using namespace std::string_view_literals;
  if (starts("\xEF\xBB\xBF"sv)) {
    out = raw.substr(3);
    return std::nullopt;
  }
  if (starts("\xFF\xFE\0\0"sv) || starts("\0\0\xFE\xFF"sv))
    return RefusedPlan(Message::PlanEncodingUnknown, {file, "UTF-32"});
  if (starts("\xFF\xFE"sv) || starts("\xFE\xFF"sv)) {
    out = FromUtf16(raw, 2, raw[0] == '\xFE');
    return std::nullopt;
  }
  if (starts("<\0"sv) || starts("\0<"sv)) {
    out = FromUtf16(raw, 0, raw[0] == '\0');
    return std::nullopt;
  }
  const std::string name = DeclaredEncoding(raw);
  std::string key;
  for (const char c : name)
    if (c != '-' && c != '_') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (key.empty() || key == "utf8" || key == "usascii" || key == "ascii" || key.starts_with("utf16"))
    out = raw;  // a declared UTF-16 without its byte order is 8-bit all the same
  else if (key == "windows1251" || key == "cp1251" || key == "xcp1251" || key == "win1251")
    out = Cp1251ToUtf8(raw);
  else if (key == "koi8r" || key == "koi8")
    out = FromSingleByte(raw, kKoi8r);
  else if (key == "iso88591" || key == "latin1" || key == "l1" || key == "iso885911987")
    out = FromSingleByte(raw, nullptr);
  else
    return RefusedPlan(Message::PlanEncodingUnknown, {file, XmlChars(name)});
  return std::nullopt;
}

// ---- well-formedness -------------------------------------------------------------

std::string LineAt(std::string_view text, std::ptrdiff_t offset) {
  const std::size_t at = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
  return std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The parser's words in Russian.
std::string_view ParseError(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_out_of_memory: return "не хватило памяти";
    case pugi::status_unrecognized_tag: return "тег не распознан";
    case pugi::status_bad_pi: return "ошибка в объявлении или инструкции обработки";
    case pugi::status_bad_comment: return "ошибка в комментарии";
    case pugi::status_bad_cdata: return "ошибка в разделе CDATA";
    case pugi::status_bad_doctype: return "ошибка в объявлении типа документа";
    case pugi::status_bad_pcdata: return "ошибка в тексте";
    case pugi::status_bad_start_element: return "ошибка в открывающем теге";
    case pugi::status_bad_attribute: return "ошибка в атрибуте";
    case pugi::status_bad_end_element: return "ошибка в закрывающем теге";
    case pugi::status_end_element_mismatch: return "закрывающий тег не соответствует открывающему";
    case pugi::status_no_document_element: return "нет корневого элемента";
    default: return "документ не прочитан";
  }
}

// Every entity reference outside comments, CDATA, processing instructions
// and the document type: one of XML's five or a character reference (the
// parser would keep any other as literal text).
std::optional<PlanRead> UndefinedEntity(std::string_view text, std::string_view file) {
  const auto skipTo = [&](std::size_t& i, std::string_view end) {
    const std::size_t at = text.find(end, i);
    i = at == std::string_view::npos ? text.size() : at + end.size();
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<!--")) {
      skipTo(i, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      skipTo(i, "]]>");
    } else if (rest.starts_with("<?")) {
      skipTo(i, "?>");
    } else if (rest.starts_with("<!DOCTYPE")) {
      const std::size_t close = text.find('>', i);
      if (text.substr(i, close == std::string_view::npos ? close : close - i).find('[') !=
          std::string_view::npos)
        skipTo(i, "]");
      skipTo(i, ">");
    } else if (rest[0] == '&') {
      const std::size_t semi = rest.substr(0, 34).find(';');
      const std::string_view name = rest.substr(1, std::min(semi, std::size_t{33}) - 1);
      const bool numeric =
          name.size() > 1 && name[0] == '#' &&
          (name[1] == 'x' ? name.size() > 2 &&
                                name.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos
                          : name.find_first_not_of("0123456789", 1) == std::string_view::npos);
      const bool known =
          semi != std::string_view::npos && semi <= 32 &&
          (numeric || name == "amp" || name == "lt" || name == "gt" || name == "apos" || name == "quot");
      if (!known)
        return RefusedPlan(Message::PlanXmlBroken,
                           {file, LineAt(text, static_cast<std::ptrdiff_t>(i)),
                            "ссылка на неизвестную сущность &" + XmlChars(name) + (semi <= 32 ? ";" : "")});
      i += semi + 1;
    } else {
      ++i;
    }
  }
  return std::nullopt;
}

// What the parser lets pass: more than one root, text outside it, an
// attribute repeated in one element.
std::optional<PlanRead> NotWellFormed(const pugi::xml_document& doc, std::string_view text,
                                      std::string_view file) {
  const auto broken = [&](const pugi::xml_node& at, std::string_view what) {
    return RefusedPlan(Message::PlanXmlBroken, {file, LineAt(text, at.offset_debug()), what});
  };
  int roots = 0;
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
      // The parser keeps no place for text outside the root: it is at the
      // file's start or its end.
      const std::size_t first = text.find_first_not_of(" \t\r\n"), last = text.find_last_not_of(" \t\r\n");
      const std::size_t at = first != std::string_view::npos && text[first] != '<' ? first
                             : last != std::string_view::npos && text[last] != '>' ? last
                                                                                   : 0;
      return RefusedPlan(Message::PlanXmlBroken, {file, LineAt(text, static_cast<std::ptrdiff_t>(at)),
                                                  "текст вне корневого элемента"});
    }
    if (n.type() == pugi::node_element && ++roots > 1) return broken(n, "второй корневой элемент");
  }
  if (roots == 0)
    return RefusedPlan(Message::PlanXmlBroken,
                       {file, LineAt(text, 0), ParseError(pugi::status_no_document_element)});
  // Depth first, without recursion: a deeply nested file cannot exhaust the stack.
  std::vector<std::string_view> names;
  for (pugi::xml_node n = doc.document_element(); n;) {
    if (n.first_attribute() && n.first_attribute().next_attribute()) {
      names.clear();
      for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        names.emplace_back(a.name());
      std::sort(names.begin(), names.end());
      if (const auto d = std::adjacent_find(names.begin(), names.end()); d != names.end())
        return broken(n, "атрибут " + XmlChars(*d) + " повторен");
    }
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && !n.next_sibling()) n = n.parent();
    if (n) n = n.next_sibling();
  }
  return std::nullopt;
}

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

// A point's name as a grid cell takes it: one line, no characters XML
// forbids (a name goes into the map files too).
std::string CellName(std::string_view name) {
  std::string out = XmlChars(name);
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return std::string(Trim(out, kXmlBlanks));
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
  p.name = CellName(ChildText(node, "name"));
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

std::size_t CountChildren(const pugi::xml_node& node, std::string_view name) {
  std::size_t n = 0;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && LocalName(c) == name) ++n;
  return n;
}

// A part of a GPX file as the message names it: its kind, its name in
// quotes when it has one, and its count of points.
std::string PartName(std::string_view kind, const pugi::xml_node& node, std::size_t points) {
  std::string out(kind);
  if (const std::string name = CellName(ChildText(node, "name")); !name.empty())
    out += " «" + FirstChars(name, 40) + "»";
  return out + " (" + CountWith(static_cast<long long>(points), kPointNoun) + ")";
}

std::size_t TrackPoints(const pugi::xml_node& trk) {
  std::size_t n = 0;
  for (pugi::xml_node seg = trk.first_child(); seg; seg = seg.next_sibling())
    if (seg.type() == pugi::node_element && LocalName(seg) == "trkseg") n += CountChildren(seg, "trkpt");
  return n;
}

// A track thinned to the grid, dropping no point farther than the rounding
// once it has enough; then the kept points that round to the place of the
// one before are merged into it (a logger's points a few metres apart are
// one stored place), the track's end kept as the end.
std::optional<PlanRead> ReadTrack(const pugi::xml_node& trk, std::string_view file, FlightPlan& plan) {
  std::vector<PlanPoint> track;
  for (const pugi::xml_node& seg : Children(trk, "trkseg"))
    for (const pugi::xml_node& pt : Children(seg, "trkpt")) {
      PlanPoint p;
      if (auto bad = GpxPoint(pt, file, track.size() + 1, p)) return bad;
      if (p.name.empty()) p.name = "Точка " + std::to_string(track.size() + 1);
      track.push_back(std::move(p));
    }
  plan.track_points = static_cast<int>(track.size());
  const Thinning thin = ThinTrack(track, kPlanMaxPoints, kRoundingKm);
  plan.thinning_km = thin.max_deviation_km;
  const auto place = [](const PlanPoint& p) {
    return std::pair{PackedToMinute(p.latitude).value, PackedToMinute(p.longitude).value};
  };
  for (std::size_t i : thin.kept) {
    if (!plan.points.empty() && place(plan.points.back()) == place(track[i])) {
      if (i + 1 == track.size() && plan.points.size() > 1) plan.points.back() = std::move(track[i]);
      continue;
    }
    plan.points.push_back(std::move(track[i]));
  }
  if (plan.points.size() == 1) return RefusedPlan(Message::PlanNoMovement, {file});
  return std::nullopt;
}

PlanRead ReadGpx(const pugi::xml_node& gpx, std::string_view file) {
  FlightPlan plan;
  // The file's parts with points: routes, the waypoints, tracks.
  std::vector<std::pair<pugi::xml_node, std::size_t>> routes, tracks;
  for (const pugi::xml_node& rte : Children(gpx, "rte"))
    if (const std::size_t n = CountChildren(rte, "rtept")) routes.emplace_back(rte, n);
  const std::size_t waypoints = CountChildren(gpx, "wpt");
  for (const pugi::xml_node& trk : Children(gpx, "trk"))
    if (const std::size_t n = TrackPoints(trk)) tracks.emplace_back(trk, n);

  // A route is what a planner meant, so it wins, then the waypoints, then a track.
  std::vector<pugi::xml_node> nodes;
  if (!routes.empty()) {
    nodes = Children(routes[0].first, "rtept");
    plan.taken = PartName("маршрут", routes[0].first, routes[0].second);
  } else if (waypoints > 0) {
    nodes = Children(gpx, "wpt");
    plan.taken = "путевые точки (" + CountWith(static_cast<long long>(waypoints), kPointNoun) + ")";
  }
  if (nodes.size() > static_cast<std::size_t>(kPlanMaxRoutePoints))
    return RefusedPlan(
        Message::PlanTooManyPoints,
        {CountWith(static_cast<long long>(nodes.size()), kPointNoun), std::to_string(kPlanMaxRoutePoints)});
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    PlanPoint p;
    if (auto bad = GpxPoint(nodes[i], file, i + 1, p)) return *bad;
    if (p.name.empty()) return RefusedPlan(Message::PlanPointNameEmpty, {file, std::to_string(i + 1)});
    plan.points.push_back(std::move(p));
  }
  if (nodes.empty() && !tracks.empty()) {
    plan.taken = PartName("трек", tracks[0].first, tracks[0].second);
    if (auto bad = ReadTrack(tracks[0].first, file, plan)) return *bad;
  }
  if (plan.points.empty()) return RefusedPlan(Message::PlanNoPoints, {file});

  for (std::size_t i = routes.empty() ? 0 : 1; i < routes.size(); ++i)
    plan.left.push_back(PartName("маршрут", routes[i].first, routes[i].second));
  if (!routes.empty() && waypoints > 0)
    plan.left.push_back("путевые точки (" + CountWith(static_cast<long long>(waypoints), kPointNoun) + ")");
  for (std::size_t i = nodes.empty() ? 1 : 0; i < tracks.size(); ++i)
    plan.left.push_back(PartName("трек", tracks[i].first, tracks[i].second));
  if (plan.left.empty()) plan.taken.clear();
  EndsOnGround(plan);
  return {std::move(plan), std::nullopt};
}

PlanRead ReadFpl(const pugi::xml_node& root, std::string_view file) {
  const pugi::xml_node route = Child(root, "route");
  const std::size_t count = CountChildren(route, "route-point");
  if (count > static_cast<std::size_t>(kPlanMaxRoutePoints))
    return RefusedPlan(Message::PlanTooManyPoints, {CountWith(static_cast<long long>(count), kPointNoun),
                                                    std::to_string(kPlanMaxRoutePoints)});
  // The table indexed by identifier, type and country code (the first of
  // repeated entries wins, as a search from the start would find it).
  std::unordered_map<std::string, pugi::xml_node> table;
  const auto key = [](const std::string& id, const std::string& type, const std::string& country) {
    return id + '\n' + type + '\n' + country;
  };
  for (pugi::xml_node w = Child(root, "waypoint-table").first_child(); w; w = w.next_sibling())
    if (w.type() == pugi::node_element && LocalName(w) == "waypoint")
      table.emplace(key(ChildText(w, "identifier"), ChildText(w, "type"), ChildText(w, "country-code")), w);
  FlightPlan plan;
  std::size_t i = 0;
  for (pugi::xml_node rp = route.first_child(); rp; rp = rp.next_sibling()) {
    if (rp.type() != pugi::node_element || LocalName(rp) != "route-point") continue;
    ++i;
    const std::string id = ChildText(rp, "waypoint-identifier");
    if (id.empty()) return RefusedPlan(Message::PlanPointNameEmpty, {file, std::to_string(i)});
    const auto w =
        table.find(key(id, ChildText(rp, "waypoint-type"), ChildText(rp, "waypoint-country-code")));
    if (w == table.end()) return RefusedPlan(Message::PlanWaypointMissing, {file, CellName(id)});
    PlanPoint p;
    if (auto bad =
            Place(p, Number(ChildText(w->second, "lat")), Number(ChildText(w->second, "lon")), file, i))
      return *bad;
    p.name = CellName(id);
    if (p.name.empty()) return RefusedPlan(Message::PlanPointNameEmpty, {file, std::to_string(i)});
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
  const pugi::xml_node list = Child(fp, "Waypoints");
  if (const std::size_t count = CountChildren(list, "Waypoint");
      count > static_cast<std::size_t>(kPlanMaxRoutePoints))
    return RefusedPlan(Message::PlanTooManyPoints, {CountWith(static_cast<long long>(count), kPointNoun),
                                                    std::to_string(kPlanMaxRoutePoints)});
  const std::vector<pugi::xml_node> nodes = Children(list, "Waypoint");
  std::vector<std::optional<double>> altitudes;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const pugi::xml_node pos = Child(nodes[i], "Pos");
    PlanPoint p;
    if (auto bad =
            Place(p, Number(pos.attribute("Lat").value()), Number(pos.attribute("Lon").value()), file, i + 1))
      return *bad;
    p.name = CellName(ChildText(nodes[i], "Name"));
    if (p.name.empty()) p.name = CellName(ChildText(nodes[i], "Ident"));
    if (p.name.empty()) return RefusedPlan(Message::PlanPointNameEmpty, {file, std::to_string(i + 1)});
    std::optional<double> alt = Number(pos.attribute("Alt").value());
    if (alt) *alt *= kMetresPerFoot;
    altitudes.push_back(alt);
    plan.points.push_back(std::move(p));
  }
  if (plan.points.empty()) return RefusedPlan(Message::PlanNoPoints, {file});
  // At the ends Alt is the airfield's elevation; between them the altitude
  // the plan flies there (on the climb and the descent too).
  plan.points.front().elevation_m = altitudes.front();
  plan.points.back().elevation_m = altitudes.back();
  for (std::size_t i = 1; i + 1 < plan.points.size(); ++i)
    plan.points[i].height_m = altitudes[i] && *altitudes[i] > 0 ? altitudes[i] : cruise;
  return {std::move(plan), std::nullopt};
}

}  // namespace

PlanRead ReadPlanText(std::string_view raw, std::string_view name) {
  std::string text;
  if (auto bad = Decoded(raw, name, text)) return *bad;
  if (auto bad = UndefinedEntity(text, name)) return *bad;
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
  if (!r) return RefusedPlan(Message::PlanXmlBroken, {name, LineAt(text, r.offset), ParseError(r.status)});
  if (auto bad = NotWellFormed(doc, text, name)) return *bad;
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
  if (size > kPlanMaxBytes)
    return RefusedPlan(Message::PlanFileTooLarge, {name, std::to_string(kPlanMaxBytes >> 20)});
  std::ifstream in(file, std::ios::binary);
  if (!in) return RefusedPlan(Message::PlanFileUnreadable, {name});
  std::string text;
  text.resize(static_cast<std::size_t>(size));
  in.read(text.data(), static_cast<std::streamsize>(size));
  // What was measured is read: a file cut short meanwhile is unreadable.
  if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size)
    return RefusedPlan(Message::PlanFileUnreadable, {name});
  return ReadPlanText(text, file.filename().string());
}

}  // namespace natlight
