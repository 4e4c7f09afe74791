/*
 * Checks the message texts. TextOf gives a box's title and lines, and MessageLine joins them into
 * one line. MessageWith fills the %1 and %2 places with values, and CountWith and NounFor put a
 * count with the noun's Russian form. Box messages carry the title and two or four lines; messages
 * with places to fill are expected to have an empty title.
 */
#include "core/text/messages.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace natlight {
namespace {

TEST(Messages, BoxTextsExact) {
  const MessageText south = TextOf(Message::SouthLatitudeLimit);
  EXPECT_EQ(south.title, "Внимание");
  // ASSERT before indexing, so a message with fewer lines stops the test instead of reading past
  // the end.
  ASSERT_EQ(south.lines.size(), 2u);
  EXPECT_EQ(south.lines[0], "Южную широту менее 70 гр");
  EXPECT_EQ(south.lines[1], "вводить запрещается");

  const MessageText lux = TextOf(Message::IlluminanceTooLow);
  ASSERT_EQ(lux.lines.size(), 4u);
  EXPECT_EQ(lux.lines[2], "значение потребной освещен-");
  EXPECT_EQ(lux.lines[3], "  ности не менее 0.0005 лк");
}

TEST(Messages, EveryMessageFitsTheSmallOrLargeBox) {
  for (Message m : {Message::SouthLatitudeLimit, Message::IlluminanceTooLow, Message::LatitudeOutOfRange,
                    Message::LongitudeOutOfRange, Message::LatitudeNotNumber, Message::LongitudeNotNumber,
                    Message::HeightNotNumber, Message::CourseNotNumber, Message::IlluminanceNotNumber,
                    Message::HeightOutOfRange, Message::CourseOutOfRange, Message::CellHeightOutOfRange,
                    Message::CellCourseOutOfRange, Message::DateNotInRealCalendar}) {
    const MessageText t = TextOf(m);
    EXPECT_EQ(t.title, "Внимание");
    // Two and four lines are the two box sizes; the message's number goes into the failure text.
    EXPECT_TRUE(t.lines.size() == 2 || t.lines.size() == 4) << static_cast<int>(m);
    for (std::string_view line : t.lines) EXPECT_FALSE(line.empty());
  }
}

TEST(Messages, PreciseModeDateRefusal) {
  const MessageText t = TextOf(Message::DateNotInRealCalendar);
  ASSERT_EQ(t.lines.size(), 2u);
  EXPECT_EQ(t.lines[0], "В точном расчете нет даты");
  EXPECT_EQ(t.lines[1], "29 февраля 1900 и 2100 гг.");
  EXPECT_EQ(MessageLine(Message::DateNotInRealCalendar),
            "Внимание: В точном расчете нет даты 29 февраля 1900 и 2100 гг.");
}

// The moon is computed in the real calendar in both modes: its refusal of
// 29 February 1900 and 2100 says so, not that the precise mode lacks it.
TEST(Messages, MoonDateRefusalNamesTheRealCalendar) {
  EXPECT_EQ(MessageLine(Message::MoonDateNotInRealCalendar),
            "Внимание: Луна рассчитывается в реальном календаре: в нем нет 29 февраля 1900 и 2100 гг.");
  // npos means the word for the precise mode appears nowhere in the text.
  EXPECT_EQ(MessageLine(Message::MoonDateNotInRealCalendar).find("точном"), std::string::npos);
}

TEST(Messages, OneLineJoinsHyphenatedWord) {
  EXPECT_EQ(MessageLine(Message::SouthLatitudeLimit),
            "Внимание: Южную широту менее 70 гр вводить запрещается");
  // Here "освещен-" and "  ности" become "освещенности", with the hyphen and the leading blanks
  // dropped.
  EXPECT_EQ(MessageLine(Message::IlluminanceTooLow),
            "Внимание: Для расчета начала и конца телевизионного дня введите значение "
            "потребной освещенности не менее 0.0005 лк");
}

// Failures and the command line's refusals name what they are about; the
// values go in as they stand.
TEST(Messages, PlaceholdersFilled) {
  struct Case {
    Message message;
    std::vector<std::string_view> values;
    std::string want;
  };
  // The value "/tmp/100%2.dat" keeps its %2, so inserted text is not filled again; with no values,
  // the %1 stays as written.
  const Case cases[] = {
      {Message::TaskInputsNotSaved,
       {"osvd2.dat"},
       "Исходные данные не сохранены: не удалось записать файл osvd2.dat."},
      {Message::RouteInputsNotSaved,
       {"astr1.dat, astr2.dat"},
       "Исходные данные не сохранены: не удалось записать astr1.dat, astr2.dat.\n"
       "Прежние файлы остались без изменений."},
      {Message::FileNotWritten, {"Wait.dat"}, "Не удалось записать файл Wait.dat"},
      {Message::StoredFileLineBroken,
       {"/r/astr1.dat", "3"},
       "Файл /r/astr1.dat: строка 3 отсутствует или испорчена"},
      {Message::SaveTooManyLines, {}, "больше 500 строк"},
      {Message::StoredFileMissing, {"/tmp/100%2.dat"}, "Нет файла /tmp/100%2.dat"},
      {Message::StoredFileMissing, {}, "Нет файла %1"},  // nothing to put in
  };
  for (const Case& c : cases) {
    std::string got;
    // MessageWith takes its values as a braced list, so the number of values chooses the call.
    switch (c.values.size()) {
      case 0: got = MessageWith(c.message); break;
      case 1: got = MessageWith(c.message, {c.values[0]}); break;
      default: got = MessageWith(c.message, {c.values[0], c.values[1]}); break;
    }
    EXPECT_EQ(got, c.want);
    // Messages with places to fill have no title; the whole text is the body.
    EXPECT_TRUE(TextOf(c.message).title.empty()) << c.want;
  }
}

}  // namespace
}  // namespace natlight

namespace natlight {
namespace {

// A count takes the noun's form Russian gives it: by the last two digits.
TEST(Messages, CountsTakeTheirRussianForm) {
  const struct {
    long long n;
    const char* text;
  } cases[] = {{0, "0 точек"},       {1, "1 точка"},     {2, "2 точки"},     {4, "4 точки"},
               {5, "5 точек"},       {11, "11 точек"},   {12, "12 точек"},   {14, "14 точек"},
               {20, "20 точек"},     {21, "21 точка"},   {22, "22 точки"},   {25, "25 точек"},
               {101, "101 точка"},   {111, "111 точек"}, {112, "112 точек"}, {1001, "1001 точка"},
               {1011, "1011 точек"}, {-1, "-1 точка"},   {-13, "-13 точек"}};
  // The form goes by the last two digits. 11 to 14 take "точек"; otherwise a last digit 1 takes
  // "точка", 2 to 4 take "точки" and the rest take "точек". So 111 ends in 11 and gives "точек",
  // while 101 ends in 01 and gives "точка". The sign is ignored: -13 gives "точек" as 13 does.
  for (const auto& c : cases) EXPECT_EQ(CountWith(c.n, kPointNoun), c.text) << c.n;
  // A two-word noun changes only its first word: 3 gives "пункта маршрута".
  EXPECT_EQ(CountWith(3, kRoutePointNoun), "3 пункта маршрута");
  // LLONG_MIN has no positive counterpart in long long, yet NounFor still gives a form: its last
  // two digits are 08, so "точек".
  EXPECT_EQ(NounFor(LLONG_MIN, kPointNoun), "точек");
}

}  // namespace
}  // namespace natlight
