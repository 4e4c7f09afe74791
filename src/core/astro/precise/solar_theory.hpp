#pragma once
// The sun's apparent place from a modern solar theory, the clock of the
// Earth's rotation and the difference between the two time scales. The
// precise mode builds everything on these; the design formulas of the
// default mode do not use them.
//
// Times are days from J2000.0 (2000 January 1, 12 h) on the scale named:
// "ut" Universal Time (the Earth's rotation, the civil clocks), "tt"
// Terrestrial Time (the scale of the theories). Angles are radians.
//
// Validity: the theory reproduces the Bretagnon-Francou planetary solution
// to better than 1" in longitude over 1900-2100 (it stays good to a few
// arcseconds for centuries beyond); the time-scale difference is observed
// up to 2018 and a conventional prediction after that (see DeltaTSeconds).

#include <cstdint>

namespace natlight::precise {

inline constexpr double kArcsecond = 4.84813681109535993589914e-6;  // radians
inline constexpr double kDaysPerJulianCentury = 36525.0;

// --- Calendar and time scales -----------------------------------------------

// Whether day.month.year exists in the Gregorian calendar (every fourth year a
// leap year, except the centuries not divisible by 400: 1900 and 2100 have no
// 29 February).
bool IsGregorianDate(int year, int month, int day);

// UT days from J2000.0 to 0 h UT of a Gregorian date (2000-01-01 gives -0.5).
// Days past the end of a month run on into the next one.
double UtDaysAtDate(int year, int month, int day);

// Decimal year of an instant (2000.0 at 0 h UT on 1 January 2000).
double DecimalYear(double ut_days);

// ΔT = TT - UT in seconds at a decimal year.
//   1860-2005: the polynomial fits of Espenak and Meeus to the observed values
//              (Five Millennium Canon of Solar Eclipses, NASA/TP-2006-214141),
//              within about 0.2 s of the observations;
//   2005-2018: a quadratic fitted to the observed yearly values (IERS),
//              within 0.1 s of them;
//   after 2018: a prediction, the long-term parabola of Morrison and Stephenson
//              (2004, J. Hist. Astron. 35, 327), -20 + 32·u² with u the
//              centuries from 1820, reached in 2118 by a cubic that continues
//              the value of 2018 with the mean rate of 2008-2018 (0.351 s a
//              year). XEphem's library predicts the same way, so tables made
//              with it agree. Any prediction may be off by tens of seconds by
//              2100; nothing better is known today.
//   before 1860: the parabola alone (outside the program's years).
double DeltaTSeconds(double decimal_year);

// TT days of a UT instant.
double TtFromUt(double ut_days);

// --- Earth's rotation ----------------------------------------------------------

// Greenwich mean sidereal time (IAU 1982, Aoki et al.; Meeus, Astronomical
// Algorithms, 2nd ed., eq. 12.4), radians in 0..2π. Good to about 0.1 ms of
// time over 1900-2100 (the difference to the Earth-rotation-angle form of
// IAU 2006 is below that).
double MeanSiderealTime(double ut_days);

// --- Nutation and obliquity -----------------------------------------------------

struct Nutation {
  double longitude = 0.0;  // Δψ
  double obliquity = 0.0;  // Δε
};

// Nutation by the IAU 1980 theory (Wahr), its 33 largest terms (Meeus,
// Astronomical Algorithms, table 22.A, down to 0.0012"); the neglected terms
// add up to less than 0.02". t: TT Julian centuries from J2000.
Nutation NutationAt(double t);

// Mean obliquity of the ecliptic (Lieske 1977, IAU 1976; Meeus eq. 22.2);
// 0.01" over 1000 years around J2000. t: TT Julian centuries from J2000.
double MeanObliquity(double t);

// --- The sun --------------------------------------------------------------------

// The sun's apparent geocentric ecliptic longitude, ecliptic and equinox of
// date, with its first two rates, and the latitude and distance. Heliocentric
// Earth from VSOP87D (Bretagnon and Francou 1988, A&A 202, 309), the terms of
// at least 0.1" over 1900-2100 (57 in longitude: within 1" of the full
// series there, 0.25" rms; latitude within 0.4"), reduced as in Meeus chapter
// 25: to FK5 (-0.09033"), nutation in longitude added, aberration
// -20.4898"/R (light time included).
struct EclipticSun {
  double longitude = 0.0;              // λ, radians, not reduced
  double rate = 0.0;                   // dλ/dt, radians per day
  double acceleration = 0.0;           // d²λ/dt², radians per day²
  double latitude = 0.0;               // β
  double distance = 1.0;               // astronomical units
  double obliquity = 0.0;              // true obliquity of date, ε0 + Δε
  double equation_of_equinoxes = 0.0;  // Δψ·cos ε: apparent minus mean sidereal time
};
EclipticSun SunEcliptic(double tt_days);

// Ecliptic of date to equator of date.
struct Equatorial {
  double right_ascension = 0.0;  // 0..2π
  double declination = 0.0;
};
Equatorial ToEquator(double longitude, double latitude, double obliquity);

// The sun's equatorial horizontal parallax at a distance in astronomical
// units (8.794148" at 1 au, IAU 1976).
double SunParallax(double distance_au);

}  // namespace natlight::precise
