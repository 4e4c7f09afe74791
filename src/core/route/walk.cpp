/*
 * Flies a stored route on paper, step by step, and writes the results' rows. Run keeps the walk's
 * clock, place, current leg and last sun altitude. Each pass makes one of three steps: a timed
 * step to a record, whose step time the task gives; a one-minute step along a flown leg; or an
 * arrival step at a flown leg's end. Each step then moves the clock with AdvanceClock, and
 * Evaluate places the sun and classifies the state, by the day's event times at timed points and
 * by threshold crossings elsewhere. Rows go out for every record, every threshold met on a flown
 * leg and every event passed during a timed leg; with a trace, every evaluation and row is also
 * recorded.
 */
#include "core/route/walk.hpp"

#include "core/astro/calendar.hpp"
#include "core/astro/clock.hpp"
#include "core/astro/events.hpp"
#include "core/astro/solar_mode.hpp"
#include "core/astro/sun_position.hpp"
#include "core/route/day_events.hpp"
#include "core/route/geometry.hpp"
#include "core/route/real_dates.hpp"
#include "core/text/utf8.hpp"

namespace natlight {
namespace {

// Result texts are cut to this many characters.
constexpr std::size_t kResultTextLength = 15;
// A defensive bound on minute steps over the whole route (about 700 days);
// the solve refuses routes of more than 72 hours long before it.
constexpr long kMaxMinuteSteps = 1'000'000;

// t - 0.02 < clock < t + 0.02, for an event that happens; packed times
// compared as plain numbers.
bool At(HourMin t, double clock) { return Happens(t) && t.value - 0.02 < clock && clock < t.value + 0.02; }

// a + 0.02 < clock < b - 0.02, for two events that happen.
bool Between(HourMin a, HourMin b, double clock) {
  // A clock nearer than 0.02 to either end is left to At, so a clock at an event is not also
  // counted as between events.
  return Happens(a) && Happens(b) && a.value + 0.02 < clock && clock < b.value - 0.02;
}

// The states a flown leg meets on the way: the sun passing a threshold.
bool IsMeeting(IlluminationState s) {
  using enum IlluminationState;
  // ClassifyByAltitude sets exactly these four when a step crosses a threshold, so Run writes a
  // meeting row when the state changes into one of them.
  return s == Dawn || s == Sunrise || s == Sunset || s == Darkness;
}

std::string Text(std::string s) { return FirstChars(s, kResultTextLength); }

// The walk's working values and its steps.
class RouteWalk {
 public:
  // places_ holds every record's coordinates for ShownCourse, and last_ is the record count, which
  // is also the landing record's number.
  RouteWalk(const RouteTask& task, const RoutePoints& points, const std::vector<std::string>& names,
            RouteTrace* trace)
      : task_(task), points_(points), names_(names), trace_(trace), last_(static_cast<int>(points.size())) {
    for (const RoutePoint& r : points) places_.push_back({r.Latitude, r.Longitude});
  }

  FlownRoute Run();

 private:
  // Records are numbered from 1, so k must lie in 1..L.
  const RoutePoint& Record(int k) const { return points_[k - 1]; }
  bool IsTimedPoint(int k) const {
    // The leg into a timed record is jumped in one step and never flown minute by minute. With
    // IpomIndex 0, only records 1, 2 and L are timed.
    return k == 1 || k == 2 || (task_.IpomIndex != 0 && k == task_.IpomIndex) || k == last_;
  }
  // The year the sun is placed in: the design's walk goes on in the
  // take-off's year after New Year, the precise mode's in the real one.
  int SunYear() const {
    return task_.Mode == SolarMode::Precise ? RealDateOf(task_, run_).year - 1900 : task_.FlightYear;
  }
  // Any timed record other than 1, 2 and L is the ИПОМ record, so it gets Tipom.
  HourMin TimedStep(int k) const {
    if (k == 1) return task_.Tvzl;
    if (k == 2) return task_.Tipm;
    if (k == last_) return task_.Tkpm;
    return task_.Tipom;
  }

