// natlight-cli year: sunrise, sunset, dawn and darkness on every day of a
// year, as the month table computes them month by month.

#include "cli/arguments.hpp"
#include "cli/charts.hpp"
#include "cli/command.hpp"
#include "cli/place_options.hpp"
#include "core/export/csv.hpp"
#include "core/text/fixed_lists.hpp"
#include "core/text/utf8.hpp"

namespace natlight::cli {
namespace {

struct YearArgs : PlaceArgs {
  std::string year;
};

constexpr auto kOptions = JoinOptions(
    std::array{Text("--year", "ГГГГ", "Год, 1900..2100", &YearArgs::year, kRequired)},
    PlaceOptions<YearArgs>("Название пункта (для графика)"),
    ChartOptions<YearArgs>("Записать график на год в файл PNG, SVG или PDF (по расширению имени)"));

MonthInput ToInput(const YearArgs& a) {
  const int year = ParseYear(a.year);
  MonthInput in = PlaceInput(a);
  in.year = year;
  return in;
}

// Every day of the year, solved a month at a time as the month table solves.
std::vector<DatedEvents> SolveYear(MonthInput in, SolarMode mode) {
  std::vector<DatedEvents> days;
  days.reserve(366);
  for (int month = 1; month <= 12; ++month) {
    in.month = month;
    const auto solved = SolveMonth(in, mode);
    if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
    const std::vector<DatedEvents> more = MonthDays(in.year, month, std::get<MonthResult>(solved));
    days.insert(days.end(), more.begin(), more.end());
  }
  return days;
}

// The days as the first JSON of this command gave them: kinds as numbers,
// times as the month table shows them.
void WriteWindowTexts(int year, bool precise, const std::vector<DatedEvents>& days, std::string& out) {
  JsonWriter j(out);
  auto clock = [&](const char* key, HourMin t) {
    const std::string c = ClockFaceTextAt24(ShownEventClock(t));
    j.key(key).stringOrNull(!c.empty(), c);
  };
  j.beginObject().mode(precise).key("year").integer(year).key("days").beginArray();
  for (const DatedEvents& d : days) {
    j.beginObject().key("date").string(IsoDate(d.year, d.month, d.day));
    j.key("kind").integer(static_cast<int>(d.events.kind));
    clock("sunrise", d.events.times.sunrise);
    clock("sunset", d.events.times.sunset);
    clock("dawn", d.events.times.dawn);
    clock("darkness", d.events.times.darkness);
    j.endObject();
  }
  j.endArray().endObject();
  out += '\n';
}

// One line a day: the date, the four times and the kind of day in words.
void WriteTable(const std::vector<DatedEvents>& days, std::string& out) {
  auto column = [&](std::string_view text, std::size_t width) {
    out.append(width - std::min(width, CharCount(text)), ' ');
    out += text;
  };
  out += "Дата      ";
  for (const std::string_view heading : kEventNames) column(heading, 9);
  out += "  Вид дня\n";
  for (const DatedEvents& d : days) {
    out += IsoDate(d.year, d.month, d.day);
    const EventTimes& t = d.events.times;
    for (HourMin time : {t.sunrise, t.sunset, t.dawn, t.darkness})
      column(ClockFaceTextAt24(ShownEventClock(time)), 9);
    if (d.events.kind != EventKind::AllEvents) {
      out += "  ";
      out += KindWords(d.events.kind);
    }
    while (out.back() == ' ') out.pop_back();
    out += '\n';
  }
}

void Run(const YearArgs& a, Output& out) {
  const JsonForm form = JsonFormOf(a.json, a.window_texts, out);
  const std::optional<TvRequest> tv = ChartTv(a);
  const MonthInput in = ToInput(a);
  const std::vector<DatedEvents> days = SolveYear(in, ModeOf(a.precise));
  RunFiles files;
  if (!a.chart.empty()) WriteDaylightChart(files, a.chart, in, ModeOf(a.precise), true, tv);
  files.write();
  if (form == JsonForm::Typed)
    WriteDaysJson(in, a.precise, true, days, out.text);
  else if (form == JsonForm::WindowTexts)
    WriteWindowTexts(days.front().year, a.precise, days, out.text);
  else if (a.csv)
    out.text += DaysCsv(days, CsvPlaceOf(in, ModeOf(a.precise)));
  else
    WriteTable(days, out.text);
}

}  // namespace

const Command& YearCommand() {
  static const CommandOf<YearArgs> command(
      "year", "Восход, заход солнца, рассвет и темнота на каждый день года", kOptions, Run, kJsonOrCsv);
  return command;
}

}  // namespace natlight::cli
