#include "print/month_printout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/astro/numbers.hpp"
#include "print/cell_text.hpp"
#include "print/recording_canvas.hpp"
#include "support/print_fixtures.hpp"

namespace natlight::print {
namespace {

using namespace natlight::print::testing;

// Finds a text at a given place; fails with want and got otherwise.
void expectTextAt(const RecordingCanvas& c, int x, int y, const std::string& text) {
  for (const DrawOp& op : c.textsAt(0, y))
    if (op.x1 == x && op.text == text) return;
  std::string got;
  for (const DrawOp& op : c.textsAt(0, y)) got += "\n  x=" + std::to_string(op.x1) + " \"" + op.text + "\"";
  ADD_FAILURE() << "want \"" << text << "\" at (" << x << ", " << y << "), got at that row:" << got;
}

// The worked example: September 1997, ВЛАДИВОСТОК, 56.00 / 37.37, Moscow winter time.
TEST(MonthPrintout, WorkedHeaderLines) {
  const auto lines = monthHeaderLines(monthHeaderLabels(septemberMonthHeader()));
  EXPECT_EQ(lines[0], "условий естественного освещения на СЕНТЯБРЬ  1997 года");
  EXPECT_EQ(lines[1], "для пункта ВЛАДИВОСТОК с координатами  56.00 с.ш.  37.37 в.д.");
  EXPECT_EQ(lines[2], "(время МОСКОВСКОЕ  зимнее)");

  const RecordingCanvas c = printA4({septemberMonthHeader(), septemberTable()});
  const auto title = c.findText("ТАБЛИЦА");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->x1, 4187);  // X(90)
  EXPECT_EQ(title->y1, 254);   // Y(5)
  EXPECT_EQ(title->font, (Font{"Courier New", 13, true}));
  struct Placed {
    int x, y;
    const std::string& text;
  };
  for (const Placed& p :
       {Placed{1861, 660, lines[0]}, Placed{1861, 1065, lines[1]}, Placed{3256, 1522, lines[2]}}) {
    const auto op = c.findText(p.text);
    ASSERT_TRUE(op) << p.text;
    EXPECT_EQ(op->x1, p.x) << p.text;
    EXPECT_EQ(op->y1, p.y) << p.text;
    EXPECT_EQ(op->font, (Font{"Courier New", 11, false}));
  }
}

// The precise mode adds its name beside the title, in the body font, within
// the page; every other call stays as the default printout draws it.
TEST(MonthPrintout, PreciseModeNamedBesideTheTitle) {
  MonthPrintout printout{septemberMonthHeader(), septemberTable()};
  const RecordingCanvas plain = printA4(printout);
  printout.header.mode = SolarMode::Precise;
  const RecordingCanvas precise = printA4(printout);

  std::vector<DrawOp> added;
  std::vector<DrawOp> rest;
  for (const DrawOp& op : precise.ops()) (op.text == "Точный расчет" ? added : rest).push_back(op);
  EXPECT_EQ(rest, plain.ops());
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].x1, 6978);  // X(150)
  EXPECT_EQ(added[0].y1, 254);   // Y(5), the title's row
  EXPECT_EQ(added[0].font, (Font{"Courier New", 11, false}));
  EXPECT_FALSE(plain.findText("Точный расчет"));
}

// Header values in the other hemispheres, zones named by number (leading
// blank), summer time, a zone outside the list.
TEST(MonthPrintout, HeaderCases) {
  struct Case {
    double lat, lon;
    int zone, summer, year;
    const char* coordinates;  // second line after the place
    const char* clock;        // third line
  };
  const Case cases[] = {
      {56.00, -136.00, 17, 1, 1997, " с координатами  56.00 с.ш. 136.00 з.д.",
       "(время  16-ГО ПОЯСА  летнее)"},
      {-35.30, 0.0, 1, 0, 2005, " с координатами  35.30 ю.ш.   0.00 в.д.", "(время  1-ГО ПОЯСА  зимнее)"},
      {-0.01, -0.01, 0, 0, 1997, " с координатами   0.01 ю.ш.   0.01 з.д.", "(время ГРИНВИЧСКОЕ  зимнее)"},
      {70.00, 180.00, 20, 1, 1997, " с координатами  70.00 с.ш. 180.00 в.д.",
       "(время  ВАШИНГТОНСКОЕ  летнее)"},
      {10.00, 20.00, 9, 0, 1997, " с координатами  10.00 с.ш.  20.00 в.д.",
       "(время АМУРСКОЕ(ЧИТИНСКОЕ)  зимнее)"},
      {10.00, 20.00, 25, 0, 1997, " с координатами  10.00 с.ш.  20.00 в.д.", "(время   зимнее)"},
  };
  for (const Case& c : cases) {
    MonthHeader h = septemberMonthHeader();
    h.place = "Х";
    h.latitude = c.lat;
    h.longitude = c.lon;
    h.zone_index = c.zone;
    h.summer_time = c.summer;
    h.year = c.year;
    const auto lines = monthHeaderLines(monthHeaderLabels(h));
    EXPECT_EQ(lines[1], std::string("для пункта Х") + c.coordinates);
    EXPECT_EQ(lines[2], c.clock);
    EXPECT_EQ(lines[0], "условий естественного освещения на СЕНТЯБРЬ  " + std::to_string(c.year) + " года");
  }
}

