/*
 * Builds the daylight chart data. SolveDaylightDay asks the DaylightSolver for a date's events
 * and, with a request, for the television day through TelevisionDayIn and the solver's tvCrossing.
 * It keeps the times as computed, together with their shown and face-hour forms, and paints the
 * day's bands over 0..24. DaylightMonth and DaylightYear run it over each day of the mode's
 * calendar; Finish then derives ribbons, curve segments and kind runs from the complete list, so
 * those vectors hold only after every day is in. DaylightRequestOf reads the month window's fields
 * into a request with matching solver, place and zone name.
 */
#include "core/charts/daylight.hpp"

#include <algorithm>
#include <cmath>

#include "core/astro/zones.hpp"
#include "core/text/fixed_lists.hpp"
#include "core/text/mode_mark.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {
namespace {

constexpr double kDayHours = 24.0;

// Lays `band` over [from, to) (hours as computed, possibly outside 0..24) on
// a face that already covers 0..24: the part beyond midnight continues at 0.
void Paint(std::vector<BandPiece>& face, double from, double to, Band band) {
  // Length is capped at 24 h so a band covers the face at most once; a zero, negative or NaN
  // length lays nothing.
  double length = to - from;
  if (!(length > 0)) return;
  if (length > kDayHours) length = kDayHours;
  // The start wraps into 0..24 (from = -1.5 gives 22.5); adding 24 to a tiny negative can round to
  // exactly 24, hence the reset to 0.
  double start = std::fmod(from, kDayHours);
  if (start < 0) start += kDayHours;
  if (start >= kDayHours) start = 0;
  // lay overwrites [a, b) in every piece it touches and keeps their parts outside it, so the face
  // remains an ordered tiling of 0..24.
  auto lay = [&face, band](double a, double b) {
    if (!(b > a)) return;
    std::vector<BandPiece> out;
    out.reserve(face.size() + 2);
    for (const BandPiece& p : face) {
      if (p.to <= a || p.from >= b) {
        out.push_back(p);
        continue;
      }
      if (p.from < a) out.push_back({p.from, a, p.band});
      out.push_back({std::max(p.from, a), std::min(p.to, b), band});
      if (p.to > b) out.push_back({b, p.to, p.band});
    }
    face = std::move(out);
  };
  if (start + length <= kDayHours) {
    lay(start, start + length);
  } else {
    // The part past midnight continues from 0: start 22.5 with length 3 lays 22.5..24 and 0..1.5.
    lay(start, kDayHours);
    lay(0, start + length - kDayHours);
  }
}

// Adjacent pieces of one band become one; empty pieces go.
void Merge(std::vector<BandPiece>& face) {
  std::vector<BandPiece> out;
  for (const BandPiece& p : face) {
    // Empty pieces are dropped before joining, so same-band pieces separated only by an empty one
    // still merge.
    if (!(p.to > p.from)) continue;
    if (!out.empty() && out.back().band == p.band)
      out.back().to = p.to;
    else
      out.push_back(p);
  }
  face = std::move(out);
}

double Hours(HourMin t) { return HourMinToHours(t); }

// Only a time that happens and lies outside the face is moved by a day; kNoEvent is returned
// unchanged.
HourMin Shown(HourMin t) { return Happens(t) && NeedsWrap(t) ? WrapEventTime(t) : t; }

std::optional<double> FaceHoursIf(HourMin t) {
  return Happens(t) ? std::optional<double>(FaceHours(t)) : std::nullopt;
}

DaylightTv SolveTv(const DaylightSolver& solver, DayMonth date, YearSince1900 year, EventKind kind,
                   const TvRequest& request) {
  // The solver's own mode decides whether the kind of day may settle the verdict before tvCrossing
  // is called.
  const TvDay crossing =
      TelevisionDayIn(solver.mode, kind, request.lux, request.cover,
                      [&](double depression) { return solver.tvCrossing(date, year, depression); });
  DaylightTv tv;
  tv.verdict = crossing.verdict;
  // Start and end are copied only for Compute, so other verdicts keep kNoEvent.
  if (tv.verdict == TvVerdict::Compute) {
    tv.start = crossing.start;
    tv.end = crossing.end;
  }
  return tv;
}

DaylightChartData Finish(DaylightChartData data) {
  data.ribbons = BandRibbons(data.days);
  data.curves = CurveSegments(data.days);
  data.kind_runs = KindRuns(data.days);
  return data;
}

}  // namespace

DaylightSolver DefaultDaylightSolver(const DaylightPlace& place) {
  return DaylightSolverFor(place, SolarMode::Design);
}

DaylightSolver DaylightSolverFor(const DaylightPlace& place, SolarMode mode) {
  DaylightSolver solver;
  solver.events = [place, mode](DayMonth date, YearSince1900 year) {
    return SunEventsIn(mode, place.latitude, place.longitude, place.height_km, date, year, place.zone_number);
  };
  solver.tvCrossing = [place, mode](DayMonth date, YearSince1900 year, double depression_deg) {
    return AltitudeCrossingIn(mode, place.latitude, place.longitude, place.height_km, depression_deg, date,
                              year, place.zone_number);
  };
  solver.mode = mode;
  return solver;
}

