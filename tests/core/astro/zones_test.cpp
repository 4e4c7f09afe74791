#include "core/astro/zones.hpp"

#include <gtest/gtest.h>

namespace natlight {
namespace {

TEST(Zones, ZoneNumberWithSummerTime) {
  struct Case {
    int index, summer, want;
  };
  const Case cases[] = {{0, 1, 0},   {0, 0, 0},    {3, 0, 3},    {3, 1, 4},   {13, 0, 13},
                        {13, 1, 14}, {14, 0, -11}, {14, 1, -10}, {24, 0, -1}, {24, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ZoneNumber(c.index, c.summer), c.want) << "index " << c.index << " summer " << c.summer;
}

TEST(Zones, OffsetsFollowOneRule) {
  for (int i = 0; i < kZoneCount; ++i)
    EXPECT_EQ(kZones[static_cast<std::size_t>(i)].offset, i <= 13 ? i : i - 25) << i;
}

TEST(Zones, IndexOutsideListChangesNothing) {
  EXPECT_FALSE(ZoneCities(-1, 0).has_value());
  EXPECT_FALSE(ZoneCities(25, 1).has_value());
  EXPECT_FALSE(ZoneNumber(25, 0).has_value());
}

TEST(Zones, HintTextsExact) {
  EXPECT_EQ(ZoneCities(3, 0)->hint, "(Часовой пояс №3)  Санкт-Петербург,Мурманск,Багдад,Кувейт,Найроби");
  EXPECT_EQ(ZoneCities(0, 1)->hint, "(Часовой пояс №0)   Лондон,Дублин,Эдинбург,Касабланка,Дакар,Аккра");
  EXPECT_EQ(ZoneCities(6, 0)->hint, "(Часовой пояс №6) ");
  EXPECT_EQ(ZoneCities(15, 0)->hint, " (Часовой пояс №14)  Гавайи");
  EXPECT_EQ(ZoneCities(14, 0)->hint, "(Часовой пояс №13)  Алеутские о-ва, Гавайские о-ва, Ном");
  EXPECT_EQ(kZones[13].zone, 13);
  EXPECT_EQ(kZones[14].zone, 13);
}

TEST(Zones, LocalMeanTimeExamples) {
  // 15.48 in zone 3 at 37.37 E.
  EXPECT_NEAR(LongitudeHours(DegMin(37.37)), 2.50778, 5e-6);
  const double lmt = ZoneTimeToLocalMean(DegMin(37.37), HourMin(15.48), 3);
  EXPECT_NEAR(lmt, 15.30778, 5e-6);
  EXPECT_NEAR(LocalMeanToDayFraction(lmt), 0.637824, 5e-7);
  // West longitude.
  EXPECT_NEAR(LongitudeHours(DegMin(-138.23)), -9.22556, 5e-6);
  // 0.30 in zone 3 at 30.00 E: negative, not wrapped.
  EXPECT_NEAR(ZoneTimeToLocalMean(DegMin(30.00), HourMin(0.30), 3), -0.5, 1e-12);
}

TEST(Zones, InverseReturnsTheClock) {
  for (double lon : {37.37, -138.23, 170.0, 0.0}) {
    const double lmt = ZoneTimeToLocalMean(DegMin(lon), HourMin(15.48), 5);
    EXPECT_NEAR(LocalMeanToZoneTime(DegMin(lon), lmt, 5), 15.8, 1e-12) << lon;
  }
}

}  // namespace
}  // namespace natlight
