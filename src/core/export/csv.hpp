#pragma once
// The results as CSV for spreadsheets (RFC 4180: fields separated by commas,
// quoted where they hold a comma, a quote or a line break, lines ended by
// CR LF; UTF-8; a header row first, with the units). Times are written HH:MM
// so that a spreadsheet reads them as times, kinds of day in words, latitudes
// and longitudes in decimal degrees. Every row also says what it was made
// for (the place, the clock's offset from UTC, the mode; for a route the
// flight date), so that a row copied elsewhere keeps its meaning. Pure
// functions of the solved results, shared by the command line and the
// windows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/astro/calendar.hpp"
#include "core/astro/events.hpp"
#include "core/astro/solar_mode.hpp"
#include "core/route/solve.hpp"
#include "core/tasks/month_solve.hpp"

namespace natlight {

// One day of a month or year table: its date and its events as computed.
struct DatedEvents {
  int year = 0;   // calendar year
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  DayEvents events;
};

// The days of a solved month, in order.
std::vector<DatedEvents> MonthDays(int year, int month, const MonthResult& result);

// The kind of day in words ("полярный день"); empty for a day on which all
// four events happen.
std::string_view KindWords(EventKind kind);

// One field as RFC 4180 writes it: quoted, quotes doubled, when it holds a
// comma, a quote, CR or LF; as it is otherwise. A text that starts with =, +,
// -, @, a tab or CR and is not a number gets a leading apostrophe, so that a
// spreadsheet shows it as text instead of running it as a formula.
std::string CsvField(std::string_view text);

// A packed degrees.minutes value (55.36, south and west negative) in decimal
// degrees with four decimals ("55.6000"); empty for a text that is no number.
std::string DecimalDegrees(std::string_view packed);

// "UTC+3", "UTC-11", "UTC": the clock `zone_number` hours ahead of UTC.
std::string UtcOffset(int zone_number);

// What the month and year tables were made for.
struct CsvPlace {
  std::string latitude, longitude;  // packed degrees.minutes, as typed
  int zone_number = 0;              // hours the clock is ahead of UTC, summer hour included
  SolarMode mode = SolarMode::Design;
};
CsvPlace CsvPlaceOf(const MonthInput& in, SolarMode mode);

// Days in order, one row each: Дата, Восход, Заход, Рассвет, Темнота, Вид дня,
// then the place's Широта, Долгота, Пояс and the mode (Расчет).
std::string DaysCsv(const std::vector<DatedEvents>& days, const CsvPlace& place);

// The name a month's table is offered under: the place (or its coordinates)
// and the month, "ВЛАДИВОСТОК_1997-09", without characters a file name
// cannot hold.
std::string MonthCsvName(const MonthInput& in);
// The name the moon's tables are offered under: the place's coordinates and
// the date, or the month without a day: "Луна_56.00_37.37_2024-01-25".
std::string MoonCsvName(std::string_view latitude, std::string_view longitude, int year, int month,
                        std::optional<int> day);

// The route results: the airfields' table, one empty line, the route's table.
// Airfields: Номер, Аэродром, Широта, Долгота, Восход, Заход, Рассвет,
// Темнота, Вид дня, Тип. Route: Номер, Пункт, Широта, Долгота, Курс,
// Скорость, Высота, Время, Освещение, Высота солнца, Азимут солнца, Курсовой
// угол солнца. Both end with the flight date (Дата вылета), Пояс and Расчет.
// Texts as the results window shows them, without their blanks.
std::string RouteCsv(const RouteModule& module, const RouteResultsView& view);

// The name the route's tables are offered under: the take-off airfield and
// the flight date, "маршрут_Внуково_1997-09-24".
std::string RouteCsvName(const RouteModule& module, const RouteResultsView& view);

}  // namespace natlight
