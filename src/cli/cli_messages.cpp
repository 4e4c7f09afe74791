/*
 * Maps each CliMessage to its Russian text; MessageWith fills %1 and %2 through JoinedWith. Every
 * case returns a MessageText whose first part is left empty and whose second holds the one line of
 * text.
 */
#include "cli/cli_messages.hpp"

namespace natlight::cli {

MessageText TextOf(CliMessage message) {
  switch (message) {
    // Value forms and ranges: %1 is the option's text exactly as given.
    case CliMessage::DateForm: return {{}, {"Дата должна иметь вид ГГГГ-ММ-ДД: %1"}};
    case CliMessage::YearMonthForm: return {{}, {"Месяц должен иметь вид ГГГГ-ММ: %1"}};
    case CliMessage::ClockForm: return {{}, {"Время должно иметь вид ЧЧ:ММ: %1"}};
    case CliMessage::YearOutOfRange: return {{}, {"Год вне пределов 1900..2100: %1"}};
    case CliMessage::MonthOutOfRange: return {{}, {"Месяц вне пределов 1..12: %1"}};
    case CliMessage::NoSuchDay: return {{}, {"В этом месяце нет такого дня: %1"}};
    case CliMessage::ClockOutOfRange: return {{}, {"Время вне пределов 00:00..23:59: %1"}};
    case CliMessage::ZoneOutOfRange: return {{}, {"Номер пояса в списке вне пределов 0..24: %1"}};
    case CliMessage::CloudOutOfRange: return {{}, {"Вид облачности вне пределов 0..6: %1"}};
    case CliMessage::RouteSourceNotGiven: return {{}, {"Укажите --dir ПАПКА или --example ПАПКА"}};
    case CliMessage::ExampleNotWritten: return {{}, {"Не удалось записать файлы примера в %1"}};

    // Refusals of how the program was called. In a batch line, OptionNotGiven is also raised with
    // "command" when a request has no command field.
    case CliMessage::CommandNotGiven: return {{}, {"Укажите команду: %1"}};
    case CliMessage::CommandUnknown: return {{}, {"Нет команды %1; есть команды: %2"}};
    case CliMessage::OptionNotGiven: return {{}, {"Не задан обязательный параметр %1"}};
    case CliMessage::ArgumentsUnexpected: return {{}, {"Лишние или неизвестные аргументы: %1"}};
    case CliMessage::OptionNeedsOneValue: return {{}, {"Параметру %1 нужно одно значение"}};
    case CliMessage::FlagTakesNoValue: return {{}, {"Параметр %1 задается без значения"}};
    case CliMessage::OptionsExclusive: return {{}, {"Параметры %1 и %2 вместе не задаются"}};
    case CliMessage::ArgumentsNotRead: return {{}, {"Аргументы командной строки не разобраны"}};
    case CliMessage::ZoneNotNumber: return {{}, {"Номер пояса в списке должен быть целым числом 0..24: %1"}};
    case CliMessage::CloudNotNumber: return {{}, {"Вид облачности должен быть целым числом 0..6: %1"}};
    case CliMessage::YearNotNumber: return {{}, {"Год должен быть целым числом 1900..2100: %1"}};
    case CliMessage::NameEmpty: return {{}, {"Параметру %1 нужно непустое имя"}};
    // %1 is the offset that Reader::parse_error recorded for the line.
    case CliMessage::RequestNotJson: return {{}, {"Запрос не разобран как JSON (байт %1)"}};
    case CliMessage::RequestNotObject: return {{}, {"Запрос должен быть объектом JSON"}};
    // %1 is kMaxRequestBytes as written by BatchAnswerer::answerTooLong, the limit rather than the
    // line's own length.
    case CliMessage::RequestTooLong: return {{}, {"Запрос длиннее %1 байт"}};
    case CliMessage::RequestEmpty: return {{}, {"Пустая строка вместо запроса"}};
    case CliMessage::FieldNeedsText: return {{}, {"Поле %1 должно быть строкой или числом"}};
    case CliMessage::FieldNeedsString: return {{}, {"Поле %1 должно быть строкой"}};
    case CliMessage::FieldNeedsFlag: return {{}, {"Поле %1 должно быть true или false"}};
    // Raised both for a second "command" field and for an option given twice in one request.
    case CliMessage::FieldRepeated: return {{}, {"Поле %1 задано дважды"}};
    case CliMessage::FieldUnknown: return {{}, {"Неизвестное поле %1"}};
    // The batch answers with this text for any exception other than Refused, so a command's own
    // failure does not end the batch.
    case CliMessage::RequestFailed: return {{}, {"Запрос не выполнен"}};
    // %1 is the command name when a request asks for batch itself, or the field name of an option
    // marked command-line only.
    case CliMessage::NotInBatch: return {{}, {"В пакете не допускается: %1"}};
    case CliMessage::RenderLibraryMissing: return {{}, {"Нет библиотеки печати %1"}};
    case CliMessage::RenderLibraryNotLoaded: return {{}, {"Не удалось загрузить библиотеку печати %1: %2"}};
    case CliMessage::RenderLibraryMismatch: return {{}, {"Библиотека печати %1 не от этой сборки программы"}};
    case CliMessage::OutputNotWritten: return {{}, {"Не удалось записать результат в стандартный вывод"}};
    // %1 comes from ReadErrorText in the batch command.
    case CliMessage::InputNotRead: return {{}, {"Не удалось прочитать стандартный ввод: %1"}};
    // %2 is the field's text passed through OneLine.
    case CliMessage::FieldHasNul: return {{}, {"Поле %1 содержит нулевой символ: %2"}};
    case CliMessage::CommandFailed: return {{}, {"Команда не выполнена: %1"}};
    case CliMessage::ProgramFolderUnknown:
      return {{}, {"Не удалось узнать папку программы; библиотека печати не загружена"}};
    case CliMessage::SkyNotNumber:
      return {{}, {"Состояние неба должно быть целым числом 1, 2, 3 или 10: %1"}};
    case CliMessage::StepNotNumber: return {{}, {"Шаг должен быть целым числом минут: %1"}};
    // ChartTvRequest uses it for --lux without --chart, and for --snow or --cloud without --lux.
    case CliMessage::OptionNeedsOther: return {{}, {"Параметр %1 задается только вместе с %2"}};
    case CliMessage::ValueEmpty: return {{}, {"Параметру %1 нужно непустое значение"}};
    case CliMessage::HeightsForm:
      return {{}, {"Параметр --heights: flight (на высотах полета) или ground (у земли): %1"}};
  }
  // Reached only for a value outside the listed cases; it returns a default-constructed
  // MessageText.
  return {};
}

}  // namespace natlight::cli
