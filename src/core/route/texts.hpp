#pragma once
// Fixed texts of the route task's windows that the core also needs: the
// month and zone lists (their items name the month and zone in the results
// header) and the headings of the four grids.

#include <array>
#include <string_view>

namespace natlight {

// The month list, genitive, upper case; item m - 1 is month m.
inline constexpr std::array<std::string_view, 12> kRouteMonthNames{
    "ЯНВАРЯ", "ФЕВРАЛЯ", "МАРТА",    "АПРЕЛЯ",  "МАЯ",    "ИЮНЯ",
    "ИЮЛЯ",   "АВГУСТА", "СЕНТЯБРЯ", "ОКТЯБРЯ", "НОЯБРЯ", "ДЕКАБРЯ"};

// The route input window's zone list; item i is ZoneIndex i.
inline constexpr std::array<std::string_view, 25> kRouteZoneNames{
    "Гринвичское  всемирное",
    "Среднеевропейское ",
    "Восточноевропейское",
    "Московское",
    "Волжское",
    "Уральское ",
    "Западносибирское (Омское)",
    "Енисейское (Красноярское)",
    "Иркутское",
    "Амурское (Читинское)",
    "Приморское (Хабаровское)",
    "Магаданское (Охотское)",
    "Камчатское",
    "Чукотское (Анадырьское)",
    "Время 13 пояса",
    "Фербенское",
    "Юконское",
    "Тихоокеанское",
    "Горное (Аризона)",
    "Центральное (США, Канада)",
    "Восточное (Вашингтонское)",
    "Атлантическое",
    "Время 21 пояса",
    "Среднеатлантическое",
    "Исландское",
};

// Headings of the input window's airfield grid, columns 0..7.
inline constexpr std::array<std::string_view, 8> kAirfieldInputHeadings{
    "", "Nп/п", " Аэродром ", "Широта", "Долгота", "H кта,м", " К взл", "Тип аэродрома"};

// Headings of the input window's route grid, columns 0..9.
inline constexpr std::array<std::string_view, 10> kRouteInputHeadings{
    "", "Nп/п", "Пункт маршр.", "Широта", "Долгота", " Курс", "    V", "H полета", "Н местн.", "Призн.цели"};

// Headings of the results window's airfield grid, columns 0..9.
inline constexpr std::array<std::string_view, 10> kAirfieldResultHeadings{
    "",         "Nп/п",      " Аэродром ", "Широта",  "Долгота",
    "  Восход", "    Заход", "  Рассвет",  "Темнота", "  Тип аэр"};

// Headings of the results window's route grid, columns 0..12.
inline constexpr std::array<std::string_view, 13> kRouteResultHeadings{
    "",      "Nп/п",  "Пункт маршр.", "Широта", "Долгота", " Курс", "    V",
    "    H", "    T", "Астроявление", "  Н с ", "   А с",  "  КУ с"};

}  // namespace natlight
