/*
 * Runs the takeoff window scan for a route folder from command-line options. ReadRequest turns the
 * option texts into a ScanRequest and refuses bad dates, steps, skies or needs. RunRouteScan then
 * loads the route's settings and grid, scans, writes the optional chart, and answers in typed
 * JSON, CSV or text. WriteText and WriteJson walk the same ScanResult: each window indexes into
 * takeoffs by first and last, and each takeoff's needs line up with the request's needs by
 * position.
 */
#include "cli/route_scan.hpp"

#include <filesystem>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/charts.hpp"
#include "core/export/moon_csv.hpp"
#include "core/export/takeoff_csv.hpp"
#include "core/route/takeoff_scan.hpp"
#include "core/text/messages.hpp"

namespace natlight::cli {
namespace {

namespace fs = std::filesystem;

CivilDate DateOption(std::string_view text) {
  const CalendarDate d = ParseDate(text);
  return {d.year, d.month, d.day};
}

ScanRequest ReadRequest(const ScanOptions& o) {
  ScanRequest r;
  // A single date scans one day; otherwise the text is split at the first "..", and first and last
  // are read separately.
  const std::size_t dots = o.dates.find("..");
  r.first = DateOption(o.dates.substr(0, dots));
  r.last = dots == std::string::npos ? r.first : DateOption(o.dates.substr(dots + 2));
  if (!o.step.empty()) {
    const std::optional<double> step = ReadNumber(o.step);
    // The step must be a whole number: 15 passes, while 15.5 is refused.
    if (!step || *step != static_cast<int>(*step))
      throw Refused(OneLine(MessageWith(Message::ScanStepOutOfRange, {o.step})));
    // A whole step below 0 or above 100000 is set to 0.
    r.step_minutes = *step < 0 || *step > 100000 ? 0 : static_cast<int>(*step);
  }
  if (!o.sky.empty()) {
    const int code = ParseSky(o.sky);
    const std::optional<SkyCondition> sky = SkyConditionOf(code);
    if (!sky) throw Refused(OneLine(MessageWith(Message::SkyOutOfRange, {o.sky})));
    r.sky = *sky;
  }
  std::string_view rest = o.needs;
  // Needs are split at ';' and blank pieces are skipped, so "x;;y" or a trailing ';' still gives
  // two needs; the first unreadable need refuses the whole request.
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    const std::string_view one = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (one.find_first_not_of(" \t") == std::string_view::npos) continue;
    const NeedRead need = ReadNeed(one);
    if (!need.need) throw Refused(OneLine(need.refusal));
    r.needs.push_back(*need.need);
  }
  return r;
}

// 135 minutes give "2 ч 15 мин".
std::string Duration(int minutes) {
  return std::to_string(minutes / 60) + " ч " + std::to_string(minutes % 60) + " мин";
}

std::string DateText(const CivilDate& d) { return IsoDate(d.year, d.month, d.day); }

void WriteText(const ScanOptions& o, const ScanRequest& r, const ScanResult& scan, std::string& out) {
  out += "ОКНА ВЫЛЕТА\nмаршрут " + o.dir + ", даты взлета " + DateText(r.first) + ".." + DateText(r.last) +
         ", шаг " + std::to_string(r.step_minutes) + " мин, состояние неба " +
         std::to_string(static_cast<int>(r.sky)) + (o.precise ? ", точный расчет" : "") + '\n';
  out += "требования:";
  if (r.needs.empty()) out += " нет";
  for (std::size_t k = 0; k < r.needs.size(); ++k) out += (k ? "; " : " ") + r.needs[k].text;
  out += "\n(внутри участков с заданным временем полета освещенность не известна и не проверяется)\n\n";
  std::size_t met = 0;
  // Each takeoff whose met flag is set adds one to the count.
  for (const TakeoffResult& t : scan.takeoffs) met += t.met;
  out += "взлетов " + std::to_string(scan.takeoffs.size()) + ", требования выполнены у " +
         std::to_string(met) + ", окон " + std::to_string(scan.windows.size()) + '\n';
  for (std::size_t i = 0; i < scan.windows.size(); ++i) {
    const ScanWindow& w = scan.windows[i];
    const TakeoffResult& a = scan.takeoffs[w.first];
    const TakeoffResult& b = scan.takeoffs[w.last];
    // A window runs from its first takeoff to its last, so w.last - w.first + 1 counts its
    // takeoffs.
    out += std::to_string(i + 1) + ". " + DateText(a.date) + ' ' + ScanClockText(a.clock) + " - " +
           DateText(b.date) + ' ' + ScanClockText(b.clock) + ", " + Duration(w.minutes) + ", взлетов " +
           std::to_string(w.last - w.first + 1);
    bool first = true;
    for (std::size_t k = 0; k < r.needs.size(); ++k) {
      // Margins that test false are left out of the line, while the JSON lists one margin per
      // need.
      if (!w.margins[k]) continue;
      out +=
          (first ? "; запас: " : ", ") + r.needs[k].text + ' ' + NeedValueText(r.needs[k].kind, w.margins[k]);
      first = false;
    }
    out += '\n';
  }
}

void WhereJson(JsonWriter& j, const ScanResult& scan, const ScanWhere& w) {
  // w.step picks the track step whose minutes, position and point are written; the date and clock
  // come from w itself.
  const ScanTrackStep& s = scan.track[w.step];
  j.beginObject();
  j.key("date").string(DateText(w.date)).key("time").string(ScanClockText(w.clock));
  j.key("minutes").number(NumberText(s.minutes, 0));
  // Latitude and longitude are converted from packed degrees and minutes to decimal degrees,
  // written to four places.
  j.key("lat").number(NumberText(DegMinToDegrees(s.latitude), 4));
  j.key("lon").number(NumberText(DegMinToDegrees(s.longitude), 4));
  j.key("point").integer(s.point);
  j.endObject();
}

void WriteJson(const ScanOptions& o, const ScanRequest& r, const ScanResult& scan, std::string& out) {
  JsonWriter j(out);
  j.beginObject().key("input").beginObject();
  j.key("dir").string(o.dir);
  j.key("first").string(DateText(r.first)).key("last").string(DateText(r.last));
  j.key("step_minutes").integer(r.step_minutes).key("sky").integer(static_cast<int>(r.sky));
  WriteMode(j, o.precise);
  j.key("needs").beginArray();
  for (const Need& n : r.needs) {
    j.beginObject().key("text").string(n.text).key("kind").string(NeedKindName(n.kind));
    // Day and Night needs carry no number, and the empty literal becomes null.
    j.key("value").number(n.kind == NeedKind::Day || n.kind == NeedKind::Night ? std::string()
                                                                               : NumberText(n.value, 6));
    // A from of 0 or less writes both bounds as null.
    if (n.from > 0)
      j.key("from").integer(n.from).key("to").integer(n.to);
    else
      j.key("from").null().key("to").null();
    j.endObject();
  }
  j.endArray().endObject();
  // A fixed marker that matches the text answer's note that minutes inside timed legs are not
  // checked.
  j.key("unknown_minutes").string("not_checked");
  j.key("windows").beginArray();
  for (const ScanWindow& w : scan.windows) {
    const TakeoffResult& a = scan.takeoffs[w.first];
    const TakeoffResult& b = scan.takeoffs[w.last];
    j.beginObject();
    j.key("first_date").string(DateText(a.date)).key("first_time").string(ScanClockText(a.clock));
    j.key("last_date").string(DateText(b.date)).key("last_time").string(ScanClockText(b.clock));
    j.key("takeoffs").integer(static_cast<std::int64_t>(w.last - w.first + 1));
    j.key("minutes").integer(w.minutes);
    j.key("margins").beginArray();
    for (std::size_t k = 0; k < r.needs.size(); ++k) j.number(NeedValueText(r.needs[k].kind, w.margins[k]));
    j.endArray().endObject();
  }
  j.endArray();
  j.key("takeoffs").beginArray();
  for (const TakeoffResult& t : scan.takeoffs) {
    j.beginObject();
    j.key("date")
        .string(DateText(t.date))
        .key("time")
        .string(ScanClockText(t.clock))
        .key("met")
        .boolean(t.met);
    // least_at is left pending here, and WhereJson's object becomes its value.
    j.key("least_lux").number(LuxText(t.least_lux)).key("least_at");
    WhereJson(j, scan, t.least_where);
    j.key("needs").beginArray();
    for (std::size_t k = 0; k < r.needs.size(); ++k) {
      const NeedResult& n = t.needs[k];
      j.beginObject().key("met").boolean(n.met);
      j.key("worst").number(NeedValueText(r.needs[k].kind, n.worst));
      j.key("margin").number(NeedValueText(r.needs[k].kind, n.margin));
      j.key("at");
      WhereJson(j, scan, n.where);
      j.endObject();
    }
    j.endArray().endObject();
  }
  j.endArray().endObject();
  out += '\n';
}

}  // namespace

