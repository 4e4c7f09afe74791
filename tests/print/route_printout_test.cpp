#include "print/route_printout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/astro/numbers.hpp"
#include "core/text/utf8.hpp"
#include "print/cell_text.hpp"
#include "print/recording_canvas.hpp"
#include "support/print_fixtures.hpp"

namespace natlight::print {
namespace {

using namespace natlight::print::testing;

// On the A4 page (kA4W wide): s = 9583 × 0.00125 = 11.97875, one row step
// round(30 s) = 359 pixels; the page is 1143.6 units high.
constexpr int kStep = 359;

// The route table's frame: the rectangle whose left edge is at x = 50 units.
std::vector<DrawOp> routeFrames(const RecordingCanvas& c) {
  std::vector<DrawOp> out;
  for (const DrawOp& r : c.rectangles())
    if (r.x1 == 599) out.push_back(r);
  return out;
}

// The header of 12:42 on 1 September 1997, Moscow winter time; Greenwich
// prints no season word; the header is never cut to twelve characters.
TEST(RoutePrintout, HeaderLines) {
  const auto lines = routeHeaderLines(septemberRouteHeader());
  EXPECT_EQ(lines[0], "    УСЛОВИЯ ЕСТЕСТВЕННОГО ОСВЕЩЕНИЯ");
  EXPECT_EQ(lines[1], "        при взлете в  12 ч   42 мин  1 СЕНТЯБРЯ  1997  года");
  EXPECT_EQ(lines[2], "      ( время  Московское    зимнее )");

  RouteHeader h = septemberRouteHeader();
  h.takeoff_hour = 0;
  h.takeoff_minute = 5;
  h.day = 24;
  h.year = 2005;
  h.zone_index = 0;
  h.summer_time = 1;
  h.zone_item = "Гринвичское (Всемирное)";
  const auto g = routeHeaderLines(h);
  EXPECT_EQ(g[1], "        при взлете в   0 ч    5 мин 24 СЕНТЯБРЯ  2005  года");
  EXPECT_EQ(g[2], "      ( время  Гринвичское (Всемирное)         )");
  h.zone_index = 17;
  EXPECT_EQ(routeHeaderLines(h)[2], "      ( время  Гринвичское (Всемирное)    летнее )");

  const RecordingCanvas c = printA4(routeResults(2, 3));
  struct Placed {
    int x, y;
    std::string text;
    Font font;
  };
  const Placed placed[] = {
      {2995, 359, lines[0], {"Arial", 12, true}},        {2635, 839, lines[1], {"Arial", 12, false}},
      {3594, 1198, lines[2], {"Arial", 12, false}},      {1198, 1677, "НА  АЭРОДРОМАХ", {"Arial", 12, false}},
      {1198, 3474, "НА  МАРШРУТЕ", {"Arial", 12, true}},
  };
  for (const Placed& p : placed) {
    const auto op = c.findText(p.text);
    ASSERT_TRUE(op) << p.text;
    EXPECT_EQ(std::make_pair(op->x1, op->y1), std::make_pair(p.x, p.y)) << p.text;
    EXPECT_EQ(op->font, p.font) << p.text;
  }
}

// The precise mode adds its name on the line of "НА  АЭРОДРОМАХ", at the
// right, in the regular header font; every other call stays as the default printout
// draws it.
TEST(RoutePrintout, PreciseModeNamedInTheHeader) {
  RoutePrintout printout = routeResults(2, 3);
  const RecordingCanvas plain = printA4(printout);
  printout.header.mode = SolarMode::Precise;
  const RecordingCanvas precise = printA4(printout);

  std::vector<DrawOp> added;
  std::vector<DrawOp> rest;
  for (const DrawOp& op : precise.ops()) (op.text == "Точный расчет" ? added : rest).push_back(op);
  EXPECT_EQ(rest, plain.ops());
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(std::make_pair(added[0].x1, added[0].y1), std::make_pair(6828, 1677));  // (570, 140) units
  EXPECT_EQ(added[0].font, (Font{"Arial", 12, false}));
  EXPECT_FALSE(plain.findText("Точный расчет"));
}

// The route table's top R = (airfields + 1)·30 + 230 and bottom
// B2 = (rows + 1)·30 + R, for 2 and 10 airfields.
TEST(RoutePrintout, RouteTablePlacement) {
  struct Case {
    int airfields, rows;
    int titleY, top, headingY, firstRowY, bottom;  // pixels
    std::size_t rules;                             // the heading rule and the row rules
  };
  const Case cases[] = {
      // The step of 359 pixels (30 units are 359.36) added up falls short of
      // the frame's bottom, so one more rule than rows lands a few pixels
      // above it, as the added-up placement gives.
      {2, 3, 3474, 3833, 3869, 4228, 5271, 4},      // R = 320, B2 = 440
      {10, 18, 6349, 6708, 6744, 7103, 13536, 19},  // R = 560, B2 = 1130: the last row that fits
      {2, 14, 3474, 3833, 3869, 4228, 9224, 15},    // fourteen rows on one page
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.airfields) + " airfields, " + std::to_string(k.rows) + " rows");
    const RecordingCanvas c = printA4(routeResults(k.airfields, k.rows));
    EXPECT_EQ(c.pageCount(), 1);
    EXPECT_EQ(c.findText("НА  МАРШРУТЕ")->y1, k.titleY);
    const auto frames = routeFrames(c);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].y1, k.top);
    EXPECT_EQ(frames[0].x2, 8984);
    EXPECT_EQ(frames[0].y2, k.bottom);
    EXPECT_EQ(frames[0].pen_width, 2);
    EXPECT_EQ(c.findText("Пункт маршр.")->y1, k.headingY);
    EXPECT_EQ(c.findText(" Астроявл")->x1, 6409);  // x = 535

    // Every row's twelve cells in their columns, one step apart.
    const std::vector<int> xs = {695, 1138, 2432, 3234, 4013, 4612, 5199, 5822, 6397, 7379, 7846, 8421};
    for (int r = 1; r <= k.rows; ++r) {
      const auto row = c.textsAt(0, k.firstRowY + (r - 1) * kStep);
      ASSERT_EQ(row.size(), 12u) << "row " << r;
      for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(row[i].x1, xs[i]) << "row " << r << " column " << i + 1;
      EXPECT_EQ(row[0].text, FormatInt(r, 4));
      EXPECT_EQ(row[1].text, "ПМ" + std::to_string(r));
    }

    // Row rules from R + 60 every step while above the frame's bottom.
    std::vector<int> rules;
    for (const DrawOp& l : c.lines())
      if (l.x1 == 599 && l.y1 == l.y2) rules.push_back(l.y1);
    ASSERT_FALSE(rules.empty());
    EXPECT_EQ(rules.front(), RoutePageScale(kA4W).at((k.airfields + 1) * 30 + 260));  // heading rule, R + 30
    EXPECT_EQ(rules.size(), k.rules);
    for (std::size_t i = 2; i < rules.size(); ++i) EXPECT_EQ(rules[i] - rules[i - 1], kStep);
    EXPECT_LT(rules.back(), k.bottom);
  }
}

