// Daily events task: events and kinds of day, the television day and its
// verdicts, refusals and the stored lines.

#include "core/tasks/day_solve.hpp"

#include <gtest/gtest.h>

#include "support/refusals.hpp"

namespace natlight {
namespace {

DayInput Moscow(int day = 24, int month = 9, const char* latitude = "56.00") {
  DayInput in;
  in.day = day;
  in.month = month;
  in.latitude = latitude;
  in.longitude = "37.37";
  in.height = "0";
  return in;
}

DayResult Solve(const DayInput& in) {
  const auto solved = SolveDay(in);
  if (const Refusal* r = RefusalOf(solved)) {
    ADD_FAILURE() << "refused: " << r->line();
    return {};
  }
  return std::get<DayResult>(solved);
}

const Shown kHidden{false, kDayCleared};

// Worked example: 24 September 1997, Moscow time, 56°00' N 37°37' E, height
// 0, 0.2 lux, no snow, cloudless. The required depression is 8.5°.
TEST(DaySolve, WorkedExample) {
  const DayResult r = Solve(Moscow());
  EXPECT_EQ(r.kind, EventKind::AllEvents);
  EXPECT_EQ(r.kind_label, std::nullopt);
  EXPECT_EQ(r.events[0], (Shown{true, "  6.18"}));
  EXPECT_EQ(r.events[1], (Shown{true, " 18.22"}));
  EXPECT_EQ(r.events[2], (Shown{true, "  5.41"}));
  EXPECT_EQ(r.events[3], (Shown{true, " 18.59"}));
  EXPECT_EQ(r.tv_refusal, std::nullopt);
  EXPECT_TRUE(r.stores());
  EXPECT_EQ(r.verdict, TvVerdict::Compute);
  EXPECT_EQ(r.tv_start, (Shown{true, "  5.23"}));
  EXPECT_EQ(r.tv_end, (Shown{true, " 19.17"}));
  EXPECT_FALSE(r.tv_message.shown);
  // At the start the azimuth is 78 and the altitude -8.61, shown as -8.6;
  // at the end the azimuth is 281.
  EXPECT_EQ(r.sun_labels[0], (Shown{true, "АЗИМУТ СОЛНЦА     78 гр"}));
  EXPECT_EQ(r.sun_labels[1], (Shown{true, "ВЫСОТА СОЛНЦА  -8.6 гр"}));
  EXPECT_EQ(r.sun_labels[2], (Shown{true, "АЗИМУТ СОЛНЦА    281 гр"}));
  EXPECT_TRUE(r.sun_labels[3].shown);
  EXPECT_EQ(r.sun_labels[3].text.rfind("ВЫСОТА СОЛНЦА  ", 0), 0u) << r.sun_labels[3].text;
}

// 21 December 1997 at 70° N: a twilight day; dawn 10.24, darkness 14.31; the
// television day from 9.32 to 15.23, azimuths 139 and 219, altitudes -8.5
// and -8.4.
TEST(DaySolve, TwilightDayWithTelevisionDay) {
  const DayResult r = Solve(Moscow(21, 12, "70.00"));
  EXPECT_EQ(r.kind, EventKind::TwilightDay);
  EXPECT_EQ(r.kind_label, kTwilightDayLabel);
  EXPECT_EQ(r.events[0], kHidden);
  EXPECT_EQ(r.events[1], kHidden);
  EXPECT_EQ(r.events[2], (Shown{true, " 10.24"}));
  EXPECT_EQ(r.events[3], (Shown{true, " 14.31"}));
  EXPECT_EQ(r.verdict, TvVerdict::Compute);
  EXPECT_EQ(r.tv_start.text, "  9.32");
  EXPECT_EQ(r.tv_end.text, " 15.23");
  EXPECT_EQ(r.sun_labels[0].text, "АЗИМУТ СОЛНЦА    139 гр");
  EXPECT_EQ(r.sun_labels[1].text, "ВЫСОТА СОЛНЦА  -8.5 гр");
  EXPECT_EQ(r.sun_labels[2].text, "АЗИМУТ СОЛНЦА    219 гр");
  EXPECT_EQ(r.sun_labels[3].text, "ВЫСОТА СОЛНЦА  -8.4 гр");
}

// The kind of day decides which events and which label show; the required
// 0.2 lux (altitude -8.5°) then gives each kind its verdict.
TEST(DaySolve, KindsOfDayAndVerdicts) {
  struct Case {
    const char* what;
    DayInput in;
    EventKind kind;
    std::optional<std::string> label;
    std::array<bool, 4> shown;  // sunrise, sunset, dawn, darkness
    TvVerdict verdict;
  };
  const Case cases[] = {
      {"polar day",
       Moscow(21, 6, "70.00"),
       EventKind::PolarDay,
       kPolarDayLabel,
       {false, false, false, false},
       TvVerdict::RoundTheClock},
      {"white night",
       Moscow(21, 6, "65.00"),
       EventKind::WhiteNight,
       kWhiteNightLabel,
       {true, true, false, false},
       TvVerdict::RoundTheClock},
      {"twilight all day round",
       Moscow(1, 10, "89.00"),
       EventKind::TwilightDays,
       kTwilightDaysLabel,
       {false, false, false, false},
       TvVerdict::RoundTheClock},
      // The rule says compute, but the sun stays below -8.5° all day.
      {"polar night",
       Moscow(21, 12, "80.00"),
       EventKind::PolarNight,
       kPolarNightLabel,
       {false, false, false, false},
       TvVerdict::Impossible},
      {"all events",
       Moscow(),
       EventKind::AllEvents,
       std::nullopt,
       {true, true, true, true},
       TvVerdict::Compute},
  };
  for (const Case& c : cases) {
    const DayResult r = Solve(c.in);
    EXPECT_EQ(r.kind, c.kind) << c.what;
    EXPECT_EQ(r.kind_label, c.label) << c.what;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.events[i].shown, c.shown[i]) << c.what << ", event " << i;
    EXPECT_EQ(r.verdict, c.verdict) << c.what;
  }
}

// A verdict without times shows its message and hides the start, the end and
// the sun's labels, which are left with their bare captions.
TEST(DaySolve, VerdictWithoutTimes) {
  const DayResult r = Solve(Moscow(21, 6, "70.00"));
  EXPECT_EQ(r.tv_message, (Shown{true, kTvRoundTheClockText}));
  EXPECT_FALSE(r.tv_start.shown);
  EXPECT_FALSE(r.tv_end.shown);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.sun_labels[i], (Shown{false, kSunLabelNoTimes[i]})) << i;
  EXPECT_EQ(r.sun_labels[0].text, "АЗИМУТ СОЛНЦА ");
  EXPECT_TRUE(r.stores());

