#include "core/route/takeoff_scan.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "core/astro/calendar.hpp"
#include "core/astro/clock.hpp"
#include "core/astro/ephemeris.hpp"
#include "core/astro/moon/lunar_theory.hpp"
#include "core/astro/precise/precise_sun.hpp"
#include "core/astro/precise/time_scales.hpp"
#include "core/astro/solar_mode.hpp"
#include "core/astro/sun_position.hpp"
#include "core/astro/zones.hpp"
#include "core/route/day_events.hpp"
#include "core/route/geometry.hpp"
#include "core/route/real_dates.hpp"
#include "core/route/route_light.hpp"
#include "core/text/messages.hpp"

namespace natlight {
namespace {

// Whole minutes of a packed clock time (events may stand outside 0..24,
// either side).
int ClockMinutes(HourMin t) { return static_cast<int>(ClockOf(t).minutes()); }

// A take-off clock time as the route input window's two boxes give it.
HourMin TakeoffClock(int minutes) { return HourMinute{minutes / 60, minutes % 60}.value(); }

std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::optional<int> WholeNumber(std::string_view text) {
  const std::optional<double> v = ReadNumber(Trimmed(text));
  if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e6) return std::nullopt;
  return static_cast<int>(*v);
}

bool operator<(const CivilDate& a, const CivilDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// A date the route task can take in the mode's calendar.
bool ValidDate(CivilDate d, SolarMode mode) {
  return d.year >= 1900 && d.year <= 2100 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= DaysInMonthIn(mode, d.month, d.year);
}

// What the light and the sun at a track step take from its place alone,
// worked out once for every take-off time in the forms the routines below
// take them, so each flight minute gives the numbers the route's own solve
// gives.
struct PlaceParts {
  double sin_latitude = 0, cos_latitude = 1;  // of DegMinToRad: the design's sun
  double longitude_hours = 0;                 // the design's sun of the light
  double sin_geodetic = 0, cos_geodetic = 1;  // of the decimal degrees: the precise sun
  double east_longitude = 0;                  // radians
  moon::ObserverFrame frame;                  // the moon's and the precise sun's place
};

// The bodies' geocentric places at one instant of the light (a UT minute),
// and the precise walk's sun at one instant of its clock; the instant is kept
// to tell an entry from one of another instant in the same minute.
struct LightInstant {
  double ut = std::numeric_limits<double>::quiet_NaN();
  double moon_ra = 0, moon_dec = 0, moon_km = 0, sidereal = 0;
  double phase_deg = 0, parallax_deg = 0;  // the moon's phase angle and horizontal parallax
  double sun_ra = 0, sun_dec = 0, sun_km = 0;
};
struct WalkSunInstant {
  PreciseSunInstant sun{std::numeric_limits<double>::quiet_NaN()};
};

// A table of such instants by whole UT minute over the scan's span (and some
// days past it for the longest flights); an instant outside it, or one off
// its minute, is computed anew each time.
template <class Entry>
class InstantTable {
 public:
  void Span(double first_ut, double days) {
    base_ = std::llround(first_ut * 1440.0);
    entries_.assign(static_cast<std::size_t>(std::max(0.0, days) * 1440.0) + 1, Entry{});
  }
  template <class Make>
  const Entry& At(double ut, Make&& make) {
    const long long k = std::llround(ut * 1440.0) - base_;
    if (k >= 0 && static_cast<std::size_t>(k) < entries_.size()) {
      Entry& e = entries_[static_cast<std::size_t>(k)];
      if (std::isnan(UtOf(e))) e = make();
      if (UtOf(e) == ut) return e;
    }
    scratch_ = make();
    return scratch_;
  }

 private:
  static double UtOf(const LightInstant& e) { return e.ut; }
  static double UtOf(const WalkSunInstant& e) { return e.sun.ut; }
  long long base_ = 0;
  std::vector<Entry> entries_;
  Entry scratch_;
};

// The evaluations of one flight, in the route walk's order: its clock moved
// on by each step, the sun placed and the state judged as the walk judges it
// (the day's event times at timed points, the altitude now and a minute
// before on flown legs), the light as the route's light takes it.
class Flight {
 public:
  Flight(const ScanResult& scan, SolarMode mode, SkyCondition sky, CivilDate first, std::size_t dates)
      : scan_(scan), sky_(sky) {
    task_ = scan.task;
    task_.Mode = mode;
    places_.reserve(scan.track.size());
    for (const ScanTrackStep& s : scan.track) {
      PlaceParts p;
      const double phi = DegMinToRad(s.latitude);
      p.sin_latitude = std::sin(phi);
      p.cos_latitude = std::cos(phi);
      p.longitude_hours = LongitudeHours(s.longitude);
      const double geodetic = DegMinToDegrees(s.latitude) * kDegToRadExact;
      p.sin_geodetic = std::sin(geodetic);
      p.cos_geodetic = std::cos(geodetic);
      p.east_longitude = DegMinToDegrees(s.longitude) * kDegToRadExact;
      p.frame = moon::FrameOf(ObserverOf(MoonSite{s.latitude, s.longitude, s.height_km * 1000.0}));
      places_.push_back(p);
    }
    // Flights last up to three days; the table starts a day early for zones
    // ahead of UT.
    const CivilDate real = RealDateOf(first);
    const double first_ut = precise::UtDaysAtDate(real.year, real.month, real.day) - 1.0;
    const double days = static_cast<double>(dates) + 6.0;
    light_.Span(first_ut, days);
    if (mode == SolarMode::Precise) walk_sun_.Span(first_ut, days);
  }

  // Whether the flights need the walk's sun and states (the requirements on
  // the sun and the day's states, a flight's details); without it only the
  // light is worked out.
  void NeedWalkSun(bool need) { with_walk_sun_ = need; }

  struct Step {
    RouteClock at;
    IlluminationState state = IlluminationState::None;  // None without the walk's sun
    double sun_altitude = 0;                            // as the results show it
    double moon_altitude = 0;                           // refracted
    Lux lux;
  };

  template <class Visit>
  void Fly(CivilDate date, int clock, Visit&& visit) {
    task_.FlightDate = MakeDayMonth(date.day, date.month);
    task_.FlightMonth = date.month;
    task_.FlightYear = date.year - 1900;
    task_.Tvzl = TakeoffClock(clock);
    // The real date and its UT midnight of each day the flight reaches.
    real_days_.clear();
    RouteClock run{HourMin(0), task_.FlightDate, false};
    IlluminationState state = IlluminationState::None;
    double prev_alt = 0;
    Step out;
    const bool precise = task_.Mode == SolarMode::Precise;
    for (std::size_t i = 0; i < scan_.track.size(); ++i) {
      const ScanTrackStep& s = scan_.track[i];
      const PlaceParts& p = places_[i];
      run = AdvanceClock(run, i == 0 ? task_.Tvzl : s.advance, task_.FlightYear, task_.Mode);
      const RealDay& real = RealDayOf(date, run.days);
      const int year = precise ? real.date.year - 1900 : task_.FlightYear;

      // The walk's sun and state, when the answers need them.
      double alt = 0;
      DayFraction walk_fraction = std::numeric_limits<double>::quiet_NaN();
      Ephemeris walk_ephemeris;
      if (with_walk_sun_) {
        if (precise) {
          const double hours = PreciseHours(run.clock);
          const double ut = PreciseSunUt(run.date, year, hours, task_.ZoneNumber);
          const PreciseSunInstant& sun =
              walk_sun_
                  .At(ut,
                      [&] { return WalkSunInstant{PreciseSunAt(run.date, year, hours, task_.ZoneNumber)}; })
                  .sun;
          alt = ShownAltitude(PreciseAltitude(sun, p.sin_geodetic, p.cos_geodetic, p.east_longitude));
        } else {
          walk_fraction =
              LocalMeanToDayFraction(ZoneTimeToLocalMean(s.longitude, run.clock, task_.ZoneNumber));
          if (run.date.value != walk_day_.value || year != walk_year_) {
            walk_day_ = run.date;
            walk_year_ = year;
            walk_day_count_ = DayCount(run.date, year);
          }
          walk_ephemeris = SunEphemerisOfDay(walk_day_count_, walk_fraction);
          alt = ShownSunAltitude(
              SunSineAltitude(walk_fraction, walk_ephemeris, p.sin_latitude, p.cos_latitude));
        }
        if (s.timed)
          state = ClassifyByEventTimes(state, alt, s.twilight_altitude, s.rise_altitude, run.clock,
                                       EventsAt(i, s, run.date, year).times);
        else
          state = ClassifyByAltitude(state, alt, prev_alt, s.twilight_altitude, s.rise_altitude).state;
        prev_alt = alt;
      }

      // The light, at the real instant of the clock minute.
      const double light_hours = ClockOf(run.clock).hours();
      const double ut = real.midnight + (light_hours - task_.ZoneNumber) / 24.0;
      const LightInstant& bodies = light_.At(ut, [&] { return LightInstantAt(ut); });
      const double moon_alt =
          TopocentricAltitude(bodies.moon_ra, bodies.moon_dec, bodies.moon_km, bodies.sidereal, p.frame) *
          kRadToDegExact;
      double sun_alt = 0;
      if (precise) {
        sun_alt =
            TopocentricAltitude(bodies.sun_ra, bodies.sun_dec, bodies.sun_km, bodies.sidereal, p.frame) *
            kRadToDegExact;
      } else {
        const DayFraction f = LocalMeanToDayFraction(p.longitude_hours + (light_hours - task_.ZoneNumber));
        // The walk's ephemeris serves when the light's day and moment are the walk's.
        const Ephemeris e =
            f == walk_fraction && real.day_month.value == run.date.value && real.date.year - 1900 == year
                ? walk_ephemeris
                : SunEphemerisOfDay(real.day_count, f);
        sun_alt = TrueSunAltitude(SunSineAltitude(f, e, p.sin_latitude, p.cos_latitude));
      }
      const BodiesLight light = LightOfBodies(sun_alt, moon_alt, bodies.phase_deg, bodies.parallax_deg, sky_);
      out.at = run;
      out.state = state;
      out.sun_altitude = alt;
      out.moon_altitude = light.moon_altitude;
      out.lux = light.lux;
      visit(i, out);
    }
  }

  // The year the walk places its sun in at a moment, as the route's walk
  // does: the precise sun in the real year (over New Year, the next), the
  // design's sun in the take-off's year.
  int SunYear(const RouteClock& at, CivilDate takeoff) const {
    return task_.Mode == SolarMode::Precise ? RealDateAfter(takeoff, at.days).year - 1900 : task_.FlightYear;
  }

  // The day's events at a track step's place on a date of the walk, in the
  // year its sun is placed in.
  const DayEvents& EventsAt(std::size_t i, const ScanTrackStep& s, DayMonth date, int year) {
    const auto key = std::tuple(i, year, MonthOf(date) * 100 + DayOf(date));
    auto it = events_.find(key);
    if (it == events_.end())
      it = events_
               .emplace(key, EventsOfTheDay(s.latitude, s.longitude, s.height_km, date, year,
                                            task_.ZoneNumber, task_.Mode))
               .first;
    return it->second;
  }

  const RouteTask& task() const { return task_; }

 private:
  struct RealDay {
    CivilDate date;
    DayMonth day_month;
    double midnight = 0;   // UT days of its 00:00 UT
    double day_count = 0;  // the design ephemeris' count of its days
  };
  const RealDay& RealDayOf(CivilDate takeoff, int days) {
    while (real_days_.size() <= static_cast<std::size_t>(days)) {
      RealDay d;
      d.date =
          real_days_.empty() ? RealDateOf(takeoff) : NextDateIn(SolarMode::Precise, real_days_.back().date);
      d.day_month = MakeDayMonth(d.date.day, d.date.month);
      d.midnight = precise::UtDaysAtDate(d.date.year, d.date.month, d.date.day);
      d.day_count = DayCount(d.day_month, d.date.year - 1900);
      real_days_.push_back(d);
    }
    return real_days_[static_cast<std::size_t>(days)];
  }

  static LightInstant LightInstantAt(double ut) {
    const moon::MoonAndSun ms = moon::MoonAndSunAt(ut);
    LightInstant e;
    e.ut = ut;
    e.moon_ra = ms.moon.right_ascension;
    e.moon_dec = ms.moon.declination;
    e.moon_km = ms.moon.distance_km;
    e.sidereal = ms.sidereal_time;
    e.phase_deg = ms.phase.phase_angle * kRadToDegExact;
    e.parallax_deg = moon::HorizontalParallax(ms.moon.distance_km) * kRadToDegExact;
    e.sun_ra = ms.sun.right_ascension;
    e.sun_dec = ms.sun.declination;
    e.sun_km = ms.sun_distance_au * moon::kAstronomicalUnitKm;
    return e;
  }

  const ScanResult& scan_;
  SkyCondition sky_;
  RouteTask task_;
  std::vector<PlaceParts> places_;
  bool with_walk_sun_ = true;
  DayMonth walk_day_{-1.0};  // the walk's last date and year, and their day count
  int walk_year_ = 0;
  double walk_day_count_ = 0;
  std::vector<RealDay> real_days_;
  InstantTable<LightInstant> light_;
  InstantTable<WalkSunInstant> walk_sun_;
  std::map<std::tuple<std::size_t, int, int>, DayEvents> events_;
};

// Where a requirement looks: the evaluations from record `from` to record
// `to`, or the whole flight.
struct Stretch {
  std::size_t first = 0, last = 0;
};

// A moment of the flight on the real calendar, as the route's light takes it
// (RealDateOf: over the year's end, and the design's 29 February of 1900 and
// 2100 is the real 1 March).
ScanWhere WhereOf(std::size_t i, const Flight::Step& s, CivilDate takeoff) {
  return {i, RealDateAfter(takeoff, s.at.days), ClockMinutes(s.at.clock)};
}

// One requirement's running worst over a flight.
struct NeedTally {
  const Need* need = nullptr;
  Stretch stretch;
  NeedResult result;
  double worst = std::numeric_limits<double>::infinity();  // on the good-is-larger scale
  bool any = false;

  void See(std::size_t i, const Flight::Step& s, const ScanTrackStep& t, CivilDate year) {
    if (i < stretch.first || i > stretch.last) return;
    double value = 0, good = 0;  // the value shown, and how far it is on the good side
    switch (need->kind) {
      case NeedKind::Day:
        value = s.sun_altitude - t.rise_altitude;
        good = value;
        if (s.state != IlluminationState::Day) ++result.off_state;
        break;
      case NeedKind::Night:
        value = t.twilight_altitude - s.sun_altitude;
        good = value;
        if (s.state != IlluminationState::Night) ++result.off_state;
        break;
      case NeedKind::LuxAtLeast:
        value = s.lux.total;
        good = value - need->value;
        break;
      case NeedKind::LuxAtMost:
        value = s.lux.total;
        good = need->value - value;
        break;
      case NeedKind::SunAtLeast:
        value = s.sun_altitude;
        good = value - need->value;
        break;
      case NeedKind::MoonAtLeast:
        value = s.moon_altitude;
        good = value - need->value;
        break;
      case NeedKind::LandBeforeSunset:
      case NeedKind::LandBeforeDarkness: return;
    }
    if (!any || good < worst) {
      worst = good;
      any = true;
      result.worst = value;
      result.margin = good;
      result.where = WhereOf(i, s, year);
    }
  }

  void Finish() {
    switch (need->kind) {
      case NeedKind::Day:
      case NeedKind::Night:
        result.met = result.off_state == 0;
        if (!result.met && result.margin) result.margin = std::min(*result.margin, 0.0);
        break;
      case NeedKind::LuxAtLeast:
      case NeedKind::LuxAtMost:
      case NeedKind::SunAtLeast:
      case NeedKind::MoonAtLeast: result.met = !result.margin || *result.margin >= 0; break;
      default: break;
    }
  }
};

// Landing before sunset or darkness at the landing place on the landing date.
NeedResult LandBefore(const Need& need, Flight& flight, std::size_t i, const Flight::Step& landing,
                      const ScanTrackStep& t, CivilDate takeoff) {
  NeedResult r;
  r.where = WhereOf(i, landing, takeoff);
  const DayEvents& e = flight.EventsAt(i, t, landing.at.date, flight.SunYear(landing.at, takeoff));
  const bool sunset = need.kind == NeedKind::LandBeforeSunset;
  const HourMin event = sunset ? e.times.sunset : e.times.darkness;
  if (!Happens(event)) {
    // No such event that date: met while the sun stays above its altitude.
    using enum EventKind;
    r.met = e.kind == PolarDay || (!sunset && (e.kind == WhiteNight || e.kind == TwilightDays));
    return r;
  }
  const double minutes = ClockMinutes(event) - ClockMinutes(landing.at.clock);
  r.worst = minutes;
  r.margin = minutes - need.value;
  r.met = *r.margin >= 0;
  return r;
}

std::string Refusal(Message message, std::initializer_list<std::string_view> values) {
  return MessageWith(message, values);
}

}  // namespace

std::string ScanClockText(int minutes) { return ClockFaceText(ClockMinute::FromMinutes(minutes)); }

std::string_view NeedKindName(NeedKind kind) {
  switch (kind) {
    case NeedKind::Day: return "day";
    case NeedKind::Night: return "night";
    case NeedKind::LandBeforeSunset: return "land-before sunset";
    case NeedKind::LandBeforeDarkness: return "land-before darkness";
    case NeedKind::LuxAtLeast: return "lux>=";
    case NeedKind::LuxAtMost: return "lux<=";
    case NeedKind::SunAtLeast: return "sun>=";
    case NeedKind::MoonAtLeast: return "moon>=";
  }
  return {};
}

NeedRead ReadNeed(std::string_view typed) {
  const std::string text = Trimmed(typed);
  NeedRead out;
  Need need;
  need.text = text;
  std::string body = text;
  if (const std::size_t at = body.find('@'); at != std::string::npos) {
    const std::string stretch = body.substr(at + 1);
    body = Trimmed(body.substr(0, at));
    const std::size_t dash = stretch.find('-', stretch.find_first_not_of(" \t"));
    const std::optional<int> a =
        dash == std::string::npos ? std::nullopt : WholeNumber(stretch.substr(0, dash));
    const std::optional<int> b =
        dash == std::string::npos ? std::nullopt : WholeNumber(stretch.substr(dash + 1));
    if (!a || !b || *a < 1 || *b < *a) {
      out.refusal = Refusal(Message::ScanStretchBroken, {text});
      return out;
    }
    need.from = *a;
    need.to = *b;
  }
  std::string word = Lower(body);
  std::string compact;
  for (char c : word)
    if (c != ' ' && c != '\t') compact += c;
  auto threshold = [&](std::string_view prefix) -> std::optional<double> {
    return ReadNumber(compact.substr(prefix.size()));
  };
  if (compact == "day") {
    need.kind = NeedKind::Day;
  } else if (compact == "night") {
    need.kind = NeedKind::Night;
  } else if (word.starts_with("land-before")) {
    std::string rest = Trimmed(std::string_view(word).substr(11));
    const std::size_t gap = rest.find_first_of(" \t");
    const std::string event = rest.substr(0, gap);
    const std::string margin = gap == std::string::npos ? std::string() : Trimmed(rest.substr(gap));
    if (event == "sunset")
      need.kind = NeedKind::LandBeforeSunset;
    else if (event == "darkness")
      need.kind = NeedKind::LandBeforeDarkness;
    else {
      out.refusal = Refusal(Message::ScanNeedUnknown, {text});
      return out;
    }
    if (!margin.empty()) {
      const std::optional<int> m = WholeNumber(margin);
      if (!m || *m < 0 || *m > 1440) {
        out.refusal = Refusal(Message::ScanMarginOutOfRange, {text});
        return out;
      }
      need.value = *m;
    }
  } else if (compact.starts_with("lux>=") || compact.starts_with("lux<=")) {
    need.kind = compact[3] == '>' ? NeedKind::LuxAtLeast : NeedKind::LuxAtMost;
    const std::optional<double> v = threshold("lux>=");
    if (!v || !(*v > 0) || !std::isfinite(*v)) {
      out.refusal = Refusal(Message::ScanLuxNotPositive, {text});
      return out;
    }
    need.value = *v;
  } else if (compact.starts_with("sun>=") || compact.starts_with("moon>=")) {
    const bool sun = compact[0] == 's';
    need.kind = sun ? NeedKind::SunAtLeast : NeedKind::MoonAtLeast;
    const std::optional<double> v = threshold(sun ? "sun>=" : "moon>=");
    if (!v || !(*v >= -90 && *v <= 90)) {
      out.refusal = Refusal(Message::ScanAltitudeOutOfRange, {text});
      return out;
    }
    need.value = *v;
  } else {
    out.refusal = Refusal(Message::ScanNeedUnknown, {text});
    return out;
  }
  out.need = need;
  return out;
}

RouteInput WithTakeoff(RouteInput input, CivilDate date, int clock) {
  input.day = date.day;
  input.month = date.month;
  input.year = date.year;
  input.takeoff = {clock / 60, clock % 60};
  return input;
}

ScanOutcome ScanTakeoffs(const RouteInput& input, const ScanRequest& request, SolarMode mode,
                         const std::function<bool(double)>& progress) {
  ScanOutcome out;
  // The request's own fields first, the route's after.
  if (request.step_minutes < 1 || request.step_minutes > kScanMaxStep) {
    out.refusal = Refusal(Message::ScanStepOutOfRange, {std::to_string(request.step_minutes)});
    return out;
  }
  for (const CivilDate& d : {request.first, request.last})
    if (!ValidDate(d, mode)) {
      out.refusal = Refusal(Message::ScanDateInvalid, {IsoDate(d)});
      return out;
    }
  if (request.last < request.first) {
    out.refusal =
        Refusal(Message::ScanDatesReversed, {IsoDate(request.first) + ".." + IsoDate(request.last)});
    return out;
  }
  std::vector<CivilDate> dates{request.first};
  while (dates.back() < request.last && dates.size() <= kScanMaxDays)
    dates.push_back(NextDateIn(mode, dates.back()));
  if (dates.size() > kScanMaxDays) {
    out.refusal = Refusal(Message::ScanTooManyDays, {IsoDate(request.first) + ".." + IsoDate(request.last)});
    return out;
  }

  const RouteSolveOutcome solved = SolveRoute(input, mode);
  if (!solved.ok()) {
    out.refusal = RefusalLine(*solved.refusal);
    return out;
  }
  const RouteTask& task = solved.solution.module.task;
  const int last_record = static_cast<int>(solved.solution.module.points.size());
  for (const Need& n : request.needs)
    if (n.to > last_record) {
      out.refusal = Refusal(Message::ScanStretchOutsideRoute, {n.text, std::to_string(last_record)});
      return out;
    }

  ScanResult scan;
  scan.task = task;
  RouteTrace trace;
  RetraceRoute(input, solved.solution, trace);
  std::vector<std::size_t> record_step(last_record + 1, 0);
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    const RouteTraceStep& t = trace.steps[i];
    ScanTrackStep s;
    s.minutes = t.minutes;
    s.latitude = t.latitude;
    s.longitude = t.longitude;
    s.height_km = t.height_km;
    s.twilight_altitude = t.twilight_altitude;
    s.rise_altitude = t.rise_altitude;
    s.point = t.point;
    s.timed = t.point == 1 || t.after_timed_leg;
    if (s.timed && i > 0)
      s.advance = t.point == 2 ? task.Tipm : t.point == last_record ? task.Tkpm : task.Tipom;
    else
      s.advance = HourMin(i > 0 && t.minutes > trace.steps[i - 1].minutes ? 0.01 : 0.0);
    if (t.point > 0 && t.point <= last_record && (t.point == 1 || record_step[t.point] == 0))
      record_step[t.point] = i;
    scan.track.push_back(s);
  }
  if (scan.track.empty()) {
    out.result = std::move(scan);
    return out;
  }

