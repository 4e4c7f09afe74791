#include "core/tasks/month_solve.hpp"

#include "core/astro/clock.hpp"
#include "core/astro/events.hpp"
#include "core/astro/zones.hpp"
#include "core/tasks/stored_fields.hpp"
#include "core/text/fixed_lists.hpp"

namespace natlight {
namespace {

// The grid's two halves: days 1..16 on the left, days 17..31 on the right.
enum class MonthHalf { Left, Right };

// Widths of the time cells, in the order of the event positions (sunrise,
// sunset, dawn, darkness), and the blanks of an event that does not happen.
constexpr int kTimeWidth[4] = {8, 10, 10, 8};
constexpr int kLeftBlanks[4] = {10, 11, 11, 11};
constexpr int kRightBlanks = 12;

// One time cell. A time outside the clock face is moved by a day first; the
// right half writes such a darkness one character wider.
std::string TimeCell(HourMin t, EventPosition position, MonthHalf half) {
  if (!Happens(t))
    return std::string(half == MonthHalf::Right ? kRightBlanks : kLeftBlanks[IndexOf(position)], ' ');
  int width = kTimeWidth[IndexOf(position)];
  if (NeedsWrap(t)) {
    t = WrapEventTime(t);
    if (half == MonthHalf::Right && position == EventPosition::Darkness) width = 9;
  }
  return ClockFieldText(ClockOf(t), width);
}

// The two cells (columns within the half, 1..4 = sunrise..darkness) that a
// kind of day overwrites with its words.
struct KindWords {
  int first;
  std::string_view first_text;
  std::string_view second_left;
  std::string_view second_right;
};

const KindWords* WordsOf(EventKind kind) {
  static const KindWords twilightDay{1, " сумереч", "ный  день", "ный  день"};
  static const KindWords polarDay{2, " полярный", " день", " день"};
  static const KindWords twilightDays{2, "   сумереч", "ные  сутки", "ные  сутки"};
  static const KindWords whiteNight{3, "     белая", "   ночь", "   ночь"};
  static const KindWords polarNight{2, " полярная", " ночь", "   ночь"};
  switch (kind) {
    case EventKind::TwilightDay: return &twilightDay;
    case EventKind::PolarDay: return &polarDay;
    case EventKind::TwilightDays: return &twilightDays;
    case EventKind::WhiteNight: return &whiteNight;
    case EventKind::PolarNight: return &polarNight;
    case EventKind::AllEvents: break;
  }
  return nullptr;
}

void WriteDay(MonthCells& cells, int day, const DayEvents& events) {
  const MonthHalf half = day >= 17 ? MonthHalf::Right : MonthHalf::Left;
  const int row = half == MonthHalf::Right ? day - 16 : day;
  const int first = half == MonthHalf::Right ? 6 : 1;  // the day's column
  auto& r = cells[row];
  r[first] = FormatInt(day, 6);
  for (EventPosition position : kEventPositions)
    r[first + 1 + IndexOf(position)] = TimeCell(events.times.At(position), position, half);
  if (const KindWords* w = WordsOf(events.kind)) {
    r[first + w->first] = w->first_text;
    r[first + w->first + 1] = half == MonthHalf::Right ? w->second_right : w->second_left;
  }
}

void WriteHeadings(MonthCells& cells) {
  for (int half = 0; half < 2; ++half)
    for (int i = 0; i < 5; ++i) cells[0][1 + half * 5 + i] = kMonthHeadings[i];
}

}  // namespace

MonthCells ClearedMonthCells() {
  MonthCells cells;
  WriteHeadings(cells);
  for (int row = 1; row < kMonthRows; ++row)
    for (int col = 1; col < kMonthColumns; ++col) cells[row][col] = kMonthCleared;
  return cells;
}

Solved<MonthResult> SolveMonth(const MonthInput& in, SolarMode mode) {
  const auto fields = ReadPlaceFields(in.latitude, in.longitude, in.height, ThirdField::Height);
  if (const Refusal* r = RefusalOf(fields)) return *r;
  const PlaceFields& f = std::get<PlaceFields>(fields);

  const YearSince1900 year = in.year - 1900;
  const double heightKm = f.height_m * 0.001;
  // The zone list is pick-only, so the index always names an entry.
  const int zoneNumber = ZoneNumber(in.zone_index, SummerTimeOf(in.summer));

  // Built in place: the grid is 187 strings.
  Solved<MonthResult> solved{std::in_place_type<MonthResult>};
  MonthResult& result = std::get<MonthResult>(solved);
  // Every cell of the grid but column 0 is written below: the headings, the
  // days, the blanks of the days the month lacks, and the clearing texts of
  // row 16 of the right half, which no day reaches.
  WriteHeadings(result.cells);
  result.place = f.place;
  result.days = DaysInMonthIn(mode, in.month, in.year);
  for (int day = 1; day <= result.days; ++day) {
    result.events[day - 1] = SunEventsIn(mode, f.place.latitude, f.place.longitude, heightKm,
                                         MakeDayMonth(day, in.month), year, zoneNumber);
    WriteDay(result.cells, day, result.events[day - 1]);
  }
  for (int day = result.days + 1; day <= 31; ++day) {
    auto& r = result.cells[day - 16];
    r[6] = "    ";
    for (int col = 7; col <= 10; ++col) r[col] = kMonthCleared;
  }
  for (int col = 6; col <= 10; ++col) result.cells[16][col] = kMonthCleared;
  return solved;
}

std::vector<std::string> MonthLines(const MonthInput& in) {
  stored::Lines lines;
  stored::Put(lines, kMonthLayout, MonthLine::Month, in.month);
  stored::Put(lines, kMonthLayout, MonthLine::Year, in.year);
  stored::Put(lines, kMonthLayout, MonthLine::Zone, in.zone_index);
  stored::Put(lines, kMonthLayout, MonthLine::Latitude, in.latitude);
  stored::Put(lines, kMonthLayout, MonthLine::Longitude, in.longitude);
  stored::Put(lines, kMonthLayout, MonthLine::Place, in.place);
  stored::Put(lines, kMonthLayout, MonthLine::Height, in.height);
  stored::Put(lines, kMonthLayout, MonthLine::Summer, static_cast<int>(SummerTimeOf(in.summer)));
  return lines;
}

MonthInput MonthInputFromLines(const LoadedLines& loaded) {
  MonthInput in;
  if (!loaded.ok()) return in;
  const stored::Lines& lines = loaded.lines;
  in.month = stored::ListEntry(lines, MonthLine::Month, 1, 12, in.month);
  in.year = stored::SpinValue(lines, MonthLine::Year, kFirstYear, kLastYear, in.year);
  in.zone_index = stored::ListEntry(lines, MonthLine::Zone, 0, kZoneCount - 1, in.zone_index);
  in.latitude = stored::Text(lines, MonthLine::Latitude);
  in.longitude = stored::Text(lines, MonthLine::Longitude);
  in.place = stored::Text(lines, MonthLine::Place);
  in.height = stored::Text(lines, MonthLine::Height);
  in.summer =
      !HasSummerTime(in.zone_index) ? CheckState::Unchecked : stored::SummerBox(lines, MonthLine::Summer);
  return in;
}

}  // namespace natlight
