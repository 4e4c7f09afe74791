#pragma once
// The fixed lists every window, printout, chart and the command line show:
// month names in each grammatical form in use, each window's zone list, the
// cities of each zone, the sky conditions, the kinds of day and the events in
// words. Each list is written once here; item m - 1 of a month list is month
// m, item i of a zone list is zone index i, item k of a kind list is the kind
// of day numbered k (0, every event happens, has no words).

#include <array>
#include <optional>
#include <string_view>

#include "core/astro/events.hpp"
#include "core/astro/summer_time.hpp"

namespace natlight {

inline constexpr std::size_t kMonthCount = 12;
inline constexpr std::size_t kZoneListLength = 25;
inline constexpr std::size_t kDayKindCount = 6;

using MonthNames = std::array<std::string_view, kMonthCount>;
using ZoneNames = std::array<std::string_view, kZoneListLength>;
using DayKindNames = std::array<std::string_view, kDayKindCount>;

// ---- Months ----------------------------------------------------------------

// "ЯНВАРЬ": the month lists of the day and month windows, the month printout.
inline constexpr MonthNames kMonthNominativeUpper{"ЯНВАРЬ",   "ФЕВРАЛЬ", "МАРТ",   "АПРЕЛЬ",
                                                  "МАЙ",      "ИЮНЬ",    "ИЮЛЬ",   "АВГУСТ",
                                                  "СЕНТЯБРЬ", "ОКТЯБРЬ", "НОЯБРЬ", "ДЕКАБРЬ"};
// "ЯНВАРЯ": the month lists of the sun position and route windows.
inline constexpr MonthNames kMonthGenitiveUpper{"ЯНВАРЯ",   "ФЕВРАЛЯ", "МАРТА",  "АПРЕЛЯ",
                                                "МАЯ",      "ИЮНЯ",    "ИЮЛЯ",   "АВГУСТА",
                                                "СЕНТЯБРЯ", "ОКТЯБРЯ", "НОЯБРЯ", "ДЕКАБРЯ"};
// "Январь": a daylight chart's title and day axis.
inline constexpr MonthNames kMonthNominativeTitle{"Январь",   "Февраль", "Март",   "Апрель",
                                                  "Май",      "Июнь",    "Июль",   "Август",
                                                  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
// "январь": a month in the middle of a sentence ("сентябрь 1997 г.").
inline constexpr MonthNames kMonthNominativeLower{"январь",   "февраль", "март",   "апрель",
                                                  "май",      "июнь",    "июль",   "август",
                                                  "сентябрь", "октябрь", "ноябрь", "декабрь"};
// "января": a date in a sentence ("24 сентября 1997 г.").
inline constexpr MonthNames kMonthGenitiveLower{"января",   "февраля", "марта",  "апреля",
                                                "мая",      "июня",    "июля",   "августа",
                                                "сентября", "октября", "ноября", "декабря"};
// "янв": the year axis of a daylight chart.
inline constexpr MonthNames kMonthShort{"янв", "фев", "мар", "апр", "май", "июн",
                                        "июл", "авг", "сен", "окт", "ноя", "дек"};

// Month m (1..12) of a list; empty for any other number.
constexpr std::string_view MonthName(const MonthNames& names, int month) {
  return month >= 1 && month <= static_cast<int>(kMonthCount) ? names[static_cast<std::size_t>(month - 1)]
                                                              : std::string_view{};
}

// ---- Zones -----------------------------------------------------------------
// Each window has its own wording of the same 25 clocks; the texts are kept
// as the windows show them, misprints included.

// The daily events window's zone list.
inline constexpr ZoneNames kDayZoneNames{
    "Гринвичское (всемирное)",
    "Средневропейское (время 1-го пояса)",
    "Восточноевропейское (время 2-го пояса)",
    "Московское (время 3-го пояса)",
    "Волжское (время 4-го пояса)",
    "Уральское (время 5-го пояса)",
    "Западносибирское (время 6-го пояса)",
    "Енисейское (время 7-го пояса)",
    "Иркутское (время 8-го пояса)",
    "Амурское (время 9-го пояса)",
    "Приморское (время 10-го пояса)",
    "Магаданско (время 11-го пояса)",
    "Камчатское (время 12-го пояса)",
    "Чукотское (время 13-го пояса)",
    "Время 13 пояса",
    "Фербенское (время 14-го пояса)",
    "Юконское (время 15-го пояса)",
    "Тихоокеанское (время 16-го пояса)",
    "Горное (время 17-го пояса)",
    "Центральное (время 18-го пояса)",
    "Восточное (Вашингтонское) (время 19-го пояса)",
    "Атлантическое (время 20-го пояса)",
    "Время 21 пояса",
    "Время 22 пояса",
    "Исландское (время 23-го пояса)",
};

// The sun position window's zone list.
inline constexpr ZoneNames kPositionZoneNames{
    "Гринвичское (всемирое) ",
    "Среднеевропейское (время  1-го  пояса)",
    "Восточноевропейское (время  2-го  пояса)",
    "Московское (время  3-го  пояса)",
    "Волжское (время  4-го  пояса)",
    "Уральское (Екатеринбургское) (время  5-го  пояса)",
    "Западносибирское (Омское) (время  6-го  пояса)",
    "Енисейское (Красноярское) (время  7-го  пояса)",
    "Иркутское (время  8-го  пояса)",
    "Амурское (Читинское) (время  9-го  пояса)",
    "Приморское (Хабаровское) (время  10-го  пояса)",
    "Магаданское (Охотское) (время  11-го  пояса)",
    "Камчатское (время  12-го  пояса)",
    "Чукотское (Анадырьское) (время  13-го  пояса)",
    "Время 13-го пояса",
    "Фербенское (время  14-го  пояса)",
    "Юконское (время  15-го  пояса)",
    "Тихоокеанское (время  16-го  пояса)",
    "Горное (время  17-го  пояса)",
    "Центральное (время  18-го  пояса)",
    "Восточное (Вашингтонское) (время  19-го  пояса)",
    "Атлантическое (время  20-го  пояса)",
    "Время 21-го пояса",
    "Время 22-го пояса",
    "Исландское (время  23-го  пояса)",
};

// The month table window's zone list, also the legal clock's name on a
// daylight chart's time axis.
inline constexpr ZoneNames kMonthZoneNames{
    "Гринвичское (Всемирное) (время 0-го пояса)",
    "Среднеевропейское (время 1-го пояса)",
    "Восточноевропейское (время 2-го пояса)",
    "Московское (время 3-го пояса)",
    "Волжское (время 4-го пояса)",
    "Уральское (Екатеринбургское) (время 5-го пояса)",
    "Западносибирское (Омское) (время 6-го пояса)",
    "Енисейское (Красноярское ) (время 7-го пояса)",
    "Иркутское (время 8-го пояса)",
    "Амурское (Читинское ) (время 9-го пояса)",
    "Приморское (Хабаровское ) (время 10-го пояса)",
    "Магаданское (Охотское) (время 11-го пояса)",
    "Камчатское (время 12-го пояса)",
    "Чукотское (Анадырское ) (время 13-го пояса)",
    "Время 13-го пояса",
    "Фербенское (время 14-го пояса)",
    "Юконское (время 15-го пояса)",
    "Тихоокеанское (время 16-го пояса)",
    "Горное  (время 17-го пояса)",
    "Центральное  (время 18-го пояса)",
    "Восточное (Вашингтонское ) (время 19-го пояса)",
    "Атлантическое (время 20-го пояса)",
    "Время 21-го пояса",
    "Время 22-го пояса",
    "Исландское (время 23-го пояса)",
};

// The route input window's zone list; its item names the zone in the route
// results' header.
inline constexpr ZoneNames kRouteZoneNames{
    "Гринвичское  всемирное",
    "Среднеевропейское ",
    "Восточноевропейское",
    "Московское",
    "Волжское",
    "Уральское ",
    "Западносибирское (Омское)",
    "Енисейское (Красноярское)",
    "Иркутское",
    "Амурское (Читинское)",
    "Приморское (Хабаровское)",
    "Магаданское (Охотское)",
    "Камчатское",
    "Чукотское (Анадырьское)",
    "Время 13 пояса",
    "Фербенское",
    "Юконское",
    "Тихоокеанское",
    "Горное (Аризона)",
    "Центральное (США, Канада)",
    "Восточное (Вашингтонское)",
    "Атлантическое",
    "Время 21 пояса",
    "Среднеатлантическое",
    "Исландское",
};

// The legal clock's name in the month printout's header ("ВРЕМЯ МОСКОВСКОЕ").
inline constexpr ZoneNames kPrintZoneNames{
    "ГРИНВИЧСКОЕ",    " 1-ГО ПОЯСА",      " 2-ГО ПОЯСА",  "МОСКОВСКОЕ",   "ВОЛЖСКОЕ",
    "УРАЛЬСКОЕ",      "ЗАПАДНОСИБИРСКОЕ", "ЕНИСЕЙСКОЕ",   "ИРКУТСКОЕ",    "АМУРСКОЕ(ЧИТИНСКОЕ)",
    "ПРИМОРСКОЕ",     "МАГАДАНСКОЕ",      "КАМЧАТСКОЕ",   "ЧУКОТСКОЕ",    " 13-ГО ПОЯСА",
    " 14-ГО ПОЯСА",   " 15-ГО ПОЯСА",     " 16-ГО ПОЯСА", " 17-ГО ПОЯСА", " 18-ГО ПОЯСА",
    " ВАШИНГТОНСКОЕ", " 20-ГО ПОЯСА",     " 21-ГО ПОЯСА", " 22-ГО ПОЯСА", " 23-ГО ПОЯСА"};

// The cities of each zone, shown under the route window's zone list.
inline constexpr ZoneNames kZoneCities{
    "(Часовой пояс №0)   Лондон,Дублин,Эдинбург,Касабланка,Дакар,Аккра",
    "(Часовой пояс №1)  Берлин,Осло,Стокгольм,Рим,Берн,Брюссель,Вена,Лиссабон,Варшава,Париж,Мадрид,Прага",
    "(Часовой пояс №2)  Афины,Анкара,Хельсинки,Стамбул,Израиль,Каир,Хартум,Хараре,Претория",
    "(Часовой пояс №3)  Санкт-Петербург,Мурманск,Багдад,Кувейт,Найроби",
    "(Часовой пояс №4)  Архангельск,Самара,Волгоград,Тбилиси,Абу-Даби",
    "(Часовой пояс №5)  Екатеринбург,Челябинск,Оренбург,Ташкент,Исламбад,Карачи",
    "(Часовой пояс №6) ",
    "(Часовой пояс №7)  Норильск,Новосибирск,Бангкок,Джакакрта,Ханой",
    "(Часовой пояс №8)  Хатанга,Болайбо,Братск,Улан-Батор,Пекин,Гонконг,Сингапур,Перт",
    "(Часовой пояс №9)  Тикси,Якутск,Чита,Алдан,Токио,Осака,Саппоро,Сеул",
    "(Часовой пояс №10)  Владивосток,Верхоянск,Гуам,Хабарт,Канберра,Мельнбурн",
    "(Часовой пояс №11)  Сахалин,Соломоновы о-ва,Новая Каледония",
    "(Часовой пояс №12)  Певек, Фиджен,Велингтон(Нов.Зеландия),Окленд,Маршаловы о-ва",
    "(Часовой пояс №13)  Анадырь,о-в Врангеля,Уэлен",
    "(Часовой пояс №13)  Алеутские о-ва, Гавайские о-ва, Ном",
    " (Часовой пояс №14)  Гавайи",
    "(Часовой пояс №15) ",
    " (Часовой пояс №16)  Аклавик,Ванкувер,Сиетл,Сан-Франциско,Лос-Анджелес,Тихуана",
    " (Часовой пояс №17)  Аризона,Денвер",
    "(Часовой пояс №18)  Черчил,Чикакго,Мехико,Тегусигальпа,Саскачеван",
    "(Часовой пояс №19)  Оттава,Нью-Йорк,Саванна,Гаванна,Индиана(Восточная),Богота,Лима",
    "(Часовой пояс №20)  Каракас,Ла-Пас,Сантьяго,Асунсьон,Буэнос-Айрес",
    "(Часовой пояс №21)  Готхоб,Бразилия,Монтевидео,Рио-де-Жанейро",
    "(Часовой пояс №22)  Северная часть Гренландии",
    "(Часовой пояс №23)  Средн.и южн.часть Гренландии,Готхоб,Рейкъявик,Азорские о-ва",
};

struct ZoneChoice {
  std::string_view hint;  // the zone's cities
  // Hours the chosen clock is ahead of Universal Time, summer hour included.
  int zone_number;
};

// Cities and zone number of a list position with the summer-time switch;
// nullopt for a position outside 0..24 (a list not yet filled): the caller
// keeps what it shows.
std::optional<ZoneChoice> ZoneCities(int zone_index, Summer summer);

// ---- Sky conditions --------------------------------------------------------

// The sky conditions that divide the direct light of the sun and the moon,
// by their codes, in the order of the moon window's list; the command line's
// help names them in the same words.
struct SkyConditionName {
  int code;
  std::string_view words;
};
inline constexpr std::array<SkyConditionName, 4> kSkyConditions{{
    {1, "ясно или рассеянная облачность"},
    {2, "тонкая облачность на Солнце, Луне"},
    {3, "средняя облачность"},
    {10, "сплошная плотная облачность"},
}};

// ---- Kinds of day ----------------------------------------------------------

// The daily events window's red labels.
inline constexpr DayKindNames kDayKindLabels{
    "", "СУМЕРЕЧНЫЙ  ДЕНЬ", "ПОЛЯРНЫЙ    ДЕНЬ", "СУМЕРЕЧНЫЕ   СУТКИ", "БЕЛАЯ   НОЧЬ", "ПОЛЯРНАЯ    НОЧЬ"};
// In a sentence or a table cell: the CSV answers and the readable year table.
inline constexpr DayKindNames kDayKindWords{
    "", "сумеречный день", "полярный день", "сумеречные сутки", "белая ночь", "полярная ночь"};
// Over the bands of a daylight chart, where a run of days carries one name.
inline constexpr DayKindNames kDayKindBandWords{
    "", "сумеречный день", "полярный день", "сумеречные сутки", "белые ночи", "полярная ночь"};

// The words of a kind of day from one of the lists above.
constexpr std::string_view KindName(const DayKindNames& names, EventKind kind) {
  return names[static_cast<std::size_t>(kind)];
}

// ---- Events ----------------------------------------------------------------

// Sunrise, sunset, dawn and darkness, in the order of an event's position.
inline constexpr std::array<std::string_view, 4> kEventNames{"Восход", "Заход", "Рассвет", "Темнота"};

}  // namespace natlight