  std::vector<Stretch> stretches;
  for (const Need& n : request.needs)
    stretches.push_back(n.from == 0 ? Stretch{0, scan.track.size() - 1}
                                    : Stretch{record_step[n.from], record_step[n.to]});

  Flight flight(scan, mode, request.sky, dates.front(), dates.size());
  flight.NeedWalkSun(std::any_of(request.needs.begin(), request.needs.end(), [](const Need& n) {
    return n.kind == NeedKind::Day || n.kind == NeedKind::Night || n.kind == NeedKind::SunAtLeast;
  }));
  const std::size_t per_day =
      static_cast<std::size_t>((1440 + request.step_minutes - 1) / request.step_minutes);
  scan.takeoffs.reserve(dates.size() * per_day);
  std::vector<NeedTally> tallies(request.needs.size());
  for (std::size_t d = 0; d < dates.size(); ++d) {
    if (progress && !progress(static_cast<double>(d) / static_cast<double>(dates.size()))) {
      out.cancelled = true;
      return out;
    }
    for (int clock = 0; clock < 1440; clock += request.step_minutes) {
      TakeoffResult r;
      r.date = dates[d];
      r.clock = clock;
      for (std::size_t k = 0; k < tallies.size(); ++k) {
        tallies[k] = NeedTally{};
        tallies[k].need = &request.needs[k];
        tallies[k].stretch = stretches[k];
      }
      bool first = true;
      Flight::Step landing;
      const CivilDate year = dates[d];
      flight.Fly(dates[d], clock, [&](std::size_t i, const Flight::Step& s) {
        if (first || s.lux.total < r.least_lux) {
          r.least_lux = s.lux.total;
          r.least_where = WhereOf(i, s, year);
          first = false;
        }
        for (NeedTally& t : tallies) t.See(i, s, scan.track[i], year);
        landing = s;
      });
      for (NeedTally& t : tallies) {
        if (t.need->kind == NeedKind::LandBeforeSunset || t.need->kind == NeedKind::LandBeforeDarkness) {
          const std::size_t i = scan.track.size() - 1;
          t.result = LandBefore(*t.need, flight, i, landing, scan.track[i], dates[d]);
        } else {
          t.Finish();
        }
        r.met = r.met && t.result.met;
        r.needs.push_back(t.result);
      }
      scan.takeoffs.push_back(std::move(r));
    }
  }
  if (progress) progress(1.0);

