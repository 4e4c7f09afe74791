// natlight-cli light: the natural illuminance of a moment (sun, moon, night
// sky) at a place, or of moments from one clock time to another.

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/place_options.hpp"
#include "core/export/moon_csv.hpp"
#include "core/tasks/moon_solve.hpp"
#include "core/text/fixed_lists.hpp"

namespace natlight::cli {
namespace {

// Adds the command's own options to DateArgs, kept as typed: an empty until or step means the
// option was not given. Run parses them, and it refuses a step given without an until.
struct LightArgs : DateArgs {
  std::string sky;
  std::string until;
  std::string step;
};

// The help of --sky, "Состояние неба: 1 ясно ...; 2 ...", put together at
// compile time from the one list of sky conditions.
constexpr std::string_view kSkyHelpHead = "Состояние неба: ";
constexpr std::string_view kSkyHelpSeparator = "; ";

// Counts the help text in bytes so the array below can be sized at compile time. The count is the
// head, then for each condition its code's digits (one below 10, two from 10), a space, its words
// and a separator, less the one separator the last condition does not get. Example: code 10 with
// 20 bytes of words adds 2+1+20+2 = 25. The count must match what the lambda below writes byte for
// byte.
constexpr std::size_t SkyHelpLength() {
  std::size_t n = kSkyHelpHead.size();
  for (const SkyConditionName& c : kSkyConditions)
    n += (c.code < 10 ? 1 : 2) + 1 + c.words.size() + kSkyHelpSeparator.size();
  return n - kSkyHelpSeparator.size();
}

// Evaluated once at compile time, writing in the same order SkyHelpLength counts: the head, then
// "code words" pairs joined by the separator. A code's digits are put by hand, tens first: 10
// gives '1' '0', 3 gives '3'. If the writes and the count disagree, constant evaluation fails and
// the build stops.
constexpr auto kSkyHelpChars = [] {
  std::array<char, SkyHelpLength()> out{};
  std::size_t at = 0;
  const auto put = [&](std::string_view text) {
    for (char c : text) out[at++] = c;
  };
  put(kSkyHelpHead);
  for (std::size_t i = 0; i < kSkyConditions.size(); ++i) {
    if (i > 0) put(kSkyHelpSeparator);
    const int code = kSkyConditions[i].code;
    if (code >= 10) out[at++] = static_cast<char>('0' + code / 10);
    out[at++] = static_cast<char>('0' + code % 10);
    out[at++] = ' ';
    put(kSkyConditions[i].words);
  }
  return out;
}();

// The sky and the series of moments: the command's own rows.
constexpr std::array kOwnOptions = {
    Text("--sky", "1|2|3|10", std::string_view(kSkyHelpChars.data(), kSkyHelpChars.size()), &LightArgs::sky,
         0, "1"),
    Text("--until", "ЧЧ:ММ", "Ряд значений до этого времени (раньше --time: до него на следующие сутки)",
         &LightArgs::until),
    Text("--step", "МИН", "Шаг ряда значений, мин (с --until)", &LightArgs::step),
};

// The date and place rows with the time and height rows, then this command's three rows, then the
// answer rows for --precise and --csv, joined in that order.
constexpr auto kOptions = JoinOptions(DatePlaceOptions<LightArgs, kTimeRow | kHeightRow>(), kOwnOptions,
                                      AnswerOptions<LightArgs, kPreciseRow | kCsvRow>());

// Writes one moment's fields into an object the caller has opened and closes. The same fields
// therefore serve a lone answer at top level and each element of "samples". The decimals match
// WriteText's.
void WriteSampleFields(JsonWriter& j, const LightSample& s) {
  j.key("time").string(ClockFaceText(s.clock));
  j.key("sun_altitude").number(NumberText(s.sun_altitude, 2));
  j.key("sun_azimuth").number(NumberText(s.sun_azimuth, 1));
  j.key("moon_altitude").number(NumberText(s.moon_altitude, 2));
  j.key("moon_azimuth").number(NumberText(s.moon_azimuth, 1));
  j.key("moon_fraction").number(NumberText(s.moon_fraction, 3));
  j.key("sun_lux").number(LuxText(s.lux.sun));
  j.key("moon_lux").number(LuxText(s.lux.moon));
  j.key("sky_lux").number(LuxText(s.lux.sky));
  j.key("total_lux").number(LuxText(s.lux.total));
}

// Echoes the request under "input", with the start time as a clock face and the sky as its number.
void WriteInput(JsonWriter& j, const MoonPlaceInput& in, const LightRequest& request, bool precise) {
  j.key("input").beginObject();
  const std::string time = ClockFaceText(request.from);
  WriteDatePlace(j, in, &time);
  j.key("sky").integer(in.sky);
  // Without --until the answer is one moment, and a step means nothing.
  j.key("until").clockOrNull(request.until);
  if (request.until)
    j.key("step").integer(request.step);
  else
    j.key("step").null();
  WriteMode(j, precise);
  j.endObject();
}

// One line per sample, with the same numbers and decimals as the JSON fields. A single moment
// gives a single line.
void WriteText(const std::vector<LightSample>& samples, std::string& out) {
  for (const LightSample& s : samples) {
    out += ClockFaceText(s.clock) + "  СОЛНЦЕ: высота " + NumberText(s.sun_altitude, 2) + " гр, азимут " +
           NumberText(s.sun_azimuth, 1) + " гр  ЛУНА: высота " + NumberText(s.moon_altitude, 2) +
           " гр, азимут " + NumberText(s.moon_azimuth, 1) + " гр, доля " + NumberText(s.moon_fraction, 3) +
           "  ОСВЕЩЕННОСТЬ, лк: Солнце " + LuxText(s.lux.sun) + ", Луна " + LuxText(s.lux.moon) + ", небо " +
           LuxText(s.lux.sky) + ", всего " + LuxText(s.lux.total) + '\n';
  }
}

// Options are checked in this order before anything is solved: the date and start time, --step
// against --until, the series end, the step, and then the sky code.
void Run(const LightArgs& a, Output& out) {
  const CalendarDate d = ParseDate(a.date);
  const HourMinute from = ParseClock(a.time);
  // A step without an end has no series to apply to, so it is refused, naming both options.
  if (!a.step.empty() && a.until.empty())
    throw Refused(MessageWith(CliMessage::OptionNeedsOther, {"--step", "--until"}));
  LightRequest request;
  request.from = ClockAt(from.hour, from.minute);
  if (!a.until.empty()) {
    const HourMinute until = ParseClock(a.until);
    request.until = ClockAt(until.hour, until.minute);
  }
  // Without --step a series goes minute by minute.
  request.step = a.step.empty() ? 1 : ParseStep(a.step);
  const int skyCode = ParseSky(a.sky);
  // A code that parses as a number but is missing from the list of sky conditions is refused,
  // quoting the text as typed.
  if (!SkyConditionOf(skyCode)) throw Refused(MessageWith(Message::SkyOutOfRange, {a.sky}));

  MoonPlaceInput in = DatePlaceInput<MoonPlaceInput>(d, a, GreenwichSummer::Unchecked);
  in.sky = skyCode;
  const auto solved = SolveLight(in, request, ModeOf(a.precise));
  // Two refusals get the typed options added: a bad step quotes --step, and too many samples
  // quotes the range as "time-until / step", e.g. "06:00-18:00 / 1". Any other refusal keeps its
  // own line.
  if (const Refusal* r = RefusalOf(solved)) {
    if (r->message == Message::StepOutOfRange) throw Refused(MessageWith(r->message, {a.step}));
    if (r->message == Message::TooManySamples)
      throw Refused(MessageWith(r->message, {a.time + "-" + a.until + " / " + a.step}));
    throw Refused(r->line());
  }
  // Reached only when solved holds no refusal. The single-moment branch below reads front(), so
  // the answer needs at least one sample.
  const std::vector<LightSample>& samples = std::get<std::vector<LightSample>>(solved);
  // JSON wins over CSV, and json_only forces it even without --json.
  if (a.json || out.json_only) {
    JsonWriter j(out.text);
    j.beginObject();
    WriteInput(j, in, request, a.precise);
    // With --until the moments go into a "samples" array. Without it, the one moment's fields sit
    // at top level beside "input".
    if (request.until) {
      j.key("samples").beginArray();
      for (const LightSample& s : samples) {
        j.beginObject();
        WriteSampleFields(j, s);
        j.endObject();
      }
      j.endArray();
    } else {
      WriteSampleFields(j, samples.front());
    }
    j.endObject();
    out.text += '\n';
  } else if (a.csv) {
    out.text += LightCsv(samples);
  } else {
    WriteText(samples, out.text);
  }
}

}  // namespace

// The function-local static is built on the first call, and every later call returns that same
// object.
const Command& LightCommand() {
  static const CommandOf<LightArgs> command(
      "light", "Естественная освещенность от Солнца, Луны и ночного неба в заданный момент или ряд моментов",
      kOptions, Run, kJsonOrCsv);
  return command;
}

}  // namespace natlight::cli
