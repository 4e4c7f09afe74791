/*
 * Turns the moon window's controls into moon results and stored lines. ReadMoonPlace checks the
 * place fields, zone, date and sky and packs them into a MoonPlace; SolveMoonDay, SolveMoonMonth
 * and SolveLight call it first and return its Refusal unchanged. SolveMoonDay formats one day's
 * moon events as texts and adds the night's light curve only when a threshold text is given,
 * SolveMoonMonth formats every day of a month, and SolveLight samples light at fixed minute steps.
 * MoonLines and MoonInputFromLines write and read the window's lines in kMoonLayout order.
 */
#include "core/tasks/moon_solve.hpp"

#include <cmath>

#include "core/astro/number_text.hpp"
#include "core/astro/precise/solar_theory.hpp"
#include "core/astro/solar_mode.hpp"
#include "core/astro/zones.hpp"
#include "core/tasks/month_solve.hpp"
#include "core/tasks/stored_fields.hpp"

namespace natlight {

namespace {

// A missing instant reads as the all-day word when the moon stays up or down all day, else
// kNoTimeText; the transit passes no all-day state, so a missing transit always reads kNoTimeText.
std::string TimeText(const std::optional<double>& instant, MoonAllDay all_day = MoonAllDay::No) {
  if (instant) return ClockFaceText(ClockCut(*instant));
  return all_day == MoonAllDay::No ? kNoTimeText : AllDayText(all_day);
}

// A clock time of the night from noon to noon (hours 12..36): past
// midnight it is on the next day of the real calendar, and says so.
std::string NightMarkText(double hours, const CivilDate& date) {
  const ClockMinute clock = ClockCut(hours);
  // A day of 1 or more means the cut time fell past midnight, so the next real-calendar date is
  // added as dd.mm, for instance day 9 of month 3 as "09.03".
  if (clock.day() < 1) return ClockFaceText(clock);
  const CivilDate next = NextDateIn(SolarMode::Precise, date);
  const auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  return ClockFaceText(clock) + " " + two(next.day) + "." + two(next.month);
}

}  // namespace

// The No case falls through to an empty string.
std::string AllDayText(MoonAllDay all_day) {
  switch (all_day) {
    case MoonAllDay::Up: return kMoonUpAllDayText;
    case MoonAllDay::Down: return kMoonDownAllDayText;
    case MoonAllDay::No: break;
  }
  return {};
}

Solved<MoonPlace> ReadMoonPlace(const MoonPlaceInput& input) {
  const auto fields = ReadPlaceFields(input.latitude, input.longitude, input.height, ThirdField::Height);
  if (const Refusal* r = RefusalOf(fields)) return *r;
  const PlaceFields& f = std::get<PlaceFields>(fields);
  // The zone list's position comes from a list, never from typing: a position
  // outside it is the caller's fault and throws.
  const int zone = ZoneNumber(input.zone_index, SummerTimeOf(input.summer));
  // The date is checked only after the place fields, so a bad field is refused first whatever the
  // date.
  if (!precise::IsGregorianDate(input.year, input.month, input.day))
    return Refusal{Message::MoonDateNotInRealCalendar};
  const std::optional<SkyCondition> sky = SkyConditionOf(input.sky);
  if (!sky) return Refusal{Message::SkyOutOfRange};
  MoonPlace p;
  p.site = {f.place.latitude, f.place.longitude, f.height_m};
  p.date = {input.year, input.month, input.day};
  p.zone_number = zone;
  p.sky = *sky;
  return p;
}

Solved<MoonDayResult> SolveMoonDay(const MoonPlaceInput& input, const std::optional<std::string>& threshold,
                                   SolarMode mode) {
  const auto read = ReadMoonPlace(input);
  if (const Refusal* r = RefusalOf(read)) return *r;
  std::optional<double> lux;
  if (threshold) {
    lux = ReadNumber(*threshold);
    if (!lux) return Refusal{Message::IlluminanceNotNumber};
    // The negated comparison refuses zero, negatives and also a NaN, which compares false.
    if (!(*lux > 0.0)) return Refusal{Message::ThresholdOutOfRange};
  }

  MoonDayResult out;
  out.place = std::get<MoonPlace>(read);
  const MoonPlace& p = out.place;
  out.events = MoonDayAt(p.site, p.date, p.zone_number);
  const MoonDayEvents& e = out.events;
  out.moonrise = TimeText(e.moonrise, e.all_day);
  out.moonset = TimeText(e.moonset, e.all_day);
  out.transit = TimeText(e.transit);
  // The transit altitude stays empty when there is no transit, so it never shows beside the
  // no-time text.
  out.transit_altitude = e.transit ? FixedText(e.transit_altitude, 1) : std::string();
  out.fraction = FixedText(e.fraction, 3);
  out.phase = std::string(PhaseWord(e.phase));
  out.phase_time = e.phase_time ? ClockFaceText(ClockCut(*e.phase_time)) : std::string();
  out.age = FixedText(e.age_days, 1);
  // Without a threshold the night curve, stretches and night moon times stay empty.
  if (!lux) return out;
  out.night = NightCurveAt(mode, p.site, p.date, p.zone_number, p.sky, *lux, 1);
  for (const LightStretch& s : out.night.stretches)
    out.stretches.push_back(ClockFaceText(s.start) + "-" + ClockFaceText(s.end));
  // Night moonrises and moonsets are hours 12..36 of the noon-to-noon night, each marked with the
  // next date when past midnight.
  for (double h : out.night.moonrises) out.night_moonrises.push_back(NightMarkText(h, p.date));
  for (double h : out.night.moonsets) out.night_moonsets.push_back(NightMarkText(h, p.date));
  return out;
}

std::string PhaseText(const MoonDayResult& r) {
  return r.phase_time.empty() ? r.phase : r.phase + " в " + r.phase_time;
}

std::string_view ThresholdSide(bool above) { return above ? "выше порога" : "ниже порога"; }

std::string StretchText(const MoonDayResult& r, std::size_t i) {
  // Both vectors are filled from the same stretches in SolveMoonDay, so one index fits both; at()
  // throws past the end.
  return r.stretches.at(i) + "  " + std::string(ThresholdSide(r.night.stretches.at(i).above));
}

Solved<MoonMonthResult> SolveMoonMonth(const MoonPlaceInput& input) {
  MoonPlaceInput first = input;
  // Day 1 exists in every month, so the date check tests only the year and month; the caller's day
  // is not used.
  first.day = 1;
  const auto read = ReadMoonPlace(first);
  if (const Refusal* r = RefusalOf(read)) return *r;
  MoonMonthResult out;
  out.place = std::get<MoonPlace>(read);
  out.month = MoonMonthOf(out.place.site, input.year, input.month, out.place.zone_number);
  for (const MonthMoonDay& d : out.month.days) {
    out.moonrise.push_back(TimeText(d.moonrise, d.all_day));
    out.moonset.push_back(TimeText(d.moonset, d.all_day));
    out.fraction.push_back(FixedText(d.fraction, 3));
  }
  for (const MonthPhase& ph : out.month.phases) {
    out.phase_words.emplace_back(PhaseWord(ph.phase));
    out.phase_times.push_back(ClockFaceText(ClockCut(ph.clock)));
  }
  return out;
}

// The place name is not carried over; sky and threshold keep the MoonPlaceInput defaults.
MoonPlaceInput MoonInputOf(const MonthInput& month) {
  MoonPlaceInput moon;
  moon.day = 1;
  moon.month = month.month;
  moon.year = month.year;
  moon.zone_index = month.zone_index;
  moon.summer = month.summer;
  moon.latitude = month.latitude;
  moon.longitude = month.longitude;
  moon.height = month.height;
  return moon;
}

Solved<std::vector<LightSample>> SolveLight(const MoonPlaceInput& input, const LightRequest& request,
                                            SolarMode mode) {
  const auto read = ReadMoonPlace(input);
  if (const Refusal* r = RefusalOf(read)) return *r;
  const MoonPlace& p = std::get<MoonPlace>(read);
  if (request.step < 1 || request.step > kMaxLightStep) return Refusal{Message::StepOutOfRange};
  std::int64_t span = 0;
  // The span runs forward from `from` to `until`, wrapping past midnight: from 1320 to 120 gives
  // -1200, plus a day's 1440 minutes is 240; a step of 30 then gives 240 / 30 + 1 = 9 samples,
  // both ends included. Without `until` there is one sample.
  if (request.until) {
    span = request.until->minutes() - request.from.minutes();
    if (span < 0) span += kMinutesPerDay;
  }
  // Integer division drops a partial last step: a span of 100 with step 30 gives samples at 0, 30,
  // 60 and 90.
  const std::int64_t count = span / request.step + 1;
  if (count > kMinutesPerDay) return Refusal{Message::TooManySamples};
  std::vector<LightSample> out;
  out.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i)
    out.push_back(LightAt(mode, p.site, p.date, request.from + i * request.step, p.zone_number, p.sky));
  return out;
}

