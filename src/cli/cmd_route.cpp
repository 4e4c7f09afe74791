// natlight-cli route: the route task from its two stored files, solved as
// the input window's solve button does, printed as the results window shows
// it; and a ready example pair of files to start from.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/cli_common.hpp"
#include "cli/commands.hpp"
#include "core/route/example.hpp"
#include "core/route/solve.hpp"
#include "core/store/line_records.hpp"
#include "core/text/utf8.hpp"
#include "print/route_source.hpp"
#include "render/qt_print_canvas.hpp"

namespace natlight::cli {
namespace {

namespace fs = std::filesystem;

struct RouteArgs {
  std::string dir;
  std::string example;
  std::string pdf;
  bool json = false;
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
// button does; the files are not rewritten.
SolvedRoute LoadAndSolve(const fs::path& dir) {
  const RouteInputBuild b = LoadRouteInput(dir);
  if (b.settings_file != StoredFileState::Read)
    throw Refused(FileProblem(dir / kRouteSettingsFile, b.settings_load));
  if (b.grid_file != StoredFileState::Read) throw Refused(FileProblem(dir / kRouteGridFile, b.grid_load));
  RouteSolveOutcome o = SolveRoute(b.input);
  if (!o.ok()) throw Refused(RefusalLine(*o.refusal));
  RouteResultsView view = BuildResultsView(o.solution.module, o.solution.grid_lines);
  return {b.input, std::move(o.solution), std::move(view)};
}

nlohmann::ordered_json Json(const SolvedRoute& r) {
  const RouteHeaderTexts& h = r.view.header;
  nlohmann::ordered_json out;
  out["header"] = {{"hour", h.hour}, {"minute", h.minute}, {"day", h.day},      {"month", h.month},
                   {"year", h.year}, {"zone", h.zone},     {"season", h.season}};
  auto rows = [](const GridTexts& grid, int count, int columns) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int i = 1; i <= count; ++i) {
      nlohmann::ordered_json row = nlohmann::ordered_json::array();
      for (int c = 1; c <= columns; ++c) row.push_back(CellText(grid, c, i));
      list.push_back(std::move(row));
    }
    return list;
  };
  out["airfields"] = rows(r.view.airfields, r.solution.module.task.AirfieldCount, 9);
  out["route"] = rows(r.view.route, static_cast<int>(r.solution.module.route.size()), 12);
  return out;
}

// A grid's rows 0..count (headings first), columns 1..columns, each column
// as wide as its widest text.
void PrintGrid(const GridTexts& grid, int count, int columns) {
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
    std::cout << line << '\n';
  }
}

void PrintReadable(const SolvedRoute& r) {
  const RouteHeaderTexts& h = r.view.header;
  std::cout << "УСЛОВИЯ  ЕСТЕСТВЕННОГО   ОСВЕЩЕНИЯ\n"
            << "при  взлете  в " << h.hour << " час " << h.minute << " мин " << h.day << ' ' << h.month
            << h.year << " года\n"
            << "время " << h.zone << ' ' << h.season << "\n\n"
            << "НА   АЭРОДРОМАХ\n";
  PrintGrid(r.view.airfields, r.solution.module.task.AirfieldCount, 9);
  std::cout << "\nПРИ  ПОЛЕТЕ  ПО  МАРШРУТУ\n";
  PrintGrid(r.view.route, static_cast<int>(r.solution.module.route.size()), 12);
}

void WriteExample(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (SaveLines(dir / kRouteSettingsFile, SettingsLines(ExampleRouteSettings())) != LinesStatus::Ok ||
      SaveLines(dir / kRouteGridFile, GridLines(ExampleRouteGrids())) != LinesStatus::Ok)
    throw Refused(MessageWith(Message::ExampleNotWritten, {dir.string()}));
  std::cout << "Пример маршрута записан: " << (dir / kRouteSettingsFile).string() << ", "
            << (dir / kRouteGridFile).string() << '\n';
}

void Run(const RouteArgs& a) {
  if (!a.example.empty()) {
    WriteExample(a.example);
    return;
  }
  const SolvedRoute r = LoadAndSolve(a.dir);
  if (!a.pdf.empty()) {
    const std::string error = render::writeRoutePdf(a.pdf, print::routePrintoutOf(r.input, r.view));
    if (!error.empty()) throw Refused(error);
  }
  if (a.json) {
    std::cout << Json(r).dump() << '\n';
  } else {
    PrintReadable(r);
  }
}

}  // namespace

void RegisterRoute(CLI::App& app) {
  auto args = std::make_shared<RouteArgs>();
  CLI::App* cmd = app.add_subcommand(
      "route", "Освещение на аэродромах и на маршруте полета по файлам astr1.dat и astr2.dat");
  CLI::Option* dir = cmd->add_option("--dir", args->dir, "Папка с файлами astr1.dat и astr2.dat");
  CLI::Option* example =
      cmd->add_option("--example", args->example, "Записать в папку готовый пример файлов маршрута");
  dir->excludes(example);
  cmd->add_flag("--json", args->json, "Вывод в JSON");
  cmd->add_option("--pdf", args->pdf, "Записать печатный вид результатов в файл PDF")->excludes(example);
  cmd->callback([args, dir, example] {
    if (dir->count() == 0 && example->count() == 0) throw Refused(MessageWith(Message::RouteSourceNotGiven));
    Run(*args);
  });
}

}  // namespace natlight::cli
