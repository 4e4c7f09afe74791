// Sun position task: result texts, refusals and the stored lines.

#include "core/tasks/position_solve.hpp"

#include <gtest/gtest.h>

#include "support/files.hpp"
#include "support/refusals.hpp"

namespace natlight {
namespace {

PositionInput Moscow() {
  PositionInput in;
  in.latitude = "56.00";
  in.longitude = "37.37";
  in.course = "150";
  return in;
}

PositionResult Solve(const PositionInput& in) {
  const auto solved = SolvePosition(in);
  const PositionResult* r = ResultOf(solved);
  if (!r) {
    ADD_FAILURE() << "refused: " << RefusalOf(solved)->line();
    return {};
  }
  return *r;
}

// Worked example: 24 September 1997, 15:48 Moscow time, 56°00' N 37°37' E,
// course 150: altitude 19.4, azimuth 236, course angle 86.
TEST(PositionSolve, WorkedExample) {
  const PositionResult r = Solve(Moscow());
  EXPECT_EQ(r.altitude, "  19.4");
  EXPECT_EQ(r.azimuth, "   236");
  EXPECT_EQ(r.course_angle, "    86");
}

TEST(PositionSolve, CourseAngleIsNotReduced) {
  PositionInput in = Moscow();
  in.course = "300";
  EXPECT_EQ(Solve(in).course_angle, "   -64");
  in.course = "-100";
  EXPECT_EQ(Solve(in).course_angle, "   336");
}

// Greenwich has no summer hour: the checked box changes nothing there.
TEST(PositionSolve, GreenwichIgnoresSummerTime) {
  PositionInput in = Moscow();
  in.zone_index = 0;
  const PositionResult winter = Solve(in);
  in.summer = CheckState::Checked;
  EXPECT_EQ(Solve(in), winter);
  in.summer = CheckState::Grayed;
  EXPECT_EQ(Solve(in), winter);
}

// Summer time moves the zone clock one hour ahead: 16:48 summer time is the
// moment of 15:48 winter time.
TEST(PositionSolve, SummerTimeIsOneHourAhead) {
  PositionInput in = Moscow();
  const PositionResult winter = Solve(in);
  in.summer = CheckState::Checked;
  in.hour = 16;
  EXPECT_EQ(Solve(in), winter);
}

TEST(PositionSolve, FieldsAndRefusals) {
  struct Case {
    const char* latitude;
    const char* longitude;
    const char* course;
    std::optional<Message> refused;
  };
  const Case cases[] = {
      {"-70.00", "37.37", "150", std::nullopt},
      {"-70.01", "37.37", "150", Message::SouthLatitudeLimit},
      {"90.00", "37.37", "150", std::nullopt},
      {"90.01", "37.37", "150", Message::LatitudeOutOfRange},
      {"56.00", "180.00", "150", std::nullopt},
      {"56.00", "-180.01", "150", Message::LongitudeOutOfRange},
      {"56,00", "37,37", "150", std::nullopt},
      {"", "", "", std::nullopt},  // empty text reads as 0
      {"север", "37.37", "150", Message::LatitudeNotNumber},
      {"56.00", "1e999", "150", Message::LongitudeNotNumber},
      {"56.00", "37.37", "nan", Message::CourseNotNumber},
      // The text that is not a number is named before the range of another.
      {"-75", "37.37", "x", Message::CourseNotNumber},
      // Courses within ±360; the limits themselves are accepted.
      {"56.00", "37.37", "360", std::nullopt},
      {"56.00", "37.37", "-360", std::nullopt},
      {"56.00", "37.37", "360.5", Message::CourseOutOfRange},
      {"56.00", "37.37", "1e308", Message::CourseOutOfRange},
      {"56.00", "-180.01", "1e308", Message::LongitudeOutOfRange},
  };
  for (const Case& c : cases) {
    PositionInput in = Moscow();
    in.latitude = c.latitude;
    in.longitude = c.longitude;
    in.course = c.course;
    testsupport::ExpectRefusal(SolvePosition(in), c.refused, {c.latitude, c.longitude, c.course});
  }
}

TEST(PositionSolve, CommaDecimalsReadLikePoints) {
  PositionInput comma = Moscow();
  comma.latitude = "56,00";
  comma.longitude = "37,37";
  EXPECT_EQ(Solve(comma), Solve(Moscow()));
}

TEST(PositionSolve, RefusalCarriesTheWarningBoxTexts) {
  PositionInput in = Moscow();
  in.latitude = "-70.01";
  const Refusal r = std::get<Refusal>(SolvePosition(in));
  const MessageText text = r.text();
  EXPECT_EQ(text.title, "Внимание");
  ASSERT_EQ(text.lines.size(), 2u);
  EXPECT_EQ(text.lines[0], "Южную широту менее 70 гр");
  EXPECT_EQ(text.lines[1], "вводить запрещается");
}

// 29 February exists in 2100 (counted as divisible by 4), and solves.
TEST(PositionSolve, LeapDayOf2100) {
  PositionInput in = Moscow();
  in.day = 29;
  in.month = 2;
  in.year = 2100;
  const auto solved = SolvePosition(in);
  EXPECT_NE(ResultOf(solved), nullptr);
}

// The stored lines of the worked example, line by line.
TEST(PositionLines, WorkedExample) {
  const std::vector<std::string> want = {"24.09", "1997", " 3", "56.00", "37.37", "15.48", "0", "0", "150"};
  EXPECT_EQ(PositionLines(Moscow()), want);
}

TEST(PositionLines, PackedValuesAndCutTexts) {
  PositionInput in = Moscow();
  in.day = 1;
  in.month = 1;
  in.hour = 0;
  in.minute = 5;
  in.zone_index = 14;
  in.summer = CheckState::Checked;
  in.latitude = "1234567890123456789012345";
  const auto lines = PositionLines(in);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], " 1.01");
  EXPECT_EQ(lines[2], "14");
  EXPECT_EQ(lines[3], "12345678901234567890");
  EXPECT_EQ(lines[5], " 0.05");
  EXPECT_EQ(lines[7], "1");
}

