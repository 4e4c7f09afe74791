// natlight-cli moon: the moon's rising, setting and transit of a date, its
// illuminated fraction, phase and age.

#include "cli/arguments.hpp"
#include "cli/command.hpp"
#include "cli/place_options.hpp"
#include "core/export/moon_csv.hpp"
#include "core/export/typed_values.hpp"
#include "core/tasks/moon_solve.hpp"

namespace natlight::cli {
namespace {

// Date, place and height rows, plus the --csv answer row. There is no time row, since the answer
// covers the whole date.
constexpr auto kOptions =
    JoinOptions(DatePlaceOptions<DateArgs, kHeightRow>(), AnswerOptions<DateArgs, kCsvRow>());

// The moon has one theory: the answer echoes no mode.
void WriteJson(const MoonPlaceInput& in, const MoonDayResult& r, std::string& out) {
  // Rise, set and transit are null when ClockCut gives no clock. The transit altitude's key is
  // written first and its value chosen after, a number only when there is a transit.
  JsonWriter j(out);
  const MoonDayEvents& e = r.events;
  j.beginObject().key("input").beginObject();
  WriteDatePlace(j, in);
  j.endObject();
  j.key("moonrise").clockOrNull(ClockCut(e.moonrise));
  j.key("moonset").clockOrNull(ClockCut(e.moonset));
  const bool allDay = e.all_day != MoonAllDay::No;
  j.key("all_day").stringOrNull(allDay, MoonAllDayId(e.all_day));
  j.key("all_day_label").stringOrNull(allDay, AllDayText(e.all_day));
  j.key("transit").clockOrNull(ClockCut(e.transit));
  j.key("transit_altitude");
  if (e.transit)
    j.number(r.transit_altitude);
  else
    j.null();
  j.key("fraction").number(r.fraction);
  j.key("phase").string(MoonPhaseId(e.phase));
  j.key("phase_label").string(r.phase);
  j.key("age_days").number(r.age);
  j.endObject();
  out += '\n';
}

// The transit altitude is added only when the date has a transit. Otherwise the line ends after
// the transit text.
void WriteText(const MoonDayResult& r, std::string& out) {
  out += "ВОСХОД ЛУНЫ          " + r.moonrise + '\n';
  out += "ЗАХОД ЛУНЫ           " + r.moonset + '\n';
  out += "КУЛЬМИНАЦИЯ          " + r.transit;
  if (r.events.transit) out += "   ВЫСОТА " + r.transit_altitude + " гр";
  out += '\n';
  out += "ОСВЕЩЕННАЯ ДОЛЯ      " + r.fraction + '\n';
  out += "ФАЗА                 " + PhaseText(r) + '\n';
  out += "ВОЗРАСТ ЛУНЫ         " + r.age + " сут\n";
}

// JSON is used when asked for or forced by json_only, then CSV, else the text form. The input has
// no time: the whole date is solved.
void Run(const DateArgs& a, Output& out) {
  const MoonPlaceInput in = DatePlaceInput<MoonPlaceInput>(ParseDate(a.date), a, GreenwichSummer::Unchecked);
  const auto solved = SolveMoonDay(in, std::nullopt);
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  const MoonDayResult& r = std::get<MoonDayResult>(solved);
  if (a.json || out.json_only)
    WriteJson(in, r, out.text);
  else if (a.csv)
    out.text += MoonDayCsv(r);
  else
    WriteText(r, out.text);
}

}  // namespace

// Built once on first call, with JSON and CSV as its answer forms.
const Command& MoonCommand() {
  static const CommandOf<DateArgs> command(
      "moon", "Восход, заход и кульминация Луны на одну дату, освещенная доля, фаза и возраст", kOptions, Run,
      kJsonOrCsv);
  return command;
}

}  // namespace natlight::cli
