/*
 * Gives the route window's controls their next state from what they hold. Hour/minute pairs follow
 * the 24-hour rule of their pair. The take-off clock labels go through the zone number. The route
 * grid is resized to the point count. Stored settings fill the input at creation and at
 * activation. The grid and input functions take their argument by value and return the changed
 * copy.
 */
#include "core/route/input_rules.hpp"

#include <algorithm>

#include "core/astro/clock.hpp"
#include "core/astro/zones.hpp"
#include "core/route/airfields.hpp"

namespace natlight {

HourAt24 HourAt24Of(RoutePair pair) {
  return pair == RoutePair::Takeoff || pair == RoutePair::ToIpm ? HourAt24::WrapsToZero : HourAt24::Stands;
}

HourMinute AfterPairChange(RoutePair pair, HourMinute shown, bool hours_changed) {
  return hours_changed ? AfterHourChange(shown, HourAt24Of(pair)) : AfterMinuteChange(shown);
}

TakeoffClocks TakeoffClockTexts(HourMin takeoff, int zone_index, Summer summer) {
  const int zone_number = ZoneNumber(zone_index, summer);
  // The shift is added to the zone-clock take-off, which then passes through the same
  // zone-to-Greenwich conversion as the second label.
  const double moscow = takeoff.value + (summer == Summer::On ? 4.0 : 3.0);
  return {ClockFieldText(ClockOf(ZoneToGreenwich(HourMin(moscow), zone_number)), 5),
          ClockFieldText(ClockOf(ZoneToGreenwich(takeoff, zone_number)), 5)};
}

bool MarksTarget(std::string_view mark) {
  // An empty view finds nothing and gives false.
  return mark.find_first_not_of(" \t\r\n\v\f") != std::string_view::npos;
}

bool AlternateRowEmpty(const GridTexts& airfields, int row) {
  // The take-off and landing rows are never reported here; CheckAirfieldPlaced handles them
  // separately.
  if (row < kFirstAlternateRow) return false;
  for (int col = kAirfieldNameCol; col <= kAirfieldCourseCol; ++col)
    if (MarksTarget(CellText(airfields, col, row))) return false;
  return true;
}

GridTexts RouteGridForCount(GridTexts route, int count) {
  const int old_landing = static_cast<int>(route.size()) - 1;
  const int landing = count + 2;
  std::vector<std::string> moved(kRouteInputColumns);
  // The landing texts are copied before the resize, because shrinking drops the old last row. For
  // 6 rows (landing 5) and count 5, the landing goes to row 7 and row 5 is blanked. With count 1
  // it goes to row 3, and nothing is blanked.
  for (int col = 2; col <= 9; ++col) moved[col] = CellText(route, col, old_landing);
  route.resize(count + 3);
  for (auto& row : route)
    if (row.size() < kRouteInputColumns) row.resize(kRouteInputColumns);
  if (old_landing != landing) {
    for (int col = 2; col <= 9; ++col) {
      route[landing][col] = moved[col];
      // The guard old_landing >= 1 keeps the heading row 0 from ever being blanked.
      if (old_landing < landing && old_landing >= 1) route[old_landing][col] = "     ";
    }
  }
  for (int row = 1; row <= landing; ++row) route[row][kRouteNumberCol] = FormatInt(row, 3);
  return route;
}

RouteInput WithSettingsAtCreation(RouteInput in, const RouteSettings& s) {
  // The year is clamped first so that DaysInMonth judges the day against the clamped year; the day
  // is then held to 1..days of the month.
  in.year = std::clamp(s.Year, kFirstYear, kLastYear);
  in.month = MonthOf(s.FlightDate);
  in.day = std::clamp(DayOf(s.FlightDate), 1, DaysInMonth(in.month, in.year));
  in.zone_index = s.ZoneIndex;
  in.summer_time = s.SummerTime;
  in.height_variant = s.HeightVariant;
  in.takeoff = PairOfStored(s.Tvzl, HourAt24Of(RoutePair::Takeoff));
  in.to_ipm = PairOfStored(s.Tipm, HourAt24Of(RoutePair::ToIpm));
  in.target_to_ipom = PairOfStored(s.Tipom, HourAt24Of(RoutePair::TargetToIpom));
  in.kpm_to_landing = PairOfStored(s.Tkpm, HourAt24Of(RoutePair::KpmToLanding));
  return in;
}

RouteInput WithSettingsOnActivation(RouteInput in, const RouteSettings& s) {
  in.month = MonthOf(s.FlightDate);
  // The day is held against the year already shown, since the year is not taken from the stored
  // settings here.
  in.day = ClampDay(in.day, in.month, in.year);
  in.zone_index = s.ZoneIndex;
  in.summer_time = s.SummerTime;
  in.height_variant = s.HeightVariant;
  return in;
}

}  // namespace natlight
