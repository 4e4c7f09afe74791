// natlight-cli day: a day's sunrise, sunset, dawn and darkness, the kind of
// day, and the television day.

#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/cli_common.hpp"
#include "cli/commands.hpp"
#include "core/tasks/day_solve.hpp"

namespace natlight::cli {
namespace {

using Json = nlohmann::ordered_json;

struct DayArgs {
  std::string date;
  int zone = 3;
  bool summer = false;
  std::string latitude;
  std::string longitude;
  std::string height;
  std::string lux = "0.2";
  bool snow = false;
  int cloud = 0;
  bool json = false;
};

DayInput ToInput(const DayArgs& a) {
  const CalendarDate d = ParseDate(a.date);
  if (a.cloud < 0 || a.cloud > 6)
    throw Refused(MessageWith(Message::CloudOutOfRange, {std::to_string(a.cloud)}));
  DayInput in;
  in.day = d.day;
  in.month = d.month;
  in.year = d.year;
  in.zoneIndex = CheckZoneIndex(a.zone);
  in.summer = a.summer ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  in.height = a.height;
  // As the window's handlers do: the illuminance held to 2000 lux, the
  // cover pair moved to one the illuminance table has.
  in.illuminance = CapIlluminanceText(a.lux);
  const CoverPair pair = KeepCoveredPair({a.snow ? 1 : 0, a.cloud});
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

Json TextOrNull(const Shown& s) { return s.shown ? Json(s.text) : Json(nullptr); }

Json ToJson(const DayResult& r) {
  return {
      {"kind", static_cast<int>(r.kind)},
      {"sunrise", TextOrNull(r.events[0])},
      {"sunset", TextOrNull(r.events[1])},
      {"dawn", TextOrNull(r.events[2])},
      {"darkness", TextOrNull(r.events[3])},
      {"kind_label", r.kindLabel ? Json(*r.kindLabel) : Json(nullptr)},
      {"tv_verdict", VerdictName(r.verdict)},
      {"tv_start", TextOrNull(r.tvStart)},
      {"tv_end", TextOrNull(r.tvEnd)},
      {"tv_message", TextOrNull(r.tvMessage)},
      {"start_azimuth", TextOrNull(r.sunLabels[0])},
      {"start_altitude", TextOrNull(r.sunLabels[1])},
      {"end_azimuth", TextOrNull(r.sunLabels[2])},
      {"end_altitude", TextOrNull(r.sunLabels[3])},
  };
}

// The window's result area as lines of text: what is shown, with its label.
void PrintTable(const DayResult& r) {
  static const char* const eventLabels[4] = {"ВОСХОД   СОЛНЦА  (час. мин)  ", "ЗАХОД   СОЛНЦА  (час. мин )  ",
                                             "РАССВЕТ (час. мин)           ",
                                             "ТЕМНОТА (час. мин)           "};
  std::cout << "В  ЗАДАННОЙ   ТОЧКЕ  НАБЛЮДАЕТСЯ\n";
  if (r.kindLabel) std::cout << *r.kindLabel << '\n';
  for (int i = 0; i < 4; ++i)
    if (r.events[i].shown) std::cout << eventLabels[i] << r.events[i].text << '\n';
  if (r.tvMessage.shown) std::cout << r.tvMessage.text << '\n';
  if (r.tvStart.shown)
    std::cout << "НАЧАЛО  ТЕЛЕВИЗИОННОГО  ДНЯ   " << r.tvStart.text << "   " << r.sunLabels[0].text << "   "
              << r.sunLabels[1].text << '\n';
  if (r.tvEnd.shown)
    std::cout << "КОНЕЦ   ТЕЛЕВИЗИОННОГО   ДНЯ  " << r.tvEnd.text << "   " << r.sunLabels[2].text << "   "
              << r.sunLabels[3].text << '\n';
}

void Run(const DayArgs& a) {
  const auto solved = SolveDay(ToInput(a));
  if (const Refusal* refusal = RefusalOf(solved)) throw Refused(refusal->line());
  const DayResult& r = std::get<DayResult>(solved);
  // The window shows the events and then refuses the illuminance; a script
  // gets the refusal alone.
  if (r.tvRefusal) throw Refused(r.tvRefusal->line());
  if (a.json)
    PrintJson(ToJson(r));
  else
    PrintTable(r);
}

}  // namespace

void RegisterDay(CLI::App& app) {
  auto args = std::make_shared<DayArgs>();
  CLI::App* cmd =
      app.add_subcommand("day", "Восход, заход солнца, рассвет, темнота и телевизионный день на одну дату");
  cmd->add_option("--date", args->date, "Дата ГГГГ-ММ-ДД")->required();
  cmd->add_option("--zone", args->zone, "Пояс: номер в списке окна, 0..24 (3 - московское)")->required();
  cmd->add_flag("--summer", args->summer, "Учитывать переход на летнее время");
  cmd->add_option("--lat", args->latitude, "Широта град.мин, южная со знаком минус")->required();
  cmd->add_option("--lon", args->longitude, "Долгота град.мин, западная со знаком минус")->required();
  cmd->add_option("--height", args->height, "Высота точки наблюдения над уровнем моря, м")->required();
  cmd->add_option("--lux", args->lux, "Потребная освещенность, лк (не менее 0.0005, более 2000 - как 2000)")
      ->capture_default_str();
  cmd->add_flag("--snow", args->snow, "Со снеговым покровом");
  cmd->add_option("--cloud", args->cloud,
                  "Облачность: 0 безоблачно, 1 верхняя перистая, 2 средняя слоисто-кучевая, "
                  "3 низкая слоисто-кучевая, 4 низкая слоисто-дождевая, 5 сплошная без снегопада, "
                  "6 сплошная со снегопадом")
      ->capture_default_str();
  cmd->add_flag("--json", args->json, "Вывод в JSON");
  cmd->callback([args] { Run(*args); });
}

}  // namespace natlight::cli