std::vector<std::string> MoonLines(const MoonWindowInput& in) {
  const MoonPlaceInput& p = in.place;
  stored::Lines lines;
  stored::Put(lines, kMoonLayout, MoonLine::Date, MakeDayMonth(p.day, p.month).value);
  stored::Put(lines, kMoonLayout, MoonLine::Year, p.year);
  stored::Put(lines, kMoonLayout, MoonLine::Zone, p.zone_index);
  stored::Put(lines, kMoonLayout, MoonLine::Latitude, p.latitude);
  stored::Put(lines, kMoonLayout, MoonLine::Longitude, p.longitude);
  stored::Put(lines, kMoonLayout, MoonLine::Height, p.height);
  stored::Put(lines, kMoonLayout, MoonLine::Summer, static_cast<int>(SummerTimeOf(p.summer)));
  stored::Put(lines, kMoonLayout, MoonLine::Sky, p.sky);
  stored::Put(lines, kMoonLayout, MoonLine::Threshold, in.threshold);
  return lines;
}

MoonWindowInput MoonInputFromLines(const LoadedLines& loaded) {
  MoonWindowInput in;
  if (!loaded.ok()) return in;
  const stored::Lines& lines = loaded.lines;
  MoonPlaceInput& p = in.place;

  // The year is read before the date so the stored day is checked against that year's month
  // lengths.
  p.year = stored::SpinValue(lines, MoonLine::Year, kFirstYear, kLastYear, p.year);
  const auto date = stored::Date(lines, MoonLine::Date, p.year, {p.day, p.month});
  p.day = date.day;
  p.month = date.month;
  p.zone_index = stored::ListEntry(lines, MoonLine::Zone, 0, kZoneCount - 1, p.zone_index);
  p.latitude = stored::Text(lines, MoonLine::Latitude);
  p.longitude = stored::Text(lines, MoonLine::Longitude);
  p.height = stored::Text(lines, MoonLine::Height);
  p.summer = stored::SummerBox(lines, MoonLine::Summer);
  // Greenwich grays the summer box here, as in the day window; the month window unchecks it
  // instead.
  if (!HasSummerTime(p.zone_index)) p.summer = CheckState::Grayed;
  const int sky = stored::ListEntry(lines, MoonLine::Sky, 1, 10, p.sky);
  // A sky entry inside 1..10 is still kept only when SkyConditionOf accepts it; otherwise the
  // default stays.
  if (SkyConditionOf(sky)) p.sky = sky;
  // A file written before the threshold was stored keeps the design value.
  if (loaded.lines_in_file > MoonLine::Threshold) in.threshold = stored::Text(lines, MoonLine::Threshold);
  return in;
}

}  // namespace natlight
