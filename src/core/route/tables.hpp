#pragma once
// The route task's values and tables: what the input window hands to the
// route walk and the airfield step, and the texts they hand to the results
// window. Plain values; one RouteModule holds one solve's worth of them.

#include <string>
#include <vector>

#include "core/astro/events.hpp"
#include "core/astro/numbers.hpp"
#include "core/astro/solar_mode.hpp"
#include "core/astro/summer_time.hpp"

namespace natlight {

// The height for which the illumination along the route is worked out: the
// terrain heights (at the ground surface) or the flight heights. Stored as 1
// and 2.
enum class HeightMode : int { Ground = 1, Flight = 2 };

// The route task's settings as the solve fixes them.
struct RouteTask {
  DayMonth FlightDate;              // take-off date; the walk never changes it
  int FlightMonth = 9;              // 1..12
  int FlightYear = 97;              // calendar year - 1900
  int ZoneIndex = 3;                // position in the zone list, 0..24
  Summer SummerTime = Summer::Off;  // the summer hour on the chosen clock
  int ZoneNumber = 3;               // hours the chosen clock is ahead of Universal Time
  HourMin Tvzl;                     // take-off clock time
  HourMin Tipm;                     // flight time take-off -> initial route point (ИПМ)
  HourMin Tipom;                    // flight time target -> initial point of the return (ИПОМ)
  HourMin Tkpm;                     // flight time final route point (КПМ) -> landing
  int AirfieldCount = 2;            // 2..10
  int RoutePointCount = 2;          // 2..20 points between take-off and landing
  int IpomIndex = 0;                // record after the marked target; 0 without a target
  HeightMode HeightVariant = HeightMode::Ground;  // the heights the sun is seen from
  std::string MonthName;                          // month as listed in the month list ("СЕНТЯБРЯ")
  std::string ZoneName;                           // zone as listed in the zone list ("Московское")
  SolarMode Mode = SolarMode::Design;             // how the walk and the airfields place the sun
};

// One record of the route: the take-off airfield, a route point, or the
// landing airfield, as numbers read from its row of the route grid.
struct RoutePoint {
  int Number = 0;     // the record's own number k (row k of the route grid)
  DegMin Latitude;    // south negative
  DegMin Longitude;   // west negative
  double Course = 0;  // degrees, as typed
  double Speed = 0;   // km/h, as typed
  double Height = 0;  // metres: flight height, or terrain height at the ground variant
};

// Records 1..RoutePointCount + 2; element k - 1 is record k.
using RoutePoints = std::vector<RoutePoint>;

// Sunrise, sunset, dawn and darkness at one airfield as shown (8 characters:
// a time in 8:2, eight blanks, or half of a day-kind word).
struct AirfieldResult {
  std::string Sunrise, Sunset, Dawn, Darkness;
  // The kind of day the texts show, for the exports that name it in words.
  EventKind Kind = EventKind::AllEvents;
};

// One entry per airfield, in the order of the airfield grid's rows.
using AirfieldResults = std::vector<AirfieldResult>;

// One row of the route result table: a point, a meeting with an event on a
// flown leg, or an event passed during a timed leg. Each text at most 15
// characters.
struct RouteResultRow {
  std::string PointName, Latitude, Longitude, Course, Speed, Height, Time, Event, SunAltitude, SunAzimuth,
      SunCourseAngle;
};

// Rows in flight order; its size is the result count. It grows past 50 rows
// rather than dropping any.
using RouteResults = std::vector<RouteResultRow>;

// A string grid's cell texts, [row][column]; row 0 holds the headings and
// column 0 is the narrow fixed column. The route windows' four grids in this
// form pass between the windows, the core and the printout.
using GridTexts = std::vector<std::vector<std::string>>;

// The text of a cell, empty outside the grid.
inline const std::string& CellText(const GridTexts& grid, int column, int row) {
  static const std::string empty;
  if (row < 0 || column < 0 || row >= static_cast<int>(grid.size())) return empty;
  const std::vector<std::string>& r = grid[row];
  return column < static_cast<int>(r.size()) ? r[column] : empty;
}

// One solve of the route task: its settings, its route and both result tables.
struct RouteModule {
  RouteTask task;
  RoutePoints points;
  AirfieldResults airfields;
  RouteResults route;
};

}  // namespace natlight
