/*
 * Holds the wording of the Message values and the helpers that turn that wording into finished
 * text. TextOf maps an enumerator to a title and its lines, all of them views of string literals.
 * LinesWith fills the numbered placeholders, and JoinedWith puts the filled lines on separate text
 * lines. SingleLine folds the unfilled lines into one console line. NounFor and CountWith pick the
 * Russian noun form a count needs, so callers can build the values they pass in.
 */
#include "core/text/messages.hpp"

#include "core/text/text_forms.hpp"

namespace natlight {

namespace {
// These are shared by the titled messages and their common second lines. As string_view constants
// of literals they last for the whole program, so the views TextOf returns never dangle.
constexpr std::string_view kAttention = "Внимание";
constexpr std::string_view kNotNumber = "введено не число";
constexpr std::string_view kForbidden = "вводить запрещается";
}  // namespace

// An empty title marks a message meant for the system's own box or for text that follows other
// words. The returned views point at literals, so the result may be kept after the call.
MessageText TextOf(Message message) {
  switch (message) {
    // Two-line form: the heading phrase first, then the shared refusal.
    case Message::SouthLatitudeLimit: return {kAttention, {"Южную широту менее 70 гр", kForbidden}};
    case Message::IlluminanceTooLow:
      // The third line ends in a hyphen, so SingleLine joins "освещен-" and the trimmed "ности"
      // into one word.
      return {kAttention,
              {"Для расчета начала и конца", "телевизионного дня введите", "значение потребной освещен-",
               "  ности не менее 0.0005 лк"}};
    case Message::LatitudeOutOfRange: return {kAttention, {"Широту более 90 гр", kForbidden}};
    case Message::LongitudeOutOfRange: return {kAttention, {"Долготу более 180 гр", kForbidden}};
    case Message::HeightOutOfRange: return {kAttention, {"Высоту вне -500..30000 м", kForbidden}};
    case Message::CourseOutOfRange: return {kAttention, {"Курс вне -360..360 гр", kForbidden}};
    case Message::LatitudeNotNumber: return {kAttention, {"В поле широты", kNotNumber}};
    case Message::LongitudeNotNumber: return {kAttention, {"В поле долготы", kNotNumber}};
    case Message::HeightNotNumber: return {kAttention, {"В поле высоты", kNotNumber}};
    case Message::CourseNotNumber: return {kAttention, {"В поле курса", kNotNumber}};
    case Message::IlluminanceNotNumber: return {kAttention, {"В поле освещенности", kNotNumber}};
    // From here on the first line is only %1. LinesWith keeps a placeholder that has no value, so
    // a caller that passes no place would show "%1" as it stands.
    case Message::CellNotNumber: return {kAttention, {"%1", kNotNumber}};
    case Message::CellLatitudeOutOfRange: return {kAttention, {"%1", "широта более 90 гр"}};
    case Message::CellLongitudeOutOfRange: return {kAttention, {"%1", "долгота более 180 гр"}};
    case Message::CellHeightOutOfRange: return {kAttention, {"%1", "высота вне -500..30000 м"}};
    case Message::CellCourseOutOfRange: return {kAttention, {"%1", "курс вне -360..360 гр"}};
    case Message::SpeedNotPositive: return {kAttention, {"%1", "скорость должна быть > 0"}};
    case Message::SpeedOutOfRange: return {kAttention, {"%1", "скорость вне 1..4000 км/ч"}};
    case Message::RouteTooLong: return {kAttention, {"%1", "полет дольше 72 часов"}};
    case Message::AlternateAirfieldEmpty: return {kAttention, {"%1", "запасной аэродром не задан"}};
    case Message::TakeoffAirfieldEmpty: return {kAttention, {"%1", "аэродром взлета не задан"}};
    case Message::LandingAirfieldEmpty: return {kAttention, {"%1", "аэродром посадки не задан"}};
    case Message::AirfieldLatitudeMissing: return {kAttention, {"%1", "не задана широта"}};
    case Message::AirfieldLongitudeMissing: return {kAttention, {"%1", "не задана долгота"}};
    case Message::AirfieldPlaceMissing: return {kAttention, {"%1", "не заданы широта и долгота"}};

    case Message::TaskInputsNotSaved:
      // These are titleless messages; %1 is the file name the caller passes.
      return {{}, {"Исходные данные не сохранены: не удалось записать файл %1."}};
    case Message::RouteInputsNotSaved:
      return {
          {},
          {"Исходные данные не сохранены: не удалось записать %1.", "Прежние файлы остались без изменений."}};
    case Message::FileNotWritten: return {{}, {"Не удалось записать файл %1"}};
    case Message::StoredFileMissing: return {{}, {"Нет файла %1"}};
    case Message::StoredFileUnreadable: return {{}, {"Файл %1 есть, но прочитать его не удалось"}};
    case Message::StoredFileNotRegular:
      return {{}, {"%1 не прочитан: это не обычный файл, а папка, канал или устройство"}};
    case Message::StoredFileReadFailed: return {{}, {"Ошибка при чтении файла %1"}};
    // With values {file, line}, LinesWith fills %1 with the file and %2 with the line number.
    case Message::StoredFileLineBroken: return {{}, {"Файл %1: строка %2 отсутствует или испорчена"}};
    case Message::StoredFileNotOfThePair:
      return {
          {},
          {"Файл %1 записан другим сохранением маршрута, чем парный ему файл (их меняли во время чтения)"}};
    // The save phrases have no placeholder; they read as a continuation after a file name the
    // caller writes before them.
    case Message::SaveNotCreated: return {{}, {"файл не удалось создать в этой папке"}};
    case Message::SaveNotRegular:
      return {{},
              {"это не обычный файл, а папка, канал, устройство или ссылка не на обычный файл; "
               "он оставлен как был"}};
    case Message::SaveLinkElsewhere: return {{}, {"это ссылка на файл в другой папке; он оставлен как был"}};
    case Message::SaveWriteFailed: return {{}, {"ошибка записи; прежний файл остался без изменений"}};
    case Message::SaveWriteProtected: return {{}, {"файл защищен от записи; он оставлен как был"}};
    case Message::SaveTooManyLines: return {{}, {"больше 500 строк"}};
    case Message::StoredInputsNotUsed:
      return {kAttention, {"%1", "Вместо сохраненных данных показаны исходные значения."}};
    case Message::DateNotInRealCalendar:
      return {kAttention, {"В точном расчете нет даты", "29 февраля 1900 и 2100 гг."}};
    case Message::MoonDateNotInRealCalendar:
      return {kAttention,
              {"Луна рассчитывается в реальном календаре:", "в нем нет 29 февраля 1900 и 2100 гг."}};

    case Message::ChartFormatUnknown:
      return {{}, {"Файл графика %1: расширение должно быть .png, .svg или .pdf"}};

    case Message::SkyOutOfRange: return {{}, {"Состояние неба может быть только 1, 2, 3 или 10: %1"}};
    case Message::StepOutOfRange: return {{}, {"Шаг должен быть от 1 до 1440 минут: %1"}};
    case Message::TooManySamples: return {{}, {"Больше 1440 значений: %1"}};
    case Message::ThresholdOutOfRange: return {{}, {"Порог освещенности должен быть больше 0 лк: %1"}};
    case Message::ScanStepOutOfRange: return {{}, {"Шаг взлета должен быть от 1 до 1440 минут: %1"}};
    case Message::ScanDateInvalid: return {{}, {"Дата взлета: нет такой даты или год вне 1900..2100: %1"}};
    case Message::ScanDatesReversed: return {{}, {"Даты взлета: первая дата позже последней: %1"}};
    case Message::ScanTooManyDays: return {{}, {"Даты взлета: больше 366 дней: %1"}};
    case Message::ScanNeedUnknown:
      return {{},
              {"Требование: неизвестное (day, night, land-before sunset|darkness [мин], lux>=ЛК, lux<=ЛК, "
               "sun>=ГРАД, moon>=ГРАД, участок @A-B): %1"}};
    case Message::ScanLuxNotPositive:
      return {{}, {"Требование: порог освещенности должен быть положительным числом: %1"}};
    case Message::ScanAltitudeOutOfRange:
      return {{}, {"Требование: высота должна быть числом от -90 до 90: %1"}};
    case Message::ScanMarginOutOfRange:
      return {{}, {"Требование: запас должен быть целым числом минут от 0 до 1440: %1"}};
    case Message::ScanStretchBroken:
      return {{}, {"Требование: участок A-B - два номера точек маршрута, A не больше B: %1"}};
    case Message::ScanStretchOutsideRoute:
      // Here %2 stands before %1 in the text. LinesWith picks a value by the digit, not by where
      // it appears, so callers still pass the typed field first and the last point number second.
      return {{}, {"Требование: участок вне маршрута (точки 1..%2): %1"}};
    case Message::PlanFileUnreadable: return {{}, {"Не удалось прочитать файл плана %1"}};
    case Message::PlanFileMissing: return {{}, {"Нет файла плана %1"}};
    case Message::PlanFileTooLarge: return {{}, {"Файл %1 больше %2 МБ: это не план полета"}};
    case Message::PlanEncodingUnknown:
      return {
          {},
          {"Файл %1: кодировка %2 не читается (читаются UTF-8, UTF-16, windows-1251, KOI8-R и ISO-8859-1)"}};
    case Message::PlanXmlBroken: return {{}, {"Файл %1, строка %2: ошибка XML: %3"}};
    case Message::PlanFormatUnknown:
      return {{}, {"Файл %1: формат не распознан (читаются GPX, Garmin .fpl и Little Navmap .lnmpln)"}};
    case Message::PlanNoPoints: return {{}, {"Файл %1: в нем нет точек маршрута"}};
    case Message::PlanPointBroken:
      return {{}, {"Файл %1, точка %2: нет широты или долготы, или они вне пределов"}};
    case Message::PlanPointNameEmpty: return {{}, {"Файл %1, точка %2: у точки нет имени"}};
    case Message::PlanWaypointMissing: return {{}, {"Файл %1: точки маршрута %2 нет в таблице точек"}};
    case Message::IcaoTokenNamed:
      return {{},
              {"Маршрут: %1 - именованная точка или трасса; они не известны программе, точки задаются "
               "координатами (5536N03717E или 55N037E)"}};
    case Message::IcaoTokenBroken: return {{}, {"Маршрут: группа %1 не прочитана"}};
    case Message::IcaoSpeedLevelBroken:
      return {{},
              {"Маршрут: группа скорости и уровня %1 не прочитана (пример: N0320F100, K0600S0300, "
               "K0600M0300)"}};
    case Message::IcaoMachSpeed:
      return {{},
              {"Маршрут: скорость в числах Маха (%1) не принимается; задайте ее в узлах (N) или км/ч (K)"}};
    case Message::IcaoRouteEmpty: return {{}, {"Маршрут: нет ни одной точки"}};
    case Message::PlanTooFewPoints: return {{}, {"В плане %1; нужно не менее 2 (взлет и посадка)"}};
    case Message::PlanTooManyPoints: return {{}, {"В плане %1; это не план полета (в плане не более %2)"}};
    case Message::PlanNoMovement: return {{}, {"В плане нет перемещения: все его точки в одном месте"}};
    case Message::PlanSouthLatitude:
      // %2 again comes first in the text while staying the second value.
      return {{}, {"Точка %2 (%1): южную широту менее 70 гр вводить запрещается"}};
    case Message::PlanSpeedNotGiven: return {{}, {"В плане нет скорости полета: задайте ее"}};
    case Message::PlanSpeedNotPositive: return {{}, {"Точка %1: скорость должна быть > 0"}};
    case Message::PlanSpeedOutOfRange: return {{}, {"Точка %1: скорость вне 1..4000 км/ч"}};
    case Message::PlanHeightOutOfRange: return {{}, {"Точка %1: высота вне -500..30000 м"}};
    case Message::PlanLegTooLong: return {{}, {"Полет от %1 до %2 длится сутки и более"}};
    // The values come already joined to their nouns, e.g. CountWith(5, kPointNoun) gives "5
    // точек".
    case Message::PlanImported: return {{}, {"Маршрут загружен: %1, из них %2."}};
    case Message::PlanTrackThinned:
      return {{}, {"В треке %1; оставлено: %2; отброшенные точки не дальше %3 км от маршрута."}};
    case Message::PlanRouteThinned:
      return {{}, {"Таблица вмещает 22 точки: не взяты %1; они не дальше %2 км от маршрута."}};
    case Message::PlanPartsLeft:
      return {{}, {"Взят %1; не взято: %2. Чтобы взять другое, оставьте в файле только его."}};
    case Message::PlanFlightHeights: return {{}, {"Расчет на высотах полета."}};
    case Message::PlanGroundHeights: return {{}, {"Расчет у земли; высоты полета записаны в таблицу."}};
    case Message::OptionNotNumber: return {{}, {"Параметр %1: введено не число: %2"}};
  }
  // This is reached only for a value that matches no case, such as an integer cast to Message. It
  // gives the title with no lines.
  return {kAttention, {}};
}

// Russian agreement depends on the last two digits: 11 to 14 take the many form, otherwise the
// last digit picks one (1), few (2 to 4) or many.
std::string_view NounFor(long long count, const NounForms& forms) {
  // The magnitude is taken in unsigned arithmetic, so even the most negative long long yields its
  // absolute value without signed overflow; -3 gives 3.
  const unsigned long long n = count < 0 ? 0ULL - static_cast<unsigned long long>(count) : count;
  const unsigned long long tens = n % 100, units = n % 10;
  // This is checked before the units, so 112 gives many ("112 точек") although its last digit is
  // 2, while 122 gives few.
  if (tens >= 11 && tens <= 14) return forms.many;
  if (units == 1) return forms.one;
  if (units >= 2 && units <= 4) return forms.few;
  return forms.many;
}

std::string CountWith(long long count, const NounForms& forms) {
  // The number keeps its sign while the noun follows the magnitude: -21 gives "-21 точка".
  return std::to_string(count) + ' ' + std::string(NounFor(count, forms));
}

// Each line is copied byte by byte into a fresh string, so a value that itself contains %1 is
// copied as is and not expanded.
std::vector<std::string> LinesWith(const MessageText& text, std::initializer_list<std::string_view> values) {
  std::vector<std::string> out;
  out.reserve(text.lines.size());
  for (const std::string_view line : text.lines) {
    std::string& filled = out.emplace_back();
    for (std::size_t i = 0; i < line.size(); ++i) {
      // n is the byte after '%' minus '1', so "%1" gives 0 and "%9" gives 8. A '%' at the line
      // end, or one followed by a byte below '1', gives at least values.size() and is copied
      // unchanged. Only one digit is read, so "%12" means value 0 followed by "2".
      const std::size_t n = i + 1 < line.size() ? static_cast<std::size_t>(line[i + 1] - '1') : values.size();
      if (line[i] == '%' && n < values.size()) {
        // initializer_list iterators are pointers, so begin()[n] indexes the values directly.
        filled += values.begin()[n];
        // Skips the digit just consumed.
        ++i;
      } else {
        // This branch also copies a '%' whose number has no value, leaving e.g. "%2" in the text
        // when only one value is passed.
        filled += line[i];
      }
    }
  }
  return out;
}

// Lines are separated by '\n' with none after the last; a message with no lines gives an empty
// string.
std::string JoinedWith(const MessageText& text, std::initializer_list<std::string_view> values) {
  const std::vector<std::string> lines = LinesWith(text, values);
  std::string out;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (l > 0) out += '\n';
    out += lines[l];
  }
  return out;
}

// Works on the raw lines, not filled ones, so any placeholders stay as written. The result is the
// title and a colon, then each non-empty line after a space.
std::string SingleLine(const MessageText& text) {
  std::string out(text.title);
  out += ':';
  bool glued = false;  // previous line ended in a hyphen
  for (std::string_view raw : text.lines) {
    // Trim strips only spaces, which also removes the indent of "  ности" in the illuminance box.
    std::string_view line = Trim(raw);
    if (line.empty()) continue;
    if (glued) {
      // Drops the hyphen the previous line ended with and adds no space, rejoining the broken
      // word.
      out.pop_back();  // the hyphen
    } else {
      out += ' ';
    }
    out += line;
    // Only a hyphen at the very end of a trimmed line counts; if the last line ends in one, it
    // keeps it.
    glued = line.back() == '-';
  }
  return out;
}

}  // namespace natlight
