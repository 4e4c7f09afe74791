/*
 * Writes solved results as CSV text and names the files they are offered under. Each table row
 * goes through AppendRow, which runs every field through CsvField and ends the line with CR LF;
 * DecimalDegrees and UtcOffset turn the place and zone into columns repeated on every row. DaysCsv
 * writes a month's or year's days, RouteCsv the airfields' and route's tables from the results
 * window's texts, and the name functions build file names through FileNamePart.
 */
#include "core/export/csv.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/astro/clock.hpp"
#include "core/astro/numbers.hpp"
#include "core/astro/zones.hpp"
#include "core/tasks/control_rules.hpp"
#include "core/text/fixed_lists.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {
namespace {

constexpr std::string_view kRowEnd = "\r\n";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text as part of a file name: blanks become '_', and characters a file
// name cannot hold (or that some systems refuse) become '-'.
std::string FileNamePart(std::string_view text) {
  // Only byte values are tested, so UTF-8 letters (0x80 and up) pass unchanged: Нов Город/1
  // becomes Нов_Город-1.
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ' ')
      out += '_';
    else if (u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
      out += '-';
    else
      out += c;
  }
  return out;
}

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
  // events is read at d-1, so result.events must hold at least result.days entries.
  for (int d = 1; d <= result.days; ++d) days.push_back({year, month, d, result.events[d - 1]});
  return days;
}

std::string_view KindWords(EventKind kind) { return KindName(kDayKindWords, kind); }

namespace {

// "-12", "+3.5", "-0.25": a number, which a spreadsheet reads as one.
bool IsPlainNumber(std::string_view t) {
  // One sign, then digits with at most one point: -12 and +.5 pass; -, 1.2.3 and -1e5 do not.
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  bool digits = false, point = false;
  for (char c : t) {
    if (IsDigit(c))
      digits = true;
    else if (c == '.' && !point)
      point = true;
    else
      return false;
  }
  return digits;
}

}  // namespace

std::string CsvField(std::string_view text) {
  // Declared outside the test because text is pointed at it and must stay valid to the end.
  std::string guarded;
  // A text a spreadsheet would take for a formula keeps a leading apostrophe,
  // which spreadsheets read as "this is text" and do not show.
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
      !IsPlainNumber(text)) {
    guarded = "'";
    guarded += text;
    text = guarded;
  }
  // Quoting comes after the guard, so =A1,B first gets its apostrophe and is then quoted for its
  // comma, with any quote inside doubled.
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string DecimalDegrees(std::string_view packed) {
  if (Trim(packed).empty()) return {};
  const std::optional<double> value = ReadNumber(Trim(packed));
  if (!value) return {};
  // 55.36 is 55° 36′: 55 plus 0.36·100/60 gives 55.6000; the sign is taken off and put back, so
  // -37.30 gives -37.5000.
  const double whole = std::fabs(*value);
  // Minutes as typed: two digits after the point, perhaps with decimals.
  const double degrees = Int(whole) + Frac(whole) * 100 / 60;
  const std::string text = FormatFixed(*value < 0 ? -degrees : degrees, 0, 4);
  return std::string(Trim(text));
}

std::string UtcOffset(int zone_number) {
  // Zone 3 gives UTC+3, -11 gives UTC-11, zone 0 plain UTC.
  if (zone_number == 0) return "UTC";
  return std::string("UTC") + (zone_number > 0 ? "+" : "-") + std::to_string(std::abs(zone_number));
}

namespace {

std::string_view ModeWord(SolarMode mode) { return mode == SolarMode::Precise ? "точный" : "обычный"; }

}  // namespace

CsvPlace CsvPlaceOf(const MonthInput& in, SolarMode mode) {
  // The zone number comes from the zone index and the summer setting, so a summer hour is counted
  // in it.
  return {in.latitude, in.longitude, ZoneNumber(in.zone_index, SummerTimeOf(in.summer)), mode};
}

std::string DaysCsv(const std::vector<DatedEvents>& days, const CsvPlace& place) {
  std::string out;
  out.reserve(80 * (days.size() + 1));
  AppendRow(out, {"Дата", "Восход (ч:мин)", "Заход (ч:мин)", "Рассвет (ч:мин)", "Темнота (ч:мин)", "Вид дня",
                  "Широта (град)", "Долгота (град)", "Пояс", "Расчет"});
  // The place columns are the same on every row, so they are worked out once.
  const std::string latitude = DecimalDegrees(place.latitude);
  const std::string longitude = DecimalDegrees(place.longitude);
  const std::string zone = UtcOffset(place.zone_number);
  for (const DatedEvents& d : days) {
    const EventTimes& t = d.events.times;
    AppendRow(out, {IsoDate(d.year, d.month, d.day), ClockFaceText(ShownEventClock(t.sunrise)),
                    ClockFaceText(ShownEventClock(t.sunset)), ClockFaceText(ShownEventClock(t.dawn)),
                    ClockFaceText(ShownEventClock(t.darkness)), KindWords(d.events.kind), latitude, longitude,
                    zone, ModeWord(place.mode)});
  }
  return out;
}

