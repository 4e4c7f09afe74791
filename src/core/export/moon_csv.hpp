#pragma once
// The moon and light answers as CSV, in the form of the other tables
// (csv.hpp: header row, CR LF, times HH:MM, numbers with a point).

#include <string>
#include <vector>

#include "core/route/route_light.hpp"
#include "core/tasks/moon_solve.hpp"

namespace natlight {

// The numbers of these tables and of the command line's answers of the same
// values: a fixed count of decimals, no blanks ("41.3", "-0.250"), and an
// illuminance in lux with four significant digits ("0.0005", "1.288e+05"),
// as a program reads them; a page or a window shows lux by ReadableText.
std::string NumberText(double x, int decimals);
std::string LuxText(double lux);

// One row: Дата, Восход Луны, Заход Луны, Кульминация, Высота в кульминации,
// Освещенная доля, Фаза, Возраст, Луна весь день; an event that does not
// happen is empty, and the last says why on a date with neither ("не
// заходит", "не восходит").
std::string MoonDayCsv(const MoonDayResult& result);

// The month's days (Дата, Восход Луны, Заход Луны, Освещенная доля, Луна
// весь день), then
// one empty line and the principal phases (Фаза, Дата, Время).
std::string MoonMonthCsv(const MoonMonthResult& result);

// Light samples, one row each: Время, Высота Солнца, Азимут Солнца, Высота
// Луны, Азимут Луны, Освещенная доля, Солнце лк, Луна лк, Небо лк, Всего лк.
std::string LightCsv(const std::vector<LightSample>& samples);

// The night's curve, one row per sample from 12:00 to 12:00 (Время past
// midnight as the next day's clock): Время, Высота Солнца, Высота Луны,
// Солнце лк, Луна лк, Небо лк, Всего лк; then one empty line and the
// stretches (Начало, Конец, Освещенность: "выше порога" or "ниже порога").
std::string NightCurveCsv(const NightCurve& night);

// The illuminance along a route, one row per step of the walk: Минуты полета,
// Время, Широта, Долгота (degrees), Высота Солнца, Высота Луны, Всего лк.
std::string RouteLightCsv(const RouteLight& light);

}  // namespace natlight