  const DayResult night = Solve(Moscow(21, 12, "80.00"));
  EXPECT_EQ(night.tv_message, (Shown{true, kTvImpossibleText}));
}

// When the rule says compute but the sun never reaches the required altitude,
// the crossing's cosine decides: below -1 the sun stays above it all day,
// above 1 it never gets there. No invented times.
TEST(DaySolve, RequiredAltitudeNotCrossed) {
  struct Case {
    const char* what;
    DayInput in;
    const char* lux;
    TvVerdict verdict;
  };
  const Case cases[] = {
      // Polar day, lowest sun about +3.4°, required +0.61° (1000 lux): the
      // literal crossing would give 2.18 and 22.44.
      {"polar day, 1000 lux", Moscow(21, 6, "70.00"), "1000", TvVerdict::RoundTheClock},
      // Twilight day, highest sun about -3.4°, required about -1.7° (300 lux).
      {"twilight day, 300 lux", Moscow(21, 12, "70.00"), "300", TvVerdict::Impossible},
      // All events at 66° N in December, highest sun about +0.6°, required
      // about +2.4° (2000 lux).
      {"all events, 2000 lux", Moscow(21, 12, "66.00"), "2000", TvVerdict::Impossible},
  };
  for (const Case& c : cases) {
    DayInput in = c.in;
    in.illuminance = c.lux;
    const DayResult r = Solve(in);
    EXPECT_EQ(r.verdict, c.verdict) << c.what;
    EXPECT_FALSE(r.tv_start.shown) << c.what;
    EXPECT_TRUE(r.tv_message.shown) << c.what;
  }
}

