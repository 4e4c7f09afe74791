#pragma once
// A time of day on a zone clock as the answers carry it: whole minutes from
// 00:00 of a date, running past 24:00 into the next day (a night runs from
// 12:00 to 36:00) or before 00:00 into the day before. It is made from a
// typed or packed clock time and from an instant in one place each, so that
// no minute is cut or rounded twice on its way to a text; and every clock
// text of the answers is written by the formatters below.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/astro/events.hpp"
#include "core/astro/numbers.hpp"

namespace natlight {

inline constexpr std::int64_t kMinutesPerDay = 1440;

class ClockMinute {
 public:
  constexpr ClockMinute() = default;
  static constexpr ClockMinute FromMinutes(std::int64_t minutes) { return ClockMinute(minutes); }

  // Minutes from 00:00 of the date.
  constexpr std::int64_t minutes() const { return minutes_; }
  // Hours from 00:00 of the date, for the formulas: minutes / 60.
  double hours() const { return static_cast<double>(minutes_) / 60.0; }
  // The day it falls on (0 the date, 1 the next, -1 the one before) and its
  // minute of that day, 0..1439.
  constexpr std::int64_t day() const {
    return (minutes_ >= 0 ? minutes_ : minutes_ - (kMinutesPerDay - 1)) / kMinutesPerDay;
  }
  constexpr int minuteOfDay() const { return static_cast<int>(minutes_ - day() * kMinutesPerDay); }

  constexpr ClockMinute operator+(std::int64_t minutes) const { return ClockMinute(minutes_ + minutes); }
  friend constexpr auto operator<=>(ClockMinute, ClockMinute) = default;

 private:
  constexpr explicit ClockMinute(std::int64_t minutes) : minutes_(minutes) {}
  std::int64_t minutes_ = 0;
};

// --- Made from ---------------------------------------------------------------

// A time typed as an hour and a minute (24:00 is the end of the date).
constexpr ClockMinute ClockAt(int hour, int minute) {
  return ClockMinute::FromMinutes(std::int64_t{hour} * 60 + minute);
}

// A packed clock time (hours + minutes/100, one sign for the whole) at the
// minute its two decimals show: 6.18 -> 06:18, 24.00 -> 24:00, -0.30 -> 30
// minutes before 00:00. Minutes are read as written, so 5.75 is 06:15.
ClockMinute ClockOf(HourMin t);

// An instant in hours of the clock from 00:00 of the date, cut down to the
// minute that holds it: 23:59.9 is 23:59, -0.1 minute is 23:59 of the day
// before. A value that is not finite (no solve gives one) is 00:00.
ClockMinute ClockCut(double hours);
// The same for an instant that may be missing (a moon event that does not
// happen).
std::optional<ClockMinute> ClockCut(const std::optional<double>& hours);

// An event's time as the windows show it: brought into the day by
// WrapEventTime when it lies outside, at the minute its text shows (24.00,
// which ends the day, is 24:00); nullopt when the event does not happen.
std::optional<ClockMinute> ShownEventClock(HourMin t);

// A time as a field or grid cell shows it ("  6.18", " 24.00", "16.20"):
// the minute it names; nullopt for a text that is no time (blanks, the words
// of a kind of day).
std::optional<ClockMinute> ClockOfShown(std::string_view shown);

// --- Written as ----------------------------------------------------------------

// "HH:MM" on the clock face, 00:00..23:59, as JSON and CSV write a time and
// the moon's answers show it: a time past 24:00 is that of the next day.
std::string ClockFaceText(ClockMinute t);
// The same for a time that may be missing: empty then.
std::string ClockFaceText(const std::optional<ClockMinute>& t);
// The same, but the 24:00 that ends the date kept as "24:00", as the month
// table's times have always read in the year table.
std::string ClockFaceTextAt24(ClockMinute t);
std::string ClockFaceTextAt24(const std::optional<ClockMinute>& t);
// "h:mm", the hour without a leading zero, on the clock face ("6:05",
// "16:20"): the names of a track's stretches on the maps.
std::string ClockShortText(ClockMinute t);
// "h.mm" as the design's fields and tables show a time, right-aligned in
// `width` characters: " 6.18", "24.00", "-0.30"; hours as held, not brought
// onto the clock face.
std::string ClockFieldText(ClockMinute t, int width);

}  // namespace natlight
