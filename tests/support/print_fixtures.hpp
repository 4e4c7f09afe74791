#pragma once
// What the printout tests print on: the A4 page, and a month table and
// route results as the windows hold them after a solve.

#include <array>
#include <string>

#include "core/astro/numbers.hpp"
#include "print/cell_text.hpp"
#include "print/month_printout.hpp"
#include "print/recording_canvas.hpp"
#include "print/route_printout.hpp"

namespace natlight::print::testing {

// A4 portrait at 1200 dpi with 10 pt margins: the printable area in pixels.
constexpr int kA4W = 9583;
constexpr int kA4H = 13699;

inline RecordingCanvas printA4(const MonthPrintout& p) {
  RecordingCanvas canvas(kA4W, kA4H);
  drawMonthPrintout(p, canvas);
  return canvas;
}

inline RecordingCanvas printA4(const RoutePrintout& p) {
  RecordingCanvas canvas(kA4W, kA4H);
  drawRoutePrintout(p, canvas);
  return canvas;
}

inline const std::array<std::string, 5> kHeadings = {"Число", " Восход", "    Заход", "   Рассвет",
                                                     "Темнота"};

// September 1997 at 56.00 / 37.37, Moscow winter time, as the month window
// shows it after a solve: days 1 and 24 carry the worked figures, the other
// days plausible ones; day 31 and row 16 of the right half are blank.
inline MonthCells septemberTable() {
  MonthCells t;
  for (std::size_t c = 0; c < 5; ++c) t[0][1 + c] = t[0][6 + c] = kHeadings[c];
  for (int d = 1; d <= 30; ++d) {
    const std::size_t row = static_cast<std::size_t>(d <= 16 ? d : d - 16);
    const std::size_t c0 = d <= 16 ? 1 : 6;
    const double shift = (d - 1) * 0.02;
    t[row][c0] = FormatInt(d, 6);
    t[row][c0 + 1] = FormatFixed(5.0 + shift, 8, 2);
    t[row][c0 + 2] = FormatFixed(19.0 - shift, 10, 2);
    t[row][c0 + 3] = FormatFixed(4.2 + shift, 10, 2);
    t[row][c0 + 4] = FormatFixed(20.0 - shift, 8, 2);
  }
  t[1] = {"",       "     1",   "    5.34",   "     19.23", "      4.54", "   20.02",
          "    17", "    6.04", "     18.46", "      5.24", "   19.22"};
  for (std::size_t c = 6; c <= 10; ++c)
    t[8][c] = std::array<std::string, 5>{"    24", "    6.18", "     18.22", "      5.41", "   18.59"}[c - 6];
  t[15][6] = "    ";
  for (std::size_t c = 7; c <= 10; ++c) t[15][c] = "      ";
  for (std::size_t c = 6; c <= 10; ++c) t[16][c] = "      ";
  return t;
}

inline MonthHeader septemberMonthHeader() {
  MonthHeader h;
  h.month = 9;
  h.year = 1997;
  h.place = "ВЛАДИВОСТОК";
  h.latitude = 56.00;
  h.longitude = 37.37;
  h.zone_index = 3;
  h.summer_time = 0;
  return h;
}

inline RouteHeader septemberRouteHeader() {
  RouteHeader h;
  h.takeoff_hour = 12;
  h.takeoff_minute = 42;
  h.day = 1;
  h.month_item = "СЕНТЯБРЯ";
  h.year = 1997;
  h.zone_item = "Московское";
  h.zone_index = 3;
  h.summer_time = 0;
  return h;
}

// Grids as the results window builds them: headings, numbered rows, a spare
// row of blanks.
inline RoutePrintout routeResults(int airfields, int rows) {
  RoutePrintout p;
  p.header = septemberRouteHeader();
  p.airfield_count = airfields;
  p.airfields.push_back({"", "Nп/п", " Аэродром ", "Широта", "Долгота", "  Восход", "    Заход", "  Рассвет",
                         "Темнота", "  Тип аэр"});
  for (int i = 1; i <= airfields; ++i)
    p.airfields.push_back({"", FormatInt(i, 3), "АЭР" + std::to_string(i), "   55.36", "   37.17", "  5.34",
                           " 19.23", "  4.54", " 20.02",
                           i == 1   ? " Взлета"
                           : i == 2 ? "Посадки"
                                    : "Запасной"});
  p.airfields.push_back(std::vector<std::string>(10, "     "));
  p.route_row_count = rows;
  p.route.push_back({"", "Nп/п", "Пункт маршр.", "Широта", "Долгота", " Курс", "    V", "    H", "    T",
                     "Астроявление", "  Н с ", "   А с", "  КУ с"});
  for (int i = 1; i <= rows; ++i)
    p.route.push_back({"", FormatInt(i, 4), "ПМ" + std::to_string(i), "  55.36", "  37.17", "  90", " 800",
                       " 9000", FormatFixed(12.42 + i * 0.01, 6, 2), " день", "  30.1", "   200", "   110"});
  p.route.push_back(std::vector<std::string>(13, "     "));
  return p;
}

}  // namespace natlight::print::testing
