/*
 * Takes a take-off date from the walk's calendar into the real calendar. It then moves that date
 * on by the walk's day count, using the precise mode's month lengths and next-day rule.
 */
#include "core/route/real_dates.hpp"

#include "core/astro/solar_mode.hpp"

namespace natlight {

CivilDate RealDateOf(CivilDate takeoff) {
  // A day beyond the real month, such as 29 February 1900, becomes the next real date, 1 March.
  if (takeoff.day > DaysInMonthIn(SolarMode::Precise, takeoff.month, takeoff.year))
    return NextDateIn(SolarMode::Precise, takeoff);
  return takeoff;
}

CivilDate RealDateAfter(CivilDate takeoff, int days) {
  CivilDate d = RealDateOf(takeoff);
  for (int i = 0; i < days; ++i) d = NextDateIn(SolarMode::Precise, d);
  return d;
}

CivilDate TakeoffRealDate(const RouteTask& task) {
  // FlightYear is held as an offset from 1900.
  return RealDateOf({task.FlightYear + 1900, MonthOf(task.FlightDate), DayOf(task.FlightDate)});
}

CivilDate RealDateOf(const RouteTask& task, const RouteClock& at) {
  return RealDateAfter({task.FlightYear + 1900, MonthOf(task.FlightDate), DayOf(task.FlightDate)}, at.days);
}

}  // namespace natlight
