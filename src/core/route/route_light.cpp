/*
 * Flies a solved route again with its trace and judges the natural light at each traced step.
 * RouteLightOf retraces and hands the trace to LightAlong. LightAlong calls LightOfStep for each
 * step, keeps the darkest one and maps result rows to the steps that wrote them. DarkestText
 * formats the darkest step.
 */
#include "core/route/route_light.hpp"

#include <cmath>
#include <cstdio>

#include "core/astro/number_text.hpp"
#include "core/route/real_dates.hpp"
#include "core/route/walk.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {

RouteLight RouteLightOf(const RouteInput& input, const RouteSolution& solution, SkyCondition sky) {
  RouteTrace trace;
  RetraceRoute(input, solution, trace);
  return LightAlong(solution.module.task, trace, sky);
}

RouteLight LightAlong(const RouteTask& task, const RouteTrace& trace, SkyCondition sky) {
  RouteLight out;
  out.steps.reserve(trace.steps.size());
  for (const RouteTraceStep& s : trace.steps) {
    const RouteLightStep step = LightOfStep(task, s, sky);
    // The first step is the darkest by default at index 0. The strict < keeps the earliest of
    // equal totals.
    if (!out.steps.empty() && step.lux.total < out.steps[out.darkest].lux.total)
      out.darkest = out.steps.size();
    out.steps.push_back(step);
  }
  out.row_steps.assign(trace.rows.size(), 0);
  for (const RouteTraceRow& r : trace.rows)
    if (r.row < out.row_steps.size()) out.row_steps[r.row] = r.step;
  return out;
}

RouteLightStep LightOfStep(const RouteTask& task, const RouteTraceStep& s, SkyCondition sky,
                           BodyTable* bodies) {
  const MoonSite site{s.latitude, s.longitude, s.height_km * 1000.0};
  // The real date, not the walk's calendar day, is what the light is judged on, so moments run on
  // across midnights.
  const CivilDate date = RealDateOf(task, s.at);
  RouteLightStep step;
  step.minutes = s.minutes;
  step.date = date;
  step.clock = ClockOf(s.at.clock);
  const LightSample light = LightAt(task.Mode, site, date, step.clock, task.ZoneNumber, sky, bodies);
  step.latitude = s.latitude;
  step.longitude = s.longitude;
  step.height_km = s.height_km;
  step.sun_altitude = light.sun_altitude;
  step.moon_altitude = light.moon_altitude;
  step.lux = light.lux;
  step.point = s.point;
  return step;
}

std::string DarkestText(const RouteLight& light) {
  // Without steps, or with a darkest index outside them, the text is empty.
  if (light.steps.empty() || light.darkest >= light.steps.size()) return {};
  const RouteLightStep& s = light.steps[light.darkest];
  const std::string text = ReadableText(s.lux.total, 3);
  return text + " лк в " + ClockFaceText(s.clock) + ", " + LatitudeText(s.latitude) + ", " +
         LongitudeText(s.longitude);
}

}  // namespace natlight