TEST(MonthPrintout, FrameRulesAndHeadings) {
  const RecordingCanvas c = printA4({septemberMonthHeader(), septemberTable()});
  const auto rects = c.rectangles();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x1, 372);
  EXPECT_EQ(rects[0].y1, 2029);
  EXPECT_EQ(rects[0].x2, 9211);
  EXPECT_EQ(rects[0].y2, 8067);
  EXPECT_EQ(rects[0].pen_width, 2);

  std::vector<int> vertical, horizontal;
  for (const DrawOp& l : c.lines()) {
    if (l.x1 == l.x2) {
      EXPECT_EQ(l.pen_width, 1);
      EXPECT_EQ(l.y1, 2029);
      EXPECT_EQ(l.y2, 8067);
      vertical.push_back(l.x1);
    } else {
      EXPECT_EQ(l.x1, 372);
      EXPECT_EQ(l.x2, 9211);
      horizontal.push_back(l.y1);
      EXPECT_EQ(l.pen_width, l.y1 == 2385 ? 2 : 1) << "rule at " << l.y1;
    }
  }
  EXPECT_EQ(vertical, (std::vector<int>{1023, 1954, 2884, 3815, 4838, 5489, 6420, 7350, 8280}));
  // The heading rule at Y(47), then Y(54) plus whole steps of Y(7) = 355
  // while above Y(159) = 8067. The added-up rounding puts one more rule
  // on this page (8065) than the fifteen the unit grid suggests.
  EXPECT_EQ(horizontal, (std::vector<int>{2385, 2740, 3095, 3450, 3805, 4160, 4515, 4870, 5225, 5580, 5935,
                                          6290, 6645, 7000, 7355, 7710, 8065}));

  const std::vector<std::pair<int, std::string>> headings = {
      {419, "Число"},  {1163, "Восход"}, {2093, "Заход"}, {2977, "Рассвет"}, {3908, "Темнота"},
      {4885, "Число"}, {5582, "Восход"}, {6606, "Заход"}, {7397, "Рассвет"}, {8327, "Темнота"}};
  for (const auto& [x, text] : headings) expectTextAt(c, x, 2080, text);
}

// Day rows: numbers re-formatted (2:0 and 5:2) at the number places, the
// first row at Y(48) and the last at Y(48) + 15 steps.
TEST(MonthPrintout, FirstLastAndWorkedRows) {
  const RecordingCanvas c = printA4({septemberMonthHeader(), septemberTable()});
  struct Cell {
    int x, y;
    const char* text;
  };
  const Cell cells[] = {
      // row 1: day 1 and day 17
      {558, 2435, " 1"},
      {1163, 2435, " 5.34"},
      {2093, 2435, "19.23"},
      {3070, 2435, " 4.54"},
      {4047, 2435, "20.02"},
      {5071, 2435, "17"},
      {5629, 2435, " 6.04"},
      {6559, 2435, "18.46"},
      {7490, 2435, " 5.24"},
      {8467, 2435, "19.22"},
      // row 8, right half: day 24
      {5071, 2435 + 7 * 355, "24"},
      {5629, 2435 + 7 * 355, " 6.18"},
      {6559, 2435 + 7 * 355, "18.22"},
      {7490, 2435 + 7 * 355, " 5.41"},
      {8467, 2435 + 7 * 355, "18.59"},
      // row 15, right half: day 31 of a 30-day month is blank
      {5071, 2435 + 14 * 355, " "},
      {6466, 2435 + 14 * 355, "      "},
      // row 16: day 16, and the right half's blank cells
      {558, 7760, "16"},
      {1163, 7760, " 5.30"},
      {4047, 7760, "19.70"},
      {5071, 7760, " "},
      {5536, 7760, "      "},
      {8327, 7760, "      "},
  };
  for (const Cell& cell : cells) expectTextAt(c, cell.x, cell.y, cell.text);

  // Sixteen rows of ten texts, nothing else below the headings.
  int rowTexts = 0;
  for (const DrawOp& op : c.texts()) rowTexts += op.y1 >= 2435;
  EXPECT_EQ(rowTexts, 160);
}