  // The windows: maximal runs of met take-off times.
  for (std::size_t i = 0; i < scan.takeoffs.size(); ++i) {
    if (!scan.takeoffs[i].met) continue;
    if (scan.windows.empty() || scan.windows.back().last + 1 != i) {
      ScanWindow w;
      w.first = i;
      w.margins.assign(request.needs.size(), std::nullopt);
      scan.windows.push_back(w);
    }
    ScanWindow& w = scan.windows.back();
    w.last = i;
    for (std::size_t k = 0; k < request.needs.size(); ++k) {
      const std::optional<double>& m = scan.takeoffs[i].needs[k].margin;
      if (m && (!w.margins[k] || *m < *w.margins[k])) w.margins[k] = m;
    }
    const long days = static_cast<long>(w.last / per_day) - static_cast<long>(w.first / per_day);
    w.minutes = static_cast<int>(days * 1440 + scan.takeoffs[w.last].clock - scan.takeoffs[w.first].clock);
  }
  out.result = std::move(scan);
  return out;
}

std::vector<ScanFlightStep> FlightAt(const ScanResult& scan, CivilDate date, int clock, SolarMode mode,
                                     SkyCondition sky) {
  std::vector<ScanFlightStep> steps;
  Flight flight(scan, mode, sky, date, 1);
  flight.Fly(date, clock, [&](std::size_t, const Flight::Step& s) {
    ScanFlightStep f;
    const ScanWhere where = WhereOf(0, s, date);
    f.date = where.date;
    f.clock = where.clock;
    f.state = s.state;
    f.sun_altitude = s.sun_altitude;
    f.moon_altitude = s.moon_altitude;
    f.lux = s.lux;
    steps.push_back(f);
  });
  return steps;
}

}  // namespace natlight
