// natlight-cli position: the sun's altitude, azimuth and course angle.

#include "cli/arguments.hpp"
#include "cli/command.hpp"
#include "cli/place_options.hpp"
#include "core/export/csv.hpp"
#include "core/export/typed_values.hpp"
#include "core/tasks/position_solve.hpp"

namespace natlight::cli {
namespace {

// The course is kept as typed text and handed to the input unparsed, so checking it is left to the
// solve.
struct PositionArgs : DateArgs {
  std::string course;
};

// --course is required. The date and place rows take the time row and a summer-time help line.
constexpr auto kOptions =
    JoinOptions(DatePlaceOptions<PositionArgs, kTimeRow>("Учесть переход на летнее время"),
                std::array{Text("--course", "ГРАД", "Курс полета", &PositionArgs::course, kRequired)},
                AnswerOptions<PositionArgs, kPreciseRow | kWindowTextsRow>());

// Unlike the light and moon commands, the summer-time choice is passed as AsTyped. Hour and minute
// come from the parsed --time.
PositionInput ToInput(const PositionArgs& a) {
  const CalendarDate d = ParseDate(a.date);
  const HourMinute t = ParseClock(a.time);
  PositionInput in = DatePlaceInput<PositionInput>(d, a, GreenwichSummer::AsTyped);
  in.hour = t.hour;
  in.minute = t.minute;
  in.course = a.course;
  return in;
}

// The window's three fields as they read.
void WriteWindowTexts(const PositionResult& res, bool precise, std::string& out) {
  // The three fields go out as strings exactly as displayed, not as numbers.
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

// The course is echoed as a number when it reads as one. Otherwise an empty string is passed to
// number(). The results are turned back from their displayed texts into number literals.
void WriteJson(const PositionInput& in, const PositionResult& res, bool precise, std::string& out) {
  JsonWriter j(out);
  j.beginObject().key("input").beginObject();
  const std::string time = ClockFaceText(ClockAt(in.hour, in.minute));
  WriteDatePlace(j, in, &time);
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

// Solves once, then chooses typed JSON, window texts, or three labelled lines. This command has no
// CSV form.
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

// Built once on first call, passing no exclusion pairs.
const Command& PositionCommand() {
  static const CommandOf<PositionArgs> command("position", "Высота, азимут и курсовой угол солнца", kOptions,
                                               Run);
  return command;
}

}  // namespace natlight::cli
