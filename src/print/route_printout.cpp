#include "print/route_printout.hpp"

#include <algorithm>

#include "core/astro/numbers.hpp"
#include "core/astro/zones.hpp"
#include "core/route/route_light.hpp"
#include "core/text/mode_mark.hpp"
#include "core/text/utf8.hpp"
#include "print/cell_text.hpp"

namespace natlight::print {

namespace {

const Font kBold12{"Arial", 12, true};
const Font kRegular12{"Arial", 12, false};
const Font kRegular11{"Arial", 11, false};

constexpr std::size_t kCellChars = 12;
constexpr int kRowStep = 30;
// Names are printed whole: a name longer than its column's line takes more
// lines, each this many units below the one before, and its row grows so.
constexpr std::size_t kNameColumn = 2;
constexpr std::size_t kNameLineChars = 11;
constexpr int kLineStep = 20;

struct Placed {
  int x;
  const char* text;
};

// Airfield table: frame x range, column rules, headings, cell places.
constexpr int kAirLeft = 60, kAirRight = 730, kAirTop = 170;
constexpr std::array<int, 8> kAirRules = {100, 207, 275, 343, 421, 499, 577, 650};
constexpr std::array<Placed, 9> kAirHeadings = {{{63, "Nп/п"},
                                                 {105, "   Аэродром"},
                                                 {213, "Широта"},
                                                 {278, "Долгота"},
                                                 {354, "Восход"},
                                                 {428, "  Заход"},
                                                 {508, "Рассвет"},
                                                 {582, "Темнота"},
                                                 {654, " Тип аэр"}}};
constexpr std::array<int, 9> kAirCells = {67, 105, 215, 280, 358, 434, 512, 585, 653};

// Route table.
constexpr int kRouteLeft = 50, kRouteRight = 750;
constexpr std::array<int, 11> kRouteRules = {90, 197, 265, 333, 383, 433, 485, 532, 615, 660, 703};
constexpr std::array<Placed, 12> kRouteHeadings = {{{53, "Nп/п"},
                                                    {95, "Пункт маршр."},
                                                    {203, "Широта"},
                                                    {268, "Долгота"},
                                                    {335, " Курс"},
                                                    {395, "  V"},
                                                    {443, "   H"},
                                                    {491, "   T"},
                                                    {535, " Астроявл"},
                                                    {619, "  H c"},
                                                    {665, " А с"},
                                                    {704, "  КУ с"}}};
constexpr std::array<int, 12> kRouteCells = {58, 95, 203, 270, 335, 385, 434, 486, 534, 616, 655, 703};

std::string cellOf(const GridTexts& grid, int row, std::size_t col) {
  if (row < 0 || static_cast<std::size_t>(row) >= grid.size()) return {};
  const auto& r = grid[static_cast<std::size_t>(row)];
  return col < r.size() ? FirstChars(r[col], kCellChars) : std::string();
}

std::vector<std::string> nameLines(const GridTexts& grid, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= grid.size()) return {std::string()};
  const auto& r = grid[static_cast<std::size_t>(row)];
  const std::string name = kNameColumn < r.size() ? r[kNameColumn] : std::string();
  // A name that fits stands as the window shows it, blanks included.
  if (CharCount(name) <= kNameLineChars) return {name};
  return wrapText(name, kNameLineChars);
}

// The height of each of `count` rows from `first` on, in units.
std::vector<int> rowHeights(const GridTexts& grid, int first, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i)
    out.push_back(kRowStep + kLineStep * (static_cast<int>(nameLines(grid, first + i).size()) - 1));
  return out;
}

int sum(const std::vector<int>& v, std::size_t from = 0, std::size_t to = std::string::npos) {
  int total = 0;
  for (std::size_t i = from; i < std::min(to, v.size()); ++i) total += v[i];
  return total;
}

// A ruled table: bold frame from `top` to `bottom` with the heading rule
// 30 units down, thin column rules, headings 3 units below the top, a rule
// under each row while above the scaled bottom, and the rows' cells 3 units
// below each row's top (a long name on lines below).
template <std::size_t Rules, std::size_t Cols>
void drawTable(Canvas& canvas, const RoutePageScale& g, int left, int right, int top, int rowCount,
               const std::array<int, Rules>& rules, const std::array<Placed, Cols>& headings,
               const std::array<int, Cols>& cellX, const GridTexts& grid, int firstRow) {
  const std::vector<int> heights = rowHeights(grid, firstRow, rowCount);
  const int bottom = top + kRowStep + sum(heights);
  canvas.setPenWidth(2);
  canvas.rectangle(g.at(left), g.at(top), g.at(right), g.at(bottom));
  canvas.line(g.at(left), g.at(top + 30), g.at(right), g.at(top + 30));
  canvas.setPenWidth(1);
  for (int x : rules) canvas.line(g.at(x), g.at(top), g.at(x), g.at(bottom));
  for (const Placed& h : headings) canvas.text(g.at(h.x), g.at(top + 3), h.text);
  // Rules step in whole pixels from the first, as the rows' texts do.
  if (!heights.empty()) {
    int p = g.at(top + 30 + heights[0]);
    for (std::size_t i = 0; i < heights.size() && p < g.at(bottom); ++i) {
      canvas.line(g.at(left), p, g.at(right), p);
      if (i + 1 < heights.size()) p += g.at(heights[i + 1]);
    }
  }
  int y = g.at(top + 33);
  for (int i = 0; i < rowCount; ++i) {
    for (std::size_t c = 0; c < Cols; ++c) {
      if (c + 1 != kNameColumn) {
        canvas.text(g.at(cellX[c]), y, cellOf(grid, firstRow + i, c + 1));
        continue;
      }
      const std::vector<std::string> lines = nameLines(grid, firstRow + i);
      for (std::size_t k = 0; k < lines.size(); ++k)
        canvas.text(g.at(cellX[c]), y + g.at(kLineStep * static_cast<int>(k)), lines[k]);
    }
    y += g.at(heights[static_cast<std::size_t>(i)]);
  }
}

