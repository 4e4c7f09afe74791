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

// How far a body's altitude can move between evaluations of a flight, in
// degrees. An altitude is 90° less the angle between the body and the
// zenith, so it moves by at most the zenith's turn plus the body's own
// (the triangle inequality on the sphere). The zenith turns with the Earth,
// 360.9856° a sidereal day (0.25068° a minute; the design's sun keeps mean
// solar time, 0.25°), over the small circle of its latitude (times the
// cosine), and with the aircraft by the great-circle angle between its
// places. The sun moves under 0.0007° a minute along the ecliptic; the moon
// under 0.011° (15.4° a day at perigee) plus its parallax changing with the
// observer: at 356,000 km or more, the observer's own travel (465 m/s at the
// equator, and the aircraft's) turns it by under 0.005° a minute and 2% of
// the aircraft's angle. The moon's phase angle moves with its elongation,
// under 0.02° a minute, its distance under 2e-5 of itself. The bounds are
// rounded up and widened by a thousandth.
// Reference: Meeus, "Astronomical Algorithms", ch. 12 (sidereal time), ch.
// 47 (the moon's motion and distance), ch. 40 (the topocentric place).
constexpr double kEarthTurnPerMinute = 0.2507;
constexpr double kSunPerMinute = 0.001;
constexpr double kMoonPerMinute = 0.02;
constexpr double kMoonPerPlace = 0.02;
constexpr double kPhasePerMinute = 0.02;
constexpr double kParallaxPerMinute = 2e-5;
// The design's sun at a new date: its ephemeris counts days of the design's
// calendar (1900 and 2100 leap), and the walk keeps the take-off's year over
// New Year, so its day may jump by one (or by a year less a quarter day); a
// day moves the sun by under 0.55° (declination 0.41°, equation of time
// 0.125°).
constexpr double kDesignDayJump = 1.2;
// The evaluations are grouped: the first of a group (its anchor) is always
// worked out; the rest of it comes in blocks, bounded from the anchor and
// worked out only where their bound could change an answer. Long groups
// cost few anchors, short blocks keep what is worked out near what matters.
constexpr std::size_t kGroup = 64;
constexpr std::size_t kBlock = 16;

// The great-circle angle between two places, degrees, from the sines and
// cosines of their latitudes and their longitudes in radians.
double PlaceAngle(double s1, double c1, double l1, double s2, double c2, double l2) {
  const double dphi = std::atan2(s2 * c1 - c2 * s1, c2 * c1 + s2 * s1);
  const double a = std::sin(dphi * 0.5), b = std::sin((l2 - l1) * 0.5);
  const double hav = std::min(1.0, a * a + c1 * c2 * b * b);
  return 2.0 * std::asin(std::sqrt(hav)) * kRadToDegExact;
}

