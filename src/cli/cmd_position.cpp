// natlight-cli position: the sun's altitude, azimuth and course angle.

#include "cli/arguments.hpp"
#include "cli/command.hpp"
#include "core/tasks/position_solve.hpp"

namespace natlight::cli {
namespace {

struct PositionArgs {
  std::string date;
  std::string time;
  std::string zone;
  bool summer = false;
  std::string latitude;
  std::string longitude;
  std::string course;
  bool precise = false;
  bool json = false;
};

constexpr Option<PositionArgs> kOptions[] = {
    Text("--date", "ГГГГ-ММ-ДД", "Дата", &PositionArgs::date, kRequired),
    Text("--time", "ЧЧ:ММ", "Время пояса", &PositionArgs::time, kRequired),
    Text("--zone", "0..24", "Пояс: номер в списке окна (3 - московское)", &PositionArgs::zone, kRequired),
    Flag("--summer", "Учесть переход на летнее время", &PositionArgs::summer),
    Text("--lat", "ГРАД.МИН", "Широта, южная со знаком минус", &PositionArgs::latitude, kRequired),
    Text("--lon", "ГРАД.МИН", "Долгота, западная со знаком минус", &PositionArgs::longitude, kRequired),
    Text("--course", "ГРАД", "Курс полета", &PositionArgs::course, kRequired),
    Flag("--precise", kPreciseHelp, &PositionArgs::precise),
    Flag("--json", "Вывод в JSON", &PositionArgs::json),
};

PositionInput ToInput(const PositionArgs& a) {
  const CalendarDate d = ParseDate(a.date);
  const HourMinute t = ParseClock(a.time);
  PositionInput in;
  in.day = d.day;
  in.month = d.month;
  in.year = d.year;
  in.hour = t.hour;
  in.minute = t.minute;
  in.zoneIndex = ParseZoneIndex(a.zone);
  in.summer = a.summer ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  in.course = a.course;
  return in;
}

void Run(const PositionArgs& a, Output& out) {
  const auto solved = SolvePosition(ToInput(a), ModeOf(a.precise));
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  const PositionResult& res = std::get<PositionResult>(solved);
  if (a.json || out.jsonOnly) {
    JsonWriter(out.text)
        .beginObject()
        .mode(a.precise)
        .key("altitude")
        .string(res.altitude)
        .key("azimuth")
        .string(res.azimuth)
        .key("course_angle")
        .string(res.courseAngle)
        .endObject();
    out.text += '\n';
    return;
  }
  out.text += "ВЫСОТА         " + res.altitude + "\nАЗИМУТ         " + res.azimuth + "\nКУРСОВОЙ УГОЛ  " +
              res.courseAngle + '\n';
}

}  // namespace

const Command& PositionCommand() {
  static const CommandOf<PositionArgs> command("position", "Высота, азимут и курсовой угол солнца", kOptions,
                                               Run);
  return command;
}

}  // namespace natlight::cli