// The words of the special kinds of day print as they stand, a few units
// left of the numbers; blank time cells stay blank.
TEST(MonthPrintout, SpecialDayTexts) {
  MonthCells t = septemberTable();
  t[2] = {"",       "     2",       "          ", " полярный", " день",       "           ",
          "    18", "            ", " полярная",  "   ночь",   "            "};
  t[3] = {"",       "     3",   " сумереч",   "ный  день",  "      9.43", "   14.55",
          "    19", "    3.10", "     22.40", "     белая", "   ночь"};
  t[4] = {"",       "     4",   "    5.00",   "   сумереч",          "ные  сутки", "   20.00",
          "    20", "    5.00", "     19.00", "   сумеречные сутки", "    0.05"};
  t[5][7] = "";  // a right-half cell never written: a blank at the number place
  const RecordingCanvas c = printA4({septemberMonthHeader(), t});
  const int row2 = 2435 + 355, row3 = row2 + 355, row4 = row3 + 355, row5 = row4 + 355;
  struct Cell {
    int x, y;
    const char* text;
  };
  const Cell cells[] = {
      {1070, row2, "          "},
      {1907, row2, " полярный"},
      {2838, row2, " день"},
      {3861, row2, "           "},
      {5536, row2, "            "},
      {6466, row2, " полярная"},
      {7397, row2, "   ночь"},
      {8327, row2, "            "},
      {1070, row3, " сумереч"},
      {1907, row3, "ный  день"},
      {3070, row3, " 9.43"},
      {4047, row3, "14.55"},
      {7397, row3, "     белая"},
      {8327, row3, "   ночь"},
      {1907, row4, "   сумереч"},
      {2838, row4, "ные  сутки"},
      // a long cell is cut to its first twelve characters
      {7397, row4, "   сумеречны"},
      {8467, row4, " 0.05"},
      {5629, row5, " "},
  };
  for (const Cell& cell : cells) expectTextAt(c, cell.x, cell.y, cell.text);
}

// A table cleared by an input change prints blanks only: no day numbers read
// from blank cells, no zeros.
TEST(MonthPrintout, ClearedTablePrintsBlanks) {
  MonthCells t = septemberTable();
  for (std::size_t r = 1; r <= 16; ++r)
    for (std::size_t c = 1; c <= 10; ++c) t[r][c] = "      ";
  const RecordingCanvas c = printA4({septemberMonthHeader(), t});
  int rowTexts = 0;
  for (const DrawOp& op : c.texts()) {
    if (op.y1 < 2435) continue;
    ++rowTexts;
    EXPECT_EQ(op.text.find_first_not_of(' '), std::string::npos)
        << '"' << op.text << "\" at " << op.x1 << "," << op.y1;
  }
  EXPECT_EQ(rowTexts, 160);
}

// A page whose factors land on exact halves: 515 x 675 pixels gives
// kx = ky = 2.5, so positions round half to even.
TEST(MonthPrintout, PixelsRoundHalfToEven) {
  RecordingCanvas c(515, 675);
  drawMonthPrintout({septemberMonthHeader(), septemberTable()}, c);
  const MonthPageScale g(515, 675);
  EXPECT_EQ(g.x(9), 22);    // 22.5
  EXPECT_EQ(g.x(87), 218);  // 217.5
  EXPECT_EQ(g.y(7), 18);    // 17.5
  EXPECT_EQ(g.y(41), 102);  // 102.5
  const auto title = c.findText("ТАБЛИЦА");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->y1, 12);  // 12.5
  // Row 2 lies one rounded step below row 1: 120 + 18.
  expectTextAt(c, 30, 138, " 2");     // X(12) = 30
  expectTextAt(c, 62, 120, " 5.34");  // X(25) = 62.5
}

}  // namespace
}  // namespace natlight::print
