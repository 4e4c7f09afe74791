// CSV of the month, year and route results: the form spreadsheets read (RFC
// 4180, HH:MM times, kinds of day in words), and agreement with what the
// windows show for the same solve.

#include "core/export/csv.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "core/astro/clock.hpp"
#include "support/files.hpp"

namespace natlight {
namespace {

std::vector<std::string> Lines(const std::string& csv) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(csv.substr(start, end - start));
  EXPECT_EQ(start, csv.size()) << "text after the last CR LF";
  return lines;
}

MonthResult Solved(const MonthInput& in) {
  auto solved = SolveMonth(in);
  if (const Refusal* r = RefusalOf(solved)) {
    ADD_FAILURE() << r->line();
    return {};
  }
  return std::get<MonthResult>(std::move(solved));
}

MonthInput Place(const char* latitude, const char* longitude, int month, int zone = 3) {
  MonthInput in;
  in.latitude = latitude;
  in.longitude = longitude;
  in.height = "0";
  in.month = month;
  in.year = 1997;
  in.zone_index = zone;
  return in;
}

TEST(Csv, FieldsQuotedOnlyWhereTheyMustBe) {
  EXPECT_EQ(CsvField("Москва"), "Москва");
  EXPECT_EQ(CsvField("Цель, Муром"), "\"Цель, Муром\"");
  EXPECT_EQ(CsvField("ИПМ \"Ростов\""), "\"ИПМ \"\"Ростов\"\"\"");
  EXPECT_EQ(CsvField("a\nb"), "\"a\nb\"");
  EXPECT_EQ(CsvField("a\rb"), "\"a\rb\"");
  EXPECT_EQ(CsvField(""), "");
}

// A text a spreadsheet would run as a formula is kept as text; numbers,
// negative ones included, stay numbers.
TEST(Csv, FormulaLikeTextsStayTexts) {
  struct Case {
    const char* field;
    const char* written;
  };
  const Case cases[] = {
      {"=1+2", "'=1+2"},
      {"+7 Цель", "'+7 Цель"},
      {"-Тверь", "'-Тверь"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"\t=1", "'\t=1"},
      {"-", "'-"},
      {"-55.30", "-55.30"},
      {"+3", "+3"},
      {"-0.5", "-0.5"},
      {"Тверь=1", "Тверь=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
}

// Worked example: September 1997 at 56°00' N 37°37' E, Moscow time (day 1:
// 5.34, 19.23, 4.54, 20.02; day 24 as the daily task gives it).
TEST(Csv, MonthRowsPerDay) {
  const MonthResult r = Solved(Place("56.00", "37.37", 9));
  const std::vector<std::string> lines =
      Lines(DaysCsv(MonthDays(1997, 9, r), CsvPlaceOf(Place("56.00", "37.37", 9), SolarMode::Design)));
  ASSERT_EQ(lines.size(), 31u);  // header and 30 days
  EXPECT_EQ(lines[0],
            "Дата,Восход (ч:мин),Заход (ч:мин),Рассвет (ч:мин),Темнота (ч:мин),Вид дня,Широта (град),"
            "Долгота (град),Пояс,Расчет");
  EXPECT_EQ(lines[1], "1997-09-01,05:34,19:23,04:54,20:02,,56.0000,37.6167,UTC+3,обычный");
  EXPECT_EQ(lines[24], "1997-09-24,06:18,18:22,05:41,18:59,,56.0000,37.6167,UTC+3,обычный");
  EXPECT_EQ(lines[30].substr(0, 11), "1997-09-30,");
}

// Every row names the place in decimal degrees (south and west negative), the
// clock as an offset from UTC with the summer hour, and the mode.
TEST(Csv, RowsSayWhatTheyWereMadeFor) {
  struct Case {
    const char* latitude;
    const char* longitude;
    int zone;
    bool summer;
    SolarMode mode;
    const char* tail;
  };
  const Case cases[] = {
      {"55.36", "37.17", 3, false, SolarMode::Design, ",55.6000,37.2833,UTC+3,обычный"},
      {"55.36", "37.17", 3, true, SolarMode::Precise, ",55.6000,37.2833,UTC+4,точный"},
      {"-33.52", "-70.40", 20, false, SolarMode::Design, ",-33.8667,-70.6667,UTC-5,обычный"},
      {"0.30", "-0.05", 0, false, SolarMode::Design, ",0.5000,-0.0833,UTC,обычный"},
  };
  for (const Case& c : cases) {
    MonthInput in = Place(c.latitude, c.longitude, 3, c.zone);
    in.summer = c.summer ? CheckState::Checked : CheckState::Unchecked;
    const std::vector<std::string> lines =
        Lines(DaysCsv(MonthDays(1997, 3, Solved(in)), CsvPlaceOf(in, c.mode)));
    ASSERT_EQ(lines.size(), 32u);
    for (const std::size_t row : {std::size_t{1}, std::size_t{31}}) {
      const std::string& line = lines[row];
      EXPECT_EQ(line.substr(line.size() - std::string(c.tail).size()), c.tail) << line;
    }
  }
}

// The name a table is offered under says where and when it was made.
TEST(Csv, DefaultNamesHoldThePlaceAndTheDate) {
  MonthInput in = Place("56.00", "37.37", 9);
  in.place = "ВЛАДИВОСТОК";
  EXPECT_EQ(MonthCsvName(in), "ВЛАДИВОСТОК_1997-09");
  in.place = " Нижний Новгород/Стригино ";
  EXPECT_EQ(MonthCsvName(in), "Нижний_Новгород-Стригино_1997-09");
  in.place = "";
  EXPECT_EQ(MonthCsvName(in), "56.00_37.37_1997-09");

  const RouteInputBuild b = LoadRouteInput(testsupport::TestData() / "white_night");
  const RouteSolveOutcome o = SolveRoute(b.input);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(RouteCsvName(o.solution.module, BuildResultsView(o.solution.module, o.solution.grid_lines)),
            "маршрут_Талаги_2022-06-21");
}

TEST(Csv, KindsOfDayInWords) {
  struct Case {
    const char* latitude;
    int month;
    const char* row1;
  };
  const Case cases[] = {
      {"70.00", 12, "1997-12-01,,,09:43,14:55,сумеречный день"},
      {"70.00", 6, "1997-06-01,,,,,полярный день"},
      {"89.00", 12, "1997-12-01,,,,,полярная ночь"},
      {"64.36", 6, "1997-06-01,"},  // white nights follow from mid-June only
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines =
        Lines(DaysCsv(MonthDays(1997, c.month, Solved(Place(c.latitude, "37.37", c.month))), CsvPlace{}));
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[1].substr(0, std::string(c.row1).size()), c.row1) << c.latitude << " " << c.month;
  }
  const std::string june = DaysCsv(MonthDays(1997, 6, Solved(Place("64.36", "40.43", 6))), CsvPlace{});
  EXPECT_NE(june.find(",белая ночь,"), std::string::npos) << june;
}

// The CSV's times are the month table's cells, whatever the place: times moved
// by a day at the far ends of a zone included.
TEST(Csv, MonthTimesAgreeWithTheTableCells) {
  const MonthInput places[] = {Place("56.00", "37.37", 9), Place("56.00", "-120.00", 3),
                               Place("-35.30", "170.00", 1), Place("70.00", "37.37", 12),
                               Place("69.00", "100.00", 5, 10)};
  for (const MonthInput& in : places) {
    const MonthResult r = Solved(in);
    const std::vector<DatedEvents> days = MonthDays(in.year, in.month, r);
    ASSERT_EQ(static_cast<int>(days.size()), r.days);
    for (const DatedEvents& d : days) {
      const auto& row = r.cells[d.day >= 17 ? d.day - 16 : d.day];
      const int first = d.day >= 17 ? 6 : 1;
      const HourMin times[4] = {d.events.times.sunrise, d.events.times.sunset, d.events.times.dawn,
                                d.events.times.darkness};
      for (int e = 0; e < 4; ++e) {
        const std::string cell = row[first + 1 + e];
        const std::string want = ClockFaceText(ClockOfShown(cell));
        const std::string got = ClockFaceText(ShownEventClock(times[e]));
        // A cell with words or blanks has no time; a time must be that cell's.
        if (!want.empty() || got.empty()) {
          EXPECT_EQ(got, want) << in.latitude << " " << in.longitude << " day " << d.day << " event " << e
                               << " cell '" << cell << "'";
        }
      }
    }
  }
}

// The route fixtures: airfields first, an empty line, then the route; each
// text as the results window shows it, without blanks, times as HH:MM.
TEST(Csv, RouteTwoTables) {
  const RouteInputBuild b = LoadRouteInput(testsupport::TestData() / "white_night");
  const RouteSolveOutcome o = SolveRoute(b.input);
  ASSERT_TRUE(o.ok());
  const RouteResultsView view = BuildResultsView(o.solution.module, o.solution.grid_lines);
  const std::vector<std::string> lines = Lines(RouteCsv(o.solution.module, view));
  ASSERT_EQ(lines.size(), 1u + 3 + 1 + 1 + 7);
  EXPECT_EQ(lines[0],
            "Номер,Аэродром,Широта (град),Долгота (град),Восход (ч:мин),Заход (ч:мин),Рассвет (ч:мин),"
            "Темнота (ч:мин),Вид дня,Тип,Дата вылета,Пояс,Расчет");
  EXPECT_EQ(lines[1], "1,Талаги,64.6000,40.7167,01:26,23:11,,,белая ночь,Взлета,2022-06-21,UTC+3,обычный");
  EXPECT_EQ(lines[2], "2,Мурмашы,68.7833,32.7500,,,,,полярный день,Посадки,2022-06-21,UTC+3,обычный");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(
      lines[5],
      "Номер,Пункт,Широта (град),Долгота (град),Курс (град),Скорость (км/ч),Высота (м),Время (ч:мин),"
      "Освещение,Высота солнца (град),Азимут солнца (град),Курсовой угол солнца (град),Дата вылета,Пояс,"
      "Расчет");
  EXPECT_EQ(lines[6], "1,Взлет,64.6000,40.7167,80,0,19,01:00,,-1.6,9,-71,2022-06-21,UTC+3,обычный");
  EXPECT_EQ(lines[8],
            "3,Встреча,64.8167,35.1333,306,500,10,01:41,Восход,-0.9,13,-293,2022-06-21,UTC+3,обычный");
}

// A met event on a timed leg has no place or time of its own: empty fields.
TEST(Csv, RouteRowWithoutPlace) {
  const RouteInputBuild b = LoadRouteInput(testsupport::TestData() / "evening_target");
  const RouteSolveOutcome o = SolveRoute(b.input);
  ASSERT_TRUE(o.ok());
  const std::string csv =
      RouteCsv(o.solution.module, BuildResultsView(o.solution.module, o.solution.grid_lines));
  EXPECT_NE(csv.find("\r\n6,Встреча,,,,,,,Заход,,,,"), std::string::npos) << csv;
}

}  // namespace
}  // namespace natlight
