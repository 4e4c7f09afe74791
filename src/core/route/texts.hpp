#pragma once
// The headings of the route task's four grids. Its month and zone lists
// (whose items name the month and zone in the results' header) are
// kMonthGenitiveUpper and kRouteZoneNames.

#include <array>
#include <string_view>

#include "core/text/fixed_lists.hpp"

namespace natlight {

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
