// natlight-cli day: a day's sunrise, sunset, dawn and darkness, the kind of
// day, and the television day.

#include "cli/arguments.hpp"
#include "cli/command.hpp"
#include "core/tasks/day_solve.hpp"

namespace natlight::cli {
namespace {

struct DayArgs {
  std::string date;
  std::string zone;
  bool summer = false;
  std::string latitude;
  std::string longitude;
  std::string height;
  std::string lux;
  bool snow = false;
  std::string cloud;
  bool precise = false;
  bool json = false;
};

constexpr Option<DayArgs> kOptions[] = {
    Text("--date", "ГГГГ-ММ-ДД", "Дата", &DayArgs::date, kRequired),
    Text("--zone", "0..24", "Пояс: номер в списке окна (3 - московское)", &DayArgs::zone, kRequired),
    Flag("--summer", "Учитывать переход на летнее время", &DayArgs::summer),
    Text("--lat", "ГРАД.МИН", "Широта, южная со знаком минус", &DayArgs::latitude, kRequired),
    Text("--lon", "ГРАД.МИН", "Долгота, западная со знаком минус", &DayArgs::longitude, kRequired),
    Text("--height", "М", "Высота точки наблюдения над уровнем моря, м", &DayArgs::height, kRequired),
    Text("--lux", "ЛК", "Потребная освещенность, лк (не менее 0.0005, более 2000 - как 2000)", &DayArgs::lux,
         0, "0.2"),
    Flag("--snow", "Со снеговым покровом", &DayArgs::snow),
    Text("--cloud", "0..6",
         "Облачность: 0 безоблачно, 1 верхняя перистая, 2 средняя слоисто-кучевая, "
         "3 низкая слоисто-кучевая, 4 низкая слоисто-дождевая, 5 сплошная без снегопада, "
         "6 сплошная со снегопадом",
         &DayArgs::cloud, 0, "0"),
    Flag("--precise", kPreciseHelp, &DayArgs::precise),
    Flag("--json", "Вывод в JSON", &DayArgs::json),
};

DayInput ToInput(const DayArgs& a) {
  const CalendarDate d = ParseDate(a.date);
  const int cloud = ParseCloudKind(a.cloud);
  DayInput in;
  in.day = d.day;
  in.month = d.month;
  in.year = d.year;
  in.zoneIndex = ParseZoneIndex(a.zone);
  in.summer = a.summer ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  in.height = a.height;
  // As the window's handlers do: the illuminance held to 2000 lux, the
  // cover pair moved to one the illuminance table has.
  in.illuminance = CapIlluminanceText(a.lux);
  const CoverPair pair = KeepCoveredPair({a.snow ? 1 : 0, cloud});
  in.groundCover = pair.ground_cover;
  in.cloudKind = pair.cloud_kind;
  return in;
}

const char* VerdictName(TvVerdict v) {
  switch (v) {
    case TvVerdict::Compute: return "compute";
    case TvVerdict::Impossible: return "impossible";
    case TvVerdict::RoundTheClock: return "round_the_clock";
    case TvVerdict::TooBright: return "too_bright";
  }
  return "compute";
}

void WriteJson(const DayResult& r, bool precise, std::string& out) {
  JsonWriter j(out);
  auto shown = [&](const char* key, const Shown& s) { j.key(key).stringOrNull(s.shown, s.text); };
  // A clock time as the window shows it, but 24.00 (the end of the day) as
  // the clock shows it, 0.00.
  auto time = [&](const char* key, const Shown& s) {
    std::string text = s.text;
    if (const std::size_t at = text.find_first_not_of(' ');
        at != std::string::npos && text.compare(at, 3, "24.") == 0)
      text.replace(at, 2, " 0");
    j.key(key).stringOrNull(s.shown, text);
  };
  j.beginObject().mode(precise).key("kind").integer(static_cast<int>(r.kind));
  time("sunrise", r.events[0]);
  time("sunset", r.events[1]);
  time("dawn", r.events[2]);
  time("darkness", r.events[3]);
  j.key("kind_label").stringOrNull(r.kindLabel.has_value(), r.kindLabel ? *r.kindLabel : std::string());
  j.key("tv_verdict").string(VerdictName(r.verdict));
  time("tv_start", r.tvStart);
  time("tv_end", r.tvEnd);
  shown("tv_message", r.tvMessage);
  shown("start_azimuth", r.sunLabels[0]);
  shown("start_altitude", r.sunLabels[1]);
  shown("end_azimuth", r.sunLabels[2]);
  shown("end_altitude", r.sunLabels[3]);
  j.endObject();
  out += '\n';
}

// The window's result area as lines of text: what is shown, with its label.
void WriteTable(const DayResult& r, std::string& out) {
  static const char* const eventLabels[4] = {"ВОСХОД   СОЛНЦА  (час. мин)  ", "ЗАХОД   СОЛНЦА  (час. мин )  ",
                                             "РАССВЕТ (час. мин)           ",
                                             "ТЕМНОТА (час. мин)           "};
  out += "В  ЗАДАННОЙ   ТОЧКЕ  НАБЛЮДАЕТСЯ\n";
  if (r.kindLabel) out += *r.kindLabel + '\n';
  for (int i = 0; i < 4; ++i)
    if (r.events[i].shown) out += eventLabels[i] + r.events[i].text + '\n';
  if (r.tvMessage.shown) out += r.tvMessage.text + '\n';
  if (r.tvStart.shown)
    out += "НАЧАЛО  ТЕЛЕВИЗИОННОГО  ДНЯ   " + r.tvStart.text + "   " + r.sunLabels[0].text + "   " +
           r.sunLabels[1].text + '\n';
  if (r.tvEnd.shown)
    out += "КОНЕЦ   ТЕЛЕВИЗИОННОГО   ДНЯ  " + r.tvEnd.text + "   " + r.sunLabels[2].text + "   " +
           r.sunLabels[3].text + '\n';
}

void Run(const DayArgs& a, Output& out) {
  const auto solved = SolveDay(ToInput(a), ModeOf(a.precise));
  if (const Refusal* refusal = RefusalOf(solved)) throw Refused(refusal->line());
  const DayResult& r = std::get<DayResult>(solved);
  // The window shows the events and then refuses the illuminance; a script
  // gets the refusal alone.
  if (r.tvRefusal) throw Refused(r.tvRefusal->line());
  if (a.json || out.jsonOnly)
    WriteJson(r, a.precise, out.text);
  else
    WriteTable(r, out.text);
}

}  // namespace

const Command& DayCommand() {
  static const CommandOf<DayArgs> command(
      "day", "Восход, заход солнца, рассвет, темнота и телевизионный день на одну дату", kOptions, Run);
  return command;
}

}  // namespace natlight::cli
