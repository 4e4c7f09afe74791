#pragma once
// The daily events task: sunrise, sunset, dawn and darkness of one date at one
// place, the kind of day, and the television day (the part of the day in
// which the illuminance a television system needs is reached) with the sun's
// azimuth and altitude at its start and end. Inputs are what the window's
// controls hold; the result says which fields and labels are shown and what
// they read.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/astro/events.hpp"
#include "core/astro/illumination.hpp"
#include "core/astro/solar_mode.hpp"
#include "core/store/line_records.hpp"
#include "core/tasks/control_rules.hpp"
#include "core/tasks/solve_common.hpp"
#include "core/tasks/stored_fields.hpp"
#include "core/text/fixed_lists.hpp"

namespace natlight {

// The controls of the daily events window; defaults are its design values.
struct DayInput {
  int day = 24;                               // `Day`, 1..DaysInMonth(month, year)
  int month = 9;                              // `ComboBoxNm` entry + 1, 1..12
  int year = 1997;                            // `God`, 1900..2100
  int zone_index = 3;                         // `ComboBoxTime` entry, 0..24
  CheckState summer = CheckState::Unchecked;  // `perehod`
  std::string latitude = "     56.00";        // `editBgeo`: packed degrees.minutes, south negative
  std::string longitude = "-138.23";          // `editLgeo`: packed degrees.minutes, west negative
  std::string height = "         0";          // `editHnabl`: height above sea level in metres
  // Required illuminance, ground cover and cloud kind are never stored: every
  // run starts from these.
  std::string illuminance = "0.2";  // `Etr`: lux, 0.000499..2000
  int ground_cover = 0;             // `Sneg` item: 0 no snow, 1 snow
  int cloud_kind = 0;               // `Obl` item, 0..6, kept by KeepCoveredPair

  friend bool operator==(const DayInput&, const DayInput&) = default;
};

// A field or label after the solve: whether it is shown, and its text.
struct Shown {
  bool shown = false;
  std::string text;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// Text of a cleared result field: six blanks.
inline const std::string kDayCleared = "      ";

// Kind labels `lblSD`, `lblPD`, `lblSS`, `lblBN`, `lblPN`, by kind of day.
inline const std::string kTwilightDayLabel{KindName(kDayKindLabels, EventKind::TwilightDay)};
inline const std::string kPolarDayLabel{KindName(kDayKindLabels, EventKind::PolarDay)};
inline const std::string kTwilightDaysLabel{KindName(kDayKindLabels, EventKind::TwilightDays)};
inline const std::string kWhiteNightLabel{KindName(kDayKindLabels, EventKind::WhiteNight)};
inline const std::string kPolarNightLabel{KindName(kDayKindLabels, EventKind::PolarNight)};

// `Label12`: its design text, and the two verdicts it is given.
inline const std::string kTvDesignText =
    "  ПРИМЕНЕНИЕ   ТЕЛЕВИЗИОННОЙ   СИСТЕМЫ  ПО  УСЛОВИЯМ  ОСВЕЩЕННОСТИ   НЕВОЗМОЖНО";
inline const std::string kTvImpossibleText =
    "   ПРИМЕНЕНИЕ   ТЕЛЕВИЗИОННОЙ   СИСТЕМЫ   ПО УСЛОВИЯМ   ОСВЕЩЕННОСТИ   НЕВОЗМОЖНО";
inline const std::string kTvRoundTheClockText =
    "      ПРИМЕНЕНИЕ    ТЕЛЕВИЗИОННОЙ         СИСТЕМЫ   ВОЗМОЖНО   КРУГЛОСУТОЧНО";

// `Label15`..`Label18` (azimuth and altitude at the start, then at the end):
// their design texts, and the texts a verdict without times leaves in them.
inline const std::array<std::string, 4> kSunLabelDesign = {"АЗИМУТ СОЛНЦА", "ВЫСОТА СОЛНЦА", "АЗИМУТ СОЛНЦА",
                                                           "ВЫСОТА СОЛНЦА"};
inline const std::array<std::string, 4> kSunLabelNoTimes = {"АЗИМУТ СОЛНЦА ", "ВЫСОТА СОЛНЦА",
                                                            "АЗИМУТ СОЛНЦА", "ВЫСОТА СОЛНЦА"};

struct DayResult {
  EventKind kind = EventKind::AllEvents;
  // `Vsoln`, `Zsoln`, `Rassv`, `Temn` (sunrise, sunset, dawn, darkness), each
  // shown with its label `lblV`, `lblZ`, `lblR`, `lblT` when the event
  // happens; times fixed 6:2, moved by a day when outside 0..24.
  std::array<Shown, 4> events;
  // The kind label shown for kinds 1..5; nullopt for a day with all events.
  std::optional<std::string> kind_label;

