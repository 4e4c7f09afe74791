// natlight-cli day: a day's sunrise, sunset, dawn and darkness, the kind of
// day, and the television day.

#include "cli/arguments.hpp"
#include "cli/command.hpp"
#include "cli/place_options.hpp"
#include "core/export/csv.hpp"
#include "core/export/typed_values.hpp"
#include "core/tasks/day_solve.hpp"

namespace natlight::cli {
namespace {

// The date and place fields come from DateArgs. The television day's options are kept as the texts
// given, and ToInput reads them.
struct DayArgs : DateArgs {
  std::string lux;
  bool snow = false;
  std::string cloud;
};

// The television day's illuminance and covers: the command's own rows.
constexpr std::array kOwnOptions = {
    Text("--lux", "ЛК", "Потребная освещенность, лк (не менее 0.0005, более 2000 - как 2000)", &DayArgs::lux,
         0, "0.2"),
    Flag("--snow", "Со снеговым покровом", &DayArgs::snow),
    Text("--cloud", "0..6",
         "Облачность: 0 безоблачно, 1 верхняя перистая, 2 средняя слоисто-кучевая, "
         "3 низкая слоисто-кучевая, 4 низкая слоисто-дождевая, 5 сплошная без снегопада, "
         "6 сплошная со снегопадом",
         &DayArgs::cloud, 0, "0"),
};

// Joins three sets of rows: the shared date and place rows with height, this command's own rows,
// and the answer rows for precise mode and window texts.
constexpr auto kOptions = JoinOptions(DatePlaceOptions<DayArgs, kHeightRow>(), kOwnOptions,
                                      AnswerOptions<DayArgs, kPreciseRow | kWindowTextsRow>());

DayInput ToInput(const DayArgs& a) {
  // The date and cloud kind are parsed first, so a bad --date or --cloud is refused before any
  // solve.
  const CalendarDate d = ParseDate(a.date);
  const int cloud = ParseCloudKind(a.cloud);
  DayInput in = DatePlaceInput<DayInput>(d, a, GreenwichSummer::AsTyped);
  // As the window's handlers do: the illuminance held to 2000 lux, the
  // cover pair moved to one the illuminance table has.
  in.illuminance = CapIlluminanceText(a.lux);
  // Snow gives ground cover 1 and no snow gives 0. The pair may come back changed, so both fields
  // are taken from the returned pair.
  const CoverPair pair = KeepCoveredPair({a.snow ? 1 : 0, cloud});
  in.ground_cover = pair.ground_cover;
  in.cloud_kind = pair.cloud_kind;
  return in;
}

// The window's fields and labels as they read, null where nothing is shown.
void WriteWindowTexts(const DayResult& r, bool precise, std::string& out) {
  // events are indexed 0..3 as sunrise, sunset, dawn and darkness. sun_labels are indexed as start
  // azimuth, start altitude, end azimuth and end altitude. stringOrNull turns a Shown that is not
  // shown into null.
  JsonWriter j(out);
  auto shown = [&](const char* key, const Shown& s) { j.key(key).stringOrNull(s.shown, s.text); };
  // kind is written as its integer value here, while WriteJson writes it as the id from KindId.
  j.beginObject().mode(precise).key("kind").integer(static_cast<int>(r.kind));
  shown("sunrise", r.events[0]);
  shown("sunset", r.events[1]);
  shown("dawn", r.events[2]);
  shown("darkness", r.events[3]);
  j.key("kind_label").stringOrNull(r.kind_label.has_value(), r.kind_label ? *r.kind_label : std::string());
  j.key("tv_verdict").string(VerdictId(r.verdict));
  shown("tv_start", r.tv_start);
  shown("tv_end", r.tv_end);
  shown("tv_message", r.tv_message);
  shown("start_azimuth", r.sun_labels[0]);
  shown("start_altitude", r.sun_labels[1]);
  shown("end_azimuth", r.sun_labels[2]);
  shown("end_altitude", r.sun_labels[3]);
  j.endObject();
  out += '\n';
}

void WriteJson(const DayInput& in, const DayResult& r, bool precise, std::string& out) {
  JsonWriter j(out);
  j.beginObject().key("input").beginObject();
  WriteDatePlace(j, in);
  // lux is read back from the capped text, so an input above 2000 is reported as the capped value;
  // text that is not a number passes an empty literal.
  const std::optional<double> lux = ReadNumber(in.illuminance);
  j.key("lux").number(lux ? ValueLiteral(*lux) : std::string());
  j.key("snow").boolean(in.ground_cover != 0).key("cloud").integer(in.cloud_kind);
  WriteMode(j, precise);
  j.endObject();
  j.key("kind").string(KindId(r.kind)).key("kind_label").textOrNull(KindWords(r.kind));
  j.key("sunrise").clockOrNull(ClockOfShown(r.events[0].text));
  j.key("sunset").clockOrNull(ClockOfShown(r.events[1].text));
  j.key("dawn").clockOrNull(ClockOfShown(r.events[2].text));
  j.key("darkness").clockOrNull(ClockOfShown(r.events[3].text));
  j.key("tv_verdict").string(VerdictId(r.verdict));
  j.key("tv_verdict_label").textOrNull(r.tv_message.shown ? Words(r.tv_message.text) : std::string());
  // Both ends and all four angles depend on tv_start being shown. When it is not, the clocks get
  // nullopt and the angles an empty literal.
  const bool times = r.tv_start.shown;
  j.key("tv_start").clockOrNull(times ? ClockOfShown(r.tv_start.text) : std::nullopt);
  j.key("tv_end").clockOrNull(times ? ClockOfShown(r.tv_end.text) : std::nullopt);
  // Azimuths are written with 0 decimals and altitudes with 1.
  auto angle = [&](const char* key, int i, int decimals) {
    j.key(key).number(times ? FixedLiteral(r.sun_angles[i], decimals) : std::string());
  };
  angle("start_azimuth", 0, 0);
  angle("start_altitude", 1, 1);
  angle("end_azimuth", 2, 0);
  angle("end_altitude", 3, 1);
  j.endObject();
  out += '\n';
}

// The window's result area as lines of text: what is shown, with its label.
void WriteTable(const DayResult& r, std::string& out) {
  // Labels are indexed like r.events, and only shown events get a line.
  static const char* const eventLabels[4] = {"ВОСХОД   СОЛНЦА  (час. мин)  ", "ЗАХОД   СОЛНЦА  (час. мин )  ",
                                             "РАССВЕТ (час. мин)           ",
                                             "ТЕМНОТА (час. мин)           "};
  out += "В  ЗАДАННОЙ   ТОЧКЕ  НАБЛЮДАЕТСЯ\n";
  if (r.kind_label) out += *r.kind_label + '\n';
  for (int i = 0; i < 4; ++i)
    if (r.events[i].shown) out += eventLabels[i] + r.events[i].text + '\n';
  if (r.tv_message.shown) out += r.tv_message.text + '\n';
  if (r.tv_start.shown)
    out += "НАЧАЛО  ТЕЛЕВИЗИОННОГО  ДНЯ   " + r.tv_start.text + "   " + r.sun_labels[0].text + "   " +
           r.sun_labels[1].text + '\n';
  if (r.tv_end.shown)
    out += "КОНЕЦ   ТЕЛЕВИЗИОННОГО   ДНЯ  " + r.tv_end.text + "   " + r.sun_labels[2].text + "   " +
           r.sun_labels[3].text + '\n';
}

// The JSON form is chosen before the input is parsed or solved. A core refusal, then a
// television-day refusal, is thrown before anything is written to out.text.
void Run(const DayArgs& a, Output& out) {
  const JsonForm form = JsonFormOf(a.json, a.window_texts, out);
  const DayInput in = ToInput(a);
  const auto solved = SolveDay(in, ModeOf(a.precise));
  if (const Refusal* refusal = RefusalOf(solved)) throw Refused(refusal->line());
  const DayResult& r = std::get<DayResult>(solved);
  // The window shows the events and then refuses the illuminance; a script
  // gets the refusal alone.
  if (r.tv_refusal) throw Refused(r.tv_refusal->line());
  // The typed and window-texts forms each give one JSON line; any other form gives the text table.
  if (form == JsonForm::Typed)
    WriteJson(in, r, a.precise, out.text);
  else if (form == JsonForm::WindowTexts)
    WriteWindowTexts(r, a.precise, out.text);
  else
    WriteTable(r, out.text);
}

}  // namespace

// Built once on the first call and returned by reference on every later call.
const Command& DayCommand() {
  static const CommandOf<DayArgs> command(
      "day", "Восход, заход солнца, рассвет, темнота и телевизионный день на одну дату", kOptions, Run);
  return command;
}

}  // namespace natlight::cli
