// natlight-cli moon: the moon's rising, setting and transit of a date, its
// illuminated fraction, phase and age.

#include "cli/arguments.hpp"
#include "cli/command.hpp"
#include "core/export/moon_csv.hpp"
#include "core/tasks/moon_solve.hpp"

namespace natlight::cli {
namespace {

struct MoonArgs {
  std::string date;
  std::string zone;
  bool summer = false;
  std::string latitude;
  std::string longitude;
  std::string height;
  bool json = false;
  bool csv = false;
};

constexpr Option<MoonArgs> kOptions[] = {
    Text("--date", "ГГГГ-ММ-ДД", "Дата", &MoonArgs::date, kRequired),
    Text("--zone", "0..24", "Пояс: номер в списке окна (3 - московское)", &MoonArgs::zone, kRequired),
    Flag("--summer", "Учитывать переход на летнее время", &MoonArgs::summer),
    Text("--lat", "ГРАД.МИН", "Широта, южная со знаком минус", &MoonArgs::latitude, kRequired),
    Text("--lon", "ГРАД.МИН", "Долгота, западная со знаком минус", &MoonArgs::longitude, kRequired),
    Text("--height", "М", "Высота точки наблюдения над уровнем моря, м", &MoonArgs::height, kRequired),
    Flag("--json", "Вывод в JSON", &MoonArgs::json),
    Flag("--csv", "Вывод в CSV", &MoonArgs::csv, kCommandLineOnly),
};

constexpr Exclusive kExclusive[] = {{"--json", "--csv"}};

// The moon has one theory: the answer echoes no mode.
void WriteJson(const MoonPlaceInput& in, const MoonDayResult& r, std::string& out) {
  JsonWriter j(out);
  const MoonDayEvents& e = r.events;
  auto time = [&](const char* key, const std::optional<double>& t) {
    j.key(key).stringOrNull(t.has_value(), t ? ClockText(*t) : std::string());
  };
  j.beginObject().key("input").beginObject();
  j.key("date").string(IsoDate(in.year, in.month, in.day));
  WriteZone(j, in.zone_index, SummerTimeOf(in.summer));
  WritePlace(j, in.latitude, in.longitude, &in.height);
  j.endObject();
  time("moonrise", e.moonrise);
  time("moonset", e.moonset);
  time("transit", e.transit);
  j.key("transit_altitude");
  if (e.transit)
    j.number(r.transit_altitude);
  else
    j.null();
  j.key("fraction").number(r.fraction);
  j.key("phase").string(r.phase);
  j.key("age_days").number(r.age);
  j.endObject();
  out += '\n';
}

void WriteText(const MoonDayResult& r, std::string& out) {
  out += "ВОСХОД ЛУНЫ          " + r.moonrise + '\n';
  out += "ЗАХОД ЛУНЫ           " + r.moonset + '\n';
  out += "КУЛЬМИНАЦИЯ          " + r.transit;
  if (r.events.transit) out += "   ВЫСОТА " + r.transit_altitude + " гр";
  out += '\n';
  out += "ОСВЕЩЕННАЯ ДОЛЯ      " + r.fraction + '\n';
  out += "ФАЗА                 " + r.phase;
  if (!r.phase_time.empty()) out += " в " + r.phase_time;
  out += '\n';
  out += "ВОЗРАСТ ЛУНЫ         " + r.age + " сут\n";
}

void Run(const MoonArgs& a, Output& out) {
  const CalendarDate d = ParseDate(a.date);
  MoonPlaceInput in;
  in.day = d.day;
  in.month = d.month;
  in.year = d.year;
  in.zone_index = ParseZoneIndex(a.zone);
  in.summer = a.summer && in.zone_index != 0 ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  in.height = a.height;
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

const Command& MoonCommand() {
  static const CommandOf<MoonArgs> command(
      "moon", "Восход, заход и кульминация Луны на одну дату, освещенная доля, фаза и возраст", kOptions, Run,
      kExclusive);
  return command;
}

}  // namespace natlight::cli