  // Set when the required illuminance is refused (not a number, or below
  // 0.000499 lux): the events above are shown, the window's warning box says
  // this, its television-day controls keep what they show, nothing is
  // stored, and the television-day members below mean nothing.
  std::optional<Refusal> tv_refusal;

  TvVerdict verdict = TvVerdict::Compute;
  // `tele1` and `tele2` with their labels `Label7` and `Label11`: shown with
  // the start and end (6:2, moved by a day when outside 0..24) when computed.
  Shown tv_start;
  Shown tv_end;
  // `Label12`: shown for every verdict but compute.
  Shown tv_message;
  // `Label15`..`Label18`: "АЗИМУТ СОЛНЦА   " + azimuth 4:0 + " гр",
  // "ВЫСОТА СОЛНЦА  " + altitude 4:1 + " гр", at the start and at the end;
  // shown only when computed.
  std::array<Shown, 4> sun_labels;
  // The same four values as numbers in degrees (azimuth at the start,
  // altitude at the start, azimuth and altitude at the end), for the exports
  // that give values rather than texts; meaningful when the labels are shown.
  std::array<double, 4> sun_angles{};

  // Whether the window stores its inputs after this solve.
  bool stores() const { return !tv_refusal.has_value(); }
};

// "РЕШЕНИЕ". Refused as a whole (nothing shown changes, nothing stored) for a
// place field that is not a number, a latitude above 90 or south of 70° S, a
// longitude beyond ±180, and in the precise mode for a date the real calendar
// lacks. When the television day cannot be computed from the sun's crossings
// (the sun never reaches the required altitude that day) the verdict is round
// the clock or impossible, never invented times. The design first asks
// TvDayDecision from the kind of day; the precise mode takes the verdict from
// the sun's real course alone, and places the sun for the labels at the start
// and end as computed (a time before midnight belongs to the day before).
Solved<DayResult> SolveDay(const DayInput& input, SolarMode mode = SolarMode::Design);

// osvd2.dat: its lines and the format of each.
struct DayLine {
  enum : std::size_t { Date, Year, Zone, Latitude, Longitude, Height, Summer, Count };
};
inline constexpr stored::Layout<DayLine::Count> kDayLayout{
    stored::Fixed(5, 2), stored::Whole(4),  stored::Whole(2), stored::kTextLine,
    stored::kTextLine,   stored::kTextLine, stored::Whole(1)};
inline constexpr int kDayLineCount = DayLine::Count;
inline constexpr int kDayReadPosition = 6;
inline constexpr const char* kDayFile = "osvd2.dat";

// The 7 stored lines after a solve: date 5:2, year, zone index, the latitude,
// longitude and height texts, summer time flag.
std::vector<std::string> DayLines(const DayInput& input);

// The controls as the window sets them from its stored lines; the design
// values when the file could not be read, and for single values that are not
// numbers or name no list entry. Greenwich grays the summer box. Illuminance,
// ground cover and cloud kind always take their design values.
DayInput DayInputFromLines(const LoadedLines& loaded);

}  // namespace natlight
