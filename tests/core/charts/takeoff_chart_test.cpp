// The chart of a take-off scan: every take-off in its cell, the cells'
// colours, the windows' outlines (over midnight too), the axis labels, and
// the texts of the window list and of one take-off.

#include "core/charts/takeoff_chart.hpp"

#include <gtest/gtest.h>

#include "core/route/example.hpp"
#include "core/store/line_records.hpp"

namespace natlight {
namespace {

// Take-offs of `days` dates from 1 Oct 2024 at `step` minutes, met where
// `met` says (by index), with a least illuminance per index.
ScanResult Synthetic(int days, int step, const std::vector<std::size_t>& met_indices,
                     const std::vector<ScanWindow>& windows) {
  ScanResult s;
  s.task.ZoneName = "Московское";
  for (int d = 0; d < days; ++d)
    for (int clock = 0; clock < 1440; clock += step) {
      TakeoffResult t;
      t.date = {2024, 10, 1 + d};
      t.clock = clock;
      t.met = false;
      t.least_lux = clock < 360 ? 0.0005 : 5000.0;
      s.takeoffs.push_back(t);
    }
  for (std::size_t i : met_indices) s.takeoffs[i].met = true;
  s.windows = windows;
  return s;
}

ScanRequest RequestOf(int days, int step) {
  return {{2024, 10, 1}, {2024, 10, days}, step, SkyCondition::Clear, {}};
}

TEST(TakeoffChart, CellsHoldTheirTakeoffsAndColours) {
  // Two dates at six hours: the third and fourth take-offs of the first day
  // and the first two of the next met, one window over midnight.
  const ScanResult s = Synthetic(2, 360, {2, 3, 4, 5}, {{2, 5, 1080, {}}});
  const ScanChartData d = ScanChartOf(RequestOf(2, 360), s, SolarMode::Design, ScanColouring::ByVerdict);
  ASSERT_EQ(d.rows, 2);
  ASSERT_EQ(d.columns, 4);
  ASSERT_EQ(d.cells.size(), 8u);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * 4 + c);
      EXPECT_EQ(d.cell(r, c).takeoff, i) << r << "," << c;
      EXPECT_EQ(d.cell(r, c).colour, s.takeoffs[i].met ? 1 : 0) << r << "," << c;
    }
  ASSERT_EQ(d.legend.size(), 2u);
  EXPECT_EQ(d.legend[1].colour, kScanVerdictColours[1]);

  // The window's piece on each row, open where it goes on over midnight.
  const std::vector<ScanOutline> want{{0, 0, 2, 3, false, true}, {0, 1, 0, 1, true, false}};
  EXPECT_EQ(d.outlines, want);

  const ScanChartData light = ScanChartOf(RequestOf(2, 360), s, SolarMode::Design, ScanColouring::ByLight);
  ASSERT_EQ(light.legend.size(), static_cast<std::size_t>(kIlluminanceClassCount));
  EXPECT_EQ(light.cell(0, 0).colour, static_cast<int>(IlluminanceClassOf(0.0005)));
  EXPECT_EQ(light.cell(0, 1).colour, static_cast<int>(IlluminanceClass::Day));
}

TEST(TakeoffChart, OutlinesOfWindowsWithinOneRowAndOverSeveralRows) {
  // Three dates at 8 hours; window 0 inside the first day, window 1 from the
  // first day's last take-off over the whole second day into the third.
  const ScanResult s = Synthetic(3, 480, {0, 1, 2, 3, 4, 5, 6, 7}, {{0, 1, 480, {}}, {2, 7, 1200, {}}});
  const ScanChartData d = ScanChartOf(RequestOf(3, 480), s, SolarMode::Design, ScanColouring::ByVerdict);
  const std::vector<ScanOutline> want{{0, 0, 0, 1, false, false},
                                      {1, 0, 2, 2, false, true},
                                      {1, 1, 0, 2, true, true},
                                      {1, 2, 0, 1, true, false}};
  EXPECT_EQ(d.outlines, want);
}

TEST(TakeoffChart, StepThatDoesNotDivideTheDay) {
  // At 7 minutes the day's last take-off is 23:55, in the 206th column.
  const ScanResult s = Synthetic(1, 7, {}, {});
  const ScanChartData d = ScanChartOf(RequestOf(1, 7), s, SolarMode::Design, ScanColouring::ByVerdict);
  EXPECT_EQ(d.columns, 206);
  EXPECT_EQ(d.cell(0, 205).takeoff, s.takeoffs.size() - 1);
  EXPECT_EQ(s.takeoffs.back().clock, 1435);
}

