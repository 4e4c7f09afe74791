#pragma once
// The nights of a month at one place, as the data of a chart whose x axis is
// the day and whose y axis is the clock from 12:00 of that day to 12:00 of
// the next: every night sampled with its total illuminance and light class,
// and the moon's risings and settings placed on the night they fall in.

#include <string>
#include <vector>

#include "core/astro/moon/moon_light.hpp"
#include "core/charts/daylight.hpp"

namespace natlight {

// One night, from 12:00 of `day` to 12:00 of the next day.
struct MonthNight {
  int day = 1;
  std::vector<double> clock;  // sample times, zone clock hours 12..36
  std::vector<double> lux;    // total illuminance at each sample
  std::vector<IlluminanceClass> classes;
  // The moon's risings and settings within the night, clock hours 12..36.
  std::vector<double> moonrises;
  std::vector<double> moonsets;
};

struct MonthNightsData {
  SolarMode mode = SolarMode::Design;  // of the sun's part of the light
  int year = 1997;
  int month = 9;
  int step_minutes = 10;
  std::vector<MonthNight> nights;  // every day of the month, in order
};

// Given:    the solar mode, site, year, month (1..12), zone number (hours
//           ahead of UT, summer hour included), sky, sample step in minutes.
// Returned: each night of the month sampled by NightCurveAt; the moon's
//           events from the month's moon table, those before noon counted
//           on the night before (the last night's from the next month's
//           first day).
MonthNightsData MonthNights(SolarMode mode, const MoonSite& site, int year, int month, int zone_number,
                            SkyCondition sky, int step_minutes = 10);

// The chart's words: title with the place, subtitle with the month, the
// place's coordinates and the precise mode's mark, the clock axis with the
// zone (and the summer hour).
DaylightCaption MakeMonthNightsCaption(const std::string& place, const MoonSite& site,
                                       const std::string& zoneName, bool summer, const MonthNightsData& data);

}  // namespace natlight