double FaceHours(HourMin t) {
  // The same wrap as Paint: 25.25 h gives 1.25, and -0.5 gives 23.5.
  double h = std::fmod(Hours(t), kDayHours);
  if (h < 0) h += kDayHours;
  if (h >= kDayHours) h = 0;
  return h;
}

std::vector<BandPiece> DayBands(EventKind kind, const EventTimes& t) {
  auto whole = [](Band b) { return std::vector<BandPiece>{{0, kDayHours, b}}; };
  std::vector<BandPiece> face;
  switch (kind) {
    case EventKind::PolarDay: return whole(Band::Day);
    case EventKind::TwilightDays: return whole(Band::Twilight);
    case EventKind::PolarNight: return whole(Band::Night);
    case EventKind::TwilightDay:
      face = whole(Band::Night);
      // A twilight day has no sunrise or sunset, so only dawn..darkness is painted over the night.
      Paint(face, Hours(t.dawn), Hours(t.darkness), Band::Twilight);
      break;
    case EventKind::WhiteNight:
      face = whole(Band::Twilight);
      Paint(face, Hours(t.sunrise), Hours(t.sunset), Band::Day);
      break;
    case EventKind::AllEvents:
      face = whole(Band::Night);
      Paint(face, Hours(t.dawn), Hours(t.darkness), Band::Twilight);
      // Twilight is painted first and day over it, so day wins where the two intervals overlap.
      Paint(face, Hours(t.sunrise), Hours(t.sunset), Band::Day);
      break;
  }
  Merge(face);
  return face;
}

std::vector<BandRibbon> BandRibbons(const std::vector<DaylightDay>& days) {
  std::vector<BandRibbon> ribbons;
  // Ribbons that reached the day before, and those that reach this day.
  std::vector<std::size_t> open, next;
  for (const DaylightDay& d : days) {
    next.clear();
    for (const BandPiece& p : d.bands) {
      std::size_t joined = ribbons.size();
      for (std::size_t& r : open) {
        if (r == ribbons.size()) continue;  // already taken by another piece
        const RibbonStep& last = ribbons[r].steps.back();
        // A piece continues a ribbon only of its own band and only when its hours overlap the last
        // step by more than a point; ends that merely touch do not join.
        if (ribbons[r].band == p.band && std::max(last.from, p.from) < std::min(last.to, p.to)) {
          joined = r;
          r = ribbons.size();
          break;
        }
      }
      // Otherwise the piece starts a new ribbon.
      if (joined == ribbons.size()) ribbons.push_back({p.band, {}});
      ribbons[joined].steps.push_back({d.x, p.from, p.to});
      next.push_back(joined);
    }
    // The ribbons this day reached become the candidates for the next day.
    open.swap(next);
  }
  return ribbons;
}