TEST(TakeoffChart, AxisLabels) {
  struct Case {
    int days;
    std::size_t every;  // rows between labelled dates
  };
  // At most 31 dates are named, at every 1, 2, 7, 14, ... rows.
  for (const Case c : {Case{7, 1}, Case{31, 1}, Case{32, 2}, Case{62, 2}, Case{63, 7}, Case{366, 14}}) {
    ScanResult s;
    s.takeoffs.resize(static_cast<std::size_t>(c.days));
    int day = 0;
    for (TakeoffResult& t : s.takeoffs) {
      // Consecutive calendar dates from 1 Jan 2024 (a leap year).
      static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      int month = 1, d = ++day;
      while (d > kDays[month - 1]) d -= kDays[month++ - 1];
      t.date = {2024, month, d};
    }
    const ScanChartData chart =
        ScanChartOf({{2024, 1, 1}, s.takeoffs.back().date, 1440, SkyCondition::Clear, {}}, s,
                    SolarMode::Design, ScanColouring::ByVerdict);
    ASSERT_EQ(chart.rows, c.days);
    ASSERT_FALSE(chart.row_ticks.empty());
    EXPECT_LE(chart.row_ticks.size(), 31u) << c.days;
    EXPECT_EQ(chart.row_ticks[1 % chart.row_ticks.size()].value,
              chart.row_ticks.size() > 1 ? static_cast<double>(c.every) : 0.0)
        << c.days;
    EXPECT_EQ(chart.row_ticks[0].label, "1 янв");
  }
  const ScanChartData d =
      ScanChartOf(RequestOf(1, 60), Synthetic(1, 60, {}, {}), SolarMode::Design, ScanColouring::ByVerdict);
  ASSERT_EQ(d.column_ticks.size(), 13u);  // every two hours, 0:00 to the next 0:00
  EXPECT_EQ(d.column_ticks[3].value, 6.0);
  EXPECT_EQ(d.column_ticks[3].label, "6:00");
  EXPECT_EQ(d.column_ticks.back().value, 24.0);
  EXPECT_EQ(d.clock, "Время взлета, ч: Московское");
  EXPECT_EQ(d.title, "Окна вылета");
  EXPECT_EQ(
      ScanChartOf(RequestOf(1, 60), Synthetic(1, 60, {}, {}), SolarMode::Precise, ScanColouring::ByVerdict)
          .title.rfind("Окна вылета", 0),
      0u);
  EXPECT_NE(
      ScanChartOf(RequestOf(1, 60), Synthetic(1, 60, {}, {}), SolarMode::Precise, ScanColouring::ByVerdict)
          .title,
      d.title);
}

// The example route scanned over two days: the texts of the list and of one
// take-off against the scan's own numbers.
TEST(TakeoffChart, TextsOfTheListAndOfOneTakeoff) {
  const RouteInput input =
      BuildRouteInput(SettingsLines(ExampleRouteSettings()), GridLines(ExampleRouteGrids())).input;
  ScanRequest request{{2024, 12, 31}, {2025, 1, 1}, 30, SkyCondition::Clear, {}};
  for (const char* t : {"night", "land-before sunset 15"}) request.needs.push_back(*ReadNeed(t).need);
  const ScanOutcome o = ScanTakeoffs(input, request, SolarMode::Design);
  ASSERT_TRUE(o.result) << o.refusal;
  const ScanResult& scan = *o.result;
  ASSERT_FALSE(scan.windows.empty());

  // A night window runs over midnight into the new year: two pieces.
  const ScanChartData d = ScanChartOf(request, scan, SolarMode::Design, ScanColouring::ByVerdict);
  ASSERT_EQ(d.rows, 2);
  EXPECT_EQ(d.row_ticks[1].label, "1 янв");
  bool overMidnight = false;
  for (const ScanOutline& p : d.outlines) overMidnight |= p.open_right && p.row == 0 && p.last_column == 47;
  EXPECT_TRUE(overMidnight);

  const std::vector<ScanWindowRow> rows = ScanWindowRows(request, scan);
  ASSERT_EQ(rows.size(), scan.windows.size());
  const ScanWindow& w = scan.windows[0];
  EXPECT_EQ(rows[0].number, "1");
  EXPECT_EQ(rows[0].first, ScanDateTime(scan.takeoffs[w.first].date, scan.takeoffs[w.first].clock));
  EXPECT_EQ(rows[0].length, ScanDuration(w.minutes));
  EXPECT_EQ(rows[0].takeoffs, std::to_string(w.last - w.first + 1));
  EXPECT_NE(rows[0].margins.find("night "), std::string::npos) << rows[0].margins;
  EXPECT_EQ(ScanDateTime({2025, 1, 1}, 390), "01.01.2025 06:30");
  EXPECT_EQ(ScanDuration(320), "5 ч 20 мин");

  // One take-off not met: its verdict, least light and each worst value
  // with its clock time, flight minute and place.
  std::size_t bad = 0;
  while (bad < scan.takeoffs.size() && scan.takeoffs[bad].met) ++bad;
  ASSERT_LT(bad, scan.takeoffs.size());
  const TakeoffResult& t = scan.takeoffs[bad];
  const std::vector<std::string> lines = ScanTakeoffDetails(request, scan, bad);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Взлет " + ScanDateTime(t.date, t.clock) + ": требования не выполнены");
  EXPECT_EQ(lines[1].rfind("наименьшая освещенность ", 0), 0u);
  const NeedResult& night = t.needs[0];
  EXPECT_EQ(lines[2].rfind(std::string("night: ") + (night.met ? "выполнено" : "не выполнено"), 0), 0u)
      << lines[2];
  EXPECT_NE(lines[2].find("в " + ScanClockText(night.where.clock) + " (минута полета "), std::string::npos)
      << lines[2];
  EXPECT_NE(lines[2].find("с.ш."), std::string::npos) << lines[2];
  EXPECT_TRUE(ScanTakeoffDetails(request, scan, scan.takeoffs.size()).empty());
}

}  // namespace
}  // namespace natlight