// The evaluations of one flight, in the route walk's order: its clock moved
// on by each step, the sun placed and the state judged as the walk judges it
// (the day's event times at timed points, the altitude now and a minute
// before on flown legs), the light as the route's light takes it.
//
// The light and the walk's sun are worked out at the anchor of every group
// of evaluations, the others on demand; each block of a group carries
// bounds of the light, the moon's altitude and the walk's sun over its
// evaluations, so a scan need not work out a block that cannot change what
// it reports.
class Flight {
 public:
  Flight(const ScanResult& scan, SolarMode mode, SkyCondition sky, CivilDate first, std::size_t dates)
      : scan_(scan), sky_(sky) {
    task_ = scan.task;
    task_.Mode = mode;
    const bool precise = mode == SolarMode::Precise;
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
    // The groups and their blocks, and each body's reach summed from the
    // first evaluation: a group starts at the take-off, at the end of every
    // timed leg (its clock jumps) and after kGroup evaluations.
    const std::size_t n = scan.track.size();
    reach_sun_.assign(n, 0.0);
    reach_moon_.assign(n, 0.0);
    minutes_.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
      const ScanTrackStep& s = scan.track[i];
      if (i == 0 || s.timed || i - blocks_.back().anchor >= kGroup)
        blocks_.push_back({i, i + 1, i, true});
      else if (i - blocks_.back().start() >= kBlock)
        blocks_.push_back({blocks_.back().anchor, i, i, false});
      blocks_.back().last = i;
      if (i == 0) continue;
      reach_sun_[i] = reach_sun_[i - 1];
      reach_moon_[i] = reach_moon_[i - 1];
      minutes_[i] = minutes_[i - 1];
      if (s.timed) continue;
      const PlaceParts& a = places_[i - 1];
      const PlaceParts& b = places_[i];
      const double dt = ClockMinutes(s.advance);
      const double place =
          precise ? PlaceAngle(a.sin_geodetic, a.cos_geodetic, a.east_longitude, b.sin_geodetic,
                               b.cos_geodetic, b.east_longitude)
                  : PlaceAngle(a.sin_latitude, a.cos_latitude, a.longitude_hours * (kTwoPi / 24.0),
                               b.sin_latitude, b.cos_latitude, b.longitude_hours * (kTwoPi / 24.0));
      const double cos_lat =
          precise ? std::max(a.cos_geodetic, b.cos_geodetic) : std::max(a.cos_latitude, b.cos_latitude);
      const double turn = dt * kEarthTurnPerMinute * std::max(cos_lat, 0.0);
      reach_sun_[i] += turn + dt * kSunPerMinute + place;
      reach_moon_[i] += turn + dt * kMoonPerMinute + place * (1.0 + kMoonPerPlace);
      minutes_[i] += dt;
    }
    for (double& r : reach_sun_) r *= 1.001;
    for (double& r : reach_moon_) r *= 1.001;
    steps_.resize(n);
    walk_exact_.assign(n, false);
    block_light_.resize(blocks_.size());
    walk_bounds_.resize(blocks_.size());
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
      Thresholds t{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
      // Up to the next block's first evaluation, which a landing's own block may
      // put one past the track's end.
      const std::size_t end =
          std::min(k + 1 < blocks_.size() ? blocks_[k + 1].first : blocks_[k].last, scan.track.size() - 1);
      for (std::size_t i = blocks_[k].first; i <= end; ++i) {
        const ScanTrackStep& s = scan.track[i];
        t.rise_min = std::min(t.rise_min, s.rise_altitude);
        t.rise_max = std::max(t.rise_max, s.rise_altitude);
        t.twilight_min = std::min(t.twilight_min, s.twilight_altitude);
        t.twilight_max = std::max(t.twilight_max, s.twilight_altitude);
      }
      thresholds_.push_back(t);
    }
    refraction_ = RefractionDegrees(-1.0) * (1.0 + 1e-9) + 1e-9;
    for (std::size_t k = 0; k < kEnvelopeCells; ++k) {
      const double lo = kEnvelopeFloor + static_cast<double>(k) * kEnvelopeCell;
      const LuxSpan sun = SunLuxOver(lo, lo + kEnvelopeCell);
      const LuxSpan moon = FullMoonLuxOver(lo, lo + kEnvelopeCell);
      sun_least_[k] = sun.least;
      sun_most_[k] = sun.greatest;
      moon_least_[k] = moon.least;
      moon_most_[k] = moon.greatest;
    }
    for (std::size_t k = kEnvelopeCells - 1; k-- > 0;) {
      sun_least_[k] = std::min(sun_least_[k], sun_least_[k + 1]);
      moon_least_[k] = std::min(moon_least_[k], moon_least_[k + 1]);
    }
    for (std::size_t k = 1; k < kEnvelopeCells; ++k) {
      sun_most_[k] = std::max(sun_most_[k], sun_most_[k - 1]);
      moon_most_[k] = std::max(moon_most_[k], moon_most_[k - 1]);
    }

