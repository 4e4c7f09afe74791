#include "core/astro/ephemeris.hpp"

#include <gtest/gtest.h>

namespace natlight {
namespace {

// Day counts of the worked examples; every year divisible by 4 (1900 and
// 2100 among them) is a leap year.
TEST(DayCount, WorkedExamples) {
  struct Case {
    double date;
    double year;
    double want;
    const char* what;
  };
  const Case cases[] = {
      {1.01, 0, 1.5, "1 January 1900"},
      {1.01, 1, 366.5, "1 January 1901"},
      {31.12, 3, 1460.5, "31 December 1903"},
      {1.01, 4, 1462.5, "1 January 1904"},
      {1.03, 4, 1522.5, "1 March 1904"},
      {31.12, 4, 1827.5, "31 December 1904"},
      {1.01, 5, 1827.5, "1 January 1905, the same count as the day before"},
      {1.00, 0, -28.5, "month 0: 30 days before 1 January plus the day"},
  };
  for (const Case& c : cases) EXPECT_EQ(DayCount(DayMonth(c.date), c.year), c.want) << c.what;
}

TEST(DayCount, LeapYearsIncludeCenturies) {
  // 29 February exists in 1900 and 2100: 1 March is two days after 28 February.
  for (double year : {0.0, 200.0, 100.0}) {
    const double feb28 = DayCount(DayMonth(28.02), year);
    const double mar1 = DayCount(DayMonth(1.03), year);
    EXPECT_EQ(mar1 - feb28, 2.0) << "year " << 1900 + year;
  }
  EXPECT_EQ(DayCount(DayMonth(1.03), 97) - DayCount(DayMonth(28.02), 97), 1.0);
}

TEST(SunEphemeris, DeclinationAtSolsticesAndEquinox) {
  struct Case {
    double date;
    double year;
    double fraction;
    double declination;
  };
  const Case cases[] = {
      {22.06, 98, 0.5, 0.40888},
      {22.12, 98, 0.5, -0.40895},
      {21.03, 98, 0.5, 0.01267},
  };
  for (const Case& c : cases) {
    const Ephemeris e = SunEphemeris(DayMonth(c.date), c.year, c.fraction);
    EXPECT_NEAR(e.declination, c.declination, 5e-6) << "date " << c.date << " rad";
  }
}

// The sun position example: 24 September 1997, 15.48 in zone 3 at 37.37 E.
TEST(SunEphemeris, SeptemberExample) {
  const Ephemeris e = SunEphemeris(DayMonth(24.09), 97, 0.637824074);
  EXPECT_NEAR(e.ra_offset, -0.0394913, 5e-8);
  EXPECT_NEAR(e.declination, -0.0168005, 5e-8);
}

}  // namespace
}  // namespace natlight
