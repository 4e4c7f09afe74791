// The route walk's small steps: threshold altitudes, the clock and the date,
// the two classifications and the passed-event table. Expected values are
// hand calculations from the walk's rules.
#include <gtest/gtest.h>

#include "core/route/walk.hpp"

namespace natlight {
namespace {

using enum IlluminationState;

// Each row lowers both sea-level thresholds, -6 and -0.85, by the same horizon dip. At 10 km the
// dip is 3.21, which gives -9.21 and -4.06, and at 1 km it is 1.02. The 1e-9 tolerance means the
// dip must be rounded to hundredths exactly: an unrounded 1.6650001 would miss -7.67 by far more
// than that.
TEST(RouteWalkSteps, ThresholdAltitudesFollowTheHorizonDip) {
  struct Case {
    double h_km, twilight, rise;
  };
  const Case cases[] = {
      {0, -6.0, -0.85},
      {10, -9.21, -4.06},
      {-0.4, -6.0, -0.85},  // below sea level: as at sea level, never NaN
      {1, -7.02, -1.87},
      // The dip rounded to hundredths on either side of a half: 1.6650001°
      // goes up, 4.0549998° down.
      {2.691, -7.67, -2.52},
      {15.989, -10.05, -4.90},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TwilightAltitude(c.h_km), c.twilight, 1e-9) << c.h_km << " km";
    EXPECT_NEAR(RiseAltitude(c.h_km), c.rise, 1e-9) << c.h_km << " km";
  }
}

TEST(RouteWalkSteps, ClockAdvanceInWholeMinutes) {
  struct Case {
    double clock, date, step, want_clock, want_date;
    bool wrapped;
  };
  const Case cases[] = {
      {10.45, 5.06, 0.20, 11.05, 5.06, false},  {23.59, 5.06, 0.01, 0.00, 6.06, true},
      {23.50, 31.12, 0.20, 0.10, 1.01, true},   {0.00, 5.06, 23.59, 23.59, 5.06, false},
      {23.59, 28.02, 24.00, 23.59, 1.03, true},  // a timed leg of 24 hours
      {12.00, 5.06, 0.00, 12.00, 5.06, false},  {0.00, 5.06, 0.00, 0.00, 5.06, false},
  };
  for (const Case& c : cases) {
    // A zero step must leave clock, date and flag exactly as given, as the last two rows check.
    const RouteClock got = AdvanceClock({HourMin(c.clock), DayMonth(c.date), false}, HourMin(c.step), 97);
    EXPECT_NEAR(got.clock.value, c.want_clock, 1e-9) << c.clock << " + " << c.step;
    EXPECT_NEAR(got.date.value, c.want_date, 1e-9) << c.clock << " + " << c.step;
    EXPECT_EQ(got.wrapped, c.wrapped) << c.clock << " + " << c.step;
  }
}

// A clock counts as at an event only within a small window: 6.09 and 6.11 match sunrise 6.10, but
// 6.13 does not. Such a match wins over the previous state and over the altitude, as dawn at -10
// shows. Between two events the in-between state is chosen. Otherwise the altitude decides.
TEST(RouteWalkSteps, ClassifyByEventTimes) {
  // A day with dawn 5.30, sunrise 6.10, sunset 18.00, darkness 18.40 at
  // sea level (twilight altitude -6, rise altitude -0.85).
  const EventTimes day{HourMin(6.10), HourMin(18.00), HourMin(5.30), HourMin(18.40)};
  // Dawn and darkness are absent here, so only sunrise and sunset times remain to match against.
  const EventTimes white_night{HourMin(0.58), HourMin(23.01), HourMin(kNoEvent), HourMin(kNoEvent)};
  struct Case {
    IlluminationState p;
    double alt;
    double clock;
    const EventTimes* events;
    IlluminationState want;
    const char* why;
  };
  const Case cases[] = {
      {Day, 1.0, 6.09, &day, Sunrise, "a minute before sunrise"},
      {Day, 1.0, 6.11, &day, Sunrise, "a minute after sunrise"},
      {None, 1.0, 6.13, &day, Day, "three minutes after: the altitude decides"},
      {None, -3.0, 5.50, &day, Twilight, "between dawn and sunrise"},
      {None, -10.0, 5.31, &day, Dawn, "at dawn, overriding night"},
      {None, -3.0, 18.20, &day, EveningTwilight, "between sunset and darkness"},
      {None, -5.9, 18.41, &day, Darkness, "at darkness"},
      {None, 0.0, 18.01, &day, Sunset, "at sunset"},
      // Packed times compare as plain numbers: 17.59 is not within 0.02 of
      // 18.00, so a minute before the hour is not "at" it.
      {None, 0.0, 17.59, &day, Day, "a minute before sunset on the hour"},
      {None, -20.0, 1.00, &day, Night, "night"},
      {Twilight, -3.0, 2.00, &white_night, Twilight, "white night in twilight: nothing holds, p stays"},
      {None, -3.0, 2.00, &white_night, None, "... also the empty state at take-off"},
  };
  // The thresholds passed in are the sea-level pair from the first test, the same altitudes named
  // for the day above.
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyByEventTimes(c.p, c.alt, -6.0, -0.85, HourMin(c.clock), *c.events), c.want) << c.why;
}

