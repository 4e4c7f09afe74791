/*
 * Tests the zone list and clock conversions: zone numbers with summer time added, the offset rule
 * over positions 0..24, refusal of positions outside the list, the exact hint texts, and
 * conversion between zone time and local mean time through the longitude in hours.
 */
#include "core/astro/zones.hpp"

#include <gtest/gtest.h>

#include "core/text/fixed_lists.hpp"

namespace natlight {
namespace {

TEST(Zones, ZoneNumberWithSummerTime) {
  using enum Summer;
  struct Case {
    int index;
    Summer summer;
    int want;
  };
  // Offsets past position 13 are the position less 25, and summer adds one hour: position 14 gives
  // -11 or -10, position 24 gives -1 or 0.
  const Case cases[] = {{0, On, 0},   {0, Off, 0},    {3, Off, 3},   {3, On, 4},    {13, Off, 13},
                        {13, On, 14}, {14, Off, -11}, {14, On, -10}, {24, Off, -1}, {24, On, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ZoneNumber(c.index, c.summer), c.want)
        << "index " << c.index << " summer " << static_cast<int>(c.summer);
}

TEST(Zones, OffsetsFollowOneRule) {
  for (int i = 0; i < kZoneCount; ++i)
    EXPECT_EQ(kZones[static_cast<std::size_t>(i)].offset, i <= 13 ? i : i - 25) << i;
}

TEST(Zones, IndexOutsideListChangesNothing) {
  EXPECT_FALSE(ZoneCities(-1, Summer::Off).has_value());
  EXPECT_FALSE(ZoneCities(25, Summer::On).has_value());
}

// Every reader holds a position to 0..24; one outside is a caller's fault and
// must not pass for Greenwich.
TEST(Zones, ZoneNumberRefusesPositionOutsideList) {
  for (int index : {-1, 25, 100}) EXPECT_THROW(ZoneNumber(index, Summer::Off), std::out_of_range) << index;
}

TEST(Zones, OnlyGreenwichHasNoSummerTime) {
  EXPECT_FALSE(HasSummerTime(0));
  for (int i = 1; i < kZoneCount; ++i) EXPECT_TRUE(HasSummerTime(i)) << i;
}

TEST(Zones, HintTextsExact) {
  EXPECT_EQ(ZoneCities(3, Summer::Off)->hint,
            "(Часовой пояс №3)  Санкт-Петербург,Мурманск,Багдад,Кувейт,Найроби");
  EXPECT_EQ(ZoneCities(0, Summer::On)->hint,
            "(Часовой пояс №0)   Лондон,Дублин,Эдинбург,Касабланка,Дакар,Аккра");
  EXPECT_EQ(ZoneCities(6, Summer::Off)->hint, "(Часовой пояс №6) ");
  EXPECT_EQ(ZoneCities(15, Summer::Off)->hint, " (Часовой пояс №14)  Гавайи");
  EXPECT_EQ(ZoneCities(14, Summer::Off)->hint, "(Часовой пояс №13)  Алеутские о-ва, Гавайские о-ва, Ном");
  // Positions 13 and 14 share zone number 13 though their offsets differ (13 and -11), so from
  // position 14 on the hint names the position less one.
  EXPECT_EQ(kZones[13].zone, 13);
  EXPECT_EQ(kZones[14].zone, 13);
}

TEST(Zones, LocalMeanTimeExamples) {
  // 15.48 in zone 3 at 37.37 E.
  EXPECT_NEAR(LongitudeHours(DegMin(37.37)), 2.50778, 5e-6);
  const double lmt = ZoneTimeToLocalMean(DegMin(37.37), HourMin(15.48), 3);
  // 15.48 packed is 15.8 h; less 3 h of zone gives 12.8, plus 37°37′/15 = 2.50778 h gives
  // 15.30778, and 15.30778/24 = 0.637824.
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
    // The inverse gives decimal hours, so packed 15.48 comes back as 15.8.
    EXPECT_NEAR(LocalMeanToZoneTime(DegMin(lon), lmt, 5), 15.8, 1e-12) << lon;
  }
}

}  // namespace
}  // namespace natlight
