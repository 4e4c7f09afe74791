/*
 * Builds a route task filled in to try at once: the settings of the flight day, clock zone and
 * times, and the grids of two airfields and five route points, each cell kept as the text a grid
 * row holds.
 */
#include "core/route/example.hpp"

namespace natlight {

RouteSettings ExampleRouteSettings() {
  RouteSettings s;
  s.FlightDate = DayMonth(15.10);  // 15 October 2024
  s.Year = 2024;
  s.ZoneIndex = 3;  // Moscow
  // Packed hours.minutes, as the date above packs day.month: 16.20 stands for 16:20, and 0.15 for
  // fifteen minutes.
  s.Tvzl = HourMin(16.20);
  s.Tipm = HourMin(0.15);
  s.Tipom = HourMin(0.20);
  s.Tkpm = HourMin(0.15);
  s.SummerTime = Summer::Off;
  s.HeightVariant = HeightMode::Flight;
  return s;
}

RouteGrids ExampleRouteGrids() {
  // Cells stay text padded with blanks as the grids show them, and of the five points only the
  // third carries kTargetMark.
  RouteGrids g;
  // name, latitude, longitude, elevation (m), take-off course
  g.airfields = {
      {"Внуково", "   55.36", "   37.17", "    204", "   240"},
      {"Шереметьево", "   55.58", "   37.25", "    192", "   250"},
  };
  // name, latitude, longitude, course, speed, flight height, terrain height, target
  g.points = {
      {"Калуга", "   54.31", "   36.16", "  120", "   600", "    3000", "     200", ""},
      {"Тула", "   54.12", "   37.37", "   80", "   600", "    3000", "     170", ""},
      {"Рязань", "   54.37", "   39.44", "   10", "   600", "    3000", "     120", kTargetMark},
      {"Владимир", "   56.08", "   40.25", "  280", "   600", "    3000", "     130", ""},
      {"Клин", "   56.20", "   36.44", "  120", "   600", "    3000", "     160", ""},
  };
  return g;
}

}  // namespace natlight
