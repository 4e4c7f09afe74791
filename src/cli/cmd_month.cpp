// natlight-cli month: a month's table of sunrise, sunset, dawn and darkness.

#include "cli/arguments.hpp"
#include "cli/charts.hpp"
#include "cli/command.hpp"
#include "cli/render_library.hpp"
#include "core/export/csv.hpp"
#include "core/tasks/month_solve.hpp"
#include "print/month_source.hpp"

namespace natlight::cli {
namespace {

struct MonthArgs {
  std::string month;  // YYYY-MM
  std::string zone;
  bool summer = false;
  std::string latitude;
  std::string longitude;
  std::string height;
  std::string place;
  bool precise = false;
  bool json = false;
  bool csv = false;
  std::string pdf;
  std::string chart;
  std::string lux;
  bool snow = false;
  std::string cloud;
};

constexpr Option<MonthArgs> kOptions[] = {
    Text("--month", "ГГГГ-ММ", "Месяц", &MonthArgs::month, kRequired),
    Text("--zone", "0..24", "Пояс: номер в списке окна (3 - московское)", &MonthArgs::zone, kRequired),
    Flag("--summer", "Учитывать переход на летнее время (не для пояса 0)", &MonthArgs::summer),
    Text("--lat", "ГРАД.МИН", "Широта, южная со знаком минус", &MonthArgs::latitude, kRequired),
    Text("--lon", "ГРАД.МИН", "Долгота, западная со знаком минус", &MonthArgs::longitude, kRequired),
    Text("--height", "М", "Высота пункта над уровнем моря, м", &MonthArgs::height, kRequired),
    Text("--place", "НАЗВАНИЕ", "Название пункта (для печатного вида)", &MonthArgs::place),
    Flag("--precise", kPreciseHelp, &MonthArgs::precise),
    Flag("--json", "Вывод в JSON", &MonthArgs::json),
    Flag("--csv", "Вывод в CSV: строка на каждый день", &MonthArgs::csv, kCommandLineOnly),
    Text("--pdf", "ФАЙЛ", "Записать печатный вид таблицы в файл PDF", &MonthArgs::pdf, kNotEmpty),
    Text("--chart", "ФАЙЛ", "Записать график на месяц в файл PNG, SVG или PDF (по расширению имени)",
         &MonthArgs::chart, kNotEmpty),
    Text("--lux", "ЛК", "График: и телевизионный день при этой освещенности, лк (как у команды day)",
         &MonthArgs::lux),
    Flag("--snow", "График: со снеговым покровом (с --lux)", &MonthArgs::snow),
    Text("--cloud", "0..6", "График: облачность (с --lux), как у команды day", &MonthArgs::cloud),
};

constexpr Exclusive kExclusive[] = {{"--json", "--csv"}};

MonthInput ToInput(const MonthArgs& a) {
  const CalendarDate d = ParseYearMonth(a.month);
  MonthInput in;
  in.month = d.month;
  in.year = d.year;
  in.zoneIndex = ParseZoneIndex(a.zone);
  // The window disables its summer box for Greenwich and leaves it unchecked.
  in.summer = a.summer && in.zoneIndex != 0 ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  in.height = a.height;
  in.place = a.place;
  return in;
}

void WriteTable(const MonthCells& cells, std::string& out) {
  for (const auto& row : cells) {
    for (int col = 1; col <= 5; ++col) out += row[col] + ' ';
    out += " |";
    for (int col = 6; col <= 10; ++col) out += ' ' + row[col];
    out += '\n';
  }
}

void WriteJson(const MonthCells& cells, bool precise, std::string& out) {
  JsonWriter j(out);
  j.beginObject().mode(precise).key("cells").beginArray();
  for (const auto& row : cells) {
    j.beginArray();
    for (const std::string& cell : row) j.string(cell);
    j.endArray();
  }
  j.endArray().endObject();
  out += '\n';
}

void Run(const MonthArgs& a, Output& out) {
  const std::optional<TvRequest> tv = DaylightChartRequest(a.chart, a.lux, a.snow, a.cloud);
  const MonthInput in = ToInput(a);
  auto solved = SolveMonth(in, ModeOf(a.precise));
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  const MonthResult& month = std::get<MonthResult>(solved);
  if (!a.pdf.empty()) {
    print::MonthPrintout printout = print::monthPrintoutOf(in, month.place, month.cells);
    printout.header.mode = ModeOf(a.precise);
    const std::string error = RenderLibrary().writeMonthPdf(a.pdf, printout);
    if (!error.empty()) throw Refused(error);
  }
  if (!a.chart.empty()) WriteDaylightChart(a.chart, in, ModeOf(a.precise), false, tv);
  if (a.json || out.jsonOnly)
    WriteJson(month.cells, a.precise, out.text);
  else if (a.csv)
    out.text += DaysCsv(MonthDays(in.year, in.month, month));
  else
    WriteTable(month.cells, out.text);
}

}  // namespace

const Command& MonthCommand() {
  static const CommandOf<MonthArgs> command("month", "Восход, заход солнца, рассвет и темнота на месяц",
                                            kOptions, Run, kExclusive);
  return command;
}

}  // namespace natlight::cli
