/*
 * Builds the take-off windows printout from a scan and draws it on a canvas. takeoffPrintoutOf
 * turns the request and result into texts: a title with the mode's mark, the request lines, a
 * summary of counts and the window rows. drawTakeoffPrintout then places these in page units, 800
 * across, scaled to device pixels by the canvas width. It draws the title, then the wrapped
 * request lines, which stop above the chart box, then the framed empty box, the summary and the
 * list of windows. The list starts a new page, with its headings repeated, when the next window
 * would not fit.
 */
#include "print/takeoff_printout.hpp"

#include <array>

#include "core/text/fixed_lists.hpp"
#include "core/text/mode_mark.hpp"
#include "print/cell_text.hpp"

namespace natlight::print {
namespace {

const Font kBold12{"Arial", 12, true};
const Font kRegular10{"Arial", 10, false};
const Font kBold10{"Arial", 10, true};
const Font kRegular9{"Arial", 9, false};

// Page units: 800 across the printable width.
constexpr int kLeft = 40, kRight = 760;
constexpr int kChartTop = 150, kChartBottom = 650;
constexpr int kLineStep = 20;
constexpr int kContinuationTop = 60;
// The list: number, first and last take-off, length, take-offs; the margins
// on a line of their own under each window, as wide as the table.
struct Column {
  int x;
  const char* heading;
};
constexpr std::array<Column, 5> kColumns = {{{kLeft + 6, "N"},
                                             {90, "Первый взлет"},
                                             {260, "Последний взлет"},
                                             {430, "Длительность"},
                                             {580, "Взлетов"}}};
// Width, in characters, at which each window's margins line is wrapped.
constexpr std::size_t kMarginChars = 110;

// Gives "code - words" for the sky condition whose code matches, or an empty text when none
// matches.
std::string SkyWords(SkyCondition sky) {
  for (const SkyConditionName& s : kSkyConditions)
    if (s.code == static_cast<int>(sky)) return std::to_string(s.code) + " - " + std::string(s.words);
  return {};
}

}  // namespace

TakeoffPrintout takeoffPrintoutOf(const std::string& route, const ScanRequest& request,
                                  const ScanResult& scan, SolarMode mode) {
  TakeoffPrintout p;
  p.title = "ОКНА ВЫЛЕТА";
  // The mark is appended only when ModeMark gives a non-empty text for this mode.
  if (const std::string mark = ModeMark(mode, ModeMarkPlace::Printout); !mark.empty()) p.title += "  " + mark;
  if (!route.empty()) p.lines.push_back("Маршрут: " + route);
  p.lines.push_back("Даты взлета: " + ScanDateText(request.first) + " - " + ScanDateText(request.last) +
                    ", шаг " + std::to_string(request.step_minutes) + " мин, время " + scan.task.ZoneName);
  p.lines.push_back("Состояние неба: " + SkyWords(request.sky));
  std::string needs = "Требования:";
  if (request.needs.empty()) needs += " нет";
  // The first requirement follows a space and later ones a semicolon, giving "Требования: a; b".
  for (std::size_t k = 0; k < request.needs.size(); ++k) needs += (k ? "; " : " ") + request.needs[k].text;
  p.lines.push_back(needs);
  std::size_t met = 0;
  // Adds each take-off's met value into the count shown in the summary.
  for (const TakeoffResult& t : scan.takeoffs) met += t.met;
  p.summary = "Взлетов " + std::to_string(scan.takeoffs.size()) + ", требования выполнены у " +
              std::to_string(met) + ", окон " + std::to_string(scan.windows.size());
  p.windows = ScanWindowRows(request, scan);
  return p;
}

ChartBox drawTakeoffPrintout(const TakeoffPrintout& p, Canvas& c) {
  // Pixels per page unit, 1/800 of the width: a canvas 1600 px wide gives s = 2, so kLeft 40 lands
  // at pixel 80.
  const double s = c.width() * 0.00125;
  const auto at = [s](double units) { return roundPixel(units * s); };
  // Page height in units, against which the list's page breaks are decided.
  const double pageUnits = c.height() / s;

  c.setFont(kBold12);
  c.text(at(kLeft), at(20), p.title);
  c.setFont(kRegular10);
  double y = 55;
  for (const std::string& line : p.lines) {
    for (const std::string& piece : wrapText(line, 120)) {
      // Lines must end 5 units above the chart. Starting at 55 with a step of 20, they are drawn
      // at 55, 75, 95 and 115; at 135, 135 + 20 > 145 stops the line, and every later line stops
      // at once too.
      if (y + kLineStep > kChartTop - 5) break;
      c.text(at(kLeft), at(y), piece);
      y += kLineStep;
    }
  }
  const ChartBox box{at(kLeft), at(kChartTop), at(kRight), at(kChartBottom)};
  c.setPenWidth(1);
  c.rectangle(box.left, box.top, box.right, box.bottom);

  y = kChartBottom + 15;
  c.setFont(kBold10);
  c.text(at(kLeft), at(y), p.summary);
  y += kLineStep + 10;
  // Captures y by reference and moves it past the heading row and its rule, so each use, on the
  // first page or after a page break, pushes the list down.
  const auto headings = [&] {
    c.setFont(kBold10);
    for (const Column& col : kColumns) c.text(at(col.x), at(y), col.heading);
    y += kLineStep;
    c.setPenWidth(2);
    c.line(at(kLeft), at(y), at(kRight), at(y));
    y += 4;
  };
  // With no windows a single sentence replaces the headings and list.
  if (p.windows.empty()) {
    c.setFont(kRegular10);
    c.text(at(kLeft), at(y), "Окон нет: ни одно время взлета не выполняет всех требований");
    return box;
  }
  headings();
  for (const ScanWindowRow& w : p.windows) {
    const std::vector<std::string> margins = wrapText("наименьший запас: " + w.margins, kMarginChars);
    // One row for the cells, one per margin line and 4 for the rule: two margin lines give 20 * 3
    // + 4 = 64 units.
    const double height = kLineStep * (1.0 + static_cast<double>(margins.size())) + 4;
    // A window that would reach within 10 units of the page bottom goes to a new page; the chart
    // box stays on the first page only.
    if (y + height > pageUnits - 10) {
      c.newPage();
      y = kContinuationTop;
      headings();
    }
    c.setFont(kRegular10);
    // The cells are listed in the same order as kColumns, so index i pairs a value with its
    // column.
    const std::array<const std::string*, 5> cells{&w.number, &w.first, &w.last, &w.length, &w.takeoffs};
    for (std::size_t i = 0; i < cells.size(); ++i) c.text(at(kColumns[i].x), at(y), *cells[i]);
    y += kLineStep;
    c.setFont(kRegular9);
    for (const std::string& m : margins) {
      c.text(at(90), at(y), m);
      y += kLineStep;
    }
    c.setPenWidth(1);
    // A thin rule 2 units below the last margin line separates one window from the next.
    c.line(at(kLeft), at(y + 2), at(kRight), at(y + 2));
    y += 4;
  }
  return box;
}

}  // namespace natlight::print