void RunRouteScan(const ScanOptions& o, JsonForm form, Output& out) {
  // The chart's file name is checked before the request is read or any solve runs.
  if (!o.chart.empty()) CheckChartFile(o.chart);
  const ScanRequest request = ReadRequest(o);
  const RouteInputBuild b = LoadRouteInput(o.dir);
  const fs::path dir = o.dir;
  // Settings are checked before the grid, and each refusal names the file inside dir with its
  // status and bad line.
  if (b.settings_file != StoredFileState::Read)
    throw Refused(
        LoadProblemText(dir / kRouteSettingsFile, b.settings_load.status, b.settings_load.bad_line));
  if (b.grid_file != StoredFileState::Read)
    throw Refused(LoadProblemText(dir / kRouteGridFile, b.grid_load.status, b.grid_load.bad_line));
  const ScanOutcome scanned = ScanTakeoffs(b.input, request, ModeOf(o.precise));
  if (!scanned.result) throw Refused(OneLine(scanned.refusal));
  // The chart is written before the answer is built, and write throws Refused on failure, so no
  // answer follows an unwritten chart.
  if (!o.chart.empty()) {
    RunFiles files;
    WriteTakeoffChart(files, o.chart,
                      ScanChartOf(request, *scanned.result, ModeOf(o.precise),
                                  o.chart_by_light ? ScanColouring::ByLight : ScanColouring::ByVerdict));
    files.write();
  }
  // Typed JSON takes precedence over --csv, and plain text is the fallback.
  if (form == JsonForm::Typed)
    WriteJson(o, request, *scanned.result, out.text);
  else if (o.csv)
    out.text += TakeoffScanCsv(request, *scanned.result);
  else
    WriteText(o, request, *scanned.result, out.text);
}

}  // namespace natlight::cli
