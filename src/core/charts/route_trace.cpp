/*
 * Builds the route charts' data by flying the solved walk again through RetraceRoute with a trace
 * attached. Each trace step becomes a sample in flight order, and a step reached over a timed leg
 * also adds that leg's great circle. LightAlong then gives the same steps their illuminance and
 * moon altitude, matched by index. The trace's rows become marks at their step's sample, and the
 * airfield grid adds the airfields.
 */
#include "core/charts/route_trace.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "core/astro/numbers.hpp"
#include "core/route/airfields.hpp"
#include "core/route/route_light.hpp"
#include "core/route/walk.hpp"
#include "core/text/fixed_lists.hpp"
#include "core/text/mode_mark.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {
namespace {

// Points of a timed leg's great circle on the map.
constexpr int kTimedLegPieces = 16;

// Into -180..180, as the map's marks expect.
double EastOf(double degrees) {
  // std::fmod leaves a value in (-360, 360) with the input's sign, so one correction each way
  // brings any input into (-180, 180]: 200 gives -160, -190 gives 170, -180 gives 180.
  double lon = std::fmod(degrees, 360.0);
  if (lon > 180.0) lon -= 360.0;
  if (lon <= -180.0) lon += 360.0;
  return lon;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "24 сентября 1997 г., взлёт 17:00", and the mode when it is the precise one.
std::string TitleOf(const RouteTask& t) {
  const int month = MonthOf(t.FlightDate);
  // Tvzl packs hours.minutes: 17.30 gives hour 17 and, from the fraction times 100, minute 30;
  // Round absorbs a fraction such as 0.2999… that the binary value may hold.
  const int hour = static_cast<int>(Int(t.Tvzl.value));
  const int minute = static_cast<int>(Round(Frac(t.Tvzl.value) * 100));
  std::string title = std::to_string(DayOf(t.FlightDate)) + " ";
  // A month outside 1..12 leaves the name out instead of indexing the name list with it.
  if (month >= 1 && month <= 12) title += std::string(MonthName(kMonthGenitiveLower, month)) + " ";
  title +=
      std::to_string(t.FlightYear + 1900) + " г., взлёт " + std::to_string(hour) + ":" + TwoDigits(minute);
  return title + ModeMark(t.Mode, ModeMarkPlace::Caption);
}

RouteSample SampleOf(const RouteTraceStep& s, int zone_number) {
  RouteSample out;
  out.minutes = s.minutes;
  out.clock = s.at.clock;
  out.greenwich = ZoneToGreenwich(s.at.clock, zone_number);
  out.latitude = DegMinToDegrees(s.latitude);
  out.longitude = EastOf(DegMinToDegrees(s.longitude));
  out.sun_altitude = s.sun_altitude;
  out.twilight_altitude = s.twilight_altitude;
  out.rise_altitude = s.rise_altitude;
  out.state = s.state;
  out.after_timed_leg = s.after_timed_leg;
  return out;
}

}  // namespace

RouteChartData RouteChartOf(const RouteInput& input, const RouteSolution& solution) {
  const RouteModule& m = solution.module;
  const RouteTask& task = m.task;
  RouteChartData d;
  d.title = TitleOf(task);
  d.zone_name = std::string(Trim(task.ZoneName));
  if (task.SummerTime == Summer::On) d.zone_name += ", летнее время";
  d.zone_number = task.ZoneNumber;
  d.takeoff = task.Tvzl;

  RouteTrace trace;
  // RetraceRoute fills trace as it flies; trace.rows point into flown.rows by index.
  const FlownRoute flown = RetraceRoute(input, solution, trace);

  d.samples.reserve(trace.steps.size());
  for (const RouteTraceStep& s : trace.steps) {
    d.samples.push_back(SampleOf(s, task.ZoneNumber));
    // s.point is the 1-based number of the point reached, so a leg ending at point 3 runs from
    // points[1] to points[2]; the bounds skip a step with no previous point or one past the
    // module's points.
    if (s.after_timed_leg && s.point >= 2 && s.point <= static_cast<int>(m.points.size())) {
      const RoutePoint& from = m.points[s.point - 2];
      const RoutePoint& to = m.points[s.point - 1];
      d.timed_legs.push_back(
          LegTrack(from.Latitude, from.Longitude, to.Latitude, to.Longitude, kTimedLegPieces));
    }
  }

  // The light of the same walk, step for step, under a clear sky.
  const RouteLight light = LightAlong(task, trace);
  // light.steps is read by the sample's index, so LightAlong must yield one step per trace step in
  // the same order.
  for (std::size_t i = 0; i < d.samples.size(); ++i) {
    d.samples[i].total_lux = light.steps[i].lux.total;
    d.samples[i].light_class = IlluminanceClassOf(light.steps[i].lux.total);
    d.samples[i].moon_altitude = light.steps[i].moon_altitude;
  }

  for (const RouteTraceRow& r : trace.rows) {
    const RouteSample& at = d.samples[r.step];
    const RouteResultRow& row = flown.rows[r.row];
    RouteMark mark;
    mark.minutes = at.minutes;
    mark.latitude = at.latitude;
    mark.longitude = at.longitude;
    mark.sun_altitude = at.sun_altitude;
    mark.state = at.state;
    switch (r.kind) {
      case RouteRowKind::Point:
        mark.kind = RouteMarkKind::Point;
        mark.label = std::string(Trim(row.PointName));
        break;
      case RouteRowKind::Meeting:
        mark.kind = RouteMarkKind::Meeting;
        mark.label = std::string(Trim(row.Event));
        // A meeting falls between steps, so it takes its own place from the row, in radians,
        // rather than the sample's position.
        mark.latitude = r.latitude_rad * kRadToDegExact;
        mark.longitude = EastOf(r.longitude_rad * kRadToDegExact);
        break;
      case RouteRowKind::PassedEvent:
        // Somewhere on the timed leg that ends at this step.
        mark.kind = RouteMarkKind::PassedEvent;
        mark.label = std::string(Trim(row.Event));
        // The span starts at the previous sample's minute, so it covers the whole leg; at the
        // first step it shrinks to that step's minute.
        mark.from_minutes = r.step > 0 ? d.samples[r.step - 1].minutes : at.minutes;
        break;
    }
    d.marks.push_back(std::move(mark));
  }

  for (int i = 1; i <= task.AirfieldCount; ++i) {
    const auto lat = ReadNumber(CellText(input.airfields, kAirfieldLatitudeCol, i));
    const auto lon = ReadNumber(CellText(input.airfields, kAirfieldLongitudeCol, i));
    if (!lat || !lon) continue;  // not met after a solve: it read them all
    d.airfields.push_back({std::string(Trim(CellText(input.airfields, kAirfieldNameCol, i))),
                           {DegMinToDegrees(DegMin(*lat)), EastOf(DegMinToDegrees(DegMin(*lon)))}});
  }
  return d;
}

}  // namespace natlight