    // Flights last up to three days; the table starts a day early for zones
    // ahead of UT.
    const CivilDate real = RealDateOf(first);
    const double first_ut = precise::UtDaysAtDate(real.year, real.month, real.day) - 1.0;
    const double days = static_cast<double>(dates) + 6.0;
    light_.Span(first_ut, days);
    if (precise) walk_sun_.Span(first_ut, days);
  }

  // Whether the flights need the walk's sun and states (the requirements on
  // the sun and the day's states, a flight's details); without it only the
  // light is worked out.
  void NeedWalkSun(bool need) { with_walk_sun_ = need; }

  struct Step {
    RouteClock at;                                      // filled by Fly; else At(i)
    IlluminationState state = IlluminationState::None;  // None without the walk's sun
    double sun_altitude = 0;                            // as the results show it
    double moon_altitude = 0;                           // refracted; with the light
    Lux lux;                                            // worked out or not
  };

  // A block of evaluations: first..last bounded from the group's anchor,
  // which the group's first block starts with.
  struct Block {
    std::size_t anchor = 0, first = 0, last = 0;
    bool anchored = false;
    std::size_t start() const { return anchored ? anchor : first; }
  };
  struct BlockLight {
    double lux_least = 0, lux_most = 0;  // total illuminance
    double moon_least = 0;               // refracted altitude
    bool lit = false;                    // every evaluation worked out
  };

  // Starts the flight taking off at that date and clock time: the walk's
  // clock and dates, the light (and the walk's sun, when asked for) at every
  // anchor, and the bounds of every block.
  void Walk(CivilDate date, int clock) {
    task_.FlightDate = MakeDayMonth(date.day, date.month);
    task_.FlightMonth = date.month;
    task_.FlightYear = date.year - 1900;
    task_.Tvzl = TakeoffClock(clock);
    ClocksFor(clock);
    // The walk's date and the real date with its UT midnight of each day
    // the flight reaches.
    real_days_.clear();
    walk_dates_.assign(1, task_.FlightDate);
    while (walk_dates_.size() <= static_cast<std::size_t>(clocks_.back().days))
      walk_dates_.push_back(NextDayIn(task_.Mode, walk_dates_.back(), task_.FlightYear));
    RealDayOf(date, clocks_.back().days);
    for (std::size_t k = 0; k < blocks_.size(); ++k) Bound(k);
    if (!with_walk_sun_) return;
    // The walk's sun at every anchor and its bounds over the blocks; the
    // states come block by block in WalkBlock.
    walk_state_ = IlluminationState::None;
    walk_prev_ = 0;
    double alt = 0;
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
      const Block& b = blocks_[k];
      if (b.anchored) {
        alt = WalkSun(b.anchor);
        steps_[b.anchor].sun_altitude = alt;
      }
      const double reach = WalkReach(b.anchor, b.last);
      walk_bounds_[k] = {alt - reach, alt + reach, alt};
    }
  }

  // The walk's states through block k, after those of the blocks before it,
  // into its steps: the anchor's from its sun; the others' settled from the
  // bounds of their sun where those settle them and wants(bounds, from, to)
  // (whether a requirement could take its worst from evaluations from..to)
  // is false, else halved, the second half bounded from its first worked
  // out, down to evaluations worked out one by one. walk_exact(i): whether
  // evaluation i's sun was worked out.
  template <class Wants>
  void WalkBlock(std::size_t k, Wants&& wants) {
    const Block& b = blocks_[k];
    if (b.anchored) {
      const double alt = steps_[b.anchor].sun_altitude;
      walk_state_ = Classify(b.anchor, walk_state_, alt, walk_prev_);
      steps_[b.anchor].state = walk_state_;
      walk_exact_[b.anchor] = true;
      walk_prev_ = alt;
    }
    if (b.first > b.last) return;
    const WalkBounds& w = walk_bounds_[k];
    if (!Settle(k, w, b.first, b.last, wants)) Halve(k, w.base, b.anchor, b.first, b.last, wants);
  }
  bool walk_exact(std::size_t i) const { return walk_exact_[i]; }

  // The walk's sun over a block's evaluations, and the thresholds there and
  // at the next block's first.
  struct WalkBounds {
    double lo = 0, hi = 0;
    double base = 0;  // the altitude they are bounded from
  };
  struct Thresholds {
    double rise_min = 0, rise_max = 0, twilight_min = 0, twilight_max = 0;
  };

  // Sun all above both thresholds, all below, or all between (the bounds
  // hold from before the evaluations they bound, so for the altitude before
  // them too): no crossing, and from state p the state settles after one
  // evaluation (the altitude rules of the walk's classification).
  static std::optional<IlluminationState> Settled(const WalkBounds& w, const Thresholds& t,
                                                  IlluminationState p) {
    using enum IlluminationState;
    if (w.lo > t.rise_max && w.lo > t.twilight_max)
      return p == Night || p == Dawn || p == Twilight || p == Sunrise ? Day : p;
    if (w.hi < t.twilight_min && w.hi < t.rise_min)
      return p == Twilight || p == Day || p == Sunset || p == Darkness ? Night : p;
    if (w.lo > t.twilight_max && w.hi < t.rise_min) return Twilight;
    return std::nullopt;
  }
  const Thresholds& thresholds(std::size_t k) const { return thresholds_[k]; }

  // Works out the light of block k's first evaluation, and returns the
  // bounds of its others from it.
  BlockLight Refine(std::size_t k) {
    const Block& b = blocks_[k];
    BlockLight out = BoundFrom(LightOf(b.first), b.first, b.last);
    out.lit = b.first == b.last;
    return out;
  }
  // Works out the light of evaluations from..last.
  void LightRange(std::size_t from, std::size_t last) {
    for (std::size_t i = from; i <= last; ++i) LightOf(i);
  }

  // Works out the light of every evaluation of block k.
  void Light(std::size_t k) {
    if (block_light_[k].lit) return;
    block_light_[k].lit = true;
    for (std::size_t i = blocks_[k].first; i <= blocks_[k].last; ++i) LightOf(i);
  }

  // The whole flight, every evaluation worked out, in order.
  template <class Visit>
  void Fly(CivilDate date, int clock, Visit&& visit) {
    Walk(date, clock);
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
      if (with_walk_sun_) WalkBlock(k, [](const WalkBounds&, std::size_t, std::size_t) { return true; });
      Light(k);
    }
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      steps_[i].at = At(i);
      visit(i, steps_[i]);
    }
  }

  const std::vector<Step>& steps() const { return steps_; }
  // The walk's clock at evaluation i of the last flight.
  RouteClock At(std::size_t i) const {
    const ClockStep& c = clocks_[i];
    return {c.clock, walk_dates_[static_cast<std::size_t>(c.days)], c.wrapped, c.days};
  }
  const std::vector<Block>& blocks() const { return blocks_; }
  const BlockLight& block_light(std::size_t k) const { return block_light_[k]; }

  // The light's true altitudes of the sun and the moon and the walk's sun
  // at an evaluation, and how far the bounds let each move there from its
  // group's anchor.
  struct Reach {
    double sun = 0, moon = 0, walk_sun = 0, sun_reach = 0, moon_reach = 0, walk_reach = 0;
    std::size_t anchor = 0;
  };
  Reach ReachOf(std::size_t i) {
    std::size_t k = 0;
    while (blocks_[k].last < i) ++k;
    const std::size_t b = blocks_[k].anchor;
    const Altitudes a = LightOf(i);
    return {a.sun,           a.moon, WalkSun(i), SunReach(b, i), reach_moon_[i] - reach_moon_[b] + 1e-6,
            WalkReach(b, i), b};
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

  // The walk's sun at evaluation i, as the results show it.
  double WalkSun(std::size_t i) {
    const ScanTrackStep& s = scan_.track[i];
    const PlaceParts& p = places_[i];
    const RouteClock run = At(i);
    if (task_.Mode == SolarMode::Precise) {
      const int year = real_days_[static_cast<std::size_t>(run.days)].date.year - 1900;
      const double hours = PreciseHours(run.clock);
      const double ut = PreciseSunUt(run.date, year, hours, task_.ZoneNumber);
      const PreciseSunInstant& sun =
          walk_sun_
              .At(ut, [&] { return WalkSunInstant{PreciseSunAt(run.date, year, hours, task_.ZoneNumber)}; })
              .sun;
      return ShownAltitude(PreciseAltitude(sun, p.sin_geodetic, p.cos_geodetic, p.east_longitude));
    }
    const int year = task_.FlightYear;
    const DayFraction f =
        LocalMeanToDayFraction(ZoneTimeToLocalMean(s.longitude, run.clock, task_.ZoneNumber));
    if (run.date.value != walk_day_.value || year != walk_year_) {
      walk_day_ = run.date;
      walk_year_ = year;
      walk_day_count_ = DayCount(run.date, year);
    }
    return ShownSunAltitude(
        SunSineAltitude(f, SunEphemerisOfDay(walk_day_count_, f), p.sin_latitude, p.cos_latitude));
  }

  // The walk's state at evaluation i from the one before, as the walk
  // judges it: by the day's event times at timed points, else by the
  // altitude now and a minute before.
  IlluminationState Classify(std::size_t i, IlluminationState state, double alt, double prev) {
    const ScanTrackStep& s = scan_.track[i];
    if (!s.timed) return ClassifyByAltitude(state, alt, prev, s.twilight_altitude, s.rise_altitude).state;
    const RouteClock run = At(i);
    const int year = task_.Mode == SolarMode::Precise
                         ? real_days_[static_cast<std::size_t>(run.days)].date.year - 1900
                         : task_.FlightYear;
    return ClassifyByEventTimes(state, alt, s.twilight_altitude, s.rise_altitude, run.clock,
                                EventsAt(i, s, run.date, year).times);
  }

  // The walk's clock at every evaluation of a take-off clock time, the
  // same whatever the date (only the walk's date depends on it, one per
  // midnight passed): kept while the scan flies that clock time.
  struct ClockStep {
    HourMin clock;
    int days = 0;
    bool wrapped = false;
    double hours = 0;          // the light's clock hours of the minute
    double from_midnight = 0;  // its UT from the UT midnight of its date, days
  };
  void ClocksFor(int clock) {
    if (clock == clocks_of_ && !clocks_.empty()) return;
    clocks_of_ = clock;
    clocks_.resize(scan_.track.size());
    RouteClock run{HourMin(0), task_.FlightDate, false};
    for (std::size_t i = 0; i < scan_.track.size(); ++i) {
      run = AdvanceClock(run, i == 0 ? task_.Tvzl : scan_.track[i].advance, task_.FlightYear, task_.Mode);
      ClockStep& c = clocks_[i];
      c.clock = run.clock;
      c.days = run.days;
      c.wrapped = run.wrapped;
      c.hours = ClockOf(run.clock).hours();
      c.from_midnight = (c.hours - task_.ZoneNumber) / 24.0;
    }
  }

  struct Altitudes {
    double sun = 0, moon = 0;  // true, degrees
    double phase_deg = 0, parallax_deg = 0;
  };

  // The light of evaluation i as the route's light takes it, into its step.
  Altitudes LightOf(std::size_t i) {
    // The light's real instant of the clock minute.
    const ClockStep& c = clocks_[i];
    const double ut = real_days_[static_cast<std::size_t>(c.days)].midnight + c.from_midnight;
    const PlaceParts& p = places_[i];
    const LightInstant& bodies = light_.At(ut, [&] { return LightInstantAt(ut); });
    Altitudes a;
    a.moon = TopocentricAltitude(bodies.moon_ra, bodies.moon_dec, bodies.moon_km, bodies.sidereal, p.frame) *
             kRadToDegExact;
    if (task_.Mode == SolarMode::Precise) {
      a.sun = TopocentricAltitude(bodies.sun_ra, bodies.sun_dec, bodies.sun_km, bodies.sidereal, p.frame) *
              kRadToDegExact;
    } else {
      const DayFraction f = LocalMeanToDayFraction(p.longitude_hours + (c.hours - task_.ZoneNumber));
      a.sun = TrueSunAltitude(SunSineAltitude(f, SunEphemerisOfDay(real_days_[c.days].day_count, f),
                                              p.sin_latitude, p.cos_latitude));
    }
    a.phase_deg = bodies.phase_deg;
    a.parallax_deg = bodies.parallax_deg;
    const BodiesLight light = LightOfBodies(a.sun, a.moon, bodies.phase_deg, bodies.parallax_deg, sky_);
    steps_[i].moon_altitude = light.moon_altitude;
    steps_[i].lux = light.lux;
    return a;
  }

  // The walk's evaluation i worked out, its state after the one before.
  void WalkExact(std::size_t i) {
    const double alt = WalkSun(i);
    walk_state_ = Classify(i, walk_state_, alt, walk_prev_);
    steps_[i].state = walk_state_;
    steps_[i].sun_altitude = alt;
    walk_exact_[i] = true;
    walk_prev_ = alt;
  }
  // Evaluations from..to of block k in the state the bounds settle, when
  // they do and no requirement wants them.
  template <class Wants>
  bool Settle(std::size_t k, const WalkBounds& w, std::size_t from, std::size_t to, Wants& wants) {
    if (wants(w, from, to)) return false;
    const std::optional<IlluminationState> s = Settled(w, thresholds_[k], walk_state_);
    if (!s) return false;
    walk_state_ = *s;
    walk_prev_ = w.lo;  // on the same side of every threshold as the last altitude
    for (std::size_t i = from; i <= to; ++i) {
      steps_[i].state = *s;
      walk_exact_[i] = false;
    }
    return true;
  }
  // Evaluations from..to of block k, after `base` whose sun is `alt`: the
  // first half bounded from it, the second from its own first worked out.
  template <class Wants>
  void Halve(std::size_t k, double alt, std::size_t base, std::size_t from, std::size_t to, Wants& wants) {
    if (to - from < 2) {
      for (std::size_t i = from; i <= to; ++i) WalkExact(i);
      return;
    }
    const std::size_t mid = from + (to - from) / 2;
    const double near = WalkReach(base, mid);
    if (!Settle(k, {alt - near, alt + near, alt}, from, mid, wants)) Halve(k, alt, base, from, mid, wants);
    WalkExact(mid + 1);
    if (mid + 1 == to) return;
    const double second = steps_[mid + 1].sun_altitude, far = WalkReach(mid + 1, to);
    if (!Settle(k, {second - far, second + far, second}, mid + 2, to, wants))
      Halve(k, second, mid + 1, mid + 2, to, wants);
  }

  double SunReach(std::size_t b, std::size_t i) const {
    double r = reach_sun_[i] - reach_sun_[b];
    if (task_.Mode == SolarMode::Design && clocks_[i].days != clocks_[b].days) r += kDesignDayJump;
    return r + 1e-6;
  }

  // The walk's sun: as the light's, but the altitude shown is the degrees
  // (of 57.3 to the radian in the design) with the hundredths cut and 0.05
  // added, within 0.1° of them.
  double WalkReach(std::size_t b, std::size_t i) const { return SunReach(b, i) * 1.001 + 0.2; }

  // Block k's anchor worked out (the first block of a group), and the
  // bounds of its evaluations.
  void Bound(std::size_t k) {
    const Block& b = blocks_[k];
    if (b.anchored) anchor_ = LightOf(b.anchor);
    block_light_[k] = BoundFrom(anchor_, b.anchor, b.last);
    block_light_[k].lit = b.first > b.last;
  }

  // Bounds of the light over the evaluations after `base` up to `last`,
  // from the light at `base`.
  BlockLight BoundFrom(const Altitudes& a, std::size_t base, std::size_t last) const {
    BlockLight out;
    const double sun = SunReach(base, last);
    const double moon = reach_moon_[last] - reach_moon_[base] + 1e-6;
    const double dt = minutes_[last] - minutes_[base];
    const double sun_lo = a.sun - sun, sun_hi = a.sun + sun + refraction_;
    const double moon_lo = a.moon - moon, moon_hi = a.moon + moon + refraction_;
    // The moon's phase factor falls as its phase angle grows; its distance
    // factor grows with the parallax.
    const double f_lo = std::max(0.0, a.phase_deg - kPhasePerMinute * dt - 1e-6);
    const double f_hi = std::min(180.0, a.phase_deg + kPhasePerMinute * dt + 1e-6);
    auto phase = [](double f) { return std::pow(10.0, -8.68e-3 * f - 2.2e-9 * (f * f) * (f * f)); };
    const double p_lo = a.parallax_deg * (1.0 - kParallaxPerMinute * dt - 1e-9) / 0.951;
    const double p_hi = a.parallax_deg * (1.0 + kParallaxPerMinute * dt + 1e-9) / 0.951;
    const double full_least = MoonLeast(moon_lo), full_most = MoonMost(moon_hi);
    const double moon_least =
        full_least > 0 ? full_least * (phase(f_hi) * (1.0 - 1e-9)) * (p_lo * p_lo) : 0.0;
    const double moon_most = full_most > 0 ? full_most * (phase(f_lo) * (1.0 + 1e-9)) * (p_hi * p_hi) : 0.0;
    out.lux_least = CombineLux(SunLeast(sun_lo), moon_least, sky_).total;
    out.lux_most = CombineLux(SunMost(sun_hi), moon_most, sky_).total;
    out.moon_least = moon_lo;
    return out;
  }

  // The least and greatest lux over altitudes from lo up and to hi, from
  // per-cell envelopes of the fits.
  static constexpr double kEnvelopeFloor = -25.0, kEnvelopeCell = 0.1;
  static constexpr std::size_t kEnvelopeCells = 1160;  // up to 91°
  static std::size_t CellOf(double h) {
    return static_cast<std::size_t>(
        std::clamp(std::floor((h - kEnvelopeFloor) / kEnvelopeCell), 0.0, double(kEnvelopeCells - 1)));
  }
  double SunLeast(double lo) const { return lo < kEnvelopeFloor ? 0.0 : sun_least_[CellOf(lo)]; }
  double MoonLeast(double lo) const { return lo < kEnvelopeFloor ? 0.0 : moon_least_[CellOf(lo)]; }
  double SunMost(double hi) const { return hi < kEnvelopeFloor ? 0.0 : sun_most_[CellOf(hi)]; }
  double MoonMost(double hi) const { return hi < kEnvelopeFloor ? 0.0 : moon_most_[CellOf(hi)]; }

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
  std::vector<DayMonth> walk_dates_;
  std::vector<ClockStep> clocks_;
  int clocks_of_ = -1;
  InstantTable<LightInstant> light_;
  InstantTable<WalkSunInstant> walk_sun_;
  std::map<std::tuple<std::size_t, int, int>, DayEvents> events_;
  // Per evaluation: the bodies' reach summed from the first (degrees) and
  // the flight minutes; the blocks.
  std::vector<double> reach_sun_, reach_moon_, minutes_;
  std::vector<Block> blocks_;
  std::vector<char> walk_exact_;
  Altitudes anchor_;  // the light at the anchor of the group being bounded
  std::vector<Thresholds> thresholds_;
  std::vector<WalkBounds> walk_bounds_;
  IlluminationState walk_state_ = IlluminationState::None;
  double walk_prev_ = 0;
  double refraction_ = 0;  // the most the refraction adds
  double sun_least_[kEnvelopeCells], sun_most_[kEnvelopeCells];
  double moon_least_[kEnvelopeCells], moon_most_[kEnvelopeCells];
  // The last flight's evaluations.
  std::vector<Step> steps_;
  std::vector<BlockLight> block_light_;
};