int routeTop(int airfieldsHeight) { return kAirTop + kRowStep + airfieldsHeight + 60; }

std::vector<RouteTablePage> planTable(int pageWidth, int pageHeight, int airfieldsHeight,
                                      const std::vector<int>& heights) {
  const RoutePageScale g(pageWidth);
  const int rowCount = static_cast<int>(heights.size());
  // Rows from `from` on that fit under a table top: the frame's scaled
  // bottom stays on the page.
  auto fitting = [&](int top, int from) {
    int k = 0;
    int filled = top + kRowStep;
    while (from + k < rowCount && g.at(filled + heights[static_cast<std::size_t>(from + k)]) < pageHeight)
      filled += heights[static_cast<std::size_t>(from + k++)];
    return k;
  };

  std::vector<RouteTablePage> pages;
  const int top = routeTop(airfieldsHeight);
  const int first = fitting(top, 0);
  if (first > 0 || rowCount == 0) pages.push_back({0, top, 1, first});
  int next = first + 1;
  int page = 1;
  while (next <= rowCount) {
    // At least one row per page, so even a tiny page comes to an end.
    const int k = std::max(1, fitting(kContinuationTop, next - 1));
    pages.push_back({page++, kContinuationTop, next, k});
    next += k;
  }
  return pages;
}

}  // namespace

std::array<std::string, 3> routeHeaderLines(const RouteHeader& h) {
  const std::string season = !HasSummerTime(h.zone_index) ? "    " : h.summer_time == 0 ? "зимнее" : "летнее";
  return {
      "    УСЛОВИЯ ЕСТЕСТВЕННОГО ОСВЕЩЕНИЯ",
      "        при взлете в  " + FormatInt(h.takeoff_hour, 2) + " ч   " + FormatInt(h.takeoff_minute, 2) +
          " мин " + FormatInt(h.day, 2) + " " + h.month_item + "  " + std::to_string(h.year) + "  года",
      "      ( время  " + h.zone_item + "    " + season + " )",
  };
}

RoutePageScale::RoutePageScale(int pageWidth) : s(pageWidth * 0.00125) {}

int RoutePageScale::at(double units) const { return roundPixel(units * s); }

std::vector<RouteTablePage> planRouteTable(int pageWidth, int pageHeight, int airfieldCount, int rowCount) {
  return planTable(pageWidth, pageHeight, kRowStep * std::max(airfieldCount, 0),
                   std::vector<int>(static_cast<std::size_t>(std::max(rowCount, 0)), kRowStep));
}

int drawRoutePrintout(const RoutePrintout& p, Canvas& canvas) {
  const RoutePageScale g(canvas.width());
  auto at = [&](int x, int y, const std::string& s) { canvas.text(g.at(x), g.at(y), s); };
  const int airfields = std::max(p.airfield_count, 0);

  const auto lines = routeHeaderLines(p.header);
  canvas.setPenWidth(1);
  canvas.setFont(kBold12);
  at(250, 30, lines[0]);
  canvas.setFont(kRegular12);
  at(220, 70, lines[1]);
  at(300, 100, lines[2]);
  at(100, 140, "НА  АЭРОДРОМАХ");
  // The mode's mark on the line of the airfield table's title, ending near
  // the table's right edge; a default printout has none.
  if (const std::string mark = ModeMark(p.header.mode, ModeMarkPlace::Printout); !mark.empty())
    at(570, 140, mark);

  canvas.setFont(kRegular11);
  drawTable(canvas, g, kAirLeft, kAirRight, kAirTop, airfields, kAirRules, kAirHeadings, kAirCells,
            p.airfields, 1);

  const std::vector<int> routeHeights = rowHeights(p.route, 1, std::max(p.route_row_count, 0));
  const std::vector<RouteTablePage> parts =
      planTable(canvas.width(), canvas.height(), sum(rowHeights(p.airfields, 1, airfields)), routeHeights);
  int page = 0;
  int below = 0;  // units: under the last part of the route table
  for (const RouteTablePage& part : parts) {
    for (; page < part.page; ++page) canvas.newPage();
    canvas.setFont(kBold12);
    at(100, part.top - 30, "НА  МАРШРУТЕ");
    canvas.setFont(kRegular11);
    drawTable(canvas, g, kRouteLeft, kRouteRight, part.top, part.row_count, kRouteRules, kRouteHeadings,
              kRouteCells, p.route, part.first_row);
    const auto from = static_cast<std::size_t>(part.first_row - 1);
    below = part.top + kRowStep + sum(routeHeights, from, from + static_cast<std::size_t>(part.row_count));
  }
  // The flight's least light under the tables, as the results window shows it.
  if (!p.darkest.empty()) {
    int y = below + 30;
    if (g.at(y + kRowStep) >= canvas.height()) {
      canvas.newPage();
      ++page;
      y = kContinuationTop;
    }
    canvas.setFont(kRegular12);
    at(kRouteLeft, y, std::string(kDarkestCaption) + " " + p.darkest);
  }
  return page + 1;
}

}  // namespace natlight::print