LoadedLines Loaded(std::vector<std::string> lines) {
  lines.resize(kPositionReadPosition + 1);
  return {LinesStatus::Ok, std::move(lines)};
}

TEST(PositionLines, ReadBackGivesTheSameControls) {
  PositionInput a = Moscow();
  PositionInput b = Moscow();
  b.day = 29;
  b.month = 2;
  b.year = 2100;
  b.hour = 0;
  b.minute = 0;
  b.zone_index = 24;
  b.summer = CheckState::Checked;
  b.latitude = "-69.59";
  b.longitude = "  -138.23";
  b.course = "  0";
  for (const PositionInput& in : {a, b}) EXPECT_EQ(PositionInputFromLines(Loaded(PositionLines(in))), in);
}

TEST(PositionLines, MissingFileGivesDesignValues) {
  const PositionInput in = PositionInputFromLines({LinesStatus::CannotOpen, {}});
  EXPECT_EQ(in, PositionInput{});
  EXPECT_EQ(in.latitude, "     56.00");
  EXPECT_EQ(in.longitude, "-138.23");
}

TEST(PositionLines, StoredValuesTheControlsCannotShow) {
  // 29 February of a year without it, a stored 24.00, Greenwich with the
  // summer flag: the day is lowered, the clock shows 0:00, the box is grayed.
  const PositionInput in =
      PositionInputFromLines(Loaded({"29.02", "1997", " 0", "56.00", "37.37", "24.00", "0", "1", "150"}));
  EXPECT_EQ(in.day, 28);
  EXPECT_EQ(in.month, 2);
  EXPECT_EQ(in.hour, 0);
  EXPECT_EQ(in.minute, 0);
  EXPECT_EQ(in.summer, CheckState::Grayed);

  // Values that are not numbers or name no entry keep the design values.
  const PositionInput garbage =
      PositionInputFromLines(Loaded({"abc", "year", "99", "56.00", "37.37", "x", "0", "z", "150"}));
  const PositionInput design;
  EXPECT_EQ(garbage.day, design.day);
  EXPECT_EQ(garbage.month, design.month);
  EXPECT_EQ(garbage.year, design.year);
  EXPECT_EQ(garbage.zone_index, design.zone_index);
  EXPECT_EQ(garbage.hour, design.hour);
  EXPECT_EQ(garbage.minute, design.minute);
  EXPECT_EQ(garbage.summer, CheckState::Unchecked);

  // A year beyond the spin box is held at its limit; month 13 names no entry.
  const PositionInput far =
      PositionInputFromLines(Loaded({"5.13", "2500", "3", "", "", "12.30", "0", "0", ""}));
  EXPECT_EQ(far.year, 2100);
  EXPECT_EQ(far.month, design.month);
  EXPECT_EQ(far.hour, 12);
  EXPECT_EQ(far.minute, 30);
}

// Through a real file: 9 lines written, 10 positions read, position 9 empty.
TEST(PositionLines, SavedFileReadsBack) {
  const testsupport::TempFolder dir;
  PositionInput in = Moscow();
  in.longitude = "Москва 37.37 восточн";  // 20 characters, Cyrillic in CP1251
  ASSERT_EQ(SaveLines(dir / kPositionFile, PositionLines(in)), LinesStatus::Ok);
  const LoadedLines loaded = LoadLines(dir / kPositionFile, kPositionReadPosition);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.lines[9], "");
  EXPECT_EQ(PositionInputFromLines(loaded), in);
}

}  // namespace
}  // namespace natlight