// Where a requirement looks: the evaluations from record `from` to record
// `to`, or the whole flight.
struct Stretch {
  std::size_t first = 0, last = 0;
};

// A moment of the flight on the real calendar, as the route's light takes it
// (RealDateOf: over the year's end, and the design's 29 February of 1900 and
// 2100 is the real 1 March).
ScanWhere WhereOf(std::size_t i, const RouteClock& at, CivilDate takeoff) {
  return {i, RealDateAfter(takeoff, at.days), ClockMinutes(at.clock)};
}

// Whether a requirement reads the light (the illuminance or the moon),
// which the scan bounds by blocks, rather than the walk's sun and states,
// which it reads at every evaluation.
bool ReadsWalk(NeedKind kind) {
  return kind == NeedKind::Day || kind == NeedKind::Night || kind == NeedKind::SunAtLeast;
}
bool ReadsLight(NeedKind kind) {
  return kind == NeedKind::LuxAtLeast || kind == NeedKind::LuxAtMost || kind == NeedKind::MoonAtLeast;
}

// One requirement's worst over a flight: the least margin on the good side,
// the first evaluation of the flight where it is met on a tie.
struct NeedTally {
  const Need* need = nullptr;
  Stretch stretch;
  NeedResult result;
  double worst = std::numeric_limits<double>::infinity();  // on the good-is-larger scale
  std::size_t at = 0;
  bool any = false;

