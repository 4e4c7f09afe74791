#include "core/export/csv.hpp"

#include <array>

#include "core/astro/numbers.hpp"
#include "core/text/fixed_lists.hpp"

namespace natlight {
namespace {

constexpr std::string_view kRowEnd = "\r\n";

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void AppendRow(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view f : fields) {
    if (!first) out += ',';
    out += CsvField(f);
    first = false;
  }
  out += kRowEnd;
}

}  // namespace

std::vector<DatedEvents> MonthDays(int year, int month, const MonthResult& result) {
  std::vector<DatedEvents> days;
  days.reserve(static_cast<std::size_t>(result.days));
  for (int d = 1; d <= result.days; ++d) days.push_back({year, month, d, result.events[d - 1]});
  return days;
}

std::string ClockFromShown(std::string_view shown) {
  const std::string_view t = Trimmed(shown);
  const std::size_t point = t.find('.');
  if (point == std::string_view::npos || point < 1 || point > 2 || t.size() != point + 3) return {};
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i != point && !IsDigit(t[i])) return {};
  std::string clock = point == 1 ? "0" : "";
  clock += t.substr(0, point);
  clock += ':';
  clock += t.substr(point + 1);
  return clock;
}

std::string ClockOfEvent(HourMin t) {
  if (!Happens(t)) return {};
  if (NeedsWrap(t)) t = WrapEventTime(t);
  return ClockFromShown(FormatFixed(t.value, 0, 2));
}

std::string_view KindWords(EventKind kind) { return KindName(kDayKindWords, kind); }

std::string IsoDate(int year, int month, int day) {
  return FormatInt(year, 4) + '-' + (month < 10 ? "0" : "") + std::to_string(month) + '-' +
         (day < 10 ? "0" : "") + std::to_string(day);
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string DaysCsv(const std::vector<DatedEvents>& days) {
  std::string out;
  out.reserve(48 * (days.size() + 1));
  AppendRow(out, {"Дата", kEventNames[0], kEventNames[1], kEventNames[2], kEventNames[3], "Вид дня"});
  for (const DatedEvents& d : days) {
    const EventTimes& t = d.events.times;
    AppendRow(out, {IsoDate(d.year, d.month, d.day), ClockOfEvent(t.sunrise), ClockOfEvent(t.sunset),
                    ClockOfEvent(t.dawn), ClockOfEvent(t.darkness), KindWords(d.events.kind)});
  }
  return out;
}

std::string RouteCsv(const RouteModule& module, const RouteResultsView& view) {
  std::string out;
  auto cell = [](const GridTexts& grid, int column, int row) { return Trimmed(CellText(grid, column, row)); };

  AppendRow(out, {"Номер", "Аэродром", "Широта", "Долгота", kEventNames[0], kEventNames[1], kEventNames[2],
                  kEventNames[3], "Вид дня", "Тип"});
  for (int row = 1; row <= static_cast<int>(module.airfields.size()); ++row) {
    const AirfieldResult& a = module.airfields[static_cast<std::size_t>(row - 1)];
    const GridTexts& g = view.airfields;
    AppendRow(out, {cell(g, 1, row), cell(g, 2, row), cell(g, 3, row), cell(g, 4, row),
                    ClockFromShown(a.Sunrise), ClockFromShown(a.Sunset), ClockFromShown(a.Dawn),
                    ClockFromShown(a.Darkness), KindWords(a.Kind), cell(g, 9, row)});
  }

  out += kRowEnd;
  AppendRow(out, {"Номер", "Пункт", "Широта", "Долгота", "Курс", "Скорость", "Высота", "Время", "Освещение",
                  "Высота солнца", "Азимут солнца", "Курсовой угол солнца"});
  for (int row = 1; row <= static_cast<int>(module.route.size()); ++row) {
    const GridTexts& g = view.route;
    AppendRow(out, {cell(g, 1, row), cell(g, 2, row), cell(g, 3, row), cell(g, 4, row), cell(g, 5, row),
                    cell(g, 6, row), cell(g, 7, row), ClockFromShown(cell(g, 8, row)), cell(g, 9, row),
                    cell(g, 10, row), cell(g, 11, row), cell(g, 12, row)});
  }
  return out;
}

}  // namespace natlight
