/*
 * Turns the sun position window's controls into its three result texts, and moves those controls
 * to and from the nine lines of osvd4.dat. SolvePosition reads the place fields first, so a bad
 * latitude, longitude or course is refused before the date is looked at, and the sun is placed
 * only after both pass. PositionLines writes each value at its PositionLine position in the
 * kPositionLayout format, and PositionInputFromLines reads the same positions back.
 */
#include "core/tasks/position_solve.hpp"

#include "core/astro/zones.hpp"
#include "core/tasks/stored_fields.hpp"

namespace natlight {

Solved<PositionResult> SolvePosition(const PositionInput& in, SolarMode mode) {
  const auto fields = ReadPlaceFields(in.latitude, in.longitude, in.course, ThirdField::Course);
  if (const Refusal* r = RefusalOf(fields)) return *r;
  const PlaceFields& f = std::get<PlaceFields>(fields);

  // The sun computation takes the year as an offset from 1900: 1997 becomes 97.
  const YearSince1900 year = in.year - 1900;
  const HourMin clock = MakeHourMin(in.hour, in.minute);
  const DayMonth date = MakeDayMonth(in.day, in.month);
  // Whether a date exists is asked per solar mode, so the same date may pass in one mode and be
  // refused in another.
  if (!DateExistsIn(mode, date, year)) return Refusal{Message::DateNotInRealCalendar};
  // The zone list is pick-only, so the index always names an entry.
  const int zoneNumber = ZoneNumber(in.zone_index, SummerTimeOf(in.summer));

  // The zone number, with the summer hour already added, reaches the computation, not the list
  // index.
  const SunPlace at = SunPositionIn(mode, f.place.latitude, f.place.longitude, date, year, clock, zoneNumber);

  // The course angle comes from the unrounded azimuth; each text is right-aligned in 6 characters.
  return PositionResult{FormatFixed(at.altitude, 6, 1), FormatFixed(at.azimuth, 6, 0),
                        FormatFixed(CourseAngle(at.azimuth, f.course_deg), 6, 0)};
}

std::vector<std::string> PositionLines(const PositionInput& in) {
  stored::Lines lines;
  // The date is stored as one packed number written 5:2, day + month·0.01: 24 September gives
  // "24.09".
  stored::Put(lines, kPositionLayout, PositionLine::Date, MakeDayMonth(in.day, in.month).value);
  stored::Put(lines, kPositionLayout, PositionLine::Year, in.year);
  stored::Put(lines, kPositionLayout, PositionLine::Zone, in.zone_index);
  stored::Put(lines, kPositionLayout, PositionLine::Latitude, in.latitude);
  stored::Put(lines, kPositionLayout, PositionLine::Longitude, in.longitude);
  stored::Put(lines, kPositionLayout, PositionLine::Clock, MakeHourMin(in.hour, in.minute).value);
  // The Unused line keeps its place so that Summer and Course stay at their positions.
  stored::Put(lines, kPositionLayout, PositionLine::Unused, 0);
  stored::Put(lines, kPositionLayout, PositionLine::Summer, static_cast<int>(SummerTimeOf(in.summer)));
  stored::Put(lines, kPositionLayout, PositionLine::Course, in.course);
  return lines;
}

PositionInput PositionInputFromLines(const LoadedLines& loaded) {
  PositionInput in;
  // An unreadable file leaves every control at its design value.
  if (!loaded.ok()) return in;
  const stored::Lines& lines = loaded.lines;

  // The year is read before the date because the stored day is lowered to its month's length in
  // that year: 29.02 with 1997 comes back as 28 February.
  in.year = stored::SpinValue(lines, PositionLine::Year, kFirstYear, kLastYear, in.year);
  const auto date = stored::Date(lines, PositionLine::Date, in.year, {in.day, in.month});
  in.day = date.day;
  in.month = date.month;
  in.zone_index = stored::ListEntry(lines, PositionLine::Zone, 0, kZoneCount - 1, in.zone_index);
  // Texts are taken as stored, unchecked; a short file gives empty fields.
  in.latitude = stored::Text(lines, PositionLine::Latitude);
  in.longitude = stored::Text(lines, PositionLine::Longitude);
  in.course = stored::Text(lines, PositionLine::Course);

  // Clock: the minutes first, then the hour within the limit they allow;
  // a stored 24.00 shows as 0:00.
  const auto clock = ReadNumber(stored::Text(lines, PositionLine::Clock));
  // A clock line that is not a number leaves the design 15:48.
  if (clock) {
    const HourMinute shown = PairOfStored(HourMin(*clock), HourAt24::WrapsToZero);
    in.hour = shown.hour;
    in.minute = shown.minute;
  }

  in.summer = stored::SummerBox(lines, PositionLine::Summer);
  // Graying overrides the stored flag, so a zone without summer time never shows a checked box.
  if (!HasSummerTime(in.zone_index)) in.summer = CheckState::Grayed;
  return in;
}

}  // namespace natlight
