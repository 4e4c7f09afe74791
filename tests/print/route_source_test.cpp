/*
 * Checks the route printout a solve yields: routePrintoutOf takes the header, the darkest-moment
 * text and the row counts from the input, the results view and the solution. routeHeaderLines
 * turns the header into fixed-width lines, and drawRoutePrintout draws onto a recording canvas
 * that is then searched for texts. Each step needs the one before: read the input, solve, build
 * the view, then print.
 */
#include "print/route_source.hpp"

#include <gtest/gtest.h>

#include "core/route/example.hpp"
#include "core/route/route_light.hpp"
#include "core/text/utf8.hpp"
#include "print/cell_text.hpp"
#include "print/recording_canvas.hpp"

namespace natlight::print {
namespace {

// The ready example route (16:20 on 15 October 2024, Moscow winter time),
// solved as the input window does: the printout takes its header from the
// input state and prints every row of both results grids.
TEST(RouteSource, ExampleRoutePrintsWhatTheResultsWindowShows) {
  const RouteInputBuild b =
      BuildRouteInput(SettingsLines(ExampleRouteSettings()), GridLines(ExampleRouteGrids()));
  // Without read settings the input would not be the example route, and the expected header lines
  // would not hold.
  ASSERT_EQ(b.settings_file, StoredFileState::Read);
  const RouteSolveOutcome o = SolveRoute(b.input);
  ASSERT_TRUE(o.ok());
  const RouteResultsView view = BuildResultsView(o.solution.module, o.solution.grid_lines);
  const RoutePrintout p = routePrintoutOf(b.input, view, o.solution);
  EXPECT_EQ(p.header.mode, SolarMode::Design);
  ASSERT_FALSE(p.darkest.empty());
  EXPECT_EQ(p.darkest, DarkestText(RouteLightOf(b.input, o.solution)));

  const auto lines = routeHeaderLines(p.header);
  EXPECT_EQ(lines[1], "        при взлете в  16 ч   20 мин 15 ОКТЯБРЯ  2024  года");
  EXPECT_EQ(lines[2], "      ( время  Московское    зимнее )");
  EXPECT_EQ(p.airfield_count, o.solution.module.task.AirfieldCount);
  EXPECT_EQ(p.route_row_count, static_cast<int>(o.solution.module.route.size()));

  RecordingCanvas c(9583, 13699);
  drawRoutePrintout(p, c);
  for (int r = 1; r <= p.route_row_count; ++r) {
    // Each route row is found by its number right-aligned to four places, so row 3 is "   3".
    const auto op = c.findText(FormatInt(r, 4));
    ASSERT_TRUE(op) << "route row " << r;
    int cells = 0;
    // Counts the texts on the number's page and baseline that start at or right of it, so the
    // number counts as one of the 12.
    for (const DrawOp& t : c.textsAt(op->page, op->y1)) cells += t.x1 >= op->x1;
    EXPECT_EQ(cells, 12) << "route row " << r;
    bool named = false;
    for (const DrawOp& t : c.textsAt(op->page, op->y1))
      named |= t.text == FirstChars(CellText(view.route, 2, r), 12);
    EXPECT_TRUE(named) << "route row " << r;
  }
  for (int a = 1; a <= p.airfield_count; ++a) EXPECT_TRUE(c.findText(CellText(view.airfields, 2, a)));
  // The darkest line is the caption, one space, then the text.
  EXPECT_TRUE(c.findText(std::string(kDarkestCaption) + " " + p.darkest));
}

// Lists outside their ranges give empty items rather than failing.
TEST(RouteSource, HeaderOfOutOfRangeLists) {
  RouteInput in;
  in.month = 13;
  in.zone_index = 25;
  in.summer_time = Summer::On;
  // Month 13 and zone 25 lie past their lists; summer time On still maps to 1.
  const RouteHeader h = routeHeaderOf(in);
  EXPECT_EQ(h.month_item, "");
  EXPECT_EQ(h.zone_item, "");
  EXPECT_EQ(h.summer_time, 1);
  in.month = 1;
  in.zone_index = 0;
  EXPECT_EQ(routeHeaderOf(in).month_item, "ЯНВАРЯ");
  EXPECT_EQ(routeHeaderLines(routeHeaderOf(in))[2], "      ( время  Гринвичское  всемирное         )");
}

}  // namespace
}  // namespace natlight::print