  bool Inside(std::size_t i) const { return i >= stretch.first && i <= stretch.last; }

  // Whether an evaluation whose margin is `good` would become the worst.
  bool Beats(std::size_t i, double good) const { return !any || good < worst || (good == worst && i < at); }

  // The margin of the light requirements over a block's bounds: no less
  // than that of any of its evaluations.
  double LeastGood(const Flight::BlockLight& b) const {
    switch (need->kind) {
      case NeedKind::LuxAtLeast: return b.lux_least - need->value;
      case NeedKind::LuxAtMost: return need->value - b.lux_most;
      case NeedKind::MoonAtLeast: return b.moon_least - need->value;
      default: return -std::numeric_limits<double>::infinity();
    }
  }

  // The margin of the walk's requirements over a block's other
  // evaluations: no less than that of any of them.
  double LeastWalkGood(const Flight::WalkBounds& w, const Flight::Thresholds& t) const {
    switch (need->kind) {
      case NeedKind::Day: return w.lo - t.rise_max;
      case NeedKind::Night: return t.twilight_min - w.hi;
      case NeedKind::SunAtLeast: return w.lo - need->value;
      default: return -std::numeric_limits<double>::infinity();
    }
  }

  // Day and night: n evaluations in that state.
  void Count(IlluminationState state, std::size_t n) {
    if ((need->kind == NeedKind::Day && state != IlluminationState::Day) ||
        (need->kind == NeedKind::Night && state != IlluminationState::Night))
      result.off_state += static_cast<int>(n);
  }

