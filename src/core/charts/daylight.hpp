#pragma once
// Daylight of one place over a month or a year, as the data of a chart whose
// x axis is the day and whose y axis is the clock time 0..24 h of the chosen
// legal clock: for every day the event times and the kind of day, the
// optional television day, and the night, twilight and day bands over the
// clock face; then the bands joined into shapes over consecutive days and the
// event curves cut where an event does not happen or passes midnight. The
// drawing only copies these numbers onto the page.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/astro/events.hpp"
#include "core/astro/illumination.hpp"
#include "core/astro/numbers.hpp"
#include "core/astro/solar_mode.hpp"
#include "core/tasks/month_solve.hpp"

namespace natlight {

// The place and the clock of a daylight chart.
struct DaylightPlace {
  DegMin latitude;       // north positive
  DegMin longitude;      // east positive
  double height_km = 0;  // observer's height above sea level
  int zone_number = 3;   // hours the chosen legal clock is ahead of UT, summer hour included
};

// The per-day solve of a chart, injectable so that another solver (a more
// precise ephemeris) can stand in for the default one. `date` is day and
// month, `year` the calendar year - 1900.
struct DaylightSolver {
  // The day's four events and its kind.
  std::function<DayEvents(DayMonth date, YearSince1900 year)> events;
  // The crossings of the required depression (degrees, positive below the
  // horizon) that start and end the television day.
  std::function<TvDay(DayMonth date, YearSince1900 year, double depression_deg)> tvCrossing;
  // The rules around them, as the tasks' solves in that mode keep them: the
  // design's calendar, and TvDayDecision before the crossings; or the real
  // calendar (28 days in February 1900 and 2100), and the crossings' verdict
  // alone.
  SolarMode mode = SolarMode::Design;
};

// SunEvents and AltitudeCrossing on SunEphemeris(date, year, 0): the solve
// of the daily events window and of the month table.
DaylightSolver DefaultDaylightSolver(const DaylightPlace& place);

// The solve of those windows in either mode (Design: the default solver).
DaylightSolver DaylightSolverFor(const DaylightPlace& place, SolarMode mode);

// The television day asked for: required illuminance in lux and the cover.
struct TvRequest {
  double lux = 0.2;
  CoverPair cover;
};

// What a daylight chart is drawn from: the place, its per-day solve, the
// optional television day, and the words of its captions.
struct DaylightChartRequest {
  DaylightSolver solver;
  std::optional<TvRequest> tv;
  std::string place;  // the place's name as typed
  DaylightPlace where;
  std::string zone_name;  // the month window's zone list entry
  bool summer = false;    // the summer hour is on
  int month = 9;          // 1..12
  int year = 1997;        // calendar year
};

enum class Band { Night, Twilight, Day };

// Part of the clock face of one day, hours from..to within 0..24.
struct BandPiece {
  double from = 0;
  double to = 0;
  Band band = Band::Night;
  friend bool operator==(const BandPiece&, const BandPiece&) = default;
};

// The bands of a day over 0..24 h, in clock order, adjacent pieces of
// different bands, together covering the whole face. Built on the times as
// computed: an interval that passes midnight is split at 24 h and its rest
// laid from 0 h, as the day before and after look nearly the same. Days
// without some events are whole-day bands (polar day, twilight all day round,
// polar night) or one band over the other (twilight day: twilight from dawn
// to darkness in the night; white night: day from sunrise to sunset in
// twilight).
std::vector<BandPiece> DayBands(EventKind kind, const EventTimes& times);

// Decimal clock hours of a computed time within 0..24 (24 h itself is 0).
// Differs from the month table's shown value only for the rare time that a
// shift by one day still leaves outside the face.
double FaceHours(HourMin t);

// The curves of the chart.
enum class DaylightCurve { Sunrise, Sunset, Dawn, Darkness, TvStart, TvEnd };
inline constexpr int kDaylightCurveCount = 6;

// The television day of one date, when one was asked for.
struct DaylightTv {
  // Compute: start and end are real and drawn. RoundTheClock, Impossible or
  // TooBright: the day has no start and end, and the times mean nothing.
  TvVerdict verdict = TvVerdict::Compute;
  HourMin start{kNoEvent};  // as computed, not wrapped
  HourMin end{kNoEvent};
};

struct DaylightDay {
  int day = 1;    // 1..31
  int month = 1;  // 1..12
  double x = 1;   // place on the chart's day axis: day of the month, or of the year
  EventKind kind = EventKind::AllEvents;
  EventTimes times;  // as computed: may lie below 0 or above 24; kNoEvent where none
  EventTimes shown;  // as the month table shows them: moved by a day when outside 0..24
  std::optional<DaylightTv> tv;
  // Clock hours 0..24 of each curve (by DaylightCurve), nullopt where the
  // event does not happen (or the television day has no start and end).
  std::array<std::optional<double>, kDaylightCurveCount> hours;
  std::vector<BandPiece> bands;
};

// One step of a band shape: the pieces from..to over the day at x.
struct RibbonStep {
  double x = 0;
  double from = 0;
  double to = 0;
  friend bool operator==(const RibbonStep&, const RibbonStep&) = default;
};

// One filled shape of a band over consecutive days, each day's piece drawn
// across its whole day (x - 0.5 .. x + 0.5) so that the pieces of all bands
// tile the chart exactly. A day's piece joins the shape of the day before
// when it overlaps that day's piece of the same band.
struct BandRibbon {
  Band band = Band::Night;
  std::vector<RibbonStep> steps;
};

struct CurvePoint {
  double x = 0;
  double hours = 0;
  friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// A run of consecutive days on which an event happens and moves by less than
// 12 h from one day to the next (a larger move is the time passing midnight).
// A run of one day is a lone point; one beside a pass over midnight (a time
// that steps across 0 h and back) is left out, as it would stand as a dot on
// the 0 or 24 h line that reads like an event of its own.
struct CurveSegment {
  DaylightCurve curve = DaylightCurve::Sunrise;
  std::vector<CurvePoint> points;
};

// A run of consecutive days of one kind other than all events, for the
// chart's words over the bands ("полярный день" and the like).
struct KindRun {
  EventKind kind = EventKind::AllEvents;
  double first_x = 0;
  double last_x = 0;
  friend bool operator==(const KindRun&, const KindRun&) = default;
};

struct DaylightChartData {
  bool whole_year = false;
  SolarMode mode = SolarMode::Design;  // the solver's, named in the caption when precise
  int month = 1;                       // the month shown; 1 for a whole year
  int year = 1997;
  bool has_tv = false;
  std::vector<DaylightDay> days;  // consecutive, x = 1, 2, ...
  std::vector<BandRibbon> ribbons;
  std::vector<CurveSegment> curves;
  std::vector<KindRun> kind_runs;
  // For a whole year: x of the first day of each month (12 values).
  std::vector<double> month_starts;
};

// The shapes and curves of a run of days (consecutive, x increasing by 1).
std::vector<BandRibbon> BandRibbons(const std::vector<DaylightDay>& days);
std::vector<CurveSegment> CurveSegments(const std::vector<DaylightDay>& days);
std::vector<KindRun> KindRuns(const std::vector<DaylightDay>& days);

// One day solved for the chart: events, kind, bands and, with a request, the
// television day decided as the daily events window decides it.
DaylightDay SolveDaylightDay(const DaylightSolver& solver, int day, int month, int year,
                             const std::optional<TvRequest>& tv);

// Every day of a month (1..12) of a calendar year, or of the whole year, in
// the solver's calendar.
DaylightChartData DaylightMonth(const DaylightSolver& solver, int month, int year,
                                const std::optional<TvRequest>& tv = std::nullopt);
DaylightChartData DaylightYear(const DaylightSolver& solver, int year,
                               const std::optional<TvRequest>& tv = std::nullopt);

// The words of a daylight chart.
struct DaylightCaption {
  std::string title;  // what and where: "Восход, заход, рассвет и темнота: МОСКВА"
  std::string subtitle;  // when and the place: "сентябрь 1997 г.; 56°00′ с.ш., 37°37′ в.д., высота 0 м"
  std::string clock;  // the time axis: "Время, ч: Московское (время 3-го пояса)"
};
// `place` is the place's name as typed, `zoneName` the zone list's entry;
// summer time adds ", летнее время" to the clock, the precise mode its mark
// to the subtitle.
DaylightCaption MakeDaylightCaption(const std::string& place, const DaylightPlace& where,
                                    const std::string& zoneName, bool summer, const DaylightChartData& data);

// The daylight chart of a month's inputs in a mode (the month window's
// "ГРАФИК" and natlight-cli's --chart): its place, solver and captions'
// words, without a television day. Refused as SolveMonth refuses the fields.
Solved<DaylightChartRequest> DaylightRequestOf(const MonthInput& input, SolarMode mode);

}  // namespace natlight
