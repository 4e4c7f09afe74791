/*
 * Checks the fixed word lists the program prints: months in six forms, the clock-zone lists, the
 * kinds of day and the event names. ExpectFull first scans each list for empty items. A few
 * positions are then pinned to exact texts, so both a missing item and a shifted order fail.
 * MonthName takes month numbers from 1 and KindName takes the event kind; both are expected to
 * give an empty text where there is no name.
 */
#include "core/text/fixed_lists.hpp"

#include <gtest/gtest.h>

#include <span>

#include "core/astro/zones.hpp"

namespace natlight {
namespace {

// A list written one item short still compiles (the array fills the rest with
// empty texts), so every item must hold words.
void ExpectFull(std::span<const std::string_view> items, const char* name) {
  // The failure message names the list and the index. items.size() is the array's declared length,
  // so an item that was never written shows up as empty at its own position.
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_FALSE(items[i].empty()) << name << " item " << i;
}

TEST(FixedLists, MonthFormsAreFullAndInCalendarOrder) {
  struct Case {
    const char* name;
    // Held by reference, so each case checks the program's own list.
    const MonthNames& names;
    std::string_view january, may, september, december;
  };
  const Case cases[] = {
      {"nominative upper", kMonthNominativeUpper, "ЯНВАРЬ", "МАЙ", "СЕНТЯБРЬ", "ДЕКАБРЬ"},
      {"genitive upper", kMonthGenitiveUpper, "ЯНВАРЯ", "МАЯ", "СЕНТЯБРЯ", "ДЕКАБРЯ"},
      {"title", kMonthNominativeTitle, "Январь", "Май", "Сентябрь", "Декабрь"},
      {"nominative lower", kMonthNominativeLower, "январь", "май", "сентябрь", "декабрь"},
      {"genitive lower", kMonthGenitiveLower, "января", "мая", "сентября", "декабря"},
      {"short", kMonthShort, "янв", "май", "сен", "дек"},
  };
  for (const Case& c : cases) {
    ExpectFull(c.names, c.name);
    // MonthName counts from 1, so January at 1 and December at 12 catch an off-by-one shift in any
    // of the six lists.
    EXPECT_EQ(MonthName(c.names, 1), c.january) << c.name;
    EXPECT_EQ(MonthName(c.names, 5), c.may) << c.name;
    EXPECT_EQ(MonthName(c.names, 9), c.september) << c.name;
    EXPECT_EQ(MonthName(c.names, 12), c.december) << c.name;
  }
}

TEST(FixedLists, MonthOutsideTheYearHasNoName) {
  // 0 and 13 lie just outside 1..12 and -1 is negative; each must give an empty text rather than a
  // neighbouring month.
  for (int month : {0, 13, -1}) EXPECT_EQ(MonthName(kMonthNominativeUpper, month), "") << month;
}

TEST(FixedLists, ZoneListsHoldEveryPositionOfTheZoneTable) {
  // Ties the zone lists' length to the zone table at compile time, so growing one without the
  // other stops the build.
  static_assert(kZoneListLength == static_cast<std::size_t>(kZoneCount));
  struct Case {
    const char* name;
    const ZoneNames& names;
    std::string_view greenwich, moscow, last;
  };
  // Each window words the same clocks its own way; the first, Moscow's and
  // the last entry pin the order.
  const Case cases[] = {
      {"day", kDayZoneNames, "Гринвичское (всемирное)", "Московское (время 3-го пояса)",
       "Исландское (время 23-го пояса)"},
      {"position", kPositionZoneNames, "Гринвичское (всемирое) ", "Московское (время  3-го  пояса)",
       "Исландское (время  23-го  пояса)"},
      {"month", kMonthZoneNames, "Гринвичское (Всемирное) (время 0-го пояса)",
       "Московское (время 3-го пояса)", "Исландское (время 23-го пояса)"},
      {"route", kRouteZoneNames, "Гринвичское  всемирное", "Московское", "Исландское"},
      {"printout", kPrintZoneNames, "ГРИНВИЧСКОЕ", "МОСКОВСКОЕ", " 23-ГО ПОЯСА"},
      {"cities", kZoneCities, "(Часовой пояс №0)   Лондон,Дублин,Эдинбург,Касабланка,Дакар,Аккра",
       "(Часовой пояс №3)  Санкт-Петербург,Мурманск,Багдад,Кувейт,Найроби",
       "(Часовой пояс №23)  Средн.и южн.часть Гренландии,Готхоб,Рейкъявик,Азорские о-ва"},
  };
  for (const Case& c : cases) {
    ExpectFull(c.names, c.name);
    // Compared exactly, blanks and letter case included, since each list spells the same zone its
    // own way.
    EXPECT_EQ(c.names[0], c.greenwich) << c.name;
    EXPECT_EQ(c.names[3], c.moscow) << c.name;
    EXPECT_EQ(c.names[24], c.last) << c.name;
  }
  // Position 14 is the second clock of zone 13, west of the date line.
  EXPECT_EQ(kZoneCities[14], "(Часовой пояс №13)  Алеутские о-ва, Гавайские о-ва, Ном");
  // The route list names this clock by its zone number instead of by cities.
  EXPECT_EQ(kRouteZoneNames[14], "Время 13 пояса");
}

TEST(FixedLists, KindsOfDayFollowTheKindNumbers) {
  for (const DayKindNames* names : {&kDayKindLabels, &kDayKindWords, &kDayKindBandWords}) {
    EXPECT_EQ(KindName(*names, EventKind::AllEvents), "");
    // Index 0 is skipped, and ExpectFull is not used, because these lists are expected to hold an
    // empty name there: the one KindName gives for AllEvents.
    for (std::size_t k = 1; k < kDayKindCount; ++k) EXPECT_FALSE((*names)[k].empty()) << k;
  }
  EXPECT_EQ(KindName(kDayKindLabels, EventKind::PolarDay), "ПОЛЯРНЫЙ    ДЕНЬ");
  EXPECT_EQ(KindName(kDayKindLabels, EventKind::TwilightDays), "СУМЕРЕЧНЫЕ   СУТКИ");
  EXPECT_EQ(KindName(kDayKindWords, EventKind::TwilightDay), "сумеречный день");
  EXPECT_EQ(KindName(kDayKindWords, EventKind::WhiteNight), "белая ночь");
  // A chart's band spans many days: white nights in the plural.
  EXPECT_EQ(KindName(kDayKindBandWords, EventKind::WhiteNight), "белые ночи");
  EXPECT_EQ(KindName(kDayKindBandWords, EventKind::PolarNight), "полярная ночь");
}

TEST(FixedLists, EventNamesFollowTheEventPositions) {
  // ASSERT stops the test when the sizes differ, so the indexing below cannot run past the names.
  ASSERT_EQ(kEventNames.size(), std::size(kEventPositions));
  EXPECT_EQ(kEventNames[IndexOf(EventPosition::Sunrise)], "Восход");
  EXPECT_EQ(kEventNames[IndexOf(EventPosition::Sunset)], "Заход");
  EXPECT_EQ(kEventNames[IndexOf(EventPosition::Dawn)], "Рассвет");
  EXPECT_EQ(kEventNames[IndexOf(EventPosition::Darkness)], "Темнота");
}

}  // namespace
}  // namespace natlight
