/*
 * Lays out the monthly table on a Canvas in fixed page units, scaled to device pixels by
 * MonthPageScale. drawMonthPrintout writes the title and three header lines built from the header
 * labels, then draws the framed grid of two halves with its headings. It then writes 16 rows, each
 * with a day number and four times for the left half (cells 1–5) and the right half (cells 6–10).
 * A cell that reads as a number is formatted at its number position; any other text goes, as it
 * stands, at a text position a little further left.
 */
#include "print/month_printout.hpp"

#include <cmath>

#include "core/astro/numbers.hpp"
#include "core/text/fixed_lists.hpp"
#include "core/text/mode_mark.hpp"
#include "core/text/utf8.hpp"
#include "print/cell_text.hpp"

namespace natlight::print {

namespace {

const Font kTitleFont{"Courier New", 13, true};
const Font kBodyFont{"Courier New", 11, false};

// Column positions in units: where a number starts and where other text starts.
struct Column {
  int number;
  int text;
};
// Each number position lies just right of its text position, for example 25 against 23 in the
// first left column.
constexpr std::array<Column, 4> kLeftTimes = {{{25, 23}, {45, 41}, {66, 61}, {87, 83}}};
constexpr std::array<Column, 4> kRightTimes = {{{121, 119}, {141, 139}, {161, 159}, {182, 179}}};
constexpr int kLeftDayX = 12;
constexpr int kRightDayX = 109;

}  // namespace

// An index outside the list gives an empty name, so the third header line then has nothing between
// "время" and the season.
std::string monthZoneName(int zoneIndex) {
  if (zoneIndex < 0 || zoneIndex >= static_cast<int>(kPrintZoneNames.size())) return {};
  return std::string(kPrintZoneNames[static_cast<std::size_t>(zoneIndex)]);
}

MonthHeaderLabels monthHeaderLabels(const MonthHeader& h) {
  MonthHeaderLabels l;
  l.month_name = MonthName(kMonthNominativeUpper, h.month);
  l.year_text = FormatInt(h.year, 5);
  l.place = h.place;
  // The absolute value is printed and the sign picks the side: -55.75 prints as 55.75 with "ю.ш.";
  // zero counts as north, or as east for longitude.
  l.latitude = FormatFixed(std::fabs(h.latitude), 6, 2);
  l.latitude_side = h.latitude < 0 ? "ю.ш." : "с.ш.";
  l.longitude = FormatFixed(std::fabs(h.longitude), 6, 2);
  l.longitude_side = h.longitude < 0 ? "з.д." : "в.д.";
  l.zone_name = monthZoneName(h.zone_index);
  // Any nonzero summer_time reads as summer.
  l.season = h.summer_time == 0 ? "зимнее" : "летнее";
  return l;
}

std::array<std::string, 3> monthHeaderLines(const MonthHeaderLabels& l) {
  return {
      "условий естественного освещения на " + l.month_name + " " + l.year_text + " года",
      "для пункта " + l.place + " с координатами " + l.latitude + " " + l.latitude_side + " " + l.longitude +
          " " + l.longitude_side,
      "(время " + l.zone_name + "  " + l.season + ")",
  };
}

MonthPageScale::MonthPageScale(int pageWidth, int pageHeight)
    : kx(pageWidth * 0.0048543689320388345), ky(pageHeight * 0.003703703703703704) {}

// Example: on a page 4960 pixels wide, kx is about 24.078, so x(8) = 192.62, which rounds to 193.
int MonthPageScale::x(double units) const { return roundPixel(kx * units); }
int MonthPageScale::y(double units) const { return roundPixel(ky * units); }

void drawMonthPrintout(const MonthPrintout& printout, Canvas& canvas) {
  const MonthPageScale g(canvas.width(), canvas.height());
  auto at = [&](int x, int y, const std::string& s) { canvas.text(g.x(x), g.y(y), s); };

  canvas.setPenWidth(1);
  canvas.setFont(kTitleFont);
  at(90, 5, "ТАБЛИЦА");
  canvas.setFont(kBodyFont);
  // The mode's mark at the right of the title; a default printout has none.
  if (const std::string mark = ModeMark(printout.header.mode, ModeMarkPlace::Printout); !mark.empty())
    at(150, 5, mark);

  const auto lines = monthHeaderLines(monthHeaderLabels(printout.header));
  at(40, 13, lines[0]);
  at(40, 21, lines[1]);
  at(70, 30, lines[2]);

  canvas.setPenWidth(2);
  // A thick outer frame runs from 8 to 198 across and from 40 to 159 down, and the thick rule at
  // 47 closes the heading row.
  canvas.rectangle(g.x(8), g.y(40), g.x(198), g.y(159));
  canvas.line(g.x(8), g.y(47), g.x(198), g.y(47));
  canvas.setPenWidth(1);
  // Rules at 104 and 118 bound the right half's day column.
  for (int x : {22, 42, 62, 82, 104, 118, 138, 158, 178}) canvas.line(g.x(x), g.y(40), g.x(x), g.y(159));

  const std::array<std::pair<int, const char*>, 10> headings = {{{9, "Число"},
                                                                 {25, "Восход"},
                                                                 {45, "Заход"},
                                                                 {64, "Рассвет"},
                                                                 {84, "Темнота"},
                                                                 {105, "Число"},
                                                                 {120, "Восход"},
                                                                 {142, "Заход"},
                                                                 {159, "Рассвет"},
                                                                 {179, "Темнота"}}};
  for (const auto& [x, text] : headings) at(x, 41, text);

  // The row step is rounded once and added up, so rules and rows stay in step.
  const int step = g.y(7);
  const int bottom = g.y(159);
  for (int p = g.y(54); p < bottom; p += step) canvas.line(g.x(8), p, g.x(198), p);

  int p = g.y(48);
  // Rows and columns count from 1 and index 0 of `cell` is unused, so printout.cells needs at
  // least 17 rows of 11 cells.
  for (std::size_t row = 1; row <= 16; ++row, p += step) {
    std::array<std::string, 11> cell;
    // Each cell is cut to its first 12 characters before it is read or printed.
    for (std::size_t c = 1; c <= 10; ++c) cell[c] = FirstChars(printout.cells[row][c], 12);

    // Day numbers: a cell without a number (a cleared table) prints a blank.
    for (auto [col, x] : {std::pair<std::size_t, int>{1, kLeftDayX}, {6, kRightDayX}}) {
      const auto day = readCellNumber(cell[col]);
      // Day numbers print with no decimals; a cell without a number prints a single blank.
      canvas.text(g.x(x), p, day ? FormatFixed(*day, 2, 0) : std::string(" "));
    }
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string& left = cell[2 + i];
      if (const auto v = readCellNumber(left))
        canvas.text(g.x(kLeftTimes[i].number), p, FormatFixed(*v, 5, 2));
      else
        canvas.text(g.x(kLeftTimes[i].text), p, left);

      const std::string& right = cell[7 + i];
      // An empty right cell is caught before it is read and is written as one blank at the number
      // position.
      if (right.empty())
        canvas.text(g.x(kRightTimes[i].number), p, " ");
      else if (const auto v = readCellNumber(right))
        canvas.text(g.x(kRightTimes[i].number), p, FormatFixed(*v, 5, 2));
      else
        canvas.text(g.x(kRightTimes[i].text), p, right);
    }
  }
}

}  // namespace natlight::print
