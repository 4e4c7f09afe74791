#include "core/text/messages.hpp"

namespace natlight {

namespace {
constexpr std::string_view kAttention = "Внимание";
constexpr std::string_view kNotNumber = "введено не число";
constexpr std::string_view kForbidden = "вводить запрещается";
}  // namespace

MessageText TextOf(Message message) {
  switch (message) {
    case Message::SouthLatitudeLimit: return {kAttention, {"Южную широту менее 70 гр", kForbidden}};
    case Message::IlluminanceTooLow:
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
    case Message::CellNotNumber: return {kAttention, {"%1", kNotNumber}};
    case Message::CellLatitudeOutOfRange: return {kAttention, {"%1", "широта более 90 гр"}};
    case Message::CellLongitudeOutOfRange: return {kAttention, {"%1", "долгота более 180 гр"}};
    case Message::CellHeightOutOfRange: return {kAttention, {"%1", "высота вне -500..30000 м"}};
    case Message::CellCourseOutOfRange: return {kAttention, {"%1", "курс вне -360..360 гр"}};
    case Message::SpeedNotPositive: return {kAttention, {"%1", "скорость должна быть > 0"}};
    case Message::RouteTooLong: return {kAttention, {"%1", "полет дольше 72 часов"}};
    case Message::AlternateAirfieldEmpty: return {kAttention, {"%1", "запасной аэродром не задан"}};

    case Message::TaskInputsNotSaved:
      return {{}, {"Исходные данные не сохранены: не удалось записать файл %1."}};
    case Message::RouteInputsNotSaved:
      return {
          {},
          {"Исходные данные не сохранены: не удалось записать %1.", "Прежние файлы остались без изменений."}};
    case Message::ExitStatusNotWritten: return {{}, {"Не удалось записать файл %1: %2"}};
    case Message::PrintFileNotWritten: return {{}, {"Не удалось записать файл %1"}};
    case Message::PrinterNotStarted: return {{}, {"Не удалось начать печать на принтере %1"}};
    case Message::PrintNotFinished: return {{}, {"Печать не завершена"}};

    case Message::DateForm: return {{}, {"Дата должна иметь вид ГГГГ-ММ-ДД: %1"}};
    case Message::YearMonthForm: return {{}, {"Месяц должен иметь вид ГГГГ-ММ: %1"}};
    case Message::ClockForm: return {{}, {"Время должно иметь вид ЧЧ:ММ: %1"}};
    case Message::YearOutOfRange: return {{}, {"Год вне пределов 1900..2100: %1"}};
    case Message::MonthOutOfRange: return {{}, {"Месяц вне пределов 1..12: %1"}};
    case Message::NoSuchDay: return {{}, {"В этом месяце нет такого дня: %1"}};
    case Message::ClockOutOfRange: return {{}, {"Время вне пределов 00:00..23:59: %1"}};
    case Message::ZoneOutOfRange: return {{}, {"Номер пояса в списке вне пределов 0..24: %1"}};
    case Message::CloudOutOfRange: return {{}, {"Вид облачности вне пределов 0..6: %1"}};
    case Message::RouteSourceNotGiven: return {{}, {"Укажите --dir ПАПКА или --example ПАПКА"}};
    case Message::ExampleNotWritten: return {{}, {"Не удалось записать файлы примера в %1"}};

    case Message::StoredFileMissing: return {{}, {"Нет файла %1"}};
    case Message::StoredFileUnreadable: return {{}, {"Файл %1 есть, но прочитать его не удалось"}};
    case Message::StoredFileNotRegular:
      return {{}, {"%1 не прочитан: это не обычный файл, а папка, канал или устройство"}};
    case Message::StoredFileReadFailed: return {{}, {"Ошибка при чтении файла %1"}};
    case Message::StoredFileLineBroken: return {{}, {"Файл %1: строка %2 отсутствует или испорчена"}};
    case Message::SaveNotCreated: return {{}, {"файл не удалось создать в этой папке"}};
    case Message::SaveNotRegular:
      return {{},
              {"это не обычный файл, а папка, канал, устройство или ссылка не на обычный файл; "
               "он оставлен как был"}};
    case Message::SaveLinkElsewhere: return {{}, {"это ссылка на файл в другой папке; он оставлен как был"}};
    case Message::SaveWriteFailed: return {{}, {"ошибка записи; прежний файл остался без изменений"}};
    case Message::SaveTooManyLines: return {{}, {"больше 500 строк"}};
    case Message::StoredInputsNotUsed:
      return {kAttention, {"%1", "Вместо сохраненных данных показаны исходные значения."}};
    case Message::DateNotInRealCalendar:
      return {kAttention, {"В точном расчете нет даты", "29 февраля 1900 и 2100 гг."}};

    case Message::CommandNotGiven: return {{}, {"Укажите команду: %1"}};
    case Message::CommandUnknown: return {{}, {"Нет команды %1; есть команды: %2"}};
    case Message::OptionNotGiven: return {{}, {"Не задан обязательный параметр %1"}};
    case Message::ArgumentsUnexpected: return {{}, {"Лишние или неизвестные аргументы: %1"}};
    case Message::OptionNeedsOneValue: return {{}, {"Параметру %1 нужно одно значение"}};
    case Message::FlagTakesNoValue: return {{}, {"Параметр %1 задается без значения"}};
    case Message::OptionsExclusive: return {{}, {"Параметры %1 и %2 вместе не задаются"}};
    case Message::ArgumentsNotRead: return {{}, {"Аргументы командной строки не разобраны"}};
    case Message::ZoneNotNumber: return {{}, {"Номер пояса в списке должен быть целым числом 0..24: %1"}};
    case Message::CloudNotNumber: return {{}, {"Вид облачности должен быть целым числом 0..6: %1"}};
    case Message::YearNotNumber: return {{}, {"Год должен быть целым числом 1900..2100: %1"}};
    case Message::NameEmpty: return {{}, {"Параметру %1 нужно непустое имя"}};
    case Message::RequestNotJson: return {{}, {"Запрос не разобран как JSON (байт %1)"}};
    case Message::RequestNotObject: return {{}, {"Запрос должен быть объектом JSON"}};
    case Message::RequestTooLong: return {{}, {"Запрос длиннее %1 байт"}};
    case Message::RequestEmpty: return {{}, {"Пустая строка вместо запроса"}};
    case Message::FieldNeedsText: return {{}, {"Поле %1 должно быть строкой или числом"}};
    case Message::FieldNeedsString: return {{}, {"Поле %1 должно быть строкой"}};
    case Message::FieldNeedsFlag: return {{}, {"Поле %1 должно быть true или false"}};
    case Message::FieldRepeated: return {{}, {"Поле %1 задано дважды"}};
    case Message::FieldUnknown: return {{}, {"Неизвестное поле %1"}};
    case Message::RequestFailed: return {{}, {"Запрос не выполнен"}};
    case Message::NotInBatch: return {{}, {"В пакете не допускается: %1"}};
    case Message::RenderLibraryMissing: return {{}, {"Нет библиотеки печати %1"}};
    case Message::RenderLibraryNotLoaded: return {{}, {"Не удалось загрузить библиотеку печати %1: %2"}};
    case Message::RenderLibraryMismatch: return {{}, {"Библиотека печати %1 не от этой сборки программы"}};
    case Message::OutputNotWritten: return {{}, {"Не удалось записать результат в стандартный вывод"}};
    case Message::ChartFormatUnknown:
      return {{}, {"Файл графика %1: расширение должно быть .png, .svg или .pdf"}};
    case Message::ChartNotDrawn: return {{}, {"Не удалось построить график %1: %2"}};
    case Message::OptionNeedsOther: return {{}, {"Параметр %1 задается только вместе с %2"}};

    case Message::SkyNotNumber: return {{}, {"Состояние неба должно быть целым числом 1, 2, 3 или 10: %1"}};
    case Message::SkyOutOfRange: return {{}, {"Состояние неба может быть только 1, 2, 3 или 10: %1"}};
    case Message::StepNotNumber: return {{}, {"Шаг должен быть целым числом минут: %1"}};
    case Message::StepOutOfRange: return {{}, {"Шаг должен быть не меньше 1 минуты: %1"}};
    case Message::TooManySamples: return {{}, {"Больше 1440 значений: %1"}};
    case Message::ThresholdOutOfRange: return {{}, {"Порог освещенности должен быть больше 0 лк: %1"}};
  }
  return {kAttention, {}};
}

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
}  // namespace

std::string MessageWith(Message message, std::initializer_list<std::string_view> values) {
  const MessageText text = TextOf(message);
  std::string out;
  for (std::size_t l = 0; l < text.lines.size(); ++l) {
    if (l > 0) out += '\n';
    const std::string_view line = text.lines[l];
    for (std::size_t i = 0; i < line.size(); ++i) {
      const std::size_t n = i + 1 < line.size() ? static_cast<std::size_t>(line[i + 1] - '1') : values.size();
      if (line[i] == '%' && n < values.size()) {
        out += values.begin()[n];
        ++i;
      } else {
        out += line[i];
      }
    }
  }
  return out;
}

std::string MessageLine(Message message) {
  const MessageText text = TextOf(message);
  std::string out(text.title);
  out += ':';
  bool glued = false;  // previous line ended in a hyphen
  for (std::string_view raw : text.lines) {
    std::string_view line = Trim(raw);
    if (line.empty()) continue;
    if (glued) {
      out.pop_back();  // the hyphen
    } else {
      out += ' ';
    }
    out += line;
    glued = line.back() == '-';
  }
  return out;
}

}  // namespace natlight
