#pragma once
// Take-off windows: a stored route flown at every take-off time of a span of
// dates at a fixed step, the light each flight meets checked against the
// crew's requirements, and the runs of take-off times that meet them all.
//
// The track over the ground does not depend on the take-off time, so it is
// walked once; every take-off time then only places the sun and the moon
// over that track at its own instants, with the same routines, in the same
// order and from the same numbers as the route's solve, so each flight's
// states and illuminance are exactly those of solving the route at that
// take-off time. A minute whose sun and moon, bounded from a nearby minute
// worked out, cannot change the least illuminance, a requirement's worst
// value or the walk's state is not worked out at all. Minutes inside a leg
// flown with a given flight time are not evaluated by the route's solve;
// the requirements are checked at the evaluated moments only (the take-off,
// every flown minute, every point reached).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/astro/moon/moon_light.hpp"
#include "core/route/solve.hpp"
#include "core/route/walk.hpp"

namespace natlight {

enum class NeedKind {
  Day,                 // every evaluated minute in the state "День"
  Night,               // every evaluated minute in the state "Ночь"
  LandBeforeSunset,    // landing at least `value` minutes before sunset at the landing airfield
  LandBeforeDarkness,  // the same before darkness
  LuxAtLeast,          // total illuminance at every minute at least `value` lux
  LuxAtMost,           // at most `value` lux
  SunAtLeast,          // the sun's altitude (as the results show it) at least `value` degrees
  MoonAtLeast,         // the moon's altitude (refracted) at least `value` degrees
};

// One requirement, optionally over a stretch of the route: from record
// `from` to record `to` (the route grid's point numbers: 1 the take-off
// airfield, the last the landing one); 0 and 0 for the whole flight.
struct Need {
  NeedKind kind = NeedKind::Day;
  double value = 0.0;
  int from = 0;
  int to = 0;
  std::string text;  // as typed, for the answers
};

// A requirement typed as "day", "night", "land-before sunset 15",
// "land-before darkness", "lux>=0.0022", "lux<=0.001", "sun>=20",
// "moon>=5", each optionally followed by "@A-B". The refusal names the
// requirement and what is wrong with it.
struct NeedRead {
  std::optional<Need> need;
  std::string refusal;
};
NeedRead ReadNeed(std::string_view text);

struct ScanRequest {
  CivilDate first;  // the first and last take-off dates
  CivilDate last;
  int step_minutes = 10;  // take-off times 00:00, step, 2·step, ... of every date
  SkyCondition sky = SkyCondition::Clear;
  std::vector<Need> needs;  // all must hold; none: every take-off time meets them
};

// Limits of a request.
inline constexpr int kScanMaxDays = 366;
inline constexpr int kScanMaxStep = 1440;

// Where a value of a flight was met: its evaluation (index in the track),
// the walk's date and zone clock there (whole minutes of the day).
struct ScanWhere {
  std::size_t step = 0;
  CivilDate date;
  int clock = 0;
};

// One requirement at one take-off time. worst: the least lux or altitude
// (the greatest lux for lux<=), the minutes from landing to the event for
// land-before (none when the event does not happen that date), the least
// margin of the sun over the state's threshold altitude in degrees for day
// and night. margin: how far the worst is on the good side of the
// requirement, in its unit; negative when not met. A land-before whose event
// does not happen is met (the sun stays above it) with no margin, or not met.
struct NeedResult {
  bool met = true;
  std::optional<double> worst;
  std::optional<double> margin;
  int off_state = 0;  // day and night: evaluations in another state
  ScanWhere where;
};

struct TakeoffResult {
  CivilDate date;   // take-off date
  int clock = 0;    // take-off, whole minutes of the zone clock day
  bool met = true;  // every requirement holds
  std::vector<NeedResult> needs;
  double least_lux = 0.0;  // the flight's least total illuminance, lux
  ScanWhere least_where;
};

// A maximal run of consecutive take-off times (in date and time order, over
// midnight too) that meet every requirement.
struct ScanWindow {
  std::size_t first = 0;  // indices in ScanResult::takeoffs
  std::size_t last = 0;
  int minutes = 0;  // from the first take-off time to the last
  // Per requirement, the least margin over the window; none where no
  // take-off of the window has one.
  std::vector<std::optional<double>> margins;
};

// The track flown by every take-off time: one entry per evaluation of the
// route's walk.
struct ScanTrackStep {
  double minutes = 0;  // flight time since take-off
  DegMin latitude, longitude;
  double height_km = 0;
  double twilight_altitude = 0, rise_altitude = 0;
  int point = 0;       // the record reached here; 0 at a minute step
  bool timed = false;  // judged by the day's event times (the take-off and the ends of timed legs)
  HourMin advance;     // the walk's clock step that led here
};

struct ScanResult {
  RouteTask task;  // the stored route's task (its own take-off date and time)
  std::vector<ScanTrackStep> track;
  std::vector<TakeoffResult> takeoffs;
  std::vector<ScanWindow> windows;
};

struct ScanOutcome {
  std::optional<ScanResult> result;
  std::string refusal;  // one line, naming the field; set: nothing computed
  bool cancelled = false;
};

// Checks the request against the route (dates, step, stretches), solves the
// route as stored (its refusal refuses the scan), then scans. progress, if
// given, is called now and then with the share done (0..1); returning false
// cancels the scan.
ScanOutcome ScanTakeoffs(const RouteInput& input, const ScanRequest& request, SolarMode mode,
                         const std::function<bool(double)>& progress = {});

// The light of one take-off's flight at every evaluation, the state of the
// route's walk and the illuminance, for the details of one take-off time.
struct ScanFlightStep {
  CivilDate date;
  int clock = 0;
  IlluminationState state = IlluminationState::None;
  double sun_altitude = 0;   // as the results show it
  double moon_altitude = 0;  // refracted
  Lux lux;
};
std::vector<ScanFlightStep> FlightAt(const ScanResult& scan, CivilDate date, int clock, SolarMode mode,
                                     SkyCondition sky);

// For checking the bounds the scan skips evaluations by: the light's true
// altitudes of the sun and the moon and the walk's sun as the results show
// it (degrees) at every evaluation of one take-off's flight, and how far the
// scan lets each move there from the evaluation it bounds them from (an
// anchor, whose index is given).
struct ScanReach {
  double sun = 0, moon = 0, walk_sun = 0;
  double sun_reach = 0, moon_reach = 0, walk_reach = 0;
  std::size_t anchor = 0;
};
std::vector<ScanReach> ReachAlong(const ScanResult& scan, CivilDate date, int clock, SolarMode mode);

// The input of the route task with the take-off date and time replaced, as
// if typed into the route input window.
RouteInput WithTakeoff(RouteInput input, CivilDate date, int clock);

// A clock time of whole minutes of the day as "ЧЧ:ММ".
std::string ScanClockText(int minutes);

// The name of a requirement's kind for the answers ("day", "lux>=", ...).
std::string_view NeedKindName(NeedKind kind);

}  // namespace natlight
