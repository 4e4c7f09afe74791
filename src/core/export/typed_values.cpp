/*
 * Turns results into fixed ASCII ids and into plain number and date texts. The enum mappers each
 * return a fixed id, and StateId maps the Russian state words to ids. RouteRowFactsOf replays the
 * solved route to give each result row its kind and date. NumberLiteral checks that a shown number
 * is a plain decimal; FixedLiteral, DegreesLiteral and ValueLiteral write doubles in the same
 * plain form.
 */
#include "core/export/typed_values.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/astro/number_text.hpp"
#include "core/export/csv.hpp"
#include "core/route/real_dates.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view KindId(EventKind kind) {
  switch (kind) {
    case EventKind::AllEvents: return "all_events";
    case EventKind::TwilightDay: return "twilight_day";
    case EventKind::PolarDay: return "polar_day";
    case EventKind::TwilightDays: return "twilight_all_day";
    case EventKind::WhiteNight: return "white_night";
    case EventKind::PolarNight: return "polar_night";
  }
  // Reached only for a value outside the listed enumerators; it falls back to the first id.
  return "all_events";
}

std::string_view VerdictId(TvVerdict verdict) {
  switch (verdict) {
    case TvVerdict::Compute: return "compute";
    case TvVerdict::Impossible: return "impossible";
    case TvVerdict::RoundTheClock: return "round_the_clock";
    case TvVerdict::TooBright: return "too_bright";
  }
  return "compute";
}

std::string_view MoonPhaseId(MoonPhase phase) {
  switch (phase) {
    case MoonPhase::NewMoon: return "new_moon";
    case MoonPhase::WaxingCrescent: return "waxing_crescent";
    case MoonPhase::FirstQuarter: return "first_quarter";
    case MoonPhase::WaxingGibbous: return "waxing_gibbous";
    case MoonPhase::FullMoon: return "full_moon";
    case MoonPhase::WaningGibbous: return "waning_gibbous";
    case MoonPhase::LastQuarter: return "last_quarter";
    case MoonPhase::WaningCrescent: return "waning_crescent";
  }
  return "new_moon";
}

std::string_view MoonAllDayId(MoonAllDay all_day) {
  switch (all_day) {
    case MoonAllDay::Up: return "up";
    case MoonAllDay::Down: return "down";
    case MoonAllDay::No: break;
  }
  // MoonAllDay::No and any unlisted value give an empty id.
  return {};
}

std::string_view StateId(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kStates{{
      {"Ночь", "night"},
      {"Рассвет", "dawn"},
      {"Сумерки", "twilight"},
      {"Восход", "sunrise"},
      {"День", "day"},
      {"Заход", "sunset"},
      {"Темнота", "darkness"},
  }};
  // The word is trimmed first; a word not in the table gives an empty id.
  const std::string_view w = Trim(word);
  for (const auto& [name, id] : kStates)
    if (name == w) return id;
  return {};
}

std::vector<RouteRowFacts> RouteRowFactsOf(const RouteInput& input, const RouteSolution& solution) {
  const RouteModule& m = solution.module;
  RouteTrace trace;
  // The route is retraced so that each trace row names its result row and the step it lies on.
  RetraceRoute(input, solution, trace);
  std::vector<RouteRowFacts> facts(m.route.size());
  for (const RouteTraceRow& row : trace.rows) {
    // Trace rows that point past the result rows are skipped, so facts always has exactly one
    // entry per result row.
    if (row.row >= facts.size()) continue;
    RouteRowFacts& f = facts[row.row];
    f.kind = row.kind;
    // A passed event, or a step outside the trace, keeps an empty date.
    if (row.kind != RouteRowKind::PassedEvent && row.step < trace.steps.size()) {
      const CivilDate d = RealDateOf(m.task, trace.steps[row.step].at);
      f.date = IsoDate(d.year, d.month, d.day);
    }
  }
  return facts;
}

std::string NumberLiteral(std::string_view shown) {
  const std::string_view t = Trim(shown);
  // Accepts an optional leading minus, at least one digit, and optionally a point followed by at
  // least one digit, with nothing after; "12.", ".5" and "1e3" all give empty.
  std::size_t i = t.starts_with('-') ? 1 : 0;
  const std::size_t digits = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  if (i == digits) return {};
  if (i < t.size() && t[i] == '.') {
    const std::size_t point = ++i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i == point) return {};
  }
  if (i != t.size()) return {};
  // A negative zero such as "-0.00" loses its minus and becomes "0.00".
  if (t.starts_with('-') && t.find_first_not_of("-0.") == std::string_view::npos)
    return std::string(t.substr(1));
  return std::string(t);
}

std::string FixedLiteral(double x, int decimals) {
  static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  // Away from a tie at the last place the scaled value rounds as the exact
  // one does, and whole numbers are printed without FormatFixed's exact
  // expansion; near a tie, and for large values, FormatFixed decides.
  const double scaled = decimals >= 0 && decimals <= 6 ? std::fabs(x) * kScale[decimals] : 1e300;
  // Decimals outside 0 to 6 give a scale of 1e300, which skips this fast path.
  if (scaled < 1e8) {
    const double whole = std::floor(scaled);
    if (std::fabs(scaled - whole - 0.5) > 1e-6) {
      const auto n = static_cast<std::int64_t>(scaled - whole > 0.5 ? whole + 1 : whole);
      std::string digits = std::to_string(n);
      if (decimals > 0) {
        // The zeros keep one digit before the point: x = -0.05 with 2 decimals scales to 5, pads
        // to "005", becomes "0.05", then "-0.05"; -0.001 rounds to n = 0 and stays "0.00" with no
        // minus.
        if (digits.size() <= static_cast<std::size_t>(decimals))
          digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
      }
      if (x < 0 && n != 0) digits.insert(0, 1, '-');
      return digits;
    }
  }
  // The text from FormatFixed goes through NumberLiteral, which drops the minus on an all-zero
  // result.
  return NumberLiteral(FormatFixed(x, 0, decimals));
}

std::string DegreesLiteral(DegMin a) {
  std::string s = FixedLiteral(DegMinToDegrees(a), 4);
  while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

std::string ValueLiteral(double x) {
  if (!std::isfinite(x)) return {};
  // NaN and infinities give an empty text, and both signs of zero give "0".
  return x == 0 ? "0" : ShortestText(x);
}

std::string Words(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : Trim(text)) {
    // Only runs of spaces collapse to one space; tabs and other blanks are kept as they are.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

}  // namespace natlight
