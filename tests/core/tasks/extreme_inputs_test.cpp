// Inputs at the edges of what the fields accept: every solve answers, and no
// shown text is a number that went wrong (NaN, infinity).

#include <gtest/gtest.h>

#include "core/tasks/day_solve.hpp"
#include "core/tasks/month_solve.hpp"
#include "core/tasks/position_solve.hpp"

namespace natlight {
namespace {

bool Sound(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "inf", "Inf"})
    if (text.find(bad) != std::string::npos) return false;
  return true;
}

TEST(ExtremeInputs, EverySolveAnswersWithSoundTexts) {
  const char* latitudes[] = {"90", "89.59", "0", "-69.59", "-70"};
  const char* longitudes[] = {"180", "-180", "0"};
  const char* heights[] = {"0", "-500", "30000", "8848"};
  const int zones[] = {0, 13, 14};
  const int months[] = {3, 6, 12};
  int solved = 0;
  for (const char* lat : latitudes)
    for (const char* lon : longitudes)
      for (const char* height : heights)
        for (int zone : zones)
          for (int month : months) {
            const std::string where = std::string(lat) + " " + lon + " h=" + height + " zone " +
                                      std::to_string(zone) + " month " + std::to_string(month);
            DayInput day;
            day.day = 21;
            day.month = month;
            day.zone_index = zone;
            day.latitude = lat;
            day.longitude = lon;
            day.height = height;
            const auto d = SolveDay(day);
            ASSERT_NE(ResultOf(d), nullptr) << where;
            const DayResult& r = *ResultOf(d);
            for (const Shown& s : r.events) EXPECT_TRUE(Sound(s.text)) << where << ": " << s.text;
            EXPECT_TRUE(Sound(r.tv_start.text) && Sound(r.tv_end.text)) << where;
            for (const Shown& s : r.sun_labels) EXPECT_TRUE(Sound(s.text)) << where << ": " << s.text;

            MonthInput mon;
            mon.month = month;
            mon.zone_index = zone;
            mon.latitude = lat;
            mon.longitude = lon;
            mon.height = height;
            const auto m = SolveMonth(mon);
            ASSERT_NE(ResultOf(m), nullptr) << where;
            for (const auto& row : ResultOf(m)->cells)
              for (const std::string& cell : row) EXPECT_TRUE(Sound(cell)) << where << ": " << cell;

            PositionInput pos;
            pos.month = month;
            pos.zone_index = zone;
            pos.latitude = lat;
            pos.longitude = lon;
            pos.course = "0";
            const auto p = SolvePosition(pos);
            ASSERT_NE(ResultOf(p), nullptr) << where;
            EXPECT_TRUE(Sound(ResultOf(p)->altitude) && Sound(ResultOf(p)->azimuth)) << where;
            ++solved;
          }
  EXPECT_EQ(solved, 5 * 3 * 4 * 3 * 3);
}

// Above the brightest value a column reaches at +5° no sun position gives the
// illuminance. The window holds the field to 2000 lux so this cannot arise
// there; the solve still answers: the message label with its design text,
// no start, end or sun labels.
TEST(ExtremeInputs, TooBright) {
  DayInput in;
  in.latitude = "56.00";
  in.longitude = "37.37";
  in.illuminance = "3500.1";
  const DayResult r = std::get<DayResult>(SolveDay(in));
  EXPECT_EQ(r.verdict, TvVerdict::TooBright);
  EXPECT_EQ(r.tv_message, (Shown{true, kTvDesignText}));
  EXPECT_FALSE(r.tv_start.shown);
  EXPECT_FALSE(r.tv_end.shown);
  for (const Shown& s : r.sun_labels) EXPECT_FALSE(s.shown);
  EXPECT_TRUE(r.stores());
}

}  // namespace
}  // namespace natlight