// The airfield table: frame down to B1 = (airfields + 1)·30 + 170, cells in
// their columns, the type column as the window wrote it.
TEST(RoutePrintout, AirfieldTable) {
  const RecordingCanvas c = printA4(routeResults(3, 2));
  const auto rects = c.rectangles();
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(std::vector<int>({rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2}),
            std::vector<int>({719, 2036, 8744, 3474}));  // (60, 170) to (730, 290)
  const std::vector<int> xs = {803, 1258, 2575, 3354, 4288, 5199, 6133, 7008, 7822};
  const std::vector<std::string> types = {" Взлета", "Посадки", "Запасной"};
  for (int r = 1; r <= 3; ++r) {
    const auto row = c.textsAt(0, 2432 + (r - 1) * kStep);
    ASSERT_EQ(row.size(), 9u) << "airfield row " << r;
    for (std::size_t i = 0; i < 9; ++i)
      EXPECT_EQ(row[i].x1, xs[i]) << "airfield row " << r << " column " << i + 1;
    EXPECT_EQ(row[8].text, types[static_cast<std::size_t>(r - 1)]);
  }
  // Vertical rules of the airfield table, thin, from y 170 to B1.
  std::vector<int> verticals;
  for (const DrawOp& l : c.lines())
    if (l.x1 == l.x2 && l.y1 == 2036) {
      EXPECT_EQ(l.y2, 3474);
      EXPECT_EQ(l.pen_width, 1);
      verticals.push_back(l.x1);
    }
  EXPECT_EQ(verticals, (std::vector<int>{1198, 2480, 3294, 4109, 5043, 5977, 6912, 7786}));
}

