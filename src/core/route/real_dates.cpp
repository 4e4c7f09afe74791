#include "core/route/real_dates.hpp"

#include "core/astro/solar_mode.hpp"

namespace natlight {
namespace {

// The day after a date of the real calendar.
CivilDate NextRealDay(CivilDate d) {
  if (d.day < DaysInMonthIn(SolarMode::Precise, d.month, d.year)) return {d.year, d.month, d.day + 1};
  if (d.month < 12) return {d.year, d.month + 1, 1};
  return {d.year + 1, 1, 1};
}

}  // namespace

CivilDate TakeoffRealDate(const RouteTask& task) {
  const int year = task.FlightYear + 1900;
  const int month = MonthOf(task.FlightDate);
  const int day = DayOf(task.FlightDate);
  const int days = DaysInMonthIn(SolarMode::Precise, month, year);
  if (day > days) return NextRealDay({year, month, days});
  return {year, month, day};
}

CivilDate RealDateOf(const RouteTask& task, const RouteClock& at) {
  CivilDate d = TakeoffRealDate(task);
  for (int i = 0; i < at.days; ++i) d = NextRealDay(d);
  return d;
}

}  // namespace natlight
