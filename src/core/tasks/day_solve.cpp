#include "core/tasks/day_solve.hpp"

#include "core/astro/clock.hpp"
#include "core/astro/zones.hpp"
#include "core/tasks/stored_fields.hpp"
#include "core/text/fixed_lists.hpp"

namespace natlight {
namespace {

// A clock time as the day window shows it: moved by a day when outside 0..24.
HourMin ShownTime(HourMin t) { return NeedsWrap(t) ? WrapEventTime(t) : t; }

std::optional<std::string> KindLabel(EventKind kind) {
  if (kind == EventKind::AllEvents) return std::nullopt;
  return std::string(KindName(kDayKindLabels, kind));
}

// The verdicts that show `Label12` instead of the start and end.
void ShowVerdict(DayResult& r, TvVerdict verdict) {
  r.verdict = verdict;
  r.tv_start = {false, kDayCleared};
  r.tv_end = {false, kDayCleared};
  switch (verdict) {
    case TvVerdict::Impossible: r.tv_message = {true, kTvImpossibleText}; break;
    case TvVerdict::RoundTheClock: r.tv_message = {true, kTvRoundTheClockText}; break;
    // Too bright cannot arise with the illuminance held to 2000 lux; the
    // label then shows its design text.
    default: r.tv_message = {true, kTvDesignText}; break;
  }
  for (int i = 0; i < 4; ++i) r.sun_labels[i] = {false, kSunLabelNoTimes[i]};
}

// Azimuth and altitude labels of the sun at a clock time of the date, and
// the two angles they show.
struct SunLabelTexts {
  std::string azimuth, altitude;
  SunPlace at;
};
SunLabelTexts SunLabels(SolarMode mode, HourMin clock, DayMonth date, YearSince1900 year, const Place& place,
                        int zoneNumber) {
  const SunPlace at = SunPositionIn(mode, place.latitude, place.longitude, date, year, clock, zoneNumber);
  return {"АЗИМУТ СОЛНЦА   " + FormatFixed(at.azimuth, 4, 0) + " гр",
          "ВЫСОТА СОЛНЦА  " + FormatFixed(at.altitude, 4, 1) + " гр", at};
}

}  // namespace

Solved<DayResult> SolveDay(const DayInput& in, SolarMode mode) {
  const auto fields = ReadPlaceFields(in.latitude, in.longitude, in.height, ThirdField::Height);
  if (const Refusal* r = RefusalOf(fields)) return *r;
  const PlaceFields& f = std::get<PlaceFields>(fields);

  const YearSince1900 year = in.year - 1900;
  const DayMonth date = MakeDayMonth(in.day, in.month);
  if (!DateExistsIn(mode, date, year)) return Refusal{Message::DateNotInRealCalendar};
  const double heightKm = f.height_m * 0.001;
  // The zone list is pick-only, so the index always names an entry.
  const int zoneNumber = ZoneNumber(in.zone_index, SummerTimeOf(in.summer));

  // The day's events: a field is shown exactly when its event happens.
  DayResult r;
  const DayEvents events =
      SunEventsIn(mode, f.place.latitude, f.place.longitude, heightKm, date, year, zoneNumber);
  r.kind = events.kind;
  r.kind_label = KindLabel(events.kind);
  for (EventPosition position : kEventPositions) {
    const HourMin t = events.times.At(position);
    r.events[IndexOf(position)] =
        Happens(t) ? Shown{true, ClockFieldText(ClockOf(ShownTime(t)), 6)} : Shown{false, kDayCleared};
  }

  // The television day.
  const auto lux = ReadNumber(in.illuminance);
  if (!lux) {
    r.tv_refusal = Refusal{Message::IlluminanceNotNumber};
    return r;
  }
  if (*lux < kMinIlluminance) {
    r.tv_refusal = Refusal{Message::IlluminanceTooLow};
    return r;
  }
  const TvDay tv = TelevisionDayIn(mode, events.kind, *lux, CoverPair{in.ground_cover, in.cloud_kind},
                                   [&](double depression) {
                                     return AltitudeCrossingIn(mode, f.place.latitude, f.place.longitude,
                                                               heightKm, depression, date, year, zoneNumber);
                                   });
  if (tv.verdict != TvVerdict::Compute) {
    ShowVerdict(r, tv.verdict);
    return r;
  }
  const HourMin start = ShownTime(tv.start);
  const HourMin end = ShownTime(tv.end);
  r.verdict = TvVerdict::Compute;
  r.tv_start = {true, ClockFieldText(ClockOf(start), 6)};
  r.tv_end = {true, ClockFieldText(ClockOf(end), 6)};
  r.tv_message = {false, kTvDesignText};
  // The design places the sun at the shown (wrapped) times of the date.
  const bool shownTimes = mode == SolarMode::Design;
  const SunLabelTexts s = SunLabels(mode, shownTimes ? start : tv.start, date, year, f.place, zoneNumber);
  const SunLabelTexts e = SunLabels(mode, shownTimes ? end : tv.end, date, year, f.place, zoneNumber);
  r.sun_labels = {Shown{true, s.azimuth}, Shown{true, s.altitude}, Shown{true, e.azimuth},
                  Shown{true, e.altitude}};
  r.sun_angles = {s.at.azimuth, s.at.altitude, e.at.azimuth, e.at.altitude};
  return r;
}

std::vector<std::string> DayLines(const DayInput& in) {
  stored::Lines lines;
  stored::Put(lines, kDayLayout, DayLine::Date, MakeDayMonth(in.day, in.month).value);
  stored::Put(lines, kDayLayout, DayLine::Year, in.year);
  stored::Put(lines, kDayLayout, DayLine::Zone, in.zone_index);
  stored::Put(lines, kDayLayout, DayLine::Latitude, in.latitude);
  stored::Put(lines, kDayLayout, DayLine::Longitude, in.longitude);
  stored::Put(lines, kDayLayout, DayLine::Height, in.height);
  stored::Put(lines, kDayLayout, DayLine::Summer, static_cast<int>(SummerTimeOf(in.summer)));
  return lines;
}

DayInput DayInputFromLines(const LoadedLines& loaded) {
  DayInput in;
  if (!loaded.ok()) return in;
  const stored::Lines& lines = loaded.lines;
  in.year = stored::SpinValue(lines, DayLine::Year, kFirstYear, kLastYear, in.year);
  const auto date = stored::Date(lines, DayLine::Date, in.year, {in.day, in.month});
  in.day = date.day;
  in.month = date.month;
  in.zone_index = stored::ListEntry(lines, DayLine::Zone, 0, kZoneCount - 1, in.zone_index);
  in.latitude = stored::Text(lines, DayLine::Latitude);
  in.longitude = stored::Text(lines, DayLine::Longitude);
  in.height = stored::Text(lines, DayLine::Height);
  in.summer = stored::SummerBox(lines, DayLine::Summer);
  if (!HasSummerTime(in.zone_index)) in.summer = CheckState::Grayed;
  return in;
}

}  // namespace natlight
