#pragma once
// The results as CSV for spreadsheets (RFC 4180: fields separated by commas,
// quoted where they hold a comma, a quote or a line break, lines ended by
// CR LF; UTF-8; a header row first). Times are written HH:MM so that a
// spreadsheet reads them as times, kinds of day in words. Pure functions of
// the solved results, shared by the command line and the windows.

#include <string>
#include <string_view>
#include <vector>

#include "core/astro/events.hpp"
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

// A packed clock time as the windows show it ("  5.34", " 16.20") in the form
// a spreadsheet reads as a time ("05:34", "16:20"); empty for a text that is
// no time (blanks, the words of a kind of day).
std::string ClockFromShown(std::string_view shown);

// An event's time as the month table shows it (moved into the day when it
// falls outside 0..24), as HH:MM; empty when the event does not happen.
std::string ClockOfEvent(HourMin t);

// The kind of day in words ("полярный день"); empty for a day on which all
// four events happen.
std::string_view KindWords(EventKind kind);

// "1997-09-24".
std::string IsoDate(int year, int month, int day);

// One field as RFC 4180 writes it: quoted, quotes doubled, when it holds a
// comma, a quote, CR or LF; as it is otherwise.
std::string CsvField(std::string_view text);

// Days in order, one row each: Дата, Восход, Заход, Рассвет, Темнота, Вид дня.
std::string DaysCsv(const std::vector<DatedEvents>& days);

// The route results: the airfields' table, one empty line, the route's table.
// Airfields: Номер, Аэродром, Широта, Долгота, Восход, Заход, Рассвет,
// Темнота, Вид дня, Тип. Route: Номер, Пункт, Широта, Долгота, Курс,
// Скорость, Высота, Время, Освещение, Высота солнца, Азимут солнца, Курсовой
// угол солнца. Texts as the results window shows them, without their blanks;
// latitudes and longitudes stay packed degrees.minutes.
std::string RouteCsv(const RouteModule& module, const RouteResultsView& view);

}  // namespace natlight
