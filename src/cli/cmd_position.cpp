// natlight-cli position: the sun's altitude, azimuth and course angle.

#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/cli_common.hpp"
#include "cli/commands.hpp"
#include "core/tasks/position_solve.hpp"

namespace natlight::cli {
namespace {

struct PositionArgs {
  std::string date;
  std::string time;
  int zone = 3;
  bool summer = false;
  std::string latitude;
  std::string longitude;
  std::string course;
  bool json = false;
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
  in.zoneIndex = CheckZoneIndex(a.zone);
  in.summer = a.summer ? CheckState::Checked : CheckState::Unchecked;
  in.latitude = a.latitude;
  in.longitude = a.longitude;
  in.course = a.course;
  return in;
}

void Run(const PositionArgs& a) {
  const auto solved = SolvePosition(ToInput(a));
  if (const Refusal* r = RefusalOf(solved)) throw Refused(r->line());
  const PositionResult& res = std::get<PositionResult>(solved);
  if (a.json) {
    PrintJson({{"altitude", res.altitude}, {"azimuth", res.azimuth}, {"course_angle", res.courseAngle}});
    return;
  }
  std::cout << "ВЫСОТА         " << res.altitude << '\n'
            << "АЗИМУТ         " << res.azimuth << '\n'
            << "КУРСОВОЙ УГОЛ  " << res.courseAngle << '\n';
}

}  // namespace

void RegisterPosition(CLI::App& app) {
  auto args = std::make_shared<PositionArgs>();
  CLI::App* cmd = app.add_subcommand("position", "Высота, азимут и курсовой угол солнца");
  cmd->add_option("--date", args->date, "Дата ГГГГ-ММ-ДД")->required();
  cmd->add_option("--time", args->time, "Время пояса ЧЧ:ММ")->required();
  cmd->add_option("--zone", args->zone, "Пояс: номер в списке окна, 0..24 (3 - московское)")->required();
  cmd->add_flag("--summer", args->summer, "Учесть переход на летнее время");
  cmd->add_option("--lat", args->latitude, "Широта град.мин, южная со знаком минус")->required();
  cmd->add_option("--lon", args->longitude, "Долгота град.мин, западная со знаком минус")->required();
  cmd->add_option("--course", args->course, "Курс полета, град")->required();
  cmd->add_flag("--json", args->json, "Вывод в JSON");
  cmd->callback([args] { Run(*args); });
}

}  // namespace natlight::cli
