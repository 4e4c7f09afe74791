#pragma once
// The 25 legal clocks every window offers, and the conversion between a zone
// clock time and local mean time.

#include <array>
#include <optional>
#include <string_view>

#include "core/astro/numbers.hpp"
#include "core/astro/summer_time.hpp"

namespace natlight {

struct ZoneEntry {
  int zone;               // number in the 24-zone count; 13 appears twice
  int offset;             // hours ahead of Universal Time, without summer time
  std::string_view hint;  // cities of the zone, shown under the route task's list
};

inline constexpr int kZoneCount = 25;

// Position in every window's zone list (ZoneIndex 0..24) -> entry. Offsets
// are those of legal clocks: the Russian zones already hold the decree hour.
inline constexpr std::array<ZoneEntry, kZoneCount> kZones{{
    {0, 0, "(Часовой пояс №0)   Лондон,Дублин,Эдинбург,Касабланка,Дакар,Аккра"},
    {1, 1,
     "(Часовой пояс №1)  Берлин,Осло,Стокгольм,Рим,Берн,Брюссель,Вена,Лиссабон,Варшава,Париж,Мадрид,Прага"},
    {2, 2, "(Часовой пояс №2)  Афины,Анкара,Хельсинки,Стамбул,Израиль,Каир,Хартум,Хараре,Претория"},
    {3, 3, "(Часовой пояс №3)  Санкт-Петербург,Мурманск,Багдад,Кувейт,Найроби"},
    {4, 4, "(Часовой пояс №4)  Архангельск,Самара,Волгоград,Тбилиси,Абу-Даби"},
    {5, 5, "(Часовой пояс №5)  Екатеринбург,Челябинск,Оренбург,Ташкент,Исламбад,Карачи"},
    {6, 6, "(Часовой пояс №6) "},
    {7, 7, "(Часовой пояс №7)  Норильск,Новосибирск,Бангкок,Джакакрта,Ханой"},
    {8, 8, "(Часовой пояс №8)  Хатанга,Болайбо,Братск,Улан-Батор,Пекин,Гонконг,Сингапур,Перт"},
    {9, 9, "(Часовой пояс №9)  Тикси,Якутск,Чита,Алдан,Токио,Осака,Саппоро,Сеул"},
    {10, 10, "(Часовой пояс №10)  Владивосток,Верхоянск,Гуам,Хабарт,Канберра,Мельнбурн"},
    {11, 11, "(Часовой пояс №11)  Сахалин,Соломоновы о-ва,Новая Каледония"},
    {12, 12, "(Часовой пояс №12)  Певек, Фиджен,Велингтон(Нов.Зеландия),Окленд,Маршаловы о-ва"},
    {13, 13, "(Часовой пояс №13)  Анадырь,о-в Врангеля,Уэлен"},
    {13, -11, "(Часовой пояс №13)  Алеутские о-ва, Гавайские о-ва, Ном"},
    {14, -10, " (Часовой пояс №14)  Гавайи"},
    {15, -9, "(Часовой пояс №15) "},
    {16, -8, " (Часовой пояс №16)  Аклавик,Ванкувер,Сиетл,Сан-Франциско,Лос-Анджелес,Тихуана"},
    {17, -7, " (Часовой пояс №17)  Аризона,Денвер"},
    {18, -6, "(Часовой пояс №18)  Черчил,Чикакго,Мехико,Тегусигальпа,Саскачеван"},
    {19, -5, "(Часовой пояс №19)  Оттава,Нью-Йорк,Саванна,Гаванна,Индиана(Восточная),Богота,Лима"},
    {20, -4, "(Часовой пояс №20)  Каракас,Ла-Пас,Сантьяго,Асунсьон,Буэнос-Айрес"},
    {21, -3, "(Часовой пояс №21)  Готхоб,Бразилия,Монтевидео,Рио-де-Жанейро"},
    {22, -2, "(Часовой пояс №22)  Северная часть Гренландии"},
    {23, -1, "(Часовой пояс №23)  Средн.и южн.часть Гренландии,Готхоб,Рейкъявик,Азорские о-ва"},
}};

struct ZoneChoice {
  std::string_view hint;
  // Hours the chosen clock is ahead of Universal Time, summer hour included.
  int zone_number;
};

// Hint and zone number of a list position with the summer-time switch.
// Position 0 is Universal Time and has no summer hour. A position outside
// 0..24 (text typed into the list) gives nullopt: the caller keeps its
// previous hint and zone number.
std::optional<ZoneChoice> ZoneCities(int zone_index, Summer summer);
// The zone number part of ZoneCities.
std::optional<int> ZoneNumber(int zone_index, Summer summer);

// Local mean time in decimal hours of a zone clock time at a longitude (east
// positive). Not wrapped into 0..24.
double ZoneTimeToLocalMean(DegMin longitude, HourMin clock, int zone_number);
// The inverse: zone clock time in decimal hours = zone number + local mean
// time - longitude in hours. Not wrapped either.
double LocalMeanToZoneTime(DegMin longitude, double local_mean_hours, int zone_number);

// Local mean time / 24, the day fraction of the sun position routines.
DayFraction LocalMeanToDayFraction(double local_mean_hours);

}  // namespace natlight
