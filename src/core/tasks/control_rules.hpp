#pragma once
// Rules of the windows' controls that are pure logic: the day within its
// month, the hour/minute pair, the illuminance field. The windows call them from
// their change handlers and the command line front end applies the same rules
// to its arguments, so both agree. (The ground cover / cloud kind pair moves
// are the core's KeepCoveredPair, astro/illumination.hpp.)

#include <string>

#include "core/astro/calendar.hpp"
#include "core/astro/summer_time.hpp"

namespace natlight {

// State of a summer-time check box. Only Checked means summer time;
// the grayed state (Greenwich chosen) counts as no summer time.
enum class CheckState { Unchecked, Checked, Grayed };

constexpr Summer SummerTimeOf(CheckState s) { return s == CheckState::Checked ? Summer::On : Summer::Off; }

// The `God` spin box range.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

// Day spin box value after its upper limit (DaysInMonth) changed: lowered to
// the limit if needed.
int ClampDay(int day, int month, int year);

// An hour/minute pair of spin boxes: the clock of the sun position window
// and the route input window's take-off time and three flight times. The
// hours stand at 0..23, or at 24 while the minutes are 0.
struct HourMinute {
  int hour = 0;    // 0..24
  int minute = 0;  // 0..59
  HourMin value() const { return MakeHourMin(hour, minute); }
  friend bool operator==(const HourMinute&, const HourMinute&) = default;
};

// What an hour stepped up to 24 does: the sun position clock, the take-off
// time and the flight time to ИПМ wrap to 0:00; the other two flight times
// of the route may stand at 24:00.
enum class HourAt24 { WrapsToZero, Stands };

// Upper limit of the hour box: 24 while the minutes are 0, else 23.
constexpr int HourLimit(int minute) { return minute > 0 ? 23 : 24; }

// After the hour box changed: an hour of 24 becomes 0:00 when it wraps;
// otherwise the pair is held as after a minute change.
HourMinute AfterHourChange(HourMinute t, HourAt24 at24 = HourAt24::WrapsToZero);

// After the minute box changed: an hour of 24 with minutes above 0 becomes 23.
HourMinute AfterMinuteChange(HourMinute t);

// A stored clock time as the pair shows it: the minutes rounded and held to
// 0..59 first, then the whole hours held to 0..HourLimit(minutes); 24 hours
// as an hour change leaves them.
HourMinute PairOfStored(HourMin stored, HourAt24 at24);

// Required illuminance field: above 2000 lux the field's text becomes "2000";
// any other text (also one that is not a number) is returned unchanged.
constexpr double kMaxIlluminance = 2000.0;
std::string CapIlluminanceText(const std::string& text);

// Lowest accepted required illuminance in lux (the value itself is accepted).
constexpr double kMinIlluminance = 0.000499;

}  // namespace natlight
