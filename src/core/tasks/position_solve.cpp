#include "core/tasks/position_solve.hpp"

#include "core/astro/zones.hpp"
#include "core/tasks/stored_fields.hpp"

namespace natlight {

Solved<PositionResult> SolvePosition(const PositionInput& in, SolarMode mode) {
  const auto fields = ReadPlaceFields(in.latitude, in.longitude, in.course, Message::CourseNotNumber);
  if (const Refusal* r = RefusalOf(fields)) return *r;
  const PlaceFields& f = std::get<PlaceFields>(fields);

  const YearSince1900 year = in.year - 1900;
  const HourMin clock = MakeHourMin(in.hour, in.minute);
  const DayMonth date = MakeDayMonth(in.day, in.month);
  if (!DateExistsIn(mode, date, year)) return Refusal{Message::DateNotInRealCalendar};
  // The zone list is pick-only, so the index always names an entry.
  const int zoneNumber = ZoneNumber(in.zoneIndex, SummerTimeOf(in.summer)).value_or(0);

  const SunPlace at = SunPositionIn(mode, f.place.latitude, f.place.longitude, date, year, clock, zoneNumber);

  return PositionResult{FormatFixed(at.altitude, 6, 1), FormatFixed(at.azimuth, 6, 0),
                        FormatFixed(CourseAngle(at.azimuth, f.third), 6, 0)};
}

std::vector<std::string> PositionLines(const PositionInput& in) {
  return {
      FormatFixed(MakeDayMonth(in.day, in.month).value, 5, 2),
      FormatInt(in.year, 4),
      FormatInt(in.zoneIndex, 2),
      CutLineRecord(in.latitude),
      CutLineRecord(in.longitude),
      FormatFixed(MakeHourMin(in.hour, in.minute).value, 5, 2),
      "0",
      FormatInt(static_cast<int>(SummerTimeOf(in.summer)), 1),
      CutLineRecord(in.course),
  };
}

PositionInput PositionInputFromLines(const LoadedLines& loaded) {
  PositionInput in;
  if (!loaded.ok()) return in;
  const stored::Lines& lines = loaded.lines;

  in.year = stored::SpinValue(lines, 1, kFirstYear, kLastYear, in.year);
  const auto date = stored::Date(lines, 0, in.year, {in.day, in.month});
  in.day = date.day;
  in.month = date.month;
  in.zoneIndex = stored::ListEntry(lines, 2, 0, 24, in.zoneIndex);
  in.latitude = stored::Text(lines, 3);
  in.longitude = stored::Text(lines, 4);
  in.course = stored::Text(lines, 8);

  // Clock: the minutes first, then the hour within the limit they allow;
  // a stored 24.00 shows as 0:00.
  const auto clock = ReadNumber(stored::Text(lines, 5));
  if (clock) {
    const HourMinute shown = PairOfStored(HourMin(*clock), HourAt24::WrapsToZero);
    in.hour = shown.hour;
    in.minute = shown.minute;
  }

  in.summer = stored::SummerBox(lines, 7);
  if (in.zoneIndex == 0) in.summer = CheckState::Grayed;
  return in;
}

}  // namespace natlight