std::string MonthCsvName(const MonthInput& in) {
  std::string where(Trim(in.place));
  if (where.empty()) where = std::string(Trim(in.latitude)) + '_' + std::string(Trim(in.longitude));
  // Without a place name the coordinates name the file; substr(0, 7) keeps the year and month of
  // the ISO date, as in 1997-09.
  return FileNamePart(where) + '_' + IsoDate(in.year, in.month, 1).substr(0, 7);
}

std::string MoonCsvName(std::string_view latitude, std::string_view longitude, int year, int month,
                        std::optional<int> day) {
  // With no day the first of the month builds the date, of which only year and month are kept.
  const std::string date = IsoDate(year, month, day.value_or(1));
  return "Луна_" + FileNamePart(std::string(Trim(latitude)) + '_' + std::string(Trim(longitude))) + '_' +
         (day ? date : date.substr(0, 7));
}

std::string RouteCsv(const RouteModule& module, const RouteResultsView& view) {
  std::string out;
  auto cell = [](const GridTexts& grid, int column, int row) { return Trim(CellText(grid, column, row)); };
  auto degrees = [&](const GridTexts& grid, int column, int row) {
    return DecimalDegrees(cell(grid, column, row));
  };
  const RouteTask& task = module.task;
  const std::string date = IsoDate(task.FlightYear + 1900, task.FlightMonth, DayOf(task.FlightDate));
  const std::string zone = UtcOffset(task.ZoneNumber);
  const std::string_view mode = ModeWord(task.Mode);

  AppendRow(out, {"Номер", "Аэродром", "Широта (град)", "Долгота (град)", "Восход (ч:мин)", "Заход (ч:мин)",
                  "Рассвет (ч:мин)", "Темнота (ч:мин)", "Вид дня", "Тип", "Дата вылета", "Пояс", "Расчет"});
  // Airfield results and grid rows are matched by number, module.airfields[row-1] with grid row
  // row; columns 1, 2 and 9 go as shown, 3 and 4 as decimal degrees.
  for (int row = 1; row <= static_cast<int>(module.airfields.size()); ++row) {
    const AirfieldResult& a = module.airfields[static_cast<std::size_t>(row - 1)];
    const GridTexts& g = view.airfields;
    AppendRow(out, {cell(g, 1, row), cell(g, 2, row), degrees(g, 3, row), degrees(g, 4, row),
                    ClockFaceText(ClockOfShown(a.Sunrise)), ClockFaceText(ClockOfShown(a.Sunset)),
                    ClockFaceText(ClockOfShown(a.Dawn)), ClockFaceText(ClockOfShown(a.Darkness)),
                    KindWords(a.Kind), cell(g, 9, row), date, zone, mode});
  }

  // A bare row end leaves the empty line between the two tables.
  out += kRowEnd;
  AppendRow(out, {"Номер", "Пункт", "Широта (град)", "Долгота (град)", "Курс (град)", "Скорость (км/ч)",
                  "Высота (м)", "Время (ч:мин)", "Освещение", "Высота солнца (град)", "Азимут солнца (град)",
                  "Курсовой угол солнца (град)", "Дата вылета", "Пояс", "Расчет"});
  for (int row = 1; row <= static_cast<int>(module.route.size()); ++row) {
    const GridTexts& g = view.route;
    // The row count comes from module.route, but every field, the time in column 8 included, is
    // read from the view's grid text.
    AppendRow(out, {cell(g, 1, row), cell(g, 2, row), degrees(g, 3, row), degrees(g, 4, row), cell(g, 5, row),
                    cell(g, 6, row), cell(g, 7, row), ClockFaceText(ClockOfShown(cell(g, 8, row))),
                    cell(g, 9, row), cell(g, 10, row), cell(g, 11, row), cell(g, 12, row), date, zone, mode});
  }
  return out;
}

std::string RouteCsvName(const RouteModule& module, const RouteResultsView& view) {
  const RouteTask& task = module.task;
  // The first airfield row names the file, or its coordinates when its name cell is blank.
  std::string where(Trim(CellText(view.airfields, 2, 1)));
  if (where.empty())
    where = std::string(Trim(CellText(view.airfields, 3, 1))) + '_' +
            std::string(Trim(CellText(view.airfields, 4, 1)));
  return "маршрут_" + FileNamePart(where) + '_' +
         IsoDate(task.FlightYear + 1900, task.FlightMonth, DayOf(task.FlightDate));
}

}  // namespace natlight