  // Evaluation i's value, and its state when `count`.
  void See(const Flight& flight, std::size_t i, const ScanTrackStep& t, CivilDate year, bool count = true) {
    const Flight::Step& s = flight.steps()[i];
    if (!Inside(i)) return;
    double value = 0, good = 0;  // the value shown, and how far it is on the good side
    switch (need->kind) {
      case NeedKind::Day:
        value = s.sun_altitude - t.rise_altitude;
        good = value;
        if (count) Count(s.state, 1);
        break;
      case NeedKind::Night:
        value = t.twilight_altitude - s.sun_altitude;
        good = value;
        if (count) Count(s.state, 1);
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
    if (Beats(i, good)) {
      worst = good;
      at = i;
      any = true;
      result.worst = value;
      result.margin = good;
      result.where = WhereOf(i, flight.At(i), year);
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
NeedResult LandBefore(const Need& need, Flight& flight, std::size_t i, const ScanTrackStep& t,
                      CivilDate takeoff) {
  const RouteClock landing = flight.At(i);
  NeedResult r;
  r.where = WhereOf(i, landing, takeoff);
  const DayEvents& e = flight.EventsAt(i, t, landing.date, flight.SunYear(landing, takeoff));
  const bool sunset = need.kind == NeedKind::LandBeforeSunset;
  const HourMin event = sunset ? e.times.sunset : e.times.darkness;
  if (!Happens(event)) {
    // No such event that date: met while the sun stays above its altitude.
    using enum EventKind;
    r.met = e.kind == PolarDay || (!sunset && (e.kind == WhiteNight || e.kind == TwilightDays));
    return r;
  }
  const double minutes = ClockMinutes(event) - ClockMinutes(landing.clock);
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

std::vector<ScanReach> ReachAlong(const ScanResult& scan, CivilDate date, int clock, SolarMode mode) {
  Flight flight(scan, mode, SkyCondition::Clear, date, 1);
  flight.NeedWalkSun(false);
  flight.Walk(date, clock);
  std::vector<ScanReach> out;
  for (std::size_t i = 0; i < scan.track.size(); ++i) {
    const Flight::Reach r = flight.ReachOf(i);
    out.push_back({r.sun, r.moon, r.walk_sun, r.sun_reach, r.moon_reach, r.walk_reach, r.anchor});
  }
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
  const bool walk = std::any_of(request.needs.begin(), request.needs.end(),
                                [](const Need& n) { return ReadsWalk(n.kind); });
  flight.NeedWalkSun(walk);
  const std::size_t per_day =
      static_cast<std::size_t>((1440 + request.step_minutes - 1) / request.step_minutes);
  // Clock time by clock time, so each keeps its walk's clock for every
  // date; the answers stand in date and time order.
  scan.takeoffs.resize(dates.size() * per_day);
  const std::size_t flights = scan.takeoffs.size();
  const std::size_t report_every = std::max<std::size_t>(1, flights / 256);
  std::size_t flown = 0;
  std::vector<NeedTally> tallies(request.needs.size());
  for (std::size_t c = 0; c < per_day; ++c) {
    const int clock = static_cast<int>(c) * request.step_minutes;
    for (std::size_t d = 0; d < dates.size(); ++d, ++flown) {
      if (progress && flown % report_every == 0 &&
          !progress(static_cast<double>(flown) / static_cast<double>(flights))) {
        out.cancelled = true;
        return out;
      }
      TakeoffResult r;
      r.date = dates[d];
      r.clock = clock;
      for (std::size_t k = 0; k < tallies.size(); ++k) {
        tallies[k] = NeedTally{};
        tallies[k].need = &request.needs[k];
        tallies[k].stretch = stretches[k];
      }
      const CivilDate year = dates[d];
      flight.Walk(dates[d], clock);
      const std::vector<Flight::Step>& steps = flight.steps();
      const std::vector<Flight::Block>& blocks = flight.blocks();
      // The requirements on the walk's sun and states: its worst from the
      // first evaluation of every block, then block by block in order (the
      // states run on), each block worked out where its bounds leave a state
      // in doubt or could give a worse value (or an equal one earlier).
      if (walk) {
        for (NeedTally& t : tallies)
          if (ReadsWalk(t.need->kind))
            for (const Flight::Block& b : blocks)
              if (b.anchored && t.Inside(b.anchor))
                t.See(flight, b.anchor, scan.track[b.anchor], year, false);
        for (std::size_t k = 0; k < blocks.size(); ++k) {
          const std::size_t first = blocks[k].first, last = blocks[k].last;
          auto wants = [&](const Flight::WalkBounds& w, std::size_t from, std::size_t to) {
            for (const NeedTally& t : tallies)
              if (ReadsWalk(t.need->kind) && t.stretch.first <= to && t.stretch.last >= from &&
                  t.Beats(std::max(from, t.stretch.first), t.LeastWalkGood(w, flight.thresholds(k))))
                return true;
            return false;
          };
          flight.WalkBlock(k, wants);
          for (NeedTally& t : tallies) {
            if (!ReadsWalk(t.need->kind)) continue;
            if (blocks[k].anchored && t.Inside(blocks[k].anchor)) t.Count(steps[blocks[k].anchor].state, 1);
            const std::size_t a = std::max(first, t.stretch.first), z = std::min(last, t.stretch.last);
            for (std::size_t i = a; i <= z; ++i) {
              if (flight.walk_exact(i))
                t.See(flight, i, scan.track[i], year);
              else
                t.Count(steps[i].state, 1);
            }
          }
        }
      }
      // The light: the least illuminance and the light's requirements from
      // the first evaluation of every block, then from the blocks whose
      // bounds could still give a worse value (or an equal one earlier).
      bool any = false;
      std::size_t least_at = 0;
      auto see_light = [&](std::size_t i) {
        const double lux = steps[i].lux.total;
        if (!any || lux < r.least_lux || (lux == r.least_lux && i < least_at)) {
          r.least_lux = lux;
          least_at = i;
          any = true;
        }
        for (NeedTally& t : tallies)
          if (ReadsLight(t.need->kind)) t.See(flight, i, scan.track[i], year);
      };
      for (const Flight::Block& b : blocks)
        if (b.anchored) see_light(b.anchor);
      for (std::size_t k = 0; k < blocks.size(); ++k) {
        const Flight::BlockLight& bound = flight.block_light(k);
        if (bound.lit) continue;
        const std::size_t first = blocks[k].first, last = blocks[k].last;
        auto wants = [&](const Flight::BlockLight& b, std::size_t from) {
          if (b.lux_least < r.least_lux || (b.lux_least == r.least_lux && from < least_at)) return true;
          for (const NeedTally& t : tallies)
            if (ReadsLight(t.need->kind) && t.stretch.first <= last && t.stretch.last >= from &&
                t.Beats(std::max(from, t.stretch.first), t.LeastGood(b)))
              return true;
          return false;
        };
        if (!wants(bound, first)) continue;
        // The block's first worked out, and the rest bounded from it.
        const Flight::BlockLight refined = flight.Refine(k);
        see_light(first);
        if (refined.lit || !wants(refined, first + 1)) continue;
        flight.LightRange(first + 1, last);
        for (std::size_t i = first + 1; i <= last; ++i) see_light(i);
      }
      r.least_where = WhereOf(least_at, flight.At(least_at), year);
      for (NeedTally& t : tallies) {
        if (t.need->kind == NeedKind::LandBeforeSunset || t.need->kind == NeedKind::LandBeforeDarkness) {
          const std::size_t i = scan.track.size() - 1;
          t.result = LandBefore(*t.need, flight, i, scan.track[i], dates[d]);
        } else {
          t.Finish();
        }
        r.met = r.met && t.result.met;
        r.needs.push_back(t.result);
      }
      scan.takeoffs[d * per_day + c] = std::move(r);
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
    const ScanWhere where = WhereOf(0, s.at, date);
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
