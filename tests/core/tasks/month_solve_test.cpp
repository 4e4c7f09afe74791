// Monthly table task: grid texts, kinds of day, month lengths, refusals and
// the stored lines.

#include "core/tasks/month_solve.hpp"

#include <gtest/gtest.h>

#include "support/refusals.hpp"

namespace natlight {
namespace {

MonthInput Moscow(int month = 9, int year = 1997, const char* latitude = "56.00") {
  MonthInput in;
  in.place = "Москва";
  in.latitude = latitude;
  in.longitude = "37.37";
  in.height = "0";
  in.month = month;
  in.year = year;
  return in;
}

MonthCells Cells(const MonthInput& in) {
  const auto solved = SolveMonth(in);
  if (const Refusal* r = RefusalOf(solved)) {
    ADD_FAILURE() << "refused: " << r->line();
    return {};
  }
  return std::get<MonthResult>(solved).cells;
}

using Row = std::array<std::string, 5>;

// Cells of one day: columns 1..5 for days 1..16, 6..10 for 17..31.
Row DayCells(const MonthCells& cells, int day) {
  const bool right = day >= 17;
  const auto& r = cells[right ? day - 16 : day];
  const int first = right ? 6 : 1;
  return {r[first], r[first + 1], r[first + 2], r[first + 3], r[first + 4]};
}

// Worked example: September 1997, Moscow time, 56°00' N 37°37' E, height 0.
TEST(MonthSolve, WorkedExample) {
  const MonthCells cells = Cells(Moscow());
  EXPECT_EQ(DayCells(cells, 1), (Row{"     1", "    5.34", "     19.23", "      4.54", "   20.02"}));
  EXPECT_EQ(DayCells(cells, 24), (Row{"    24", "    6.18", "     18.22", "      5.41", "   18.59"}));
  // Day 31 does not exist: four and six blanks.
  EXPECT_EQ(DayCells(cells, 31), (Row{"    ", "      ", "      ", "      ", "      "}));
  // Row 16 of the right half keeps the clearing texts.
  EXPECT_EQ(DayCells(cells, 32), (Row{"      ", "      ", "      ", "      ", "      "}));
}

TEST(MonthSolve, HeadingsAndEmptyFirstColumn) {
  const MonthCells cells = Cells(Moscow());
  const std::array<std::string, kMonthColumns> headings = {"",           "Число",      " Восход", "    Заход",
                                                           "   Рассвет", "Темнота",    "Число",   " Восход",
                                                           "    Заход",  "   Рассвет", "Темнота"};
  EXPECT_EQ(cells[0], headings);
  for (int row = 0; row < kMonthRows; ++row) EXPECT_EQ(cells[row][0], "") << "row " << row;
  EXPECT_EQ(ClearedMonthCells()[0], headings);
  EXPECT_EQ(ClearedMonthCells()[16][1], "      ");
}

// Each kind of day writes its two words into its two cells; an event that
// does not happen leaves 10 or 11 blanks on the left, 12 on the right. The
// right half's polar night is "   ночь", the left half's " ночь".
TEST(MonthSolve, KindsOfDay) {
  struct Case {
    const char* what;
    MonthInput in;
    int day;
    Row want;
  };
  const Case cases[] = {
      {"polar day, left",
       Moscow(6, 1997, "70.00"),
       1,
       {"     1", "          ", " полярный", " день", "           "}},
      {"polar day, right",
       Moscow(6, 1997, "70.00"),
       30,
       {"    30", "            ", " полярный", " день", "            "}},
      {"twilight day (times 9.43 and 14.55 on the 1st)",
       Moscow(12, 1997, "70.00"),
       1,
       {"     1", " сумереч", "ный  день", "      9.43", "   14.55"}},
      {"white night",
       Moscow(6, 1997, "65.00"),
       1,
       {"     1", "    2.04", "     22.50", "     белая", "   ночь"}},
      {"polar night, left",
       Moscow(12, 1997, "80.00"),
       1,
       {"     1", "          ", " полярная", " ночь", "           "}},
      {"polar night, right",
       Moscow(12, 1997, "80.00"),
       17,
       {"    17", "            ", " полярная", "   ночь", "            "}},
      {"twilight all day round",
       Moscow(10, 1997, "89.00"),
       1,
       {"     1", "          ", "   сумереч", "ные  сутки", "           "}},
  };
  for (const Case& c : cases) EXPECT_EQ(DayCells(Cells(c.in), c.day), c.want) << c.what;
}

// June at 70° N is a polar day from the first to the last day.
TEST(MonthSolve, PolarDayEveryDayOfJune) {
  const MonthCells cells = Cells(Moscow(6, 1997, "70.00"));
  for (int day = 1; day <= 30; ++day) {
    const Row r = DayCells(cells, day);
    EXPECT_EQ(r[2], " полярный") << "day " << day;
    EXPECT_EQ(r[3], " день") << "day " << day;
  }
}

// Times outside the clock face are moved by a day; the right half writes a
// moved darkness 9 wide. Longitude 100° W on Moscow time puts sunset and
// darkness past midnight.
TEST(MonthSolve, WrappedTimes) {
  MonthInput west = Moscow();
  west.longitude = "-100.00";
  const MonthCells cells = Cells(west);
  EXPECT_EQ(DayCells(cells, 1), (Row{"     1", "   14.44", "      4.33", "     14.05", "    5.13"}));
  EXPECT_EQ(DayCells(cells, 17), (Row{"    17", "   15.15", "      3.51", "     14.38", "     4.28"}));

  // 170° E: the morning times come out negative and gain a day.
  MonthInput east = Moscow();
  east.longitude = "170.00";
  EXPECT_EQ(DayCells(Cells(east), 1), (Row{"     1", "   20.45", "     10.33", "     20.06", "   11.13"}));
}

TEST(MonthSolve, DaysOfTheMonth) {
  struct Case {
    int month, year, days;
  };
  const Case cases[] = {{2, 1997, 28}, {2, 1996, 29}, {2, 2000, 29},
                        {2, 2100, 29}, {9, 1997, 30}, {1, 1997, 31}};
  for (const Case& c : cases) {
    const auto solved = SolveMonth(Moscow(c.month, c.year));
    const MonthResult& r = std::get<MonthResult>(solved);
    EXPECT_EQ(r.days, c.days) << c.month << "/" << c.year;
    for (int day = 17; day <= 31; ++day) {
      const bool blank = day > c.days;
      EXPECT_EQ(DayCells(r.cells, day)[0] == "    ", blank)
          << "day " << day << " of " << c.month << "/" << c.year;
      if (!blank) {
        EXPECT_EQ(DayCells(r.cells, day)[0], FormatInt(day, 6));
      }
    }
  }
}

// Places below sea level take the horizon dip as at sea level: sunrise and
// sunset as at height 0 (dawn and darkness follow their own formula, which
// has no dip in it), and never a text that is not a time.
TEST(MonthSolve, NegativeHeight) {
  MonthInput below = Moscow();
  below.height = "-28";
  const MonthCells low = Cells(below);
  const MonthCells sea = Cells(Moscow());
  for (int day = 1; day <= 30; ++day) {
    const Row l = DayCells(low, day);
    const Row s = DayCells(sea, day);
    EXPECT_EQ(l[1], s[1]) << "sunrise, day " << day;
    EXPECT_EQ(l[2], s[2]) << "sunset, day " << day;
    for (const std::string& cell : l)
      EXPECT_EQ(cell.find_first_not_of(" .0123456789"), std::string::npos) << cell;
  }
  // A real height moves the times: 1000 m gives an earlier sunrise.
  MonthInput high = Moscow();
  high.height = "1000";
  EXPECT_NE(DayCells(Cells(high), 1)[1], DayCells(sea, 1)[1]);
}

TEST(MonthSolve, ResultKeepsTheReadPlace) {
  MonthInput in = Moscow();
  in.latitude = " 56,30 ";
  in.longitude = "-136.00";
  const auto solved = SolveMonth(in);
  const MonthResult& r = std::get<MonthResult>(solved);
  EXPECT_EQ(r.place.latitude.value, 56.30);
  EXPECT_EQ(r.place.longitude.value, -136.00);
}

TEST(MonthSolve, Refusals) {
  struct Case {
    const char* latitude;
    const char* longitude;
    const char* height;
    std::optional<Message> refused;
  };
  const Case cases[] = {
      {"-70.00", "37.37", "0", std::nullopt},
      {"-70.01", "37.37", "0", Message::SouthLatitudeLimit},
      {"90.01", "37.37", "0", Message::LatitudeOutOfRange},
      {"56.00", "180.01", "0", Message::LongitudeOutOfRange},
      {"56.00", "37.37", " 10000 ", std::nullopt},
      {"56.00", "37.37", "10 м", Message::HeightNotNumber},
      {"5б.00", "37.37", "0", Message::LatitudeNotNumber},
      {"56.00", "37.37", "30000", std::nullopt},
      {"56.00", "37.37", "30000.1", Message::HeightOutOfRange},
      {"56.00", "37.37", "-1e6", Message::HeightOutOfRange},
  };
  for (const Case& c : cases) {
    MonthInput in = Moscow();
    in.latitude = c.latitude;
    in.longitude = c.longitude;
    in.height = c.height;
    testsupport::ExpectRefusal(SolveMonth(in), c.refused, {c.latitude, c.longitude, c.height});
  }
}

// The stored lines of the worked example, line by line.
TEST(MonthLines, WorkedExample) {
  const std::vector<std::string> want = {" 9", "1997", " 3", "56.00", "37.37", "Москва", "0", "0"};
  EXPECT_EQ(MonthLines(Moscow()), want);
}

LoadedLines Loaded(std::vector<std::string> lines) {
  lines.resize(kMonthReadPosition + 1);
  return {LinesStatus::Ok, std::move(lines)};
}

TEST(MonthLines, ReadBack) {
  MonthInput b = Moscow(2, 2100, "-69.30");
  b.zone_index = 17;
  b.summer = CheckState::Checked;
  b.place = "Петропавловск-Камчатский";  // cut to 20 characters
  MonthInput bCut = b;
  bCut.place = "Петропавловск-Камчат";
  EXPECT_EQ(MonthInputFromLines(Loaded(MonthLines(Moscow()))), Moscow());
  EXPECT_EQ(MonthInputFromLines(Loaded(MonthLines(b))), bCut);

  EXPECT_EQ(MonthInputFromLines({LinesStatus::CannotOpen, {}}), MonthInput{});

  // Greenwich leaves the summer box unchecked whatever the file says; a
  // month or zone that names no entry keeps the design value.
  const MonthInput g = MonthInputFromLines(Loaded({"13", "1997", " 0", "", "", "", "", "1"}));
  EXPECT_EQ(g.summer, CheckState::Unchecked);
  EXPECT_EQ(g.month, MonthInput{}.month);
  EXPECT_EQ(g.zone_index, 0);
  EXPECT_EQ(MonthInputFromLines(Loaded({" 1", "1997", "25", "", "", "", "", "1"})).zone_index,
            MonthInput{}.zone_index);
}

}  // namespace
}  // namespace natlight