// 1000 lux on the worked example's day: the required altitude is +0.61°; the
// television day runs from 6.29 to 18.12.
TEST(DaySolve, BrightRequirement) {
  DayInput in = Moscow();
  in.illuminance = "1000";
  const DayResult r = Solve(in);
  EXPECT_EQ(r.tv_start.text, "  6.29");
  EXPECT_EQ(r.tv_end.text, " 18.12");
}

// Longitude 170° E on Moscow time: the morning times come out negative and
// are shown a day later (a sunrise of -2.26 reads 21.34).
TEST(DaySolve, WrappedTimes) {
  DayInput in = Moscow();
  in.longitude = "170.00";
  const DayResult r = Solve(in);
  for (const Shown& s : r.events) EXPECT_TRUE(s.shown);
  EXPECT_EQ(r.events[0].text.size(), 6u);
  const double sunrise = std::stod(r.events[0].text);
  EXPECT_GT(sunrise, 20.0);
  EXPECT_LT(sunrise, 24.0);
  EXPECT_EQ(r.verdict, TvVerdict::Compute);
  EXPECT_GT(std::stod(r.tv_start.text), 20.0);
}

// South of the equator the kinds of day mirror the north: 68° S in June has
// no sunrise, as 68° N in December.
TEST(DaySolve, SouthernKindsOfDay) {
  const DayResult south = Solve(Moscow(21, 6, "-68.00"));
  const DayResult north = Solve(Moscow(21, 12, "68.00"));
  EXPECT_EQ(north.kind, EventKind::TwilightDay);
  EXPECT_EQ(south.kind, EventKind::TwilightDay);
  EXPECT_FALSE(south.events[0].shown);
  EXPECT_EQ(Solve(Moscow(21, 12, "-69.00")).kind, EventKind::PolarDay);
}

// The illuminance is read after the events are shown: a refused illuminance
// keeps the events, says why, and stores nothing.
TEST(DaySolve, IlluminanceRefusals) {
  struct Case {
    const char* lux;
    std::optional<Message> refused;
  };
  const Case cases[] = {
      {"0.000499", std::nullopt},
      {"0,2", std::nullopt},
      {"0.000498", Message::IlluminanceTooLow},
      {"0", Message::IlluminanceTooLow},
      {"-5", Message::IlluminanceTooLow},
      {"много", Message::IlluminanceNotNumber},
  };
  for (const Case& c : cases) {
    DayInput in = Moscow();
    in.illuminance = c.lux;
    const DayResult r = Solve(in);
    EXPECT_EQ(r.events[0], (Shown{true, "  6.18"})) << c.lux;
    if (c.refused) {
      ASSERT_TRUE(r.tv_refusal.has_value()) << c.lux;
      EXPECT_EQ(r.tv_refusal->message, *c.refused) << c.lux;
      EXPECT_FALSE(r.stores()) << c.lux;
    } else {
      EXPECT_EQ(r.tv_refusal, std::nullopt) << c.lux;
    }
  }
  // The four-line box of the lowest illuminance.
  DayInput low = Moscow();
  low.illuminance = "0.0001";
  EXPECT_EQ(Solve(low).tv_refusal->text().lines.size(), 4u);
}