std::vector<CurveSegment> CurveSegments(const std::vector<DaylightDay>& days) {
  std::vector<CurveSegment> segments;
  for (int c = 0; c < kDaylightCurveCount; ++c) {
    const auto curve = static_cast<DaylightCurve>(c);
    // The runs of this curve, each with whether a jump over midnight
    // borders it.
    std::vector<CurveSegment> runs;
    std::vector<bool> atWrap;
    bool open = false;
    double previous = 0;
    for (const DaylightDay& d : days) {
      const std::optional<double>& h = d.hours[c];
      if (!h) {
        open = false;
        continue;
      }
      // A move of 12 h or more between consecutive days is read as the time passing midnight: 23.8
      // followed by 0.1 starts a new run, and both runs beside the jump are marked.
      const bool wraps = open && std::fabs(*h - previous) >= 12.0;
      if (wraps) atWrap.back() = true;
      if (!open || wraps) {
        runs.push_back({curve, {}});
        atWrap.push_back(wraps);
      }
      runs.back().points.push_back({d.x, *h});
      open = true;
      previous = *h;
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
      if (runs[i].points.size() > 1 || !atWrap[i]) segments.push_back(std::move(runs[i]));
  }
  return segments;
}

std::vector<KindRun> KindRuns(const std::vector<DaylightDay>& days) {
  std::vector<KindRun> runs;
  for (const DaylightDay& d : days) {
    // Days with all events start no run and break any open one, since the next day's x then
    // differs from last_x by more than 1.
    if (d.kind == EventKind::AllEvents) continue;
    if (!runs.empty() && runs.back().kind == d.kind && runs.back().last_x + 1 == d.x)
      runs.back().last_x = d.x;
    else
      runs.push_back({d.kind, d.x, d.x});
  }
  return runs;
}

DaylightDay SolveDaylightDay(const DaylightSolver& solver, int day, int month, int year,
                             const std::optional<TvRequest>& tv) {
  const DayMonth date = MakeDayMonth(day, month);
  // The solver takes the year since 1900, as the astronomy routines do.
  const YearSince1900 since1900 = year - 1900;
  const DayEvents events = solver.events(date, since1900);
  DaylightDay d;
  d.day = day;
  d.month = month;
  // x is the day of the month; DaylightYear overwrites it with the day of the year.
  d.x = day;
  d.kind = events.kind;
  d.times = events.times;
  d.shown = {Shown(d.times.sunrise), Shown(d.times.sunset), Shown(d.times.dawn), Shown(d.times.darkness)};
  d.hours[static_cast<int>(DaylightCurve::Sunrise)] = FaceHoursIf(d.times.sunrise);
  d.hours[static_cast<int>(DaylightCurve::Sunset)] = FaceHoursIf(d.times.sunset);
  d.hours[static_cast<int>(DaylightCurve::Dawn)] = FaceHoursIf(d.times.dawn);
  d.hours[static_cast<int>(DaylightCurve::Darkness)] = FaceHoursIf(d.times.darkness);
  if (tv) {
    d.tv = SolveTv(solver, date, since1900, d.kind, *tv);
    if (d.tv->verdict == TvVerdict::Compute) {
      // The television curves get hours only for Compute; with any other verdict they stay empty
      // for that day and split their runs.
      d.hours[static_cast<int>(DaylightCurve::TvStart)] = FaceHours(d.tv->start);
      d.hours[static_cast<int>(DaylightCurve::TvEnd)] = FaceHours(d.tv->end);
    }
  }
  d.bands = DayBands(d.kind, d.times);
  return d;
}

DaylightChartData DaylightMonth(const DaylightSolver& solver, int month, int year,
                                const std::optional<TvRequest>& tv) {
  DaylightChartData data;
  data.mode = solver.mode;
  data.month = month;
  data.year = year;
  data.has_tv = tv.has_value();
  // The mode's month length: in the precise mode February 1900 and 2100 have 28 days.
  const int days = DaysInMonthIn(solver.mode, month, year);
  data.days.reserve(days);
  for (int day = 1; day <= days; ++day) data.days.push_back(SolveDaylightDay(solver, day, month, year, tv));
  return Finish(std::move(data));
}

DaylightChartData DaylightYear(const DaylightSolver& solver, int year, const std::optional<TvRequest>& tv) {
  DaylightChartData data;
  data.whole_year = true;
  data.mode = solver.mode;
  data.year = year;
  data.has_tv = tv.has_value();
  // 366 fits a leap year of either calendar.
  data.days.reserve(366);
  double x = 1;
  for (int month = 1; month <= 12; ++month) {
    data.month_starts.push_back(x);
    const int days = DaysInMonthIn(solver.mode, month, year);
    for (int day = 1; day <= days; ++day) {
      data.days.push_back(SolveDaylightDay(solver, day, month, year, tv));
      // x counts days through the whole year from 1, consistent with month_starts.
      data.days.back().x = x++;
    }
  }
  return Finish(std::move(data));
}

DaylightCaption MakeDaylightCaption(const std::string& place, const DaylightPlace& where,
                                    const std::string& zoneName, bool summer, const DaylightChartData& data) {
  DaylightCaption c;
  c.title = "Восход, заход, рассвет и темнота";
  if (!place.empty()) c.title += ": " + place;
  const std::string when = data.whole_year ? std::to_string(data.year) + " г."
                                           : std::string(MonthName(kMonthNominativeLower, data.month)) + " " +
                                                 std::to_string(data.year) + " г.";
  c.subtitle = when + "; " + LatitudeText(where.latitude) + ", " + LongitudeText(where.longitude) +
               ", высота " + FormatFixed(where.height_km * 1000.0, 0, 0) + " м" +
               ModeMark(data.mode, ModeMarkPlace::Caption);
  c.clock = "Время, ч: " + zoneName;
  if (summer) c.clock += ", летнее время";
  return c;
}

Solved<DaylightChartRequest> DaylightRequestOf(const MonthInput& in, SolarMode mode) {
  const auto fields = ReadPlaceFields(in.latitude, in.longitude, in.height, ThirdField::Height);
  if (const Refusal* r = RefusalOf(fields)) return *r;
  const PlaceFields& f = std::get<PlaceFields>(fields);
  const Summer summer = SummerTimeOf(in.summer);
  DaylightChartRequest request;
  // The form gives metres and the place keeps kilometres; ZoneNumber adds the summer hour when it
  // is on and throws for a position outside 0..24.
  request.where = {f.place.latitude, f.place.longitude, f.height_m * 0.001,
                   ZoneNumber(in.zone_index, summer)};
  request.solver = DaylightSolverFor(request.where, mode);
  request.place = in.place;
  // at() throws for a position beyond the zone name list.
  request.zone_name = std::string(kMonthZoneNames.at(static_cast<std::size_t>(in.zone_index)));
  request.summer = summer == Summer::On;
  request.month = in.month;
  request.year = in.year;
  return request;
}

}  // namespace natlight
