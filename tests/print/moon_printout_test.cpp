// The moon printout's night chart: the curves, the threshold and the moon's
// marks on the same scales as the grid they are read against, and the whole
// night on one page.

#include "print/moon_printout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "print/recording_canvas.hpp"

namespace natlight::print {
namespace {

// A night of steady light: 0.1 lux, the threshold at 0.01, the moon rising
// at 18:00 and setting at 06:00 of the next day.
MoonPrintout steadyNight() {
  MoonPrintout p;
  p.header = {"Дата: 25.01.2024"};
  p.results = {{"Восход Луны", "18:00"}, {"Заход Луны", "06:00"}};
  NightCurve night;
  night.threshold = 0.01;
  for (int minute = 0; minute <= 24 * 60; ++minute) {
    LightSample s;
    s.clock = ClockAt(12, minute);
    s.lux = {0.0, 0.0995, 0.0005, 0.1};
    night.samples.push_back(s);
  }
  night.moonrises = {18.0};
  night.moonsets = {30.0};
  p.night = night;
  p.stretches = {"12:00-12:00  выше порога"};
  return p;
}

// Lines of the grid: horizontal ones at the decades, upright ones every two hours.
std::vector<DrawOp> gridLines(const RecordingCanvas& page) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : page.lines())
    if (op.pen_width == 1) out.push_back(op);
  return out;
}

TEST(MoonPrintout, NightCurvesAndMarksLieOnTheGridsScales) {
  RecordingCanvas page(2480, 3508);
  drawMoonPrintout(steadyNight(), page);
  const std::vector<DrawOp> grid = gridLines(page);
  ASSERT_EQ(grid.size(), 11u + 13u);  // decades 1e-4..1e6, hours 12..36
  auto decadeY = [&](int k) { return grid[static_cast<std::size_t>(k)].y1; };  // k = 0 is 1e-4
  auto hourX = [&](int h) { return grid[static_cast<std::size_t>(11 + (h - 12) / 2)].x1; };

  // The total (the thickest pen) runs along 0.1 lux, the threshold along 0.01.
  const auto lines = page.lines();
  for (const DrawOp& op : lines)
    if (op.pen_width == 5) {
      EXPECT_EQ(op.y1, decadeY(3));
      EXPECT_EQ(op.y2, decadeY(3));
    }
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawOp& op) {
    return op.pen_width == 2 && op.y1 == decadeY(2) && op.y2 == decadeY(2) && op.x1 == hourX(12);
  }));
  // The moon's marks stand at 18:00 and at the next day's 06:00, lettered.
  for (const auto& [hour, letter] : {std::pair{18, "В"}, std::pair{30, "З"}}) {
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawOp& op) {
      return op.x1 == hourX(hour) && op.x2 == hourX(hour) && op.pen_width == 2;
    })) << hour;
    const auto text = page.findText(letter);
    ASSERT_TRUE(text) << letter;
  }
  // Everything on the one page, within its height.
  for (const DrawOp& op : page.ops()) {
    EXPECT_EQ(op.page, 0);
    EXPECT_LT(std::max(op.y1, op.y2), page.height());
  }
}

// A curve below the axis' foot or a lux of 0 lies on the foot, not off the chart.
TEST(MoonPrintout, LightBelowTheFootLiesOnIt) {
  MoonPrintout p = steadyNight();
  for (LightSample& s : p.night->samples) s.lux = {0.0, 0.0, 0.0, 0.0};
  RecordingCanvas page(2480, 3508);
  drawMoonPrintout(p, page);
  const std::vector<DrawOp> grid = gridLines(page);
  for (const DrawOp& op : page.lines())
    if (op.pen_width == 5) {
      EXPECT_EQ(op.y1, grid[0].y1);
    }
}

// Numbers as people write them: each decade in full (never "1e6" beside
// "1000"), the unit of the decades, the threshold with a point, and the
// place in degrees and minutes as the other charts name it.
TEST(MoonPrintout, NumbersAndPlaceAsPeopleWriteThem) {
  RecordingCanvas page(2480, 3508);
  MoonPrintout p = steadyNight();
  p.night->threshold = 0.0022;
  drawMoonPrintout(p, page);
  for (const char* decade : {"0.0001", "0.001", "0.1", "1", "1000", "10 000", "100 000", "1 000 000", "лк"})
    EXPECT_TRUE(page.findText(decade)) << decade;
  bool threshold = false;
  for (const DrawOp& op : page.texts()) {
    EXPECT_EQ(op.text.find_first_of("eE"), std::string::npos) << op.text;
    threshold = threshold || op.text.find("порог 0.0022 лк") != std::string::npos;
  }
  EXPECT_TRUE(threshold);
  // The unit stands clear under the foot's label (8 points on a 300 dpi page).
  const auto foot = page.findText("0.0001");
  const auto unit = page.findText("лк");
  ASSERT_TRUE(foot && unit);
  EXPECT_GE(unit->y1 - foot->y1, 8 * 300 / 72);

  MoonWindowInput in;
  in.place.latitude = "56.00";
  in.place.longitude = "-37.37";
  const auto day = SolveMoonDay(in.place, in.threshold);
  ASSERT_TRUE(std::holds_alternative<MoonDayResult>(day));
  EXPECT_EQ(moonDayPrintout(in, std::get<MoonDayResult>(day), SolarMode::Design).caption,
            "Освещенность 24.09.1997 12:00 - 12:00, 56°00′ с.ш., 37°37′ з.д.");
}

}  // namespace
}  // namespace natlight::print
