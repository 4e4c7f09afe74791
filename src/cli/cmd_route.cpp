// natlight-cli route: the route task from its two stored files, solved as
// the input window's solve button does, printed as the results window shows
// it; and a ready example pair of files to start from.

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "cli/arguments.hpp"
#include "cli/charts.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/render_library.hpp"
#include "core/export/csv.hpp"
#include "core/route/example.hpp"
#include "core/route/solve.hpp"
#include "core/store/file_access.hpp"
#include "core/store/line_records.hpp"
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
  bool csv = false;
  std::string pdf;
  std::string chart;
};

constexpr Option<RouteArgs> kOptions[] = {
    Text("--dir", "ПАПКА", "Папка с файлами astr1.dat и astr2.dat", &RouteArgs::dir, kNotEmpty),
    Text("--example", "ПАПКА", "Записать в папку готовый пример файлов маршрута", &RouteArgs::example,
         kNotEmpty | kCommandLineOnly),
    Flag("--precise", kPreciseHelp, &RouteArgs::precise),
    Flag("--json", "Вывод в JSON", &RouteArgs::json),
    Flag("--csv", "Вывод в CSV: таблица аэродромов, пустая строка, таблица маршрута", &RouteArgs::csv,
         kCommandLineOnly),
    Text("--pdf", "ФАЙЛ", "Записать печатный вид результатов в файл PDF", &RouteArgs::pdf, kNotEmpty),
    Text("--chart", "ФАЙЛ",
         "Записать графики маршрута (высота солнца и карта) в файл PNG, SVG или PDF (по расширению имени)",
         &RouteArgs::chart, kNotEmpty),
};

constexpr Exclusive kExclusive[] = {{"--dir", "--example"},
                                    {"--pdf", "--example"},
                                    {"--csv", "--example"},
                                    {"--chart", "--example"},
                                    {"--json", "--csv"}};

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
// button does; the files are not rewritten.
SolvedRoute LoadAndSolve(const fs::path& dir, SolarMode mode) {
  const RouteInputBuild b = LoadRouteInput(dir);
  if (b.settings_file != StoredFileState::Read)
    throw Refused(FileProblem(dir / kRouteSettingsFile, b.settings_load));
  if (b.grid_file != StoredFileState::Read) throw Refused(FileProblem(dir / kRouteGridFile, b.grid_load));
  RouteSolveOutcome o = SolveRoute(b.input, mode);
  if (!o.ok()) throw Refused(RefusalLine(*o.refusal));
  RouteResultsView view = BuildResultsView(o.solution.module, o.solution.grid_lines);
  return {b.input, std::move(o.solution), std::move(view)};
}

void WriteJson(const SolvedRoute& r, bool precise, std::string& out) {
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

// Both files of the example or neither: each is written in full under a
// temporary name first, then both are renamed into place; should the second
// rename fail, the first file's earlier state comes back. A name the program
// would not save over (a link elsewhere, a FIFO, a folder) refuses both.
void WriteExample(const fs::path& dir, std::string& out) {
  const fs::path settingsName = dir / kRouteSettingsFile;
  const fs::path gridName = dir / kRouteGridFile;
  fs::path settings, grid;
  const std::string tag = "." + std::to_string(getpid()) + ".new";
  const fs::path newSettings = dir / ("." + std::string(kRouteSettingsFile) + tag);
  const fs::path newGrid = dir / ("." + std::string(kRouteGridFile) + tag);
  const fs::path oldGrid =
      dir / ("." + std::string(kRouteGridFile) + "." + std::to_string(getpid()) + ".old");
  std::error_code ec;
  auto fail = [&] {
    fs::remove(newSettings, ec);
    fs::remove(newGrid, ec);
    fs::remove(oldGrid, ec);
    throw Refused(MessageWith(CliMessage::ExampleNotWritten, {dir.string()}));
  };
  fs::create_directories(dir, ec);
  for (const auto& [name, target] : {std::pair{&settingsName, &settings}, std::pair{&gridName, &grid}}) {
    const StoreStatus status = ReplaceTarget(*name, *target);
    if (status != StoreStatus::Ok)
      throw Refused(MessageWith(CliMessage::ExampleNotWritten, {dir.string()}) + ": " +
                    name->filename().string() + ": " + SaveProblemReason(status));
  }
  if (SaveLines(newSettings, SettingsLines(ExampleRouteSettings())) != LinesStatus::Ok ||
      SaveLines(newGrid, GridLines(ExampleRouteGrids())) != LinesStatus::Ok)
    fail();
  const bool hadGrid = fs::is_regular_file(grid, ec);
  if (hadGrid && link(grid.c_str(), oldGrid.c_str()) != 0) fail();
  if (rename(newGrid.c_str(), grid.c_str()) != 0) fail();
  if (rename(newSettings.c_str(), settings.c_str()) != 0) {
    if (hadGrid)
      rename(oldGrid.c_str(), grid.c_str());
    else
      fs::remove(grid, ec);
    fail();
  }
  fs::remove(oldGrid, ec);
  out += "Пример маршрута записан: " + settingsName.string() + ", " + gridName.string() + '\n';
}

void Run(const RouteArgs& a, Output& out) {
  if (!a.example.empty()) {
    WriteExample(a.example, out.text);
    return;
  }
  if (a.dir.empty()) throw Refused(MessageWith(CliMessage::RouteSourceNotGiven));
  if (!a.chart.empty()) CheckChartFile(a.chart);
  const SolvedRoute r = LoadAndSolve(a.dir, ModeOf(a.precise));
  if (!a.pdf.empty()) {
    print::RoutePrintout printout = print::routePrintoutOf(r.input, r.view);
    printout.header.precise = a.precise;
    const std::string error = RenderLibrary().writeRoutePdf(a.pdf, printout);
    if (!error.empty()) throw Refused(error);
  }
  if (!a.chart.empty()) WriteRouteCharts(a.chart, r.input, r.solution);
  if (a.json || out.jsonOnly)
    WriteJson(r, a.precise, out.text);
  else if (a.csv)
    out.text += RouteCsv(r.solution.module, r.view);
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
