#pragma once
// The calendar and the two time scales of the precise mode. Times are days
// from J2000.0 (2000 January 1, 12 h) on the scale named: "ut" Universal Time
// (the Earth's rotation, the civil clocks), "tt" Terrestrial Time (the scale
// of the theories).

namespace natlight::precise {

// IsGregorianDate: whether a date exists in the real calendar.
//   Given:     year, month (1..12), day
//   Returned:  true when the Gregorian calendar has that day
//   Notes:     every fourth year is a leap year except the centuries not
//              divisible by 400: 1900 and 2100 have no 29 February (the
//              design's calendar has).
bool IsGregorianDate(int year, int month, int day);

// UtDaysAtDate: the instant 0 h UT of a date.
//   Given:     year, month (1..12), day of a proleptic Gregorian date
//   Returned:  UT days from J2000.0 (2000-01-01 gives -0.5)
//   Notes:     days past the end of a month run on into the next one.
double UtDaysAtDate(int year, int month, int day);

// DecimalYear: the year of an instant as a real number.
//   Given:     UT days from J2000.0
//   Returned:  decimal year (2000.0 at 0 h UT on 1 January 2000), years of
//              365.2425 days
double DecimalYear(double ut_days);

// DeltaTSeconds: ΔT = TT - UT.
//   Given:     decimal year
//   Returned:  ΔT in seconds
//   Notes:     1860-2005: the polynomial fits to the observed values, within
//              about 0.2 s of them; 2005-2018: a quadratic fitted to the
//              observed yearly values, within 0.1 s; after 2018 a prediction,
//              the long-term parabola -20 + 32·u² (u centuries from 1820),
//              reached in 2118 by a cubic that continues the value of 2018
//              with the mean rate of 2008-2018 (0.351 s a year). XEphem's
//              library predicts the same way, so tables made with it agree.
//              Any prediction may be off by tens of seconds by 2100. Before
//              1860 (outside the program's years) the parabola alone.
//   Reference: Espenak and Meeus, Five Millennium Canon of Solar Eclipses,
//              NASA/TP-2006-214141; IERS yearly values of ΔT; Morrison and
//              Stephenson 2004, J. Hist. Astron. 35, 327.
double DeltaTSeconds(double decimal_year);

// TtFromUt: an instant on the theories' scale.
//   Given:     UT days from J2000.0
//   Returned:  TT days from J2000.0, UT + DeltaTSeconds of its year
double TtFromUt(double ut_days);

}  // namespace natlight::precise
