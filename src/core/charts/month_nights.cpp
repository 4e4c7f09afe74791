/*
 * Builds the data of the month-of-nights chart: for each day in the month's moon table it samples
 * the night curve from that day's noon, keeping clock hours, total lux and light class per sample,
 * and it moves the moon's events into the night they fall in. An event before noon belongs to the
 * night before, so each night takes its own afternoon events and the following morning's events
 * shifted by 24 h. The caption builder only formats words from the finished data.
 */
#include "core/charts/month_nights.hpp"

#include "core/astro/calendar.hpp"
#include "core/text/fixed_lists.hpp"
#include "core/text/mode_mark.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {

MonthNightsData MonthNights(SolarMode mode, const MoonSite& site, int year, int month, int zone_number,
                            SkyCondition sky, int step_minutes) {
  MonthNightsData data;
  data.mode = mode;
  data.year = year;
  data.month = month;
  data.step_minutes = step_minutes;
  const MoonMonth moon = MoonMonthOf(site, year, month, zone_number);
  // December rolls over to January 1 of the next year, so the month's last night can still find
  // its morning moon events.
  const CivilDate next = month == 12 ? CivilDate{year + 1, 1, 1} : CivilDate{year, month + 1, 1};
  const MoonDayEvents nextDay = MoonDayAt(site, next, zone_number);
  const std::size_t days = moon.days.size();
  for (std::size_t i = 0; i < days; ++i) {
    MonthNight night;
    night.day = moon.days[i].day;
    // The curve's threshold plays no part here.
    const NightCurve curve =
        NightCurveAt(mode, site, CivilDate{year, month, night.day}, zone_number, sky, 0.0, step_minutes);
    for (const LightSample& s : curve.samples) {
      night.clock.push_back(s.clock.hours());
      night.lux.push_back(s.lux.total);
      night.classes.push_back(IlluminanceClassOf(s.lux.total));
    }
    // Night i ends on the morning of day i+1; for the last index that morning is the next month's
    // first day, taken from nextDay.
    const std::optional<double> laterRise = i + 1 < days ? moon.days[i + 1].moonrise : nextDay.moonrise;
    const std::optional<double> laterSet = i + 1 < days ? moon.days[i + 1].moonset : nextDay.moonset;
    // A moonrise at 14.5 stays 14.5, and one at 3.25 the next day becomes 27.25, both inside
    // 12..36. Today's morning events went to the previous night, and tomorrow's afternoon events
    // wait for the next night.
    auto place = [](std::vector<double>& into, std::optional<double> today, std::optional<double> tomorrow) {
      if (today && *today >= 12.0) into.push_back(*today);
      if (tomorrow && *tomorrow < 12.0) into.push_back(*tomorrow + 24.0);
    };
    place(night.moonrises, moon.days[i].moonrise, laterRise);
    place(night.moonsets, moon.days[i].moonset, laterSet);
    data.nights.push_back(std::move(night));
  }
  return data;
}

DaylightCaption MakeMonthNightsCaption(const std::string& place, const MoonSite& site,
                                       const std::string& zoneName, bool summer,
                                       const MonthNightsData& data) {
  DaylightCaption c;
  c.title = "Освещенность ночей месяца";
  if (!place.empty()) c.title += ": " + place;
  c.subtitle = std::string(MonthName(kMonthNominativeLower, data.month)) + " " + std::to_string(data.year) +
               " г.; " + LatitudeText(site.latitude) + ", " + LongitudeText(site.longitude) +
               ModeMark(data.mode, ModeMarkPlace::Caption);
  c.clock = "Время, ч: " + zoneName;
  if (summer) c.clock += ", летнее время";
  return c;
}

}  // namespace natlight
