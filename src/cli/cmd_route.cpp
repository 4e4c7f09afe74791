// natlight-cli route: the route task from its two stored files, solved as
// the input window's solve button does, printed as the results window shows
// it, or written for map programs (KML, GPX); a ready example pair of files
// to start from; and a flight plan of another program taken into the files.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "cli/arguments.hpp"
#include "cli/charts.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/render_library.hpp"
#include "cli/route_scan.hpp"
#include "core/export/csv.hpp"
#include "core/export/moon_csv.hpp"
#include "core/export/route_maps.hpp"
#include "core/export/typed_values.hpp"
#include "core/route/example.hpp"
#include "core/route/exchange/plan.hpp"
#include "core/route/exchange/route_import.hpp"
#include "core/route/route_light.hpp"
#include "core/route/solve.hpp"
#include "core/store/file_access.hpp"
#include "core/store/line_records.hpp"
#include "core/text/text_forms.hpp"
#include "core/text/utf8.hpp"
#include "print/route_source.hpp"

namespace natlight::cli {
namespace {

namespace fs = std::filesystem;

struct RouteArgs {
  std::string dir;
  std::string example;
  bool precise = false;
  bool json = false;
  bool window_texts = false;
  bool csv = false;
  std::string pdf;
  std::string chart;
  bool map_light = false;
  std::string kml;
  std::string gpx;
  std::string import;
  std::string icao;
  std::string speed;
  std::string height;
  std::string date;
  std::string time;
  std::string zone;
  std::string heights;
  std::string scan;
  std::string step;
  std::string sky;
  std::string need;
};

constexpr Option<RouteArgs> kOptions[] = {
    Text("--dir", "ПАПКА", "Папка с файлами astr1.dat и astr2.dat", &RouteArgs::dir, kNotEmpty),
    Text("--example", "ПАПКА", "Записать в папку готовый пример файлов маршрута", &RouteArgs::example,
         kNotEmpty | kCommandLineOnly),
    Flag("--precise", kPreciseHelp, &RouteArgs::precise),
    Flag("--json", "Вывод в JSON", &RouteArgs::json),
    Flag("--window-texts", kWindowTextsHelp, &RouteArgs::window_texts),
    Flag("--csv", "Вывод в CSV: таблица аэродромов, пустая строка, таблица маршрута", &RouteArgs::csv,
         kCommandLineOnly),
    Text("--pdf", "ФАЙЛ", "Записать печатный вид результатов в файл PDF", &RouteArgs::pdf, kNotEmpty),
    Text("--chart", "ФАЙЛ",
         "Записать графики маршрута (высота солнца, освещенность и карта), с --scan - график окон вылета, в "
         "файл PNG, SVG или PDF (по расширению имени)",
         &RouteArgs::chart, kNotEmpty),
    Flag("--map-light",
         "На карте графиков --chart окрасить путь (с --scan: времена взлета по самому темному освещению "
         "полета) по классам естественной освещенности",
         &RouteArgs::map_light),
    Text("--kml", "ФАЙЛ", "Записать маршрут с освещением для карт в файл KML", &RouteArgs::kml, kNotEmpty),
    Text("--gpx", "ФАЙЛ", "Записать маршрут с освещением по минутам в файл GPX (трек)", &RouteArgs::gpx,
         kNotEmpty),
    Text("--import", "ФАЙЛ",
         "Загрузить план полета (GPX, Garmin .fpl, Little Navmap .lnmpln) в файлы маршрута папки --dir",
         &RouteArgs::import, kNotEmpty | kCommandLineOnly),
    Text("--icao", "МАРШРУТ",
         "Загрузить маршрут плана ИКАО в координатах (\"N0320F100 5536N03717E DCT 55N037E\") в папку --dir",
         &RouteArgs::icao, kNotEmpty | kCommandLineOnly),
    Text("--speed", "КМ/Ч", "Скорость полета для точек, где план ее не дает (иначе - из файлов папки)",
         &RouteArgs::speed, kCommandLineOnly | kValueNotEmpty),
    Text("--height", "М", "Высота полета для точек, где план ее не дает (иначе - из файлов папки)",
         &RouteArgs::height, kCommandLineOnly | kValueNotEmpty),
    Text("--date", "ГГГГ-ММ-ДД", "Дата полета загружаемого маршрута", &RouteArgs::date,
         kCommandLineOnly | kValueNotEmpty),
    Text("--time", "ЧЧ:ММ", "Время взлета загружаемого маршрута", &RouteArgs::time,
         kCommandLineOnly | kValueNotEmpty),
    Text("--zone", "0..24", "Пояс загружаемого маршрута: номер в списке окна (3 - московское)",
         &RouteArgs::zone, kCommandLineOnly | kValueNotEmpty),
    Text(
        "--heights", "flight|ground",
        "Расчет на высотах полета или у земли, как переключатель окна (иначе - из файлов папки; при загрузке "
        "плана - на высотах полета, если план или --height их дает)",
        &RouteArgs::heights, kNotEmpty),
    Text(
        "--scan", "ГГГГ-ММ-ДД..ГГГГ-ММ-ДД",
        "Окна вылета: маршрут при каждом времени взлета этих дат (до 366) с шагом --step и требования --need",
        &RouteArgs::scan, kNotEmpty),
    Text("--step", "МИН", "С --scan: шаг времени взлета, 1..1440 минут (10)", &RouteArgs::step),
    Text("--sky", "1|2|3|10", "С --scan: состояние неба на весь период (1 - ясно, 10 - сплошная облачность)",
         &RouteArgs::sky),
    Text("--need", "ТРЕБОВАНИЯ",
         "С --scan: требования через \";\": day, night, land-before sunset|darkness [МИН], lux>=ЛК, lux<=ЛК, "
         "sun>=ГРАД, moon>=ГРАД; каждое на участке @A-B (номера точек маршрута)",
         &RouteArgs::need),
};

constexpr Exclusive kExclusive[] = {
    {"--dir", "--example"},       {"--pdf", "--example"},    {"--csv", "--example"},
    {"--chart", "--example"},     {"--json", "--csv"},       {"--import", "--icao"},
    {"--import", "--example"},    {"--import", "--pdf"},     {"--import", "--csv"},
    {"--import", "--chart"},      {"--import", "--kml"},     {"--import", "--gpx"},
    {"--import", "--json"},       {"--import", "--precise"}, {"--icao", "--example"},
    {"--icao", "--pdf"},          {"--icao", "--csv"},       {"--icao", "--chart"},
    {"--icao", "--kml"},          {"--icao", "--gpx"},       {"--icao", "--json"},
    {"--icao", "--precise"},      {"--kml", "--example"},    {"--gpx", "--example"},
    {"--scan", "--example"},      {"--scan", "--import"},    {"--scan", "--icao"},
    {"--scan", "--pdf"},          {"--scan", "--kml"},       {"--scan", "--gpx"},
    {"--scan", "--window-texts"},
};

// A route solved from a folder: what the input window holds, the solve, and
// what the results window shows.
struct SolvedRoute {
  RouteInput input;
  RouteSolution solution;
  RouteResultsView view;
};

std::string FileProblem(const fs::path& file, const StoredFileLoad& load) {
  return LoadProblemText(file, load.status, load.bad_line);
}

// Reads the files as the input window's creation does and solves as its solve
// button does, at the heights chosen (as the window's switch sets them) or
// stored; the files are not rewritten.
SolvedRoute LoadAndSolve(const fs::path& dir, SolarMode mode, std::optional<HeightMode> heights) {
  RouteInputBuild b = LoadRouteInput(dir);
  if (b.settings_file != StoredFileState::Read)
    throw Refused(FileProblem(dir / kRouteSettingsFile, b.settings_load));
  if (b.grid_file != StoredFileState::Read) throw Refused(FileProblem(dir / kRouteGridFile, b.grid_load));
  if (heights) b.input.height_variant = *heights;
  RouteSolveOutcome o = SolveRoute(b.input, mode);
  if (!o.ok()) throw Refused(RefusalLine(*o.refusal));
  RouteResultsView view = BuildResultsView(o.solution.module, o.solution.grid_lines);
  return {b.input, std::move(o.solution), std::move(view)};
}

// The natural illuminance along the route: every step of the walk, and the
// darkest step (each result row carries its own values).
void WriteLightJson(const RouteLight& light, JsonWriter& j) {
  auto step = [&](const RouteLightStep& s) {
    j.beginObject();
    j.key("minutes").number(NumberText(s.minutes, 0));
    j.key("time").string(ClockFaceText(s.clock));
    j.key("lat").number(NumberText(DegMinToDegrees(s.latitude), 4));
    j.key("lon").number(NumberText(DegMinToDegrees(s.longitude), 4));
    j.key("sun_altitude").number(NumberText(s.sun_altitude, 2));
    j.key("moon_altitude").number(NumberText(s.moon_altitude, 2));
    j.key("total_lux").number(LuxText(s.lux.total));
    j.endObject();
  };
  j.key("minutes_light").beginArray();
  for (const RouteLightStep& s : light.steps) step(s);
  j.endArray();
  j.key("darkest");
  if (light.steps.empty())
    j.null();
  else
    step(light.steps[light.darkest]);
}

// The results window's header and grids, cell by cell.
void WriteWindowTexts(const SolvedRoute& r, bool precise, std::string& out) {
  const RouteHeaderTexts& h = r.view.header;
  JsonWriter j(out);
  j.beginObject().mode(precise).key("header").beginObject();
  j.key("hour").string(h.hour).key("minute").string(h.minute).key("day").string(h.day);
  j.key("month").string(h.month).key("year").string(h.year).key("zone").string(h.zone);
  j.key("season").string(h.season).endObject();
  auto rows = [&](const char* key, const GridTexts& grid, int count, int columns) {
    j.key(key).beginArray();
    for (int i = 1; i <= count; ++i) {
      j.beginArray();
      for (int c = 1; c <= columns; ++c) j.string(CellText(grid, c, i));
      j.endArray();
    }
    j.endArray();
  };
  rows("airfields", r.view.airfields, r.solution.module.task.AirfieldCount, 9);
  rows("route", r.view.route, static_cast<int>(r.solution.module.route.size()), 12);
  j.endObject();
  out += '\n';
}

// Minutes of a packed flight time.
long Minutes(HourMin t) { return static_cast<long>(Int(t.value) * 60 + Round(Frac(t.value) * 100)); }

// Decimal degrees of a packed angle as a result cell shows it; null for a
// blank cell.
std::string DegreesOfCell(std::string_view cell) {
  const std::string packed = NumberLiteral(cell);
  return packed.empty() ? packed : DegreesLiteral(DegMin(ReadNumber(packed).value_or(0)));
}

void WriteAirfields(JsonWriter& j, const SolvedRoute& r) {
  static constexpr const char* kTypes[] = {"takeoff", "landing", "alternate"};
  const RouteModule& m = r.solution.module;
  j.key("airfields").beginArray();
  for (int i = 1; i <= m.task.AirfieldCount && i <= static_cast<int>(m.airfields.size()); ++i) {
    const AirfieldResult& a = m.airfields[static_cast<std::size_t>(i - 1)];
    auto cell = [&](int column) -> const std::string& { return CellText(r.view.airfields, column, i); };
    j.beginObject().key("number").integer(i).key("name").string(Trim(cell(2)));
    j.key("lat").number(DegreesOfCell(cell(3))).key("lon").number(DegreesOfCell(cell(4)));
    j.key("type").string(kTypes[std::min(i, 3) - 1]).key("type_label").string(Trim(cell(9)));
    j.key("kind").string(KindId(a.Kind)).key("kind_label").textOrNull(KindWords(a.Kind));
    j.key("sunrise").clockOrNull(ClockOfShown(a.Sunrise));
    j.key("sunset").clockOrNull(ClockOfShown(a.Sunset));
    j.key("dawn").clockOrNull(ClockOfShown(a.Dawn));
    j.key("darkness").clockOrNull(ClockOfShown(a.Darkness));
    j.endObject();
  }
  j.endArray();
}

// The route's rows, with their kinds and dates.
void WritePoints(JsonWriter& j, const SolvedRoute& r, const RouteLight& light) {
  static constexpr const char* kTypes[] = {"point", "meeting", "passed_event"};
  const RouteModule& m = r.solution.module;
  const std::vector<RouteRowFacts> facts = RouteRowFactsOf(r.input, r.solution);
  j.key("points").beginArray();
  for (std::size_t i = 0; i < m.route.size() && i < facts.size(); ++i) {
    const RouteResultRow& row = m.route[i];
    j.beginObject().key("number").integer(static_cast<std::int64_t>(i + 1));
    j.key("type").string(kTypes[static_cast<int>(facts[i].kind)]).key("name").string(Trim(row.PointName));
    j.key("lat").number(DegreesOfCell(row.Latitude)).key("lon").number(DegreesOfCell(row.Longitude));
    j.key("course").number(NumberLiteral(row.Course)).key("speed").number(NumberLiteral(row.Speed));
    j.key("height").number(NumberLiteral(row.Height));
    j.key("date").textOrNull(facts[i].date).key("time").clockOrNull(ClockOfShown(row.Time));
    j.key("state").textOrNull(StateId(row.Event)).key("state_label").textOrNull(Words(row.Event));
    j.key("sun_altitude").number(NumberLiteral(row.SunAltitude));
    j.key("sun_azimuth").number(NumberLiteral(row.SunAzimuth));
    j.key("sun_course_angle").number(NumberLiteral(row.SunCourseAngle));
    // The light where the row was reached; a passed event has no place.
    const bool placed = facts[i].kind != RouteRowKind::PassedEvent && i < light.row_steps.size();
    const RouteLightStep* s = placed ? &light.steps[light.row_steps[i]] : nullptr;
    j.key("moon_altitude").number(s ? NumberText(s->moon_altitude, 2) : std::string());
    j.key("total_lux").number(s ? LuxText(s->lux.total) : std::string());
    j.endObject();
  }
  j.endArray();
}

void WriteJson(const SolvedRoute& r, const std::string& dir, bool precise, std::string& out) {
  const RouteTask& t = r.solution.module.task;
  JsonWriter j(out);
  j.beginObject().key("input").beginObject();
  j.key("dir").string(dir);
  j.key("date").string(IsoDate(t.FlightYear + 1900, t.FlightMonth, DayOf(t.FlightDate)));
  j.key("takeoff").string(ClockFaceText(ClockOf(t.Tvzl)));
  WriteZone(j, t.ZoneIndex, t.SummerTime);
  j.key("to_ipm_minutes").integer(Minutes(t.Tipm));
  j.key("target_to_ipom_minutes").integer(Minutes(t.Tipom));
  j.key("kpm_to_landing_minutes").integer(Minutes(t.Tkpm));
  j.key("heights").string(t.HeightVariant == HeightMode::Ground ? "ground" : "flight");
  WriteMode(j, precise);
  j.endObject();
  WriteAirfields(j, r);
  const RouteLight light = RouteLightOf(r.input, r.solution);
  WritePoints(j, r, light);
  WriteLightJson(light, j);
  j.endObject();
  out += '\n';
}

// A grid's rows 0..count (headings first), columns 1..columns, each column
// as wide as its widest text.
void WriteGrid(const GridTexts& grid, int count, int columns, std::string& out) {
  std::vector<std::size_t> width(columns + 1, 0);
  for (int r = 0; r <= count; ++r)
    for (int c = 1; c <= columns; ++c) width[c] = std::max(width[c], CharCount(CellText(grid, c, r)));
  for (int r = 0; r <= count; ++r) {
    std::string line;
    for (int c = 1; c <= columns; ++c) {
      const std::string& text = CellText(grid, c, r);
      line += text + std::string(width[c] - CharCount(text), ' ') + (c < columns ? "  " : "");
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + '\n';
  }
}

void WriteReadable(const SolvedRoute& r, std::string& out) {
  const RouteHeaderTexts& h = r.view.header;
  out += "УСЛОВИЯ  ЕСТЕСТВЕННОГО   ОСВЕЩЕНИЯ\nпри  взлете  в " + h.hour + " час " + h.minute + " мин " +
         h.day + ' ' + h.month + h.year + " года\nвремя " + h.zone + ' ' + h.season + "\n\nНА   АЭРОДРОМАХ\n";
  WriteGrid(r.view.airfields, r.solution.module.task.AirfieldCount, 9, out);
  out += "\nПРИ  ПОЛЕТЕ  ПО  МАРШРУТУ\n";
  WriteGrid(r.view.route, static_cast<int>(r.solution.module.route.size()), 12, out);
}

// Both files or neither, marked as one pair (SaveRoutePair): a name the program would not
// save over (a link elsewhere, a FIFO, a folder, a protected file) refuses
// both. `failure` words the refusal from the file's name and the reason.
void WritePair(const fs::path& dir, const std::vector<std::string>& settingsLines,
               const std::vector<std::string>& gridLines,
               const std::function<std::string(const std::string&, const std::string&)>& failure) {
  const fs::path settingsName = dir / kRouteSettingsFile;
  const fs::path gridName = dir / kRouteGridFile;
  std::error_code ec;
  fs::create_directories(dir, ec);
  const ReplaceOutcome saved = SaveRoutePair(dir, settingsLines, gridLines);
  if (!saved.ok())
    throw Refused(failure((saved.failed == 0 ? settingsName : gridName).filename().string(),
                          SaveProblemReason(saved.status)));
}

void WriteExample(const fs::path& dir, std::string& out) {
  WritePair(dir, SettingsLines(ExampleRouteSettings()), GridLines(ExampleRouteGrids()),
            [&](const std::string& file, const std::string& reason) {
              return MessageWith(CliMessage::ExampleNotWritten, {dir.string()}) + ": " + file + ": " + reason;
            });
  out += "Пример маршрута записан: " + (dir / kRouteSettingsFile).string() + ", " +
         (dir / kRouteGridFile).string() + '\n';
}

// A number typed for an option; the refusal names the option.
std::optional<double> OptionNumber(std::string_view option, const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::optional<double> v = ReadNumber(text);
  if (!v) throw Refused(MessageWith(Message::OptionNotNumber, {option, OneLine(text)}));
  return v;
}

// --heights, when given.
std::optional<HeightMode> HeightsOption(const std::string& text) {
  if (text.empty()) return std::nullopt;
  if (text == "flight") return HeightMode::Flight;
  if (text == "ground") return HeightMode::Ground;
  throw Refused(MessageWith(CliMessage::HeightsForm, {OneLine(text)}));
}

// What --import and --icao take from the options, each checked before any
// file is read.
struct ImportOptions {
  ImportChoices choices;  // the speed and height typed; the rest from the folder
  std::optional<CalendarDate> date;
  std::optional<HourMinute> time;
  std::optional<int> zone;
};

ImportOptions ParseImportOptions(const RouteArgs& a) {
  if (a.dir.empty())
    throw Refused(
        MessageWith(CliMessage::OptionNeedsOther, {a.import.empty() ? "--icao" : "--import", "--dir"}));
  ImportOptions o;
  o.choices.speed_kmh = OptionNumber("--speed", a.speed);
  if (const std::optional<double> h = OptionNumber("--height", a.height)) o.choices.height_m = *h;
  o.choices.heights = HeightsOption(a.heights);
  if (!a.date.empty()) o.date = ParseDate(a.date);
  if (!a.time.empty()) o.time = ParseClock(a.time);
  if (!a.zone.empty()) o.zone = ParseZoneIndex(a.zone);
  return o;
}

// The flight plan of --import or --icao into the folder's two files. What the
// plan does not give comes from the options, else from the files there (the
// settings, and the first route point's speed and flight height), each read
// once; a file that is there but unusable refuses the import. The plan
// becomes the input window's state, as its import makes it, and is solved
// before anything is written, so a route the solve would refuse is not
// stored; the solve's lines are stored. On any refusal both files stay as
// they were.
void ImportRoute(const RouteArgs& a, std::string& out) {
  const ImportOptions options = ParseImportOptions(a);
  const PlanRead plan = a.import.empty() ? ReadIcaoRoute(a.icao) : ReadPlanFile(a.import);
  if (!plan.ok()) throw Refused(OneLine(plan.refusal->text));

  const fs::path dir = a.dir;
  const RouteInputBuild stored = LoadRouteInput(dir);
  // Files of two saves give nothing (their design values stand in) and are
  // replaced by the import's pair.
  const bool twoSaves = stored.settings_load.status == StoreStatus::NotOfThePair;
  if (!twoSaves && (stored.settings_file == StoredFileState::Unreadable ||
                    stored.settings_file == StoredFileState::Malformed))
    throw Refused(FileProblem(dir / kRouteSettingsFile, stored.settings_load));
  if (!twoSaves &&
      (stored.grid_file == StoredFileState::Unreadable || stored.grid_file == StoredFileState::Malformed))
    throw Refused(FileProblem(dir / kRouteGridFile, stored.grid_load));

  ImportChoices choices;
  if (stored.grid_file == StoredFileState::Read) choices = ChoicesOf(stored.input);
  if (options.choices.speed_kmh) choices.speed_kmh = options.choices.speed_kmh;
  if (!a.height.empty()) choices.height_m = options.choices.height_m;
  choices.heights = options.choices.heights;
  const RouteImportOutcome route = PlanToRoute(*plan.plan, choices);
  if (!route.ok()) {
    std::string text = route.refusal->text;
    if (route.refusal->message == Message::PlanSpeedNotGiven) text += " (--speed)";
    throw Refused(OneLine(text));
  }

  // Without a settings file the window's design settings, as it starts with.
  RouteInput input = WithImport(stored.input, *route.route);
  if (options.date) {
    input.day = options.date->day;
    input.month = options.date->month;
    input.year = options.date->year;
  }
  if (options.time) input.takeoff = *options.time;
  if (options.zone) input.zone_index = *options.zone;

  const RouteSolveOutcome solved = SolveRoute(input);
  if (!solved.ok()) throw Refused(RefusalLine(*solved.refusal));
  // The two lines of the window's message on one: the file and its reason
  // in place of the folder.
  WritePair(dir, solved.solution.settings_lines, solved.solution.grid_lines,
            [&](const std::string& file, const std::string& reason) {
              const std::vector<std::string> lines = LinesWith(TextOf(Message::RouteInputsNotSaved),
                                                               {(dir / file).string() + " (" + reason + ")"});
              return lines[0] + ' ' + lines[1];
            });
  out += route.route->notice + '\n';
  out += "Записаны: " + (dir / kRouteSettingsFile).string() + ", " + (dir / kRouteGridFile).string() + '\n';
}

void Run(const RouteArgs& a, Output& out) {
  const JsonForm form = JsonFormOf(a.json, a.window_texts, out);
  if (!a.example.empty()) {
    WriteExample(a.example, out.text);
    return;
  }
  if (!a.import.empty() || !a.icao.empty()) {
    ImportRoute(a, out.text);
    return;
  }
  for (const auto& [option, text] :
       {std::pair{"--speed", &a.speed}, std::pair{"--height", &a.height}, std::pair{"--date", &a.date},
        std::pair{"--time", &a.time}, std::pair{"--zone", &a.zone}})
    if (!text->empty())
      throw Refused(MessageWith(CliMessage::OptionNeedsOther, {option, "--import / --icao"}));
  if (a.dir.empty()) throw Refused(MessageWith(CliMessage::RouteSourceNotGiven));
  if (!a.scan.empty()) {
    if (a.map_light && a.chart.empty())
      throw Refused(MessageWith(CliMessage::OptionNeedsOther, {"--map-light", "--chart"}));
    RunRouteScan({a.dir, a.scan, a.step, a.sky, a.need, a.precise, a.csv, a.chart, a.map_light}, form, out);
    return;
  }
  for (const auto& [option, text] :
       {std::pair{"--step", &a.step}, std::pair{"--sky", &a.sky}, std::pair{"--need", &a.need}})
    if (!text->empty()) throw Refused(MessageWith(CliMessage::OptionNeedsOther, {option, "--scan"}));
  if (!a.chart.empty()) CheckChartFile(a.chart);
  if (a.map_light && a.chart.empty())
    throw Refused(MessageWith(CliMessage::OptionNeedsOther, {"--map-light", "--chart"}));
  const SolvedRoute r = LoadAndSolve(a.dir, ModeOf(a.precise), HeightsOption(a.heights));
  // The printout, the charts and the map files are written together, all or
  // none.
  RunFiles files;
  if (!a.pdf.empty()) {
    print::RoutePrintout printout = print::routePrintoutOf(r.input, r.view, r.solution);
    printout.header.mode = ModeOf(a.precise);
    const std::string error = RenderLibrary().writeRoutePdf(a.pdf, printout, &files.add(a.pdf));
    if (!error.empty()) throw Refused(error);
  }
  if (!a.chart.empty()) WriteRouteCharts(files, a.chart, r.input, r.solution, a.map_light);
  if (!a.kml.empty() || !a.gpx.empty()) {
    const RouteMapData map = RouteMapDataOf(r.input, r.solution);
    if (!a.kml.empty()) files.add(a.kml) = RouteKml(map);
    if (!a.gpx.empty()) files.add(a.gpx) = RouteGpx(map);
  }
  files.write();
  if (form == JsonForm::Typed)
    WriteJson(r, a.dir, a.precise, out.text);
  else if (form == JsonForm::WindowTexts)
    WriteWindowTexts(r, a.precise, out.text);
  else if (a.csv)
    out.text +=
        RouteCsv(r.solution.module, r.view) + "\r\n" + RouteLightCsv(RouteLightOf(r.input, r.solution));
  else
    WriteReadable(r, out.text);
}

}  // namespace

const Command& RouteCommand() {
  static const CommandOf<RouteArgs> command(
      "route", "Освещение на аэродромах и на маршруте полета по файлам astr1.dat и astr2.dat", kOptions, Run,
      kExclusive);
  return command;
}

}  // namespace natlight::cli