// A crossing is reported when the previous and current altitudes lie on opposite sides of a
// threshold, and crossed names that threshold. Without a crossing, the one-minute states move on
// (Dawn to Twilight, Sunrise to Day, Darkness to Night) and steady states stay as they are.
TEST(RouteWalkSteps, ClassifyByAltitude) {
  struct Case {
    IlluminationState p;
    double alt, prev;
    IlluminationState want;
    bool crossing;
    double crossed;
    const char* why;
  };
  const Case cases[] = {
      {Night, -5.9, -6.1, Dawn, true, -6.0, "climbs through the twilight altitude"},
      {Twilight, -0.8, -0.9, Sunrise, true, -0.85, "climbs through the rise altitude"},
      {Day, -0.9, -0.8, Sunset, true, -0.85, "sinks through the rise altitude"},
      {Twilight, -6.1, -5.9, Darkness, true, -6.0, "sinks through the twilight altitude"},
      {Dawn, -5.0, -5.9, Twilight, false, 0, "twilight after dawn"},
      {Sunrise, 3.0, 2.0, Day, false, 0, "day after sunrise"},
      {Darkness, -20.0, -19.0, Night, false, 0, "night after darkness"},
      {Night, -20.0, -19.0, Night, false, 0, "night stays night"},
      {Day, 10.0, 9.0, Day, false, 0, "day stays day"},
      {Dawn, -10.0, -9.0, Dawn, false, 0, "below twilight after dawn: no test holds"},
      {Night, -0.5, -6.5, Sunrise, true, -0.85, "both thresholds in one step: the later test wins"},
      {None, 1.0, -1.0, Sunrise, true, -0.85, "first flown minute after an empty state"},
  };
  for (const Case& c : cases) {
    const AltitudeClass got = ClassifyByAltitude(c.p, c.alt, c.prev, -6.0, -0.85);
    EXPECT_EQ(got.state, c.want) << c.why;
    EXPECT_EQ(got.crossing, c.crossing) << c.why;
    // crossed is compared only where a crossing is expected; its value is not checked otherwise.
    if (c.crossing) {
      EXPECT_EQ(got.crossed, c.crossed) << c.why;
    }
  }
}

// PassedEventText maps a previous state and a new state, both given by their enum numbers, to the
// text of a row for the event passed between them. The leading spaces are part of the expected
// strings.
TEST(RouteWalkSteps, PassedEventTable) {
  // The states by their numbers, as the table lists them.
  struct Case {
    int p, state;
    const char* text;
  };
  auto passed = [](int p, int s) {
    return PassedEventText(static_cast<IlluminationState>(p), static_cast<IlluminationState>(s));
  };
  const Case listed[] = {
      {1, 3, "Рассвет"}, {1, 4, "Рассвет"}, {1, 5, "Восход"},  {2, 4, "Сумерки"}, {2, 7, "Сумерки"},
      {2, 5, "Восход"},  {2, 6, "Восход"},  {3, 5, " Восход"}, {3, 6, " Восход"}, {4, 1, " Заход"},
      {4, 7, " Заход"},  {4, 8, " Заход"},  {4, 6, " День"},   {5, 1, " Заход"},  {5, 7, " Заход"},
      {5, 8, " Заход"},  {6, 1, "Сумерки"}, {6, 7, "Сумерки"}, {6, 2, "Темнота"}, {6, 4, "Темнота"},
      {7, 2, "  Ночь"},  {7, 3, "Рассвет"}, {7, 4, "Рассвет"}, {7, 5, "Восход"},  {8, 2, "Темнота"},
      {8, 3, "Темнота"}, {8, 4, "Рассвет"},
  };
  int with_text = 0;
  for (const Case& c : listed) EXPECT_EQ(passed(c.p, c.state), c.text) << c.p << "->" << c.state;
  // All 81 pairs of states 0 to 8 are tried. The count of non-empty texts must equal the 27 listed
  // pairs, so every pair outside the table gives an empty text.
  for (int p = 0; p <= 8; ++p)
    for (int s = 0; s <= 8; ++s)
      if (!passed(p, s).empty()) ++with_text;
  EXPECT_EQ(with_text, 27) << "every pair not listed gives no row";
  EXPECT_TRUE(PassedEventText(None, Day).empty());
  EXPECT_TRUE(PassedEventText(Day, Day).empty());
}

// EventName is a table separate from PassedEventText: here sunset carries two leading spaces,
// while the passed-event rows above carry one.
TEST(RouteWalkSteps, EventNames) {
  EXPECT_EQ(EventName(None), "");
  EXPECT_EQ(EventName(Night), "  Ночь");
  EXPECT_EQ(EventName(Sunrise), " Восход");
  EXPECT_EQ(EventName(Sunset), "  Заход");
  EXPECT_EQ(EventName(EveningTwilight), "Сумерки");
}

}  // namespace
}  // namespace natlight