  void Evaluate(IlluminationState p);
  void ClassifyAtTimedPoint(IlluminationState p);
  void LocateCrossing(double a);
  void AppendPointRow(int k);
  void AppendMeetingRow();
  void AppendRow(std::string name, double latitude, double longitude, double speed, double height,
                 double course_angle);
  void AppendPassedEventRow(std::string_view text);
  void TraceStep(bool timed_step);
  void TraceRow(RouteRowKind kind);

  const RouteTask& task_;
  const RoutePoints& points_;
  const std::vector<std::string>& names_;
  RouteTrace* const trace_;          // null: nothing is recorded
  const int last_;                   // L, the landing record
  std::vector<PackedPlace> places_;  // of records 1..L

  RouteClock run_{};
  // The record the walk is at, or is flying toward on a leg.
  int point_index_ = 1;
  // The record the current leg starts from; 0 before the take-off.
  int leg_index_ = 0;
  // True for a timed step. It is cleared only when the walk leaves for a record that is not timed,
  // and set again on arrival.
  bool at_point_ = true;
  DegMin leg_start_lat_, leg_start_lon_, leg_end_lat_, leg_end_lon_;
  double leg_length_ = 0, leg_flown_ = 0, leg_speed_ = 0;
  DegMin cur_lat_, cur_lon_;
  double cur_height_ = 0;                       // km
  // Written only by minute steps; LocateCrossing uses them when the sun sits exactly on the
  // threshold.
  double step_lat_ = 0, step_lon_ = 0;          // radians, last minute step
  double crossing_lat_ = 0, crossing_lon_ = 0;  // radians
  int course_deg_ = 0;
  HourMin step_time_;
  double sun_alt_ = 0, sun_az_ = 0;
  // The previous evaluation's altitude and clock, which ClassifyByAltitude and LocateCrossing
  // compare against.
  double prev_alt_ = 0;
  HourMin prev_clock_;
  IlluminationState state_ = IlluminationState::None;
  RouteResults rows_;
  double flight_minutes_ = 0;  // kept for the trace only
};

FlownRoute RouteWalk::Run() {
  // A route with fewer than two records has no leg, so there are no rows and the landing date is
  // the take-off date.
  if (last_ < 2) return {{}, task_.FlightDate};
  // The clock starts at 00:00 of the flight date; the first timed step adds Tvzl, which puts the
  // take-off time on the clock.
  run_ = {HourMin(0), task_.FlightDate, false, 0};
  long minute_steps = 0;
  for (;;) {
    // Taken before the branch below can set at_point_ on arrival, so an arrival step is not traced
    // as a timed one.
    const bool timed_step = at_point_;
    if (at_point_) {
      // Timed-point step: the point and the flight time that led to it.
      const RoutePoint& r = Record(point_index_);
      cur_lat_ = r.Latitude;
      cur_lon_ = r.Longitude;
      // Airfields are judged from the ground. Other timed records use their height, given in
      // metres, as kilometres.
      cur_height_ = (point_index_ == 1 || point_index_ == last_) ? 0.0 : r.Height * 0.001;
      step_time_ = TimedStep(point_index_);
    } else {
      // The distance of one minute at a speed per hour: at 480 it is 8 per minute.
      leg_flown_ += leg_speed_ * (1.0 / 60);
      // A speed that is zero, negative or NaN, or more minute steps than the bound, ends the leg
      // at once, so the loop always ends.
      const bool stalled = !(leg_speed_ > 0) || ++minute_steps > kMaxMinuteSteps;
      if (leg_flown_ < leg_length_ && !stalled) {
        // Minute step.
        step_time_ = HourMin(0.01);
        const LegPlace here =
            PointAlongLeg(leg_start_lat_, leg_start_lon_, leg_end_lat_, leg_end_lon_, leg_flown_);
        course_deg_ = here.course_deg;
        step_lat_ = here.latitude_rad;
        step_lon_ = here.longitude_rad;
        cur_lat_ = RadToDegMin(step_lat_);
        cur_lon_ = RadToDegMin(step_lon_);
      } else {
        // Arrival step: the end point, to the nearest whole minute
        // (a half minute goes down).
        step_time_ = HourMin(leg_flown_ - leg_length_ < leg_speed_ * (1.0 / 120) ? 0.01 : 0.0);
        at_point_ = true;
        cur_lat_ = leg_end_lat_;
        cur_lon_ = leg_end_lon_;
      }
    }

    // HourMin(0.01) is one minute in the packed hours.minutes form.
    run_ = AdvanceClock(run_, step_time_, task_.FlightYear, task_.Mode);
    // The state before this evaluation. It is needed to spot a meeting and to name an event passed
    // during a timed leg.
    const IlluminationState p = state_;
    Evaluate(p);
    if (trace_) TraceStep(timed_step);
    if (at_point_) {
      AppendPointRow(point_index_);
    } else if (state_ != p && IsMeeting(state_)) {
      AppendMeetingRow();
    }
    // The loop ends only after the landing record has been evaluated and its row written.
    if (point_index_ == last_) break;

    if (at_point_) {
      // Leave the point.
      leg_index_ += 1;
      const RoutePoint& start = Record(leg_index_);
      leg_start_lat_ = start.Latitude;
      leg_start_lon_ = start.Longitude;
      cur_height_ = start.Height * 0.001;
      leg_speed_ = start.Speed;
      point_index_ += 1;
      const RoutePoint& end = Record(point_index_);
      leg_end_lat_ = end.Latitude;
      leg_end_lon_ = end.Longitude;
      // When the next record is timed, at_point_ stays true, so the next pass jumps straight to it
      // with TimedStep's time.
      if (!IsTimedPoint(point_index_)) {
        leg_flown_ = 0;
        const LegMeasure leg = LegDistance(leg_start_lat_, leg_start_lon_, leg_end_lat_, leg_end_lon_);
        leg_length_ = leg.length_km;
        // A leg that ends where it starts shows the course the route flies on.
        course_deg_ = ShownCourse(places_, static_cast<std::size_t>(leg_index_ - 1));
        // The last row is the one just written for the record being left, so it now takes the new
        // leg's course and sun course angle.
        RouteResultRow& row = rows_.back();
        row.Course = Text(FormatInt(course_deg_, 6));
        row.SunCourseAngle = Text(FormatFixed(sun_az_ - course_deg_, 6, 0));
        at_point_ = false;
      }
    }
  }
  // Finish: the take-off and landing rows show the courses typed for them.
  rows_.front().Course = Text(FormatFixed(Record(1).Course, 6, 0));
  rows_.back().Course = Text(FormatFixed(Record(last_).Course, 6, 0));
  // The landing date is the walk's date after the last step, so it can be days after the take-off.
  return {std::move(rows_), run_.date};
}

// prev_alt_ and prev_clock_ are stored only after classifying, so the next step compares against
// this one.
void RouteWalk::Evaluate(IlluminationState p) {
  const SunPlace place = SunPositionIn(task_.Mode, cur_lat_, cur_lon_, run_.date, SunYear(), run_.clock,
                                       task_.ZoneNumber, RouteFullAngle);
  sun_alt_ = place.altitude;
  sun_az_ = place.azimuth;
  if (IsTimedPoint(point_index_)) {
    ClassifyAtTimedPoint(p);
  } else {
    const AltitudeClass c =
        ClassifyByAltitude(p, sun_alt_, prev_alt_, TwilightAltitude(cur_height_), RiseAltitude(cur_height_));
    state_ = c.state;
    // The crossing place is worked out only when this step passed a threshold; otherwise
    // crossing_lat_ and crossing_lon_ keep older values.
    if (c.crossing) LocateCrossing(c.crossed);
  }
  prev_alt_ = sun_alt_;
  prev_clock_ = run_.clock;
}

void RouteWalk::ClassifyAtTimedPoint(IlluminationState p) {
  const EventTimes events =
      EventsOfTheDay(cur_lat_, cur_lon_, cur_height_, run_.date, SunYear(), task_.ZoneNumber, task_.Mode)
          .times;
  state_ = ClassifyByEventTimes(p, sun_alt_, TwilightAltitude(cur_height_), RiseAltitude(cur_height_),
                                run_.clock, events);
  // The take-off has no state before it to pass from. A passed-event row lands ahead of the
  // record's own row, which Run appends after Evaluate.
  if (point_index_ != 1) {
    const std::string_view passed = PassedEventText(p, state_);
    if (!passed.empty()) AppendPassedEventRow(passed);
  }
}

void RouteWalk::LocateCrossing(double a) {
  // When the sun is exactly on the threshold, the crossing is this minute step's own place.
  if (sun_alt_ == a) {
    crossing_lat_ = step_lat_;
    crossing_lon_ = step_lon_;
    return;
  }
  // Minutes of the day; across midnight when this step passed it, so the
  // place stays on the leg.
  const double now = run_.clock.value;
  const double before = prev_clock_.value;
  // Packed clocks are turned into minutes of the day, so 13.05 gives 785. Only the current clock
  // is rounded.
  double tc = Int(now) * 60 + Round(Frac(now) * 100);
  const double tp = Int(before) * 60 + Frac(before) * 100;
  // Across midnight, a previous 23.59 (1439) and a current 00.00 become 1439 and 1440, so the
  // interpolation still runs forward.
  if (run_.wrapped) tc += 1440;
  // A linear crossing time: with an altitude of -1.0 at 600, -0.5 at 601 and a threshold of -0.85,
  // tx is 600.3.
  const double tx = tp + (a - prev_alt_) * (tc - tp) / (sun_alt_ - prev_alt_);
  // The distance flown since the crossing. It is stepped back along the leg from leg_flown_ to
  // find the crossing's place.
  const double back = (tc - tx) * leg_speed_ * (1.0 / 60);
  const LegPlace place =
      PointAlongLeg(leg_start_lat_, leg_start_lon_, leg_end_lat_, leg_end_lon_, leg_flown_ - back);
  course_deg_ = place.course_deg;
  crossing_lat_ = place.latitude_rad;
  crossing_lon_ = place.longitude_rad;
}

void RouteWalk::AppendPointRow(int k) {
  const RoutePoint& r = Record(k);
  double course_angle;
  // Airfields use their typed course; every other record uses the course of the current leg.
  if (k == 1) {
    course_angle = sun_az_ - Record(1).Course;
  } else if (k == last_) {
    course_angle = sun_az_ - Record(last_).Course;
  } else {
    course_angle = sun_az_ - course_deg_;
  }
  // A record with no name in names_ gets an empty name.
  AppendRow(Text(k - 1 < static_cast<int>(names_.size()) ? names_[k - 1] : std::string()), r.Latitude.value,
            r.Longitude.value, r.Speed, r.Height, course_angle);
  if (trace_) TraceRow(RouteRowKind::Point);
}

void RouteWalk::AppendMeetingRow() {
  const RoutePoint& start = Record(leg_index_);
  // A meeting row shows the crossing's place, with the speed and height of the leg's start record.
  AppendRow(" Встреча", RadToDegMin(crossing_lat_).value, RadToDegMin(crossing_lon_).value, start.Speed,
            start.Height, sun_az_ - course_deg_);
  if (trace_) TraceRow(RouteRowKind::Meeting);
}

// A row at a place of the flight: the clock, course, event and sun as the
// walk holds them now, the rest as given; one set of column formats for both
// kinds of row.
void RouteWalk::AppendRow(std::string name, double latitude, double longitude, double speed, double height,
                          double course_angle) {
  RouteResultRow row;
  row.PointName = std::move(name);
  row.Latitude = Text(FormatFixed(latitude, 8, 2));
  row.Longitude = Text(FormatFixed(longitude, 8, 2));
  row.Course = Text(FormatInt(course_deg_, 6));
  row.Speed = Text(FormatFixed(speed, 6, 0));
  row.Height = Text(FormatFixed(height, 6, 0));
  row.Time = Text(ClockFieldText(ClockOf(run_.clock), 6));
  row.Event = Text(std::string(EventName(state_)));
  row.SunAltitude = Text(FormatFixed(sun_alt_, 6, 1));
  row.SunAzimuth = Text(FormatFixed(sun_az_, 6, 0));
  row.SunCourseAngle = Text(FormatFixed(course_angle, 6, 0));
  rows_.push_back(std::move(row));
}

void RouteWalk::AppendPassedEventRow(std::string_view text) {
  RouteResultRow row;
  row.PointName = " Встреча";
  row.Event = std::string(text);
  // A passed-event row has no place or sun of its own; these columns show a single space and Time
  // is left empty.
  row.Latitude = row.Longitude = row.Course = row.Speed = row.Height = row.SunAltitude = row.SunAzimuth =
      row.SunCourseAngle = " ";
  rows_.push_back(std::move(row));
  if (trace_) TraceRow(RouteRowKind::PassedEvent);
}

void RouteWalk::TraceStep(bool timed_step) {
  // The take-off step puts the take-off time on the clock; every later step
  // adds its time to the flight.
  if (!trace_->steps.empty())
    flight_minutes_ += Int(step_time_.value) * 60 + Round(Frac(step_time_.value) * 100);
  RouteTraceStep s;
  s.minutes = flight_minutes_;
  s.at = run_;
  s.latitude = cur_lat_;
  s.longitude = cur_lon_;
  s.height_km = cur_height_;
  s.sun_altitude = sun_alt_;
  s.sun_azimuth = sun_az_;
  s.twilight_altitude = TwilightAltitude(cur_height_);
  s.rise_altitude = RiseAltitude(cur_height_);
  s.state = state_;
  s.point = at_point_ ? point_index_ : 0;
  // Every timed step except the take-off ends a timed leg.
  s.after_timed_leg = timed_step && point_index_ != 1;
  trace_->steps.push_back(s);
}

// A passed-event row is written while its evaluation is still running, before
// TraceStep records it: its step is the one about to be recorded.
void RouteWalk::TraceRow(RouteRowKind kind) {
  RouteTraceRow r;
  r.kind = kind;
  r.row = rows_.size() - 1;
  r.step = kind == RouteRowKind::PassedEvent ? trace_->steps.size() : trace_->steps.size() - 1;
  if (kind == RouteRowKind::Meeting) {
    r.latitude_rad = crossing_lat_;
    r.longitude_rad = crossing_lon_;
  }
  trace_->rows.push_back(r);
}

}  // namespace

std::string_view EventName(IlluminationState state) {
  static constexpr std::array<std::string_view, 9> kNames{
      "", "  Ночь", "Рассвет", "Сумерки", " Восход", "  День", "  Заход", "Темнота", "Сумерки"};
  const int n = static_cast<int>(state);
  // The states' own numbers index the table; any number outside 0..8 gives an empty name.
  return n >= 0 && n <= 8 ? kNames[n] : std::string_view();
}

namespace {
// The dip of the horizon in degrees, rounded to hundredths.
double HorizonDipDegrees(double height_km) {
  const double dip = HorizonDip(height_km) * kRadToDeg;
  // Rounds half up to hundredths: a dip of 3.2096 degrees gives 3 + 21 × 0.01 = 3.21.
  return Int(dip) + Int(Frac(dip) * 100 + 0.5) * 0.01;
}
}  // namespace

double TwilightAltitude(double height_km) { return -(HorizonDipDegrees(height_km) + 6.0); }
double RiseAltitude(double height_km) { return -(HorizonDipDegrees(height_km) + 0.85); }

RouteClock AdvanceClock(RouteClock at, HourMin step, int flight_year, SolarMode mode) {
  // Hours and minutes are summed separately, and the minutes carry at 60: 23.50 + 0.15 gives
  // 24.05, which wraps to 00.05 of the next day with days one higher.
  const double h = Int(at.clock.value) + Int(step.value);
  const double m = Round((Frac(step.value) + Frac(at.clock.value)) * 100);
  double clock = m >= 60 ? (h + 1) + (m - 60) * 0.01 : h + m * 0.01;
  // Reset on each call, so wrapped tells only about this advance.
  at.wrapped = false;
  // A loop rather than one test, so a step of more than a day passes every midnight it covers.
  while (clock >= 24) {
    clock -= 24;
    at.date = NextDayIn(mode, at.date, flight_year);
    at.wrapped = true;
    ++at.days;
  }
  at.clock = HourMin(clock);
  return at;
}

IlluminationState ClassifyByEventTimes(IlluminationState p, double sun_alt, double twilight_alt,
                                       double rise_alt, HourMin clock, const EventTimes& e) {
  using enum IlluminationState;
  const double t = clock.value;
  // The tests run in order and each one that holds overrides the ones before, so event times
  // override the altitude tests: a clock within 0.02 of sunrise gives Sunrise even when the sun is
  // already above the rise altitude.
  IlluminationState state = p;
  if (sun_alt < twilight_alt) state = Night;
  if (sun_alt > rise_alt) state = Day;
  if (At(e.sunset, t)) state = Sunset;
  if (Between(e.sunset, e.darkness, t)) state = EveningTwilight;
  if (At(e.darkness, t)) state = Darkness;
  if (At(e.dawn, t)) state = Dawn;
  if (Between(e.dawn, e.sunrise, t)) state = Twilight;
  if (At(e.sunrise, t)) state = Sunrise;
  return state;
}

AltitudeClass ClassifyByAltitude(IlluminationState p, double alt, double prev, double tw, double rs) {
  using enum IlluminationState;
  AltitudeClass c{p, false, 0};
  auto cross = [&c](IlluminationState state, double threshold) {
    c.state = state;
    c.crossing = true;
    c.crossed = threshold;
  };
  // Day is reached only from a morning-side state and Night only from an evening-side one. The
  // crossing tests come last, so a crossing overrides them: going from -1.0 to -0.5 with a rise
  // altitude of -0.85 gives Sunrise, crossed -0.85.
  if (tw < alt && alt < rs) c.state = Twilight;
  if (alt > rs && (p == Night || p == Dawn || p == Twilight || p == Sunrise)) c.state = Day;
  if (alt < tw && (p == Twilight || p == Day || p == Sunset || p == Darkness)) c.state = Night;
  if (alt >= tw && prev < tw) cross(Dawn, tw);
  if (alt >= rs && prev < rs) cross(Sunrise, rs);
  if (alt <= rs && prev > rs) cross(Sunset, rs);
  if (alt <= tw && prev > tw) cross(Darkness, tw);
  return c;
}

std::string_view PassedEventText(IlluminationState p, IlluminationState s) {
  using enum IlluminationState;
  // Pairs not listed, and any p of None, name no event and return empty.
  switch (p) {
    case Night:
      if (s == Twilight || s == Sunrise) return "Рассвет";
      if (s == Day) return "Восход";
      break;
    case Dawn:
      if (s == Sunrise || s == Darkness) return "Сумерки";
      if (s == Day || s == Sunset) return "Восход";
      break;
    case Twilight:
      if (s == Day || s == Sunset) return " Восход";
      break;
    case Sunrise:
      if (s == Night || s == Darkness || s == EveningTwilight) return " Заход";
      if (s == Sunset) return " День";
      break;
    case Day:
      if (s == Night || s == Darkness || s == EveningTwilight) return " Заход";
      break;
    case Sunset:
      if (s == Night || s == Darkness) return "Сумерки";
      if (s == Dawn || s == Sunrise) return "Темнота";
      break;
    case Darkness:
      if (s == Dawn) return "  Ночь";
      if (s == Twilight || s == Sunrise) return "Рассвет";
      if (s == Day) return "Восход";
      break;
    case EveningTwilight:
      if (s == Dawn || s == Twilight) return "Темнота";
      if (s == Sunrise) return "Рассвет";
      break;
    default: break;
  }
  return {};
}

FlownRoute FlyRoute(const RouteTask& task, const RoutePoints& points,
                    const std::vector<std::string>& point_names, RouteTrace* trace) {
  // The walk lives only for this call, so references to task, points and names need outlive only
  // the call.
  return RouteWalk(task, points, point_names, trace).Run();
}

RouteResults ComputeRoute(const RouteTask& task, const RoutePoints& points,
                          const std::vector<std::string>& point_names) {
  // Flown without a trace; the landing date is dropped.
  return FlyRoute(task, points, point_names).rows;
}

}  // namespace natlight
