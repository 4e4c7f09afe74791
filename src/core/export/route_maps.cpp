#include "core/export/route_maps.hpp"

#include <charconv>
#include <cmath>
#include <span>

#include "core/astro/clock.hpp"
#include "core/astro/number_text.hpp"
#include "core/astro/precise/time_scales.hpp"
#include "core/charts/route_trace.hpp"
#include "core/charts/track_colours.hpp"
#include "core/route/real_dates.hpp"
#include "core/route/walk.hpp"
#include "core/text/text_forms.hpp"
#include "core/text/utf8.hpp"

namespace natlight {
namespace {

// A coordinate or a height in the files: never "-0.0".
std::string Fixed(double x, int decimals) {
  std::string s = FixedText(x, decimals);
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
  return s;
}

// A typed number with the decimals it needs (up to six).
std::string ValueText(double x) {
  std::string s = Fixed(x, 6);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// Markup escaped, and characters XML forbids (a control character in a name
// typed or imported) left out, so the file stays well-formed.
void Escaped(std::string& out, std::string_view text) {
  for (char c : XmlChars(text)) switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
}
std::string Esc(std::string_view text) {
  std::string out;
  Escaped(out, text);
  return out;
}

// The bands in the order of Band, and their names.
constexpr const char* kBandStyle[] = {"night", "twilight", "day"};
constexpr const char* kBandName[] = {"Ночь", "Сумерки", "День"};
// A timed leg's grey, lighter than the map's own pen for it.
constexpr Rgb kTimedColour{0x9e, 0x9e, 0x9e};

// The illuminance classes, darkest first: their names in the GPX (the KML's
// styles are "light-" and the name).
constexpr const char* kClassStyle[kIlluminanceClassCount] = {"dark",      "crescent", "quarter_moon",
                                                             "full_moon", "twilight", "day"};

// A KML colour: aabbggrr in hex, opaque.
std::string KmlColour(Rgb c) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out = "ff";
  for (int part : {c.blue, c.green, c.red}) {
    out += kHex[part / 16];
    out += kHex[part % 16];
  }
  return out;
}

// A style of the track's lines (the colour also for an area, should a map
// program fill one).
std::string LineStyle(std::string_view id, Rgb colour, int width) {
  const std::string c = KmlColour(colour);
  return "<Style id=\"" + std::string(id) + "\"><LineStyle><color>" + c + "</color><width>" +
         std::to_string(width) + "</width></LineStyle><PolyStyle><color>" + c +
         "</color></PolyStyle></Style>\n";
}

int ClassIndex(IlluminanceClass c) { return static_cast<int>(c); }

// An illuminance with four significant digits, as the CSV tables write it.
std::string LuxText(double lux) { return SignificantText(lux, 4); }

int BandIndex(Band b) { return static_cast<int>(b); }

std::string Coordinates(double lon, double lat) { return Fixed(lon, 6) + ',' + Fixed(lat, 6); }

// The minute of the chosen clock `minutes` of flight after take-off.
ClockMinute MinuteAfterTakeoff(const RouteChartData& c, double minutes) {
  return ClockOf(c.takeoff) + Trunc(std::floor(minutes + 1e-9));
}

// A line through the points in order, and the end of its placemark.
template <typename Points>
void AddLine(std::string& o, const Points& points) {
  o += "<LineString><tessellate>1</tessellate><coordinates>";
  bool first = true;
  for (const auto& p : points) {
    if (!first) o += ' ';
    first = false;
    o += Coordinates(p.longitude, p.latitude);
  }
  o += "</coordinates></LineString></Placemark>\n";
}

// A run of samples as one line of the track, named by what it shows and its
// clock times; `extra` goes between the name and the style.
void AddRun(std::string& o, const RouteChartData& c, std::string_view name, std::string_view extra,
            std::string_view style, std::size_t first, std::size_t last) {
  o += "<Placemark><name>";
  o += name;
  o += ", " + ClockShortText(MinuteAfterTakeoff(c, c.samples[first].minutes)) + "-" +
       ClockShortText(MinuteAfterTakeoff(c, c.samples[last].minutes)) + "</name>";
  o += extra;
  o += "<styleUrl>#";
  o += style;
  o += "</styleUrl>";
  AddLine(o, std::span(c.samples).subspan(first, last - first + 1));
}

// 1970-01-01, the epoch of the GPX times, in days from 2000-01-01.
constexpr double kEpoch1970From2000 = -10957.0;

std::string UtcText(double minutes) {
  const long long seconds = std::llround(minutes * 60.0);
  long long days = seconds / 86400, rest = seconds % 86400;
  if (rest < 0) rest += 86400, --days;
  // civil from days
  const long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
  char buf[40];
  const auto two = [](unsigned v, char* p) {
    p[0] = static_cast<char>('0' + v / 10);
    p[1] = static_cast<char>('0' + v % 10);
  };
  auto yr = std::to_chars(buf, buf + 8, y).ptr;
  std::string s(buf, yr);
  char t[16] = "-00-00T00:00:00";
  two(m, t + 1);
  two(d, t + 4);
  two(static_cast<unsigned>(rest / 3600), t + 7);
  two(static_cast<unsigned>(rest / 60 % 60), t + 10);
  two(static_cast<unsigned>(rest % 60), t + 13);
  return s + t + 'Z';
}

// The record whose leg a sample lies on (or which it reaches): the last
// point mark at or before it.
std::vector<std::size_t> RecordOfSamples(const RouteMapData& d) {
  std::vector<double> pointMinutes;
  for (const RouteMark& m : d.chart.marks)
    if (m.kind == RouteMarkKind::Point) pointMinutes.push_back(m.minutes);
  std::vector<std::size_t> out;
  std::size_t k = 0;
  for (const RouteSample& s : d.chart.samples) {
    while (k + 1 < pointMinutes.size() && pointMinutes[k + 1] <= s.minutes) ++k;
    out.push_back(k);
  }
  return out;
}

}  // namespace

double TakeoffUtcMinutes(const RouteTask& task) {
  // UtDaysAtDate counts from J2000.0, noon: its 0 h UT of a date is a half day off the whole days.
  const CivilDate date = TakeoffRealDate(task);
  const double days = precise::UtDaysAtDate(date.year, date.month, date.day) + 0.5 - kEpoch1970From2000;
  return days * 1440.0 + HourMinToHours(task.Tvzl) * 60.0 - task.ZoneNumber * 60.0;
}

RouteMapData RouteMapDataOf(const RouteInput& input, const RouteSolution& solution) {
  RouteMapData d;
  d.chart = RouteChartOf(input, solution);
  d.task = solution.module.task;
  d.airfield_results = solution.module.airfields;
  d.rows = solution.module.route;
  const RoutePoints& points = solution.module.points;
  const int last = static_cast<int>(points.size());
  for (int k = 1; k <= last; ++k) {
    const RoutePoint& p = points[k - 1];
    const bool end = k == 1 || k == last;
    const int airfieldRow = k == 1 ? 1 : 2;
    d.record_names.push_back(std::string(Trim(end ? CellText(input.airfields, kAirfieldNameCol, airfieldRow)
                                                  : CellText(input.route, kRouteNameCol, k))));
    double lon = DegMinToDegrees(p.Longitude);
    if (lon > 180) lon -= 360;
    if (lon < -180) lon += 360;
    d.record_places.push_back({DegMinToDegrees(p.Latitude), lon});
    const auto h = ReadNumber(end ? CellText(input.airfields, kAirfieldElevationCol, airfieldRow)
                                  : CellText(input.route, kRouteFlightHeightCol, k));
    d.record_heights.push_back(h.value_or(0));
    RecordCells cells;
    if (!end) cells.speed_kmh = ReadNumber(CellText(input.route, kRouteSpeedCol, k));
    cells.course_deg = ReadNumber(CellText(input.route, kRouteCourseCol, k));
    if (!end) cells.terrain_m = ReadNumber(CellText(input.route, kRouteTerrainHeightCol, k));
    const RouteTask& t = d.task;
    const auto minutes = [](HourMin m) {
      return static_cast<int>(Int(m.value) * 60 + Round(Frac(m.value) * 100));
    };
    if (k == 2) cells.leg_minutes = minutes(t.Tipm);
    if (k == last) cells.leg_minutes = minutes(t.Tkpm);
    if (t.IpomIndex != 0 && k == t.IpomIndex) cells.leg_minutes = minutes(t.Tipom);
    cells.target = t.IpomIndex != 0 && k + 1 == t.IpomIndex;
    d.record_cells.push_back(cells);
  }
  return d;
}

namespace {

// The line styles of the bands, the timed legs and the light classes, and
// the icons of the points, airfields and events.
void AddKmlStyles(std::string& o) {
  for (int b = 0; b < 3; ++b) o += LineStyle(kBandStyle[b], TrackColour(static_cast<Band>(b)), 4);
  o += LineStyle("timed", kTimedColour, 2);
  for (int k = 0; k < kIlluminanceClassCount; ++k)
    o += LineStyle(std::string("light-") + kClassStyle[k], LightClassColour(static_cast<IlluminanceClass>(k)),
                   4);
  o += "<Style id=\"point\"><IconStyle><color>ff0000ff</color><scale>0.8</scale></IconStyle></Style>\n";
  o += "<Style id=\"airfield\"><IconStyle><color>ff00aa00</color><scale>1.1</scale></IconStyle></Style>\n";
  o += "<Style id=\"event\"><IconStyle><color>ff00ffff</color><scale>0.9</scale></IconStyle></Style>\n";
}

// The track: one line for each run of one band, one for each timed leg; then
// the same track by the class of the natural illuminance (sun, moon and
// night sky under a clear sky), hidden until the map program shows it.
void AddKmlTracks(std::string& o, const RouteChartData& c) {
  o += "<Folder><name>Трасса</name>\n";
  for (const StateRun& run : StateRuns(c.samples)) {
    const int b = BandIndex(run.band);
    AddRun(o, c, kBandName[b], "", kBandStyle[b], run.first, run.last);
  }
  for (const std::vector<GeoPoint>& leg : c.timed_legs) {
    o += "<Placemark><name>Участок с заданным временем полета</name><styleUrl>#timed</styleUrl>";
    AddLine(o, leg);
  }
  o += "</Folder>\n";

  o += "<Folder><name>Трасса по освещенности</name><visibility>0</visibility>\n";
  for (const LightRun& run : LightRuns(c.samples))
    AddRun(o, c, Esc(IlluminanceClassName(run.light_class)), "<visibility>0</visibility>",
           std::string("light-") + kClassStyle[ClassIndex(run.light_class)], run.first, run.last);
  o += "</Folder>\n";
}

// Route points and the events met, with the result rows' own texts.
void AddKmlMarks(std::string& o, const RouteMapData& d) {
  const RouteChartData& c = d.chart;
  const bool paired = d.rows.size() == c.marks.size();
  std::string points, events;
  std::size_t record = 0;
  for (std::size_t i = 0; i < c.marks.size(); ++i) {
    const RouteMark& m = c.marks[i];
    // The take-off and landing rows name their airfield too.
    std::string label = m.label;
    if (m.kind == RouteMarkKind::Point) {
      const bool end = record == 0 || record + 1 == d.record_names.size();
      if (end && record < d.record_names.size() && d.record_names[record] != label)
        label += ": " + d.record_names[record];
      ++record;
    }
    const std::string time =
        paired ? std::string(Trim(d.rows[i].Time)) : ClockShortText(MinuteAfterTakeoff(c, m.minutes));
    const std::string alt = paired ? std::string(Trim(d.rows[i].SunAltitude)) : Fixed(m.sun_altitude, 1);
    std::string& to = m.kind == RouteMarkKind::Point ? points : events;
    to += "<Placemark><name>" + Esc(label) + "</name><description>";
    std::string desc = "Время " + time + ", высота солнца " + alt + " гр";
    if (m.kind == RouteMarkKind::Point) desc += ", " + std::string(Trim(EventName(m.state)));
    if (m.kind == RouteMarkKind::PassedEvent)
      desc += "; на участке с заданным временем полета, до этой точки";
    Escaped(to, desc);
    to += std::string("</description><styleUrl>#") + (m.kind == RouteMarkKind::Point ? "point" : "event") +
          "</styleUrl><Point><coordinates>" + Coordinates(m.longitude, m.latitude) +
          "</coordinates></Point></Placemark>\n";
  }
  o += "<Folder><name>Пункты маршрута</name>\n" + points + "</Folder>\n";
  o += "<Folder><name>Астроявления на маршруте</name>\n" + events + "</Folder>\n";
}

// Each airfield with its sunrise, sunset, dawn and darkness as shown.
void AddKmlAirfields(std::string& o, const RouteMapData& d) {
  const RouteChartData& c = d.chart;
  o += "<Folder><name>Аэродромы</name>\n";
  for (std::size_t i = 0; i < c.airfields.size(); ++i) {
    const RouteAirfield& a = c.airfields[i];
    o += "<Placemark><name>" + Esc(a.name) + "</name><description>";
    if (i < d.airfield_results.size()) {
      const AirfieldResult& r = d.airfield_results[i];
      Escaped(o, "Восход " + std::string(Trim(r.Sunrise)) + ", заход " + std::string(Trim(r.Sunset)) +
                     ", рассвет " + std::string(Trim(r.Dawn)) + ", темнота " + std::string(Trim(r.Darkness)));
    }
    o += "</description><styleUrl>#airfield</styleUrl><Point><coordinates>" +
         Coordinates(a.place.longitude, a.place.latitude) + "</coordinates></Point></Placemark>\n";
  }
  o += "</Folder>\n";
}

// The legend: one entry per line style, listed with its colour.
void AddKmlLegend(std::string& o) {
  o += "<Folder><name>Условные обозначения</name>\n";
  for (int b = 2; b >= 0; --b)
    o += std::string("<Placemark><name>") + kBandName[b] + "</name><styleUrl>#" + kBandStyle[b] +
         "</styleUrl></Placemark>\n";
  o += "<Placemark><name>Освещение неизвестно (заданное время полета)</name><styleUrl>#timed</styleUrl>"
       "</Placemark>\n";
  for (int k = kIlluminanceClassCount - 1; k >= 0; --k)
    o += "<Placemark><name>" + Esc(IlluminanceClassName(static_cast<IlluminanceClass>(k))) +
         "</name><styleUrl>#light-" + kClassStyle[k] + "</styleUrl></Placemark>\n";
  o += "</Folder>\n";
}

}  // namespace

std::string RouteKml(const RouteMapData& d) {
  const RouteChartData& c = d.chart;
  std::string o;
  o.reserve(64 * c.samples.size() + 8192);
  o +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n";
  o += "<name>" + Esc("Освещение на маршруте, " + c.title) + "</name>\n";
  o += "<description>" + Esc("Время " + c.zone_name + ". Цвет линии - освещение на каждой минуте полета.") +
       "</description>\n";
  AddKmlStyles(o);
  AddKmlTracks(o, c);
  AddKmlMarks(o, d);
  AddKmlAirfields(o, d);
  AddKmlLegend(o);
  o += "</Document>\n</kml>\n";
  return o;
}

std::string RouteGpx(const RouteMapData& d) {
  const RouteChartData& c = d.chart;
  const double start = TakeoffUtcMinutes(d.task);
  std::string o;
  o.reserve(200 * c.samples.size() + 4096);
  o += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"natlight\" "
       "xmlns=\"http://www.topografix.com/GPX/1/1\" xmlns:sun=\"";
  o += kGpxSunNamespace;
  o += "\" xmlns:light=\"";
  o += kGpxLightNamespace;
  o += "\" xmlns:route=\"";
  o += kGpxRouteNamespace;
  o += "\">\n<metadata><name>" + Esc("Освещение на маршруте, " + c.title) + "</name><time>" + UtcText(start) +
       "</time></metadata>\n";

  // The records, with the time each is reached.
  std::vector<double> pointMinutes;
  for (const RouteMark& m : c.marks)
    if (m.kind == RouteMarkKind::Point) pointMinutes.push_back(m.minutes);
  for (std::size_t k = 0; k < d.record_places.size(); ++k) {
    o += "<wpt lat=\"" + Fixed(d.record_places[k].latitude, 6) + "\" lon=\"" +
         Fixed(d.record_places[k].longitude, 6) + "\"><ele>" + Fixed(d.record_heights[k], 0) + "</ele>";
    if (k < pointMinutes.size()) o += "<time>" + UtcText(start + pointMinutes[k]) + "</time>";
    o += "<name>" + Esc(d.record_names[k]) + "</name>";
    if (k < d.record_cells.size()) {
      const RecordCells& r = d.record_cells[k];
      o += "<extensions>";
      const auto add = [&o](const char* name, const std::string& value) {
        o += std::string("<route:") + name + ">" + value + "</route:" + name + ">";
      };
      if (r.speed_kmh) add("speed", ValueText(*r.speed_kmh));
      if (r.course_deg) add("course", ValueText(*r.course_deg));
      if (r.terrain_m) add("terrain", ValueText(*r.terrain_m));
      if (r.leg_minutes) add("legMinutes", std::to_string(*r.leg_minutes));
      if (r.target) o += "<route:target/>";
      o += "</extensions>";
    }
    o += "</wpt>\n";
  }

  const std::vector<std::size_t> record = RecordOfSamples(d);
  o += "<trk><name>" + Esc(c.title) + "</name>\n<trkseg>\n";
  bool cut = false;  // a timed leg ends the segment before the next point written
  bool written = false;
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    const RouteSample& s = c.samples[i];
    cut = cut || s.after_timed_leg;
    // Samples of one minute (a point reached in the minute of the step before
    // it, a leg of no time or no length): only the last is written, so no two
    // track points share a moment and speeds read from the file stay finite.
    if (i + 1 < c.samples.size() && c.samples[i + 1].minutes == s.minutes) continue;
    if (cut && written) o += "</trkseg>\n<trkseg>\n";
    cut = false;
    written = true;
    const std::size_t k = std::min(record[i], d.record_heights.size() - 1);
    o += "<trkpt lat=\"" + Fixed(s.latitude, 6) + "\" lon=\"" + Fixed(s.longitude, 6) + "\"><ele>" +
         Fixed(d.record_heights[k], 0) + "</ele><time>" + UtcText(start + s.minutes) +
         "</time><extensions><sun:altitude>" + Fixed(s.sun_altitude, 2) + "</sun:altitude><sun:state>" +
         std::string(Trim(EventName(s.state))) + "</sun:state><sun:band>" +
         kBandStyle[BandIndex(BandOfState(s.state))] + "</sun:band><light:lux>" + LuxText(s.total_lux) +
         "</light:lux><light:class>" + kClassStyle[ClassIndex(s.light_class)] + "</light:class>";
    if (std::isfinite(s.moon_altitude))
      o += "<light:moonAltitude>" + Fixed(s.moon_altitude, 2) + "</light:moonAltitude>";
    o += "</extensions></trkpt>\n";
  }
  o += "</trkseg>\n</trk>\n</gpx>\n";
  return o;
}

}  // namespace natlight