TEST(DaySolve, PlaceRefusals) {
  struct Case {
    const char* latitude;
    const char* height;
    std::optional<Message> refused;
  };
  const Case cases[] = {
      {"-70.00", "0", std::nullopt},
      {"-70.01", "0", Message::SouthLatitudeLimit},
      {"90.01", "0", Message::LatitudeOutOfRange},
      {"56.00", "сто", Message::HeightNotNumber},
      {"56.00", "-100", std::nullopt},
      // Heights within -500..30000 m; the limits themselves are accepted.
      {"56.00", "-500", std::nullopt},
      {"56.00", "30000", std::nullopt},
      {"56.00", "-500.01", Message::HeightOutOfRange},
      {"56.00", "-40000", Message::HeightOutOfRange},
      {"56.00", "1e300", Message::HeightOutOfRange},
      {"-70.01", "-1e6", Message::SouthLatitudeLimit},  // the place is named first
  };
  for (const Case& c : cases) {
    DayInput in = Moscow();
    in.latitude = c.latitude;
    in.height = c.height;
    testsupport::ExpectRefusal(SolveDay(in), c.refused, {c.latitude, c.height});
  }
}

// The stored lines of the worked example, line by line.
TEST(DayLines, WorkedExample) {
  const std::vector<std::string> want = {"24.09", "1997", " 3", "56.00", "37.37", "0", "0"};
  EXPECT_EQ(DayLines(Moscow()), want);
}

LoadedLines Loaded(std::vector<std::string> lines) {
  lines.resize(kDayReadPosition + 1);
  return {LinesStatus::Ok, std::move(lines)};
}

TEST(DayLines, ReadBack) {
  DayInput b = Moscow(29, 2, "-69.59");
  b.year = 1996;
  b.zone_index = 24;
  b.summer = CheckState::Checked;
  b.height = "1500";
  for (const DayInput& in : {Moscow(), b}) EXPECT_EQ(DayInputFromLines(Loaded(DayLines(in))), in);

  // Never stored: the illuminance, cover and cloud start from the design.
  DayInput bright = Moscow();
  bright.illuminance = "1000";
  bright.ground_cover = 1;
  bright.cloud_kind = 5;
  const DayInput back = DayInputFromLines(Loaded(DayLines(bright)));
  EXPECT_EQ(back.illuminance, "0.2");
  EXPECT_EQ(back.ground_cover, 0);
  EXPECT_EQ(back.cloud_kind, 0);

  EXPECT_EQ(DayInputFromLines({LinesStatus::CannotOpen, {}}), DayInput{});

  // Any flag but 0 checks the box; Greenwich grays it; 29 February of 1997
  // becomes the 28th.
  EXPECT_EQ(DayInputFromLines(Loaded({"24.09", "1997", " 3", "", "", "", "2"})).summer, CheckState::Checked);
  EXPECT_EQ(DayInputFromLines(Loaded({"24.09", "1997", " 0", "", "", "", "1"})).summer, CheckState::Grayed);
  EXPECT_EQ(DayInputFromLines(Loaded({"29.02", "1997", " 3", "", "", "", "0"})).day, 28);
}

// A file's layout gives each line its format; a value of the wrong kind for
// its line is a fault in the writer, not something to store.
TEST(StoredLayout, PutWritesEachLineInItsFormat) {
  stored::Lines lines;
  stored::Put(lines, kDayLayout, DayLine::Date, 5.1);
  stored::Put(lines, kDayLayout, DayLine::Zone, 3);
  stored::Put(lines, kDayLayout, DayLine::Latitude, std::string("  56.00"));
  ASSERT_EQ(lines.size(), std::size_t{DayLine::Count});
  EXPECT_EQ(lines[DayLine::Date], " 5.10");
  EXPECT_EQ(lines[DayLine::Zone], " 3");
  EXPECT_EQ(lines[DayLine::Latitude], "  56.00");
  EXPECT_EQ(lines[DayLine::Year], "");  // not written yet
  EXPECT_THROW(stored::Put(lines, kDayLayout, DayLine::Height, 10.0), std::logic_error);
  EXPECT_THROW(stored::Put(lines, kDayLayout, DayLine::Year, std::string("1997")), std::logic_error);
}

}  // namespace
}  // namespace natlight
