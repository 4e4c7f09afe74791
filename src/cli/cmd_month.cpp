// natlight-cli month: a month's table of sunrise, sunset, dawn and darkness.

#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/cli_common.hpp"
#include "cli/commands.hpp"
#include "core/tasks/month_solve.hpp"
#include "print/month_source.hpp"
#include "render/qt_print_canvas.hpp"

namespace natlight::cli {
namespace {

struct MonthArgs {
  std::string month;  // YYYY-MM
  int zone = 3;
  bool summer = false;
  std::string latitude;
  std::string longitude;
  std::string height;
  std::string place;
  std::string pdf;
  bool json = false;
};

MonthInput ToInput(const MonthArgs& a) {
  const CalendarDate d = ParseYearMonth(a.month);
  MonthInput in;
  in.month = d.month;
  in.year = d.year;
  in.zoneIndex = CheckZoneIndex(a.zone);
  // The window disables its summer box for Greenwich and leaves it unchecked.
  in.summer = a.summer && in.zoneIndex != 0 ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  in.height = a.height;
  in.place = a.place;
  return in;
}

void PrintTable(const MonthCells& cells) {
  for (const auto& row : cells) {
    std::string line;
    for (int col = 1; col <= 5; ++col) line += row[col] + ' ';
    line += " |";
    for (int col = 6; col <= 10; ++col) line += ' ' + row[col];
    std::cout << line << '\n';
  }
}

// The solved month for the arguments; throws Refused for refused input.
MonthResult SolvedMonth(const MonthInput& in) {
  auto solved = SolveMonth(in);
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  return std::get<MonthResult>(std::move(solved));
}

void Run(const MonthArgs& a) {
  const MonthInput in = ToInput(a);
  const MonthResult month = SolvedMonth(in);
  if (!a.pdf.empty()) {
    const std::string error =
        render::writeMonthPdf(a.pdf, print::monthPrintoutOf(in, month.place, month.cells));
    if (!error.empty()) throw Refused(error);
  }
  if (a.json) {
    PrintJson({{"cells", month.cells}});
    return;
  }
  PrintTable(month.cells);
}

}  // namespace

void RegisterMonth(CLI::App& app) {
  auto args = std::make_shared<MonthArgs>();
  CLI::App* cmd = app.add_subcommand("month", "Восход, заход солнца, рассвет и темнота на месяц");
  cmd->add_option("--month", args->month, "Месяц ГГГГ-ММ")->required();
  cmd->add_option("--zone", args->zone, "Пояс: номер в списке окна, 0..24 (3 - московское)")->required();
  cmd->add_flag("--summer", args->summer, "Учитывать переход на летнее время (не для пояса 0)");
  cmd->add_option("--lat", args->latitude, "Широта град.мин, южная со знаком минус")->required();
  cmd->add_option("--lon", args->longitude, "Долгота град.мин, западная со знаком минус")->required();
  cmd->add_option("--height", args->height, "Высота пункта над уровнем моря, м")->required();
  cmd->add_option("--place", args->place, "Название пункта");
  cmd->add_flag("--json", args->json, "Вывод в JSON");
  cmd->add_option("--pdf", args->pdf, "Записать печатный вид таблицы в файл PDF");
  cmd->callback([args] { Run(*args); });
}

}  // namespace natlight::cli
