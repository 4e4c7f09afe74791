// The printed take-off windows: the request's lines, the chart's box, the
// list of windows under it, going on over further pages with its headings.

#include "print/takeoff_printout.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "print/recording_canvas.hpp"
#include "support/print_fixtures.hpp"

namespace natlight::print {
namespace {

TakeoffPrintout WithWindows(int count) {
  TakeoffPrintout p;
  p.title = "ОКНА ВЫЛЕТА";
  p.lines = {"Даты взлета: 01.09.1997 - 07.09.1997, шаг 10 мин, время Московское", "Требования: day"};
  p.summary = "Взлетов 1008, требования выполнены у 500, окон " + std::to_string(count);
  for (int i = 1; i <= count; ++i)
    p.windows.push_back({std::to_string(i), "01.09.1997 06:00", "01.09.1997 17:30", "11 ч 30 мин", "70",
                         "day 3.73°; land-before sunset 20 29 мин"});
  return p;
}

TEST(TakeoffPrintout, ChartBoxThenTheListOverPages) {
  RecordingCanvas one(testing::kA4W, testing::kA4H);
  const ChartBox box = drawTakeoffPrintout(WithWindows(3), one);
  EXPECT_EQ(one.pageCount(), 1);
  // The box spans the page's width but its margins and is framed; every
  // text is above or below it, none inside.
  EXPECT_LT(box.left, one.width() / 10);
  EXPECT_GT(box.right, one.width() * 9 / 10);
  EXPECT_GT(box.bottom - box.top, one.height() / 3);
  const auto rects = one.rectangles();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ((ChartBox{rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2}), box);
  for (const DrawOp& t : one.texts()) EXPECT_TRUE(t.y1 < box.top || t.y1 > box.bottom) << t.text;
  ASSERT_TRUE(one.findText("ОКНА ВЫЛЕТА"));
  ASSERT_TRUE(one.findText("Требования: day"));
  const auto first = one.findText("01.09.1997 06:00");
  ASSERT_TRUE(first);
  EXPECT_GT(first->y1, box.bottom);
  EXPECT_TRUE(one.findText("наименьший запас: day 3.73°; land-before sunset 20 29 мин"));

  // Sixty windows do not fit under the chart: the list goes on over pages,
  // every window printed once, the headings on top of each page.
  RecordingCanvas many(testing::kA4W, testing::kA4H);
  drawTakeoffPrintout(WithWindows(60), many);
  EXPECT_GT(many.pageCount(), 1);
  const auto texts = many.texts();
  for (int page = 0; page < many.pageCount(); ++page)
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [&](const DrawOp& t) { return t.page == page && t.text == "Первый взлет"; }),
              1)
        << page;
  EXPECT_EQ(
      std::count_if(texts.begin(), texts.end(), [](const DrawOp& t) { return t.text == "11 ч 30 мин"; }), 60);
  for (const DrawOp& t : texts) EXPECT_LT(t.y1, many.height()) << t.text;

  // No windows: said so in a line.
  RecordingCanvas none(testing::kA4W, testing::kA4H);
  drawTakeoffPrintout(WithWindows(0), none);
  EXPECT_TRUE(none.findText("Окон нет: ни одно время взлета не выполняет всех требований"));
  EXPECT_FALSE(none.findText("Первый взлет"));
}

}  // namespace
}  // namespace natlight::print
