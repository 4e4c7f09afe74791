#pragma once
// The natural illuminance along a solved route: at every evaluation of the
// walk (the take-off, every minute of the flown legs, every point reached)
// the moon's altitude and the total illuminance of sun, moon and night sky,
// for the results' CSV and JSON and the route chart's illuminance curve.
// The walk is flown once more with its trace, in the mode the route was
// solved in; the rows the results show are not changed.

#include <cstddef>
#include <string>
#include <vector>

#include "core/astro/moon/moon_light.hpp"
#include "core/route/solve.hpp"

namespace natlight {

struct RouteLightStep {
  double minutes = 0.0;  // flight time since take-off
  CivilDate date;        // the real date of the evaluation (RealDateOf)
  ClockMinute clock;     // zone clock minute of the evaluation on `date`
  DegMin latitude, longitude;
  double height_km = 0.0;      // the height the sky is judged from
  double sun_altitude = 0.0;   // degrees, topocentric, refracted
  double moon_altitude = 0.0;  // degrees, topocentric, refracted
  Lux lux;
  int point = 0;  // the record reached here; 0 at a minute step
};

struct RouteLight {
  std::vector<RouteLightStep> steps;
  // For each result row (in the results' order) the step that wrote it.
  std::vector<std::size_t> row_steps;
  // The step of the least total illuminance (the first of equal ones).
  std::size_t darkest = 0;
};

// Given:    the input window's state and its solve, the sky condition.
// Returned: the light at every step of the walk and of every result row.
RouteLight RouteLightOf(const RouteInput& input, const RouteSolution& solution,
                        SkyCondition sky = SkyCondition::Clear);

// The same from a walk already flown with its trace (RetraceRoute); task:
// the task it was flown under (FlightYear, ZoneNumber, Mode).
RouteLight LightAlong(const RouteTask& task, const RouteTrace& trace, SkyCondition sky = SkyCondition::Clear);

// The light of one evaluation of the walk (LightAlong's step); bodies: a
// table of the moon's and sun's places to share between calls, or null.
RouteLightStep LightOfStep(const RouteTask& task, const RouteTraceStep& step, SkyCondition sky,
                           BodyTable* bodies = nullptr);

// Given:    the light of a route.
// Returned: the least illuminance of the flight and where it was met, as
//           the results window shows it: "0.00052 лк в 23:41, 55°45′ с.ш.,
//           37°37′ в.д."; empty without steps.
std::string DarkestText(const RouteLight& light);
// Its caption in the results window and on their printout.
inline constexpr const char* kDarkestCaption = "Наименьшая освещенность:";

}  // namespace natlight
