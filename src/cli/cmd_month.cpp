// natlight-cli month: a month's table of sunrise, sunset, dawn and darkness.

#include "cli/arguments.hpp"
#include "cli/charts.hpp"
#include "cli/command.hpp"
#include "cli/place_options.hpp"
#include "cli/render_library.hpp"
#include "core/export/csv.hpp"
#include "core/tasks/month_solve.hpp"
#include "print/month_source.hpp"

namespace natlight::cli {
namespace {

struct MonthArgs : PlaceArgs {
  std::string month;  // YYYY-MM
  std::string pdf;
};

constexpr auto kOptions = JoinOptions(
    std::array{Text("--month", "ГГГГ-ММ", "Месяц", &MonthArgs::month, kRequired)},
    PlaceOptions<MonthArgs>("Название пункта (для печатного вида)"),
    std::array{Text("--pdf", "ФАЙЛ", "Записать печатный вид таблицы в файл PDF", &MonthArgs::pdf, kNotEmpty)},
    ChartOptions<MonthArgs>("Записать график на месяц в файл PNG, SVG или PDF (по расширению имени)"));

constexpr Exclusive kExclusive[] = {{"--json", "--csv"}};

MonthInput ToInput(const MonthArgs& a) {
  const CalendarDate d = ParseYearMonth(a.month);
  MonthInput in = PlaceInput(a);
  in.month = d.month;
  in.year = d.year;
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
  const std::optional<TvRequest> tv = ChartTv(a);
  const MonthInput in = ToInput(a);
  auto solved = SolveMonth(in, ModeOf(a.precise));
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  const MonthResult& month = std::get<MonthResult>(solved);
  if (!a.pdf.empty()) {
    print::MonthPrintout printout = print::monthPrintoutOf(in, month.place, month.cells);
    printout.header.precise = a.precise;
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