// Names are printed whole, on more lines where they must (the row growing
// by a line step, the rows below moved down, the frame round them all);
// other cells are cut to their first twelve characters (not bytes).
TEST(RoutePrintout, NamesWrappedWholeOtherCellsCut) {
  RoutePrintout p = routeResults(2, 3);
  p.route[1][2] = "Петропавловск-Камчатский";
  p.route[2][2] = "Наро-Фоминск";
  p.route[2][9] = "конец сумерек утром";
  p.airfields[1][2] = "Международный аэропорт";
  const RecordingCanvas c = printA4(p);
  const RoutePageScale g(kA4W);
  const auto linesAt = [&](int x, int fromY) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : c.texts())
      if (op.x1 == x && op.y1 >= fromY) out.push_back(op);
    std::sort(out.begin(), out.end(), [](const DrawOp& a, const DrawOp& b) { return a.y1 < b.y1; });
    return out;
  };
  struct Case {
    int x;                           // the name column's text place
    int fromY;                       // the table's first row
    std::vector<std::string> lines;  // the column's texts from there down
  };
  const int routeTop = 260 + 2 * 30 + 20;  // the airfield table grew by one line
  const Case cases[] = {
      {g.at(105), g.at(203), {"Международн", "ый аэропорт", "АЭР2"}},
      {g.at(95), g.at(routeTop + 33), {"Петропавлов", "ск-", "Камчатский", "Наро-", "Фоминск", "ПМ3"}},
  };
  for (const Case& k : cases) {
    const auto ops = linesAt(k.x, k.fromY);
    ASSERT_EQ(ops.size(), k.lines.size());
    for (std::size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(ops[i].text, k.lines[i]) << i;
  }
  // Rows: 30 units, and 20 more for each further line of the name.
  const auto route = linesAt(g.at(95), g.at(routeTop + 33));
  EXPECT_EQ(route[0].y1, g.at(routeTop + 33));
  EXPECT_EQ(route[1].y1, route[0].y1 + g.at(20));
  EXPECT_EQ(route[3].y1, route[0].y1 + g.at(70));
  EXPECT_EQ(route[5].y1, route[0].y1 + g.at(70) + g.at(50));
  const auto frames = routeFrames(c);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].y1, g.at(routeTop));
  EXPECT_EQ(frames[0].y2, g.at(routeTop + 30 + 70 + 50 + 30));
  EXPECT_GT(frames[0].y2, route.back().y1);
  EXPECT_TRUE(c.findText("конец сумере"));
  for (const DrawOp& op : c.texts())
    if (op.y1 > 2036) {
      EXPECT_EQ(FirstChars(op.text, 12), op.text);
    }
}

// The flight's least illuminance is printed under the route table, on a
// page of its own when the table fills the last one; nothing without it.
TEST(RoutePrintout, LeastIlluminanceUnderTheTable) {
  const std::string line = "Наименьшая освещенность: 0,15 лк в 23:41, 55°45′ с.ш., 37°37′ в.д.";
  const RoutePageScale g(kA4W);
  struct Case {
    int rows;
    int page;  // where the line goes
    int y;     // units
  };
  const Case cases[] = {
      {3, 0, 320 + 4 * 30 + 30},  // under the table
      {26, 1, 60},                // the table fills the page
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rows);
    RoutePrintout p = routeResults(2, k.rows);
    EXPECT_FALSE(printA4(p).findText(line));
    p.darkest = line.substr(line.find(':') + 2);
    const RecordingCanvas c = printA4(p);
    const auto op = c.findText(line);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->page, k.page);
    EXPECT_EQ(op->y1, g.at(k.y));
    EXPECT_EQ(op->x1, g.at(50));
    EXPECT_EQ(c.pageCount(), k.page + 1);
  }
}

