#pragma once
// The moon and natural illuminance task: for a date, a zone clock, a place
// and a sky condition, the moon's rising, setting and transit, its phase,
// and the night's illuminance from noon to noon with the stretches above
// and below a threshold; the month's moon table; and the light of single
// moments (the command line's light samples). A window gathers its controls
// into the input, calls one solve, and writes the texts back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/astro/moon/moon_light.hpp"
#include "core/store/line_records.hpp"
#include "core/tasks/control_rules.hpp"
#include "core/tasks/solve_common.hpp"
#include "core/tasks/stored_fields.hpp"

namespace natlight {

// A date, zone clock and place as a window's controls hold them.
struct MoonPlaceInput {
  int day = 24;                               // 1..DaysInMonth(month, year)
  int month = 9;                              // 1..12
  int year = 1997;                            // 1900..2100
  int zone_index = 3;                         // zone list entry, 0..24
  CheckState summer = CheckState::Unchecked;  // summer time
  std::string latitude = "56.00";             // packed degrees.minutes, south negative
  std::string longitude = "37.37";            // packed degrees.minutes, west negative
  std::string height = "0";                   // metres above sea level
  int sky = 1;                                // sky condition 1, 2, 3 or 10

  friend bool operator==(const MoonPlaceInput&, const MoonPlaceInput&) = default;
};

// The inputs read and checked: refused, in this order, for the place fields
// (as every point task refuses them), a zone entry outside the list, a date
// the real calendar lacks (29 February 1900 and 2100: the moon is always
// computed in it), and a sky condition other than 1, 2, 3 or 10.
struct MoonPlace {
  MoonSite site;
  CivilDate date;
  int zone_number = 0;
  SkyCondition sky = SkyCondition::Clear;
};
Solved<MoonPlace> ReadMoonPlace(const MoonPlaceInput& input);

// The text of a time that may be missing: "HH:MM" or "--:--".
inline const std::string kNoTimeText = "--:--";
// The rising and setting of a date on which the moon is up all day, or
// down all day, as the sun's polar day and night are named.
inline const std::string kMoonUpAllDayText = "не заходит";
inline const std::string kMoonDownAllDayText = "не восходит";
// One of them, or empty for a date with a rising or setting.
std::string AllDayText(MoonAllDay all_day);

struct MoonDayResult {
  MoonPlace place;
  MoonDayEvents events;
  // What the window shows.
  std::string moonrise;          // "HH:MM", kNoTimeText, or AllDayText
  std::string moonset;           // the same
  std::string transit;           // the same
  std::string transit_altitude;  // degrees 1 decimal ("41.3"); "" without a transit
  std::string fraction;          // 3 decimals at 00:00 ("0.679")
  std::string phase;             // the phase words
  std::string phase_time;        // "HH:MM" of a principal phase on the date, else ""
  std::string age;               // days, 1 decimal ("13.4")
  NightCurve night;              // noon to noon at one-minute steps, with a threshold
  // Each stretch: "HH:MM-HH:MM" (the end's clock of the next day past 24:00).
  std::vector<std::string> stretches;
  // The night's own risings and settings, as its chart labels them: the
  // clock time, and the date where it is not the date asked ("09:35
  // 26.01"), so that they are never read for the date's fields above.
  std::vector<std::string> night_moonrises;
  std::vector<std::string> night_moonsets;
};

// Given: the controls, the threshold as typed (lux; nullopt: the day's
//        events alone, no night curve) and the solar mode of the sun's part.
//        Refused as ReadMoonPlace does, and for a threshold that is not a
//        number (IlluminanceNotNumber) or not above 0.
// The phase as a window shows it: the words, with the clock time of a
// principal phase on the date ("полнолуние в 20:53").
std::string PhaseText(const MoonDayResult& result);
// Stretch i with its side of the threshold ("20:14-05:31  ниже порога").
std::string StretchText(const MoonDayResult& result, std::size_t i);
// "выше порога" or "ниже порога".
std::string_view ThresholdSide(bool above);

Solved<MoonDayResult> SolveMoonDay(const MoonPlaceInput& input, const std::optional<std::string>& threshold,
                                   SolarMode mode = SolarMode::Design);

// The month table of the date's month (the day is ignored).
struct MoonMonthResult {
  MoonPlace place;
  MoonMonth month;
  // Per day: "HH:MM" or kNoTimeText, and the fraction at 00:00, 3 decimals.
  std::vector<std::string> moonrise, moonset, fraction;
  // Per principal phase: its words, day and clock time.
  std::vector<std::string> phase_words, phase_times;
};
Solved<MoonMonthResult> SolveMoonMonth(const MoonPlaceInput& input);

struct MonthInput;

// The moon's table asked of a month table's inputs: the first day of its
// month, its zone clock and its place, under the default sky.
MoonPlaceInput MoonInputOf(const MonthInput& month);

// Light samples from a clock time to another (inclusive), one every `step`
// minutes; `until` earlier than `from` runs into the next day. Without
// `until` the one sample at `from`. Refused as ReadMoonPlace, and for a step
// outside 1..kMaxLightStep (StepOutOfRange) or more than 1440 samples
// (TooManySamples).
inline constexpr int kMaxLightStep = 1440;  // a day: a series never spans more
struct LightRequest {
  ClockMinute from;                  // 00:00..23:59
  std::optional<ClockMinute> until;  // 00:00..23:59
  int step = 1;                      // minutes
};
Solved<std::vector<LightSample>> SolveLight(const MoonPlaceInput& input, const LightRequest& request,
                                            SolarMode mode = SolarMode::Design);

// The moon window's inputs: the date, clock and place, and the threshold of
// the night's curve as typed.
struct MoonWindowInput {
  MoonPlaceInput place;
  std::string threshold = "0.0022";  // lux

  friend bool operator==(const MoonWindowInput&, const MoonWindowInput&) = default;
};

// osvd5.dat: its lines and the format of each.
struct MoonLine {
  enum : std::size_t { Date, Year, Zone, Latitude, Longitude, Height, Summer, Sky, Threshold, Count };
};
inline constexpr stored::Layout<MoonLine::Count> kMoonLayout{
    stored::Fixed(5, 2), stored::Whole(4), stored::Whole(2), stored::kTextLine, stored::kTextLine,
    stored::kTextLine,   stored::Whole(1), stored::Whole(2), stored::kTextLine};
inline constexpr const char* kMoonFile = "osvd5.dat";
inline constexpr int kMoonLineCount = MoonLine::Count;
inline constexpr int kMoonReadPosition = 9;

// The 9 stored lines after a solve: date 5:2, year, zone index, the latitude,
// longitude and height texts, summer time flag, sky condition, the threshold
// text.
std::vector<std::string> MoonLines(const MoonWindowInput& input);

// The controls as the window sets them from its stored lines; the design
// values when the file could not be read, and for single values that are not
// numbers, name no list entry or no sky condition. Greenwich (zone 0) grays
// the summer box.
MoonWindowInput MoonInputFromLines(const LoadedLines& loaded);

}  // namespace natlight
