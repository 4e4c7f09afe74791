#pragma once
// The results as typed values for scripts (natlight-cli's JSON): clock times
// "HH:MM" on the clock face, angles in decimal degrees, numbers with the
// digits the windows show, and stable English names of the kinds of day, the
// television-day verdicts and the illumination states along a route, with
// the Russian words beside them as labels. Pure functions of the solved
// results; the windows keep their texts.

#include <string>
#include <string_view>
#include <vector>

#include "core/astro/events.hpp"
#include "core/astro/illumination.hpp"
#include "core/astro/moon/moon_light.hpp"
#include "core/astro/numbers.hpp"
#include "core/route/solve.hpp"
#include "core/route/walk.hpp"

namespace natlight {

// "all_events", "twilight_day", "polar_day", "twilight_all_day",
// "white_night", "polar_night".
std::string_view KindId(EventKind kind);
// "compute", "impossible", "round_the_clock", "too_bright".
std::string_view VerdictId(TvVerdict verdict);
// "new_moon", "waxing_crescent", "first_quarter", "waxing_gibbous",
// "full_moon", "waning_gibbous", "last_quarter", "waning_crescent" (the
// labels, PhaseWord, do not tell crescent from gibbous).
std::string_view MoonPhaseId(MoonPhase phase);
// "up", "down"; empty for a date with a rising or setting.
std::string_view MoonAllDayId(MoonAllDay all_day);

// The illumination state of a route result row by the word the results show
// ("  День" -> "day"; "Сумерки" -> "twilight", morning or evening alike):
// "night", "dawn", "twilight", "sunrise", "day", "sunset", "darkness"; empty
// for a row that names none.
std::string_view StateId(std::string_view word);

// What a route result row is and on which date it was reached, which its
// texts do not say: the walk flown once more with its trace, as the route
// charts fly it (the rows are the same either way). One entry per row of
// solution.module.route; `input` is the state the route was solved from.
struct RouteRowFacts {
  RouteRowKind kind = RouteRowKind::Point;
  // "2023-11-20" on the chosen clock, the real date (RealDateOf); empty for
  // an event passed on a timed leg.
  std::string date;
};
std::vector<RouteRowFacts> RouteRowFactsOf(const RouteInput& input, const RouteSolution& solution);

// A number as a window shows it ("  19.4", "   -88") as a JSON number
// literal with the same digits: blanks dropped, and the minus of a zero
// ("-0.0") too. Empty for a text that is not a plain decimal number.
std::string NumberLiteral(std::string_view shown);
// x in fixed notation with `decimals` decimals (0..6) as a JSON number
// literal: the digits FormatFixed gives, the minus of a zero dropped.
std::string FixedLiteral(double x, int decimals);
// Decimal degrees of a packed angle to 4 decimals (about 10 m on the ground,
// finer than the minute the angles are typed and shown to), trailing zeros
// dropped: 55.53 -> "55.8833", 56.00 -> "56.0".
std::string DegreesLiteral(DegMin a);
// A value read from a field as typed (a height, a course, an illuminance):
// the shortest literal that reads back as the same double ("0.2", "150");
// empty for a value that is not finite.
std::string ValueLiteral(double x);

// A text with its blanks around dropped and each run of blanks inside made
// one: "ПОЛЯРНЫЙ    ДЕНЬ" -> "ПОЛЯРНЫЙ ДЕНЬ".
std::string Words(std::string_view text);

}  // namespace natlight
