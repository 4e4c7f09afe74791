#pragma once
// The options the point commands share: the date and clock time, the place
// and its legal clock, the mode and the answer's form, and for month and year
// the daylight chart with its television day. Each command's arguments
// derive from DateArgs or PlaceArgs, and its table joins these rows with its
// own; the same rows become the task's input and its JSON echo here.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/command.hpp"
#include "cli/output.hpp"
#include "core/astro/illumination.hpp"
#include "core/astro/zones.hpp"
#include "core/charts/daylight.hpp"
#include "core/export/csv.hpp"
#include "core/tasks/control_rules.hpp"
#include "core/tasks/month_solve.hpp"

namespace natlight::cli {

// The values of the shared rows; a command's table says which of them it
// takes.
struct PointArgs {
  std::string zone;
  bool summer = false;
  std::string latitude;
  std::string longitude;
  std::string height;
  bool precise = false;
  bool json = false;
  bool window_texts = false;
  bool csv = false;
};

// The commands of one date: position, day, moon and light.
struct DateArgs : PointArgs {
  std::string date;
  std::string time;
};

// The commands of a named place over many days: month and year.
struct PlaceArgs : PointArgs {
  std::string place;
  std::string chart;
  std::string lux;
  bool snow = false;
  std::string cloud;
};

// Rows of several tables as one table, in order.
template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> JoinOptions(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> out{};
  auto at = out.begin();
  ((at = std::copy(parts.begin(), parts.end(), at)), ...);
  return out;
}

// The rows a table may leave out, as bits of its choice.
enum SharedRow : unsigned {
  kTimeRow = 1u << 0,         // --time after --date
  kHeightRow = 1u << 1,       // --height after --lon
  kPreciseRow = 1u << 2,      // --precise before --json
  kWindowTextsRow = 1u << 3,  // --window-texts after --json
  kCsvRow = 1u << 4,          // --csv last
};

// How many of the rows `of` the choice `rows` takes.
constexpr std::size_t RowCount(unsigned rows, unsigned of) { return std::popcount(rows & of); }

// Help of --summer and --height of the one-date commands (position words
// its --summer its own way).
inline constexpr std::string_view kSummerHelp = "Учитывать переход на летнее время";
inline constexpr std::string_view kObserverHeightHelp = "Высота точки наблюдения над уровнем моря, м";

// --zone, --summer, --lat, --lon, and --height with kHeightRow.
template <class Args, unsigned kRows>
constexpr auto ZonePlaceOptions(std::string_view summerHelp, std::string_view heightHelp) {
  std::array<Option<Args>, 4 + RowCount(kRows, kHeightRow)> out{{
      Text<Args>("--zone", "0..24", "Пояс: номер в списке окна (3 - московское)", &PointArgs::zone,
                 kRequired),
      Flag<Args>("--summer", summerHelp, &PointArgs::summer),
      Text<Args>("--lat", "ГРАД.МИН", "Широта, южная со знаком минус", &PointArgs::latitude, kRequired),
      Text<Args>("--lon", "ГРАД.МИН", "Долгота, западная со знаком минус", &PointArgs::longitude, kRequired),
  }};
  if constexpr (RowCount(kRows, kHeightRow) != 0)
    out[4] = Text<Args>("--height", "М", heightHelp, &PointArgs::height, kRequired);
  return out;
}

// The first rows of a one-date command: --date, --time with kTimeRow, then
// the zone and place (the observer's height with kHeightRow).
template <class Args, unsigned kRows>
constexpr auto DatePlaceOptions(std::string_view summerHelp = kSummerHelp) {
  std::array<Option<Args>, 5 + RowCount(kRows, kTimeRow | kHeightRow)> out{};
  auto at = out.begin();
  *at++ = Text<Args>("--date", "ГГГГ-ММ-ДД", "Дата", &DateArgs::date, kRequired);
  if constexpr (RowCount(kRows, kTimeRow) != 0)
    *at++ = Text<Args>("--time", "ЧЧ:ММ", "Время пояса", &DateArgs::time, kRequired);
  std::ranges::copy(ZonePlaceOptions<Args, kRows>(summerHelp, kObserverHeightHelp), at);
  return out;
}

// The last rows of a point command: --precise with kPreciseRow, --json,
// --window-texts with kWindowTextsRow, --csv with kCsvRow.
template <class Args, unsigned kRows>
constexpr auto AnswerOptions(std::string_view csvHelp = "Вывод в CSV") {
  std::array<Option<Args>, 1 + RowCount(kRows, kPreciseRow | kWindowTextsRow | kCsvRow)> out{};
  auto at = out.begin();
  if constexpr (RowCount(kRows, kPreciseRow) != 0)
    *at++ = Flag<Args>("--precise", kPreciseHelp, &PointArgs::precise);
  *at++ = Flag<Args>("--json", "Вывод в JSON", &PointArgs::json);
  if constexpr (RowCount(kRows, kWindowTextsRow) != 0)
    *at++ = Flag<Args>("--window-texts", kWindowTextsHelp, &PointArgs::window_texts);
  if constexpr (RowCount(kRows, kCsvRow) != 0)
    *at = Flag<Args>("--csv", csvHelp, &PointArgs::csv, kCommandLineOnly);
  return out;
}

// --json and --csv are two answers of which a call takes one.
inline constexpr Exclusive kJsonOrCsv[] = {{"--json", "--csv"}};

// month's and year's rows after their own first: --zone .. --csv;
// `placeHelp` tells what the place's name is for.
template <class Args>
constexpr auto PlaceOptions(std::string_view placeHelp) {
  return JoinOptions(
      ZonePlaceOptions<Args, kHeightRow>("Учитывать переход на летнее время (не для пояса 0)",
                                         "Высота пункта над уровнем моря, м"),
      std::array{Text<Args>("--place", "НАЗВАНИЕ", placeHelp, &PlaceArgs::place)},
      AnswerOptions<Args, kPreciseRow | kWindowTextsRow | kCsvRow>("Вывод в CSV: строка на каждый день"));
}

// --chart, --lux, --snow, --cloud; `chartHelp` tells what the chart spans.
template <class Args>
constexpr std::array<Option<Args>, 4> ChartOptions(std::string_view chartHelp) {
  return {{
      Text<Args>("--chart", "ФАЙЛ", chartHelp, &PlaceArgs::chart, kNotEmpty),
      Text<Args>("--lux", "ЛК", "График: и телевизионный день при этой освещенности, лк (как у команды day)",
                 &PlaceArgs::lux),
      Flag<Args>("--snow", "График: со снеговым покровом (с --lux)", &PlaceArgs::snow),
      Text<Args>("--cloud", "0..6", "График: облачность (с --lux), как у команды day", &PlaceArgs::cloud),
  }};
}

// What --summer asks for at Greenwich (zone 0), whose clock has no summer
// hour: position's and day's solves take it as typed and gray the box
// themselves; the other windows leave the box unchecked.
enum class GreenwichSummer { AsTyped, Unchecked };

// The zone and place of the shared rows into a task's input: zone_index,
// summer, latitude, longitude, and height where the input has one.
template <class Input>
void SetZonePlace(const PointArgs& a, GreenwichSummer greenwich, Input& in) {
  in.zone_index = ParseZoneIndex(a.zone);
  const bool summer = a.summer && (greenwich == GreenwichSummer::AsTyped || HasSummerTime(in.zone_index));
  in.summer = summer ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  if constexpr (requires { in.height; }) in.height = a.height;
}

// A one-date task's input: the date as the caller has read it, then the
// zone and place. The caller reads first whatever it refuses before the zone.
template <class Input>
Input DatePlaceInput(const CalendarDate& date, const PointArgs& a, GreenwichSummer greenwich) {
  Input in;
  in.day = date.day;
  in.month = date.month;
  in.year = date.year;
  SetZonePlace(a, greenwich, in);
  return in;
}

// The shared rows as a typed answer echoes them under "input": "date",
// "time" when given, "zone", and "place" with the height where the input
// has one.
template <class Input>
void WriteDatePlace(JsonWriter& j, const Input& in, const std::string* time = nullptr) {
  j.key("date").string(IsoDate(in.year, in.month, in.day));
  if (time) j.key("time").string(*time);
  WriteZone(j, in.zone_index, SummerTimeOf(in.summer));
  if constexpr (requires { in.height; })
    WritePlace(j, in.latitude, in.longitude, &in.height);
  else
    WritePlace(j, in.latitude, in.longitude);
}

// The month task's inputs from the shared options (the month and year are
// the command's own). The window disables its summer box for Greenwich and
// leaves it unchecked.
MonthInput PlaceInput(const PlaceArgs& a);

// The television day the chart options ask for, checked before any solve.
std::optional<TvRequest> ChartTv(const PlaceArgs& a);

// The request as month's and year's typed answers echo it under "input":
// "month" ("1997-09"), or "year" (1997) for `wholeYear`, then the zone, the
// place with its height and name, and the mode.
void WritePlaceInput(JsonWriter& j, const MonthInput& in, bool precise, bool wholeYear);

// Their typed answer: the request, then the days.
void WriteDaysJson(const MonthInput& in, bool precise, bool wholeYear, const std::vector<DatedEvents>& days,
                   std::string& out);

}  // namespace natlight::cli
