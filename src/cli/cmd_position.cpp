// natlight-cli position: the sun's altitude, azimuth and course angle.

#include "cli/arguments.hpp"
#include "cli/command.hpp"
#include "core/export/csv.hpp"
#include "core/export/typed_values.hpp"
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
  bool window_texts = false;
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
    Flag("--window-texts", kWindowTextsHelp, &PositionArgs::window_texts),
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
  in.zone_index = ParseZoneIndex(a.zone);
  in.summer = a.summer ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  in.course = a.course;
  return in;
}

// The window's three fields as they read.
void WriteWindowTexts(const PositionResult& res, bool precise, std::string& out) {
  JsonWriter(out)
      .beginObject()
      .mode(precise)
      .key("altitude")
      .string(res.altitude)
      .key("azimuth")
      .string(res.azimuth)
      .key("course_angle")
      .string(res.course_angle)
      .endObject();
  out += '\n';
}

void WriteJson(const PositionInput& in, const PositionResult& res, bool precise, std::string& out) {
  JsonWriter j(out);
  j.beginObject().key("input").beginObject();
  j.key("date").string(IsoDate(in.year, in.month, in.day));
  j.key("time").string(ClockOfDay(MakeHourMin(in.hour, in.minute)));
  WriteZone(j, in.zone_index, SummerTimeOf(in.summer));
  WritePlace(j, in.latitude, in.longitude);
  const std::optional<double> course = ReadNumber(in.course);
  j.key("course").number(course ? ValueLiteral(*course) : std::string());
  WriteMode(j, precise);
  j.endObject();
  j.key("altitude").number(NumberLiteral(res.altitude));
  j.key("azimuth").number(NumberLiteral(res.azimuth));
  j.key("course_angle").number(NumberLiteral(res.course_angle));
  j.endObject();
  out += '\n';
}

void Run(const PositionArgs& a, Output& out) {
  const JsonForm form = JsonFormOf(a.json, a.window_texts, out);
  const PositionInput in = ToInput(a);
  const auto solved = SolvePosition(in, ModeOf(a.precise));
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  const PositionResult& res = std::get<PositionResult>(solved);
  if (form == JsonForm::Typed) {
    WriteJson(in, res, a.precise, out.text);
    return;
  }
  if (form == JsonForm::WindowTexts) {
    WriteWindowTexts(res, a.precise, out.text);
    return;
  }
  out.text += "ВЫСОТА         " + res.altitude + "\nАЗИМУТ         " + res.azimuth + "\nКУРСОВОЙ УГОЛ  " +
              res.course_angle + '\n';
}

}  // namespace

const Command& PositionCommand() {
  static const CommandOf<PositionArgs> command("position", "Высота, азимут и курсовой угол солнца", kOptions,
                                               Run);
  return command;
}

}  // namespace natlight::cli