// A route table that runs past the page goes on over further pages, each
// with the title, frame and headings repeated; every row printed once.
TEST(RoutePrintout, ContinuationPages) {
  struct Case {
    int airfields, rows;
    std::vector<std::pair<int, int>> parts;  // first row, row count per page
  };
  const Case cases[] = {
      {10, 19, {{1, 18}, {19, 1}}},   // the 19th row no longer fits under R = 560
      {10, 50, {{1, 18}, {19, 32}}},  // a continuation page holds up to 35 rows
      {2, 27, {{1, 26}, {27, 1}}},
      {2, 26, {{1, 26}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.airfields) + " airfields, " + std::to_string(k.rows) + " rows");
    const RecordingCanvas c = printA4(routeResults(k.airfields, k.rows));
    ASSERT_EQ(c.pageCount(), static_cast<int>(k.parts.size()));
    const auto frames = routeFrames(c);
    ASSERT_EQ(frames.size(), k.parts.size());
    std::map<std::string, int> seen;
    for (std::size_t pg = 0; pg < k.parts.size(); ++pg) {
      const auto [first, count] = k.parts[pg];
      const DrawOp& f = frames[pg];
      EXPECT_EQ(f.page, static_cast<int>(pg));
      EXPECT_LT(f.y2, kA4H) << "frame runs off page " << pg;
      const int top = pg == 0 ? RoutePageScale(kA4W).at((k.airfields + 1) * 30 + 230) : 719;  // R or 60 units
      EXPECT_EQ(f.y1, top);
      EXPECT_EQ(f.y2,
                RoutePageScale(kA4W).at((count + 1) * 30 + (pg == 0 ? (k.airfields + 1) * 30 + 230 : 60)));
      // Title and headings on this page.
      int titles = 0, headings = 0;
      for (const DrawOp& op : c.texts()) {
        if (op.page != static_cast<int>(pg)) continue;
        titles += op.text == "НА  МАРШРУТЕ" &&
                  op.y1 == RoutePageScale(kA4W).at(pg == 0 ? (k.airfields + 1) * 30 + 200 : 30);
        headings += op.text == "Пункт маршр." &&
                    op.y1 == RoutePageScale(kA4W).at(pg == 0 ? (k.airfields + 1) * 30 + 233 : 63);
      }
      EXPECT_EQ(titles, 1) << "page " << pg;
      EXPECT_EQ(headings, 1) << "page " << pg;
      // The page's rows, from its own first row place.
      const int firstY = RoutePageScale(kA4W).at((pg == 0 ? (k.airfields + 1) * 30 + 230 : 60) + 33);
      for (int i = 0; i < count; ++i) {
        const auto row = c.textsAt(static_cast<int>(pg), firstY + i * kStep);
        ASSERT_EQ(row.size(), 12u) << "page " << pg << " row " << first + i;
        EXPECT_EQ(row[0].text, FormatInt(first + i, 4));
        ++seen[row[0].text];
      }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(k.rows));
    for (const auto& [number, times] : seen) EXPECT_EQ(times, 1) << number;
    // Airfields and the header only on the first page.
    for (const DrawOp& op : c.texts())
      if (op.text == "НА  АЭРОДРОМАХ" || op.text == "Посадки") {
        EXPECT_EQ(op.page, 0);
      }
  }
}

// Page plans at the edges: no rows (frame and headings only); a page so short
// that no row fits under the airfields (the table starts on the next page);
// a page too short for any row at all still ends.
TEST(RoutePrintout, PagePlanEdges) {
  auto plan = planRouteTable(kA4W, kA4H, 2, 0);
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0].row_count, 0);
  EXPECT_EQ(plan[0].top, 320);

  plan = planRouteTable(kA4W, 7000, 10, 5);  // R = 560: one row would need 620 units = 7427 px
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0].page, 1);
  EXPECT_EQ(plan[0].top, kContinuationTop);
  EXPECT_EQ(plan[0].first_row, 1);
  EXPECT_EQ(plan[0].row_count, 5);

  plan = planRouteTable(kA4W, 500, 10, 3);
  ASSERT_EQ(plan.size(), 3u);
  for (std::size_t i = 0; i < plan.size(); ++i) {
    EXPECT_EQ(plan[i].first_row, static_cast<int>(i) + 1);
    EXPECT_EQ(plan[i].row_count, 1);
  }

  const RecordingCanvas c = printA4(routeResults(2, 0));
  const auto frames = routeFrames(c);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].y2, RoutePageScale(kA4W).at(350));
  EXPECT_TRUE(c.findText("  КУ с"));
}

}  // namespace
}  // namespace natlight::print
