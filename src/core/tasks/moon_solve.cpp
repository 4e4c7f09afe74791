#include "core/tasks/moon_solve.hpp"

#include <cmath>

#include "core/astro/number_text.hpp"
#include "core/astro/precise/solar_theory.hpp"
#include "core/astro/zones.hpp"
#include "core/tasks/month_solve.hpp"
#include "core/tasks/stored_fields.hpp"

namespace natlight {

namespace {

std::string TimeText(const std::optional<double>& clock) { return clock ? ClockText(*clock) : kNoTimeText; }

}  // namespace

Solved<MoonPlace> ReadMoonPlace(const MoonPlaceInput& input) {
  const auto fields = ReadPlaceFields(input.latitude, input.longitude, input.height, ThirdField::Height);
  if (const Refusal* r = RefusalOf(fields)) return *r;
  const PlaceFields& f = std::get<PlaceFields>(fields);
  // The zone list's position comes from a list, never from typing: a position
  // outside it is the caller's fault and throws.
  const int zone = ZoneNumber(input.zone_index, SummerTimeOf(input.summer));
  if (!precise::IsGregorianDate(input.year, input.month, input.day))
    return Refusal{Message::DateNotInRealCalendar};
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
    if (!(*lux > 0.0)) return Refusal{Message::ThresholdOutOfRange};
  }

  MoonDayResult out;
  out.place = std::get<MoonPlace>(read);
  const MoonPlace& p = out.place;
  out.events = MoonDayAt(p.site, p.date, p.zone_number);
  const MoonDayEvents& e = out.events;
  out.moonrise = TimeText(e.moonrise);
  out.moonset = TimeText(e.moonset);
  out.transit = TimeText(e.transit);
  out.transit_altitude = e.transit ? FixedText(e.transit_altitude, 1) : std::string();
  out.fraction = FixedText(e.fraction, 3);
  out.phase = std::string(PhaseWord(e.phase));
  out.phase_time = e.phase_time ? ClockText(*e.phase_time) : std::string();
  out.age = FixedText(e.age_days, 1);
  if (!lux) return out;
  out.night = NightCurveAt(mode, p.site, p.date, p.zone_number, p.sky, *lux, 1);
  for (const LightStretch& s : out.night.stretches)
    out.stretches.push_back(ClockText(s.start) + "-" + ClockText(s.end));
  return out;
}

std::string PhaseText(const MoonDayResult& r) {
  return r.phase_time.empty() ? r.phase : r.phase + " в " + r.phase_time;
}

std::string_view ThresholdSide(bool above) { return above ? "выше порога" : "ниже порога"; }

std::string StretchText(const MoonDayResult& r, std::size_t i) {
  return r.stretches.at(i) + "  " + std::string(ThresholdSide(r.night.stretches.at(i).above));
}

Solved<MoonMonthResult> SolveMoonMonth(const MoonPlaceInput& input) {
  MoonPlaceInput first = input;
  first.day = 1;
  const auto read = ReadMoonPlace(first);
  if (const Refusal* r = RefusalOf(read)) return *r;
  MoonMonthResult out;
  out.place = std::get<MoonPlace>(read);
  out.month = MoonMonthOf(out.place.site, input.year, input.month, out.place.zone_number);
  for (const MonthMoonDay& d : out.month.days) {
    out.moonrise.push_back(TimeText(d.moonrise));
    out.moonset.push_back(TimeText(d.moonset));
    out.fraction.push_back(FixedText(d.fraction, 3));
  }
  for (const MonthPhase& ph : out.month.phases) {
    out.phase_words.emplace_back(PhaseWord(ph.phase));
    out.phase_times.push_back(ClockText(ph.clock));
  }
  return out;
}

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
  if (request.step < 1) return Refusal{Message::StepOutOfRange};
  double span = 0.0;
  if (request.until) {
    span = *request.until - request.from;
    if (span < 0.0) span += 24.0;
  }
  const long minutes = std::lround(span * 60.0);
  const long count = minutes / request.step + 1;
  if (count > 1440) return Refusal{Message::TooManySamples};
  std::vector<LightSample> out;
  out.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i)
    out.push_back(
        LightAt(mode, p.site, p.date, request.from + i * request.step / 60.0, p.zone_number, p.sky));
  return out;
}

std::vector<std::string> MoonLines(const MoonWindowInput& in) {
  const MoonPlaceInput& p = in.place;
  return {
      FormatFixed(MakeDayMonth(p.day, p.month).value, 5, 2),
      FormatInt(p.year, 4),
      FormatInt(p.zone_index, 2),
      CutLineRecord(p.latitude),
      CutLineRecord(p.longitude),
      CutLineRecord(p.height),
      FormatInt(static_cast<int>(SummerTimeOf(p.summer)), 1),
      FormatInt(p.sky, 2),
      CutLineRecord(in.threshold),
  };
}

MoonWindowInput MoonInputFromLines(const LoadedLines& loaded) {
  MoonWindowInput in;
  if (!loaded.ok()) return in;
  const stored::Lines& lines = loaded.lines;
  MoonPlaceInput& p = in.place;

  p.year = stored::SpinValue(lines, 1, kFirstYear, kLastYear, p.year);
  const auto date = stored::Date(lines, 0, p.year, {p.day, p.month});
  p.day = date.day;
  p.month = date.month;
  p.zone_index = stored::ListEntry(lines, 2, 0, 24, p.zone_index);
  p.latitude = stored::Text(lines, 3);
  p.longitude = stored::Text(lines, 4);
  p.height = stored::Text(lines, 5);
  p.summer = stored::SummerBox(lines, 6);
  if (p.zone_index == 0) p.summer = CheckState::Grayed;
  const int sky = stored::ListEntry(lines, 7, 1, 10, p.sky);
  if (SkyConditionOf(sky)) p.sky = sky;
  // A file written before the threshold was stored keeps the design value.
  if (loaded.lines_in_file > 8) in.threshold = stored::Text(lines, 8);
  return in;
}

}  // namespace natlight
