/*
 * Writes the moon and light results as CSV text, one function per kind of result, each returning
 * the whole table as a string. Every function builds its rows with Row, which quotes each field
 * through CsvField and ends the row in CR LF. MoonMonthCsv and NightCurveCsv put two tables in one
 * string, with an empty line between them. Times go through ClockFaceText, numbers through
 * NumberText and LuxText.
 */
#include "core/export/moon_csv.hpp"

#include "core/astro/number_text.hpp"
#include "core/export/csv.hpp"

namespace natlight {

namespace {

// Every row ends with this; written on its own, it leaves the empty line that separates two tables
// in one file.
constexpr std::string_view kRowEnd = "\r\n";

// Joins the fields with commas, each passed through CsvField, then ends the row; an empty list
// still gives a bare row end.
void Row(std::string& out, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += ',';
    out += CsvField(f);
    first = false;
  }
  out += kRowEnd;
}

std::string TimeOrEmpty(const std::optional<double>& instant) {
  // An instant that is absent gives an empty field; a present one is cut with ClockCut and shown
  // as clock text.
  return instant ? ClockFaceText(ClockCut(*instant)) : std::string();
}

}  // namespace

std::string NumberText(double x, int decimals) { return FixedText(x, decimals); }

std::string LuxText(double lux) { return SignificantText(lux, 4); }

std::string MoonDayCsv(const MoonDayResult& r) {
  std::string out;
  Row(out, {"Дата", "Восход Луны", "Заход Луны", "Кульминация", "Высота в кульминации", "Освещенная доля",
            "Фаза", "Возраст", "Луна весь день"});
  const MoonDayEvents& e = r.events;
  // The list holds only strings, so the altitude, fraction, phase and age are taken as text the
  // result already holds.
  Row(out, {IsoDate(r.place.date.year, r.place.date.month, r.place.date.day), TimeOrEmpty(e.moonrise),
            TimeOrEmpty(e.moonset), TimeOrEmpty(e.transit), r.transit_altitude, r.fraction, r.phase, r.age,
            AllDayText(e.all_day)});
  return out;
}

std::string MoonMonthCsv(const MoonMonthResult& r) {
  std::string out;
  Row(out, {"Дата", "Восход Луны", "Заход Луны", "Освещенная доля", "Луна весь день"});
  const CivilDate& d = r.place.date;
  // fraction is read at each day's index, so it needs an entry for every day; the year and month
  // come from the place, the day from each entry.
  for (std::size_t i = 0; i < r.month.days.size(); ++i) {
    const MonthMoonDay& day = r.month.days[i];
    Row(out, {IsoDate(d.year, d.month, day.day), TimeOrEmpty(day.moonrise), TimeOrEmpty(day.moonset),
              r.fraction[i], AllDayText(day.all_day)});
  }
  out += kRowEnd;
  Row(out, {"Фаза", "Дата", "Время"});
  // phase_words and phase_times are read at the same index as phases, so each must be at least as
  // long.
  for (std::size_t i = 0; i < r.month.phases.size(); ++i)
    Row(out, {r.phase_words[i], IsoDate(d.year, d.month, r.month.phases[i].day), r.phase_times[i]});
  return out;
}

std::string LightCsv(const std::vector<LightSample>& samples) {
  std::string out;
  Row(out, {"Время", "Высота Солнца", "Азимут Солнца", "Высота Луны", "Азимут Луны", "Освещенная доля",
            "Солнце лк", "Луна лк", "Небо лк", "Всего лк"});
  for (const LightSample& s : samples)
    Row(out, {ClockFaceText(s.clock), NumberText(s.sun_altitude, 2), NumberText(s.sun_azimuth, 1),
              NumberText(s.moon_altitude, 2), NumberText(s.moon_azimuth, 1), NumberText(s.moon_fraction, 3),
              LuxText(s.lux.sun), LuxText(s.lux.moon), LuxText(s.lux.sky), LuxText(s.lux.total)});
  return out;
}

std::string NightCurveCsv(const NightCurve& night) {
  std::string out;
  Row(out, {"Время", "Высота Солнца", "Высота Луны", "Солнце лк", "Луна лк", "Небо лк", "Всего лк"});
  for (const LightSample& s : night.samples)
    Row(out, {ClockFaceText(s.clock), NumberText(s.sun_altitude, 2), NumberText(s.moon_altitude, 2),
              LuxText(s.lux.sun), LuxText(s.lux.moon), LuxText(s.lux.sky), LuxText(s.lux.total)});
  out += kRowEnd;
  Row(out, {"Начало", "Конец", "Освещенность"});
  for (const LightStretch& s : night.stretches)
    Row(out, {ClockFaceText(s.start), ClockFaceText(s.end), std::string(ThresholdSide(s.above))});
  return out;
}

std::string RouteLightCsv(const RouteLight& light) {
  std::string out;
  Row(out, {"Минуты полета", "Время", "Широта", "Долгота", "Высота Солнца", "Высота Луны", "Всего лк"});
  for (const RouteLightStep& s : light.steps)
    Row(out, {NumberText(s.minutes, 0), ClockFaceText(s.clock), NumberText(DegMinToDegrees(s.latitude), 4),
              NumberText(DegMinToDegrees(s.longitude), 4), NumberText(s.sun_altitude, 2),
              NumberText(s.moon_altitude, 2), LuxText(s.lux.total)});
  return out;
}

}  // namespace natlight
