// natlight-cli month: a month's table of sunrise, sunset, dawn and darkness.

#include "cli/arguments.hpp"
#include "cli/charts.hpp"
#include "cli/command.hpp"
#include "cli/place_options.hpp"
#include "cli/render_library.hpp"
#include "core/export/csv.hpp"
#include "core/export/moon_csv.hpp"
#include "core/export/typed_values.hpp"
#include "core/tasks/month_solve.hpp"
#include "core/tasks/moon_solve.hpp"
#include "print/month_source.hpp"

namespace natlight::cli {
namespace {

// The month is kept as typed and parsed by ToInput. An empty pdf means no printout. moon swaps the
// sun table for the moon's.
struct MonthArgs : PlaceArgs {
  std::string month;  // YYYY-MM
  std::string pdf;
  bool moon = false;
};

// --month is required. --pdf and the chart file must not be empty. --moon takes no value.
constexpr auto kOptions = JoinOptions(
    std::array{Text("--month", "ГГГГ-ММ", "Месяц", &MonthArgs::month, kRequired)},
    PlaceOptions<MonthArgs>("Название пункта (для печатного вида)"),
    std::array{Text("--pdf", "ФАЙЛ", "Записать печатный вид таблицы в файл PDF", &MonthArgs::pdf, kNotEmpty)},
    ChartOptions<MonthArgs>("Записать график на месяц в файл PNG, SVG или PDF (по расширению имени)"),
    std::array{Flag("--moon", "Таблица Луны: восход, заход, освещенная доля в 00:00 и главные фазы",
                    &MonthArgs::moon)});

// Pairs refused together: JSON with CSV, and --moon with the printout, the window texts and --lux,
// which only the sun table uses.
constexpr Exclusive kExclusive[] = {
    {"--json", "--csv"}, {"--moon", "--pdf"}, {"--moon", "--window-texts"}, {"--moon", "--lux"}};

// Place fields come from PlaceInput, and only the year and month from --month; no day is set.
MonthInput ToInput(const MonthArgs& a) {
  const CalendarDate d = ParseYearMonth(a.month);
  MonthInput in = PlaceInput(a);
  in.month = d.month;
  in.year = d.year;
  return in;
}

// Prints columns 1 to 5, a bar, then columns 6 to 10; column 0 is not printed. Each row needs at
// least 11 cells. Example: "c1 c2 c3 c4 c5  | c6 c7 c8 c9 c10".
void WriteTable(const MonthCells& cells, std::string& out) {
  for (const auto& row : cells) {
    for (int col = 1; col <= 5; ++col) out += row[col] + ' ';
    out += " |";
    for (int col = 6; col <= 10; ++col) out += ' ' + row[col];
    out += '\n';
  }
}

// The window's grid, cell by cell.
void WriteWindowTexts(const MonthCells& cells, bool precise, std::string& out) {
  // Unlike WriteTable, every cell of every row is written, column 0 included, as a string in grid
  // order.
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

// The month's moon table: each day's moonrise, moonset and fraction at
// 00:00, then the principal phases with their dates and clock times; with
// --chart also the chart of the month's nights.
void WriteMoonMonth(const MonthArgs& a, const MonthInput& in, Output& out) {
  // The moon solve uses the same place and month as the sun table.
  const MoonPlaceInput moon = MoonInputOf(in);
  const auto solved = SolveMoonMonth(moon);
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  const MoonMonthResult& m = std::get<MoonMonthResult>(solved);
  RunFiles files;
  // The chart goes into RunFiles and is written by files.write() before any text reaches out, so
  // an exception from the chart leaves out.text untouched. With no chart the write has nothing to
  // do.
  if (!a.chart.empty()) WriteMonthNightsChart(files, a.chart, moon, in.place, ModeOf(a.precise));
  files.write();
  if (a.json || out.json_only) {
    JsonWriter j(out.text);
    j.beginObject();
    WritePlaceInput(j, in, a.precise, false);
    j.key("days").beginArray();
    // The result's fraction, moonrise and moonset lists are indexed in step with month.days, so
    // one i reads all of a day.
    for (std::size_t i = 0; i < m.month.days.size(); ++i) {
      const MonthMoonDay& d = m.month.days[i];
      j.beginObject().key("date").string(IsoDate(in.year, in.month, d.day));
      j.key("moonrise").clockOrNull(ClockCut(d.moonrise));
      j.key("moonset").clockOrNull(ClockCut(d.moonset));
      // Both all_day fields stay null unless the moon is up or down through the whole day.
      const bool allDay = d.all_day != MoonAllDay::No;
      j.key("all_day").stringOrNull(allDay, MoonAllDayId(d.all_day));
      j.key("all_day_label").stringOrNull(allDay, AllDayText(d.all_day));
      j.key("fraction").number(m.fraction[i]).endObject();
    }
    j.endArray().key("phases").beginArray();
    // phase_words and phase_times run parallel to phases. Each phase's date is built in the
    // queried year and month.
    for (std::size_t i = 0; i < m.month.phases.size(); ++i)
      j.beginObject()
          .key("phase")
          .string(MoonPhaseId(m.month.phases[i].phase))
          .key("phase_label")
          .string(m.phase_words[i])
          .key("date")
          .string(IsoDate(in.year, in.month, m.month.phases[i].day))
          .key("time")
          .string(m.phase_times[i])
          .endObject();
    j.endArray().endObject();
    out.text += '\n';
  } else if (a.csv) {
    out.text += MoonMonthCsv(m);
  } else {
    // The text form prints the preformatted strings, while JSON works from the raw clock values.
    out.text += "ДАТА        ВОСХОД ЛУНЫ  ЗАХОД ЛУНЫ  ОСВЕЩЕННАЯ ДОЛЯ\n";
    for (std::size_t i = 0; i < m.month.days.size(); ++i)
      out.text += IsoDate(in.year, in.month, m.month.days[i].day) + "     " + m.moonrise[i] + "       " +
                  m.moonset[i] + "       " + m.fraction[i] + '\n';
    out.text += "\nГЛАВНЫЕ ФАЗЫ\n";
    for (std::size_t i = 0; i < m.month.phases.size(); ++i)
      out.text += IsoDate(in.year, in.month, m.month.phases[i].day) + "  " + m.phase_times[i] + "  " +
                  m.phase_words[i] + '\n';
  }
}

// The JSON form and the chart's extra request are worked out before the input, and --moon leaves
// before the sun table is solved.
void Run(const MonthArgs& a, Output& out) {
  const JsonForm form = JsonFormOf(a.json, a.window_texts, out);
  const std::optional<TvRequest> tv = ChartTv(a);
  const MonthInput in = ToInput(a);
  if (a.moon) {
    WriteMoonMonth(a, in, out);
    return;
  }
  auto solved = SolveMonth(in, ModeOf(a.precise));
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  const MonthResult& month = std::get<MonthResult>(solved);
  // The printout and the chart are written together, both or neither.
  RunFiles files;
  if (!a.pdf.empty()) {
    print::MonthPrintout printout = print::monthPrintoutOf(in, month.place, month.cells);
    printout.header.mode = ModeOf(a.precise);
    // An empty error string means the PDF was prepared. A refusal here comes before files.write(),
    // so the chart is not written either.
    const std::string error = RenderLibrary().writeMonthPdf(a.pdf, printout, &files.add(a.pdf));
    if (!error.empty()) throw Refused(error);
  }
  if (!a.chart.empty()) WriteDaylightChart(files, a.chart, in, ModeOf(a.precise), false, tv);
  files.write();
  // Typed JSON, window texts, CSV and the plain table are tried in this order, so the first that
  // applies is the only output.
  if (form == JsonForm::Typed)
    WriteDaysJson(in, a.precise, false, MonthDays(in.year, in.month, month), out.text);
  else if (form == JsonForm::WindowTexts)
    WriteWindowTexts(month.cells, a.precise, out.text);
  else if (a.csv)
    out.text += DaysCsv(MonthDays(in.year, in.month, month), CsvPlaceOf(in, ModeOf(a.precise)));
  else
    WriteTable(month.cells, out.text);
}

}  // namespace

// Built once on first call. Unlike the other commands it passes the exclusion pairs above.
const Command& MonthCommand() {
  static const CommandOf<MonthArgs> command("month", "Восход, заход солнца, рассвет и темнота на месяц",
                                            kOptions, Run, kExclusive);
  return command;
}

}  // namespace natlight::cli
