#pragma once
// Numbers, packed angles, clock times and dates, and the small routines the
// solar formulas rest on. Everything here is a pure function of its arguments.

#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace natlight {

// --- Constants -------------------------------------------------------------

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kHalfPi = std::numbers::pi / 2.0;
// π/2 as the clamps return it: held to 40 bits, a hair below the full value.
inline constexpr double kStoredHalfPi = 1.5707963267941523;
// Degrees to radians: the reciprocal of 57.2957795131, not π/180. Every
// conversion of degrees into radians in the design's formulas multiplies by
// this.
inline constexpr double kDegToRad = 0.0174532925199379104;
// Radians to degrees: 57.2957795131, the factor kDegToRad is the reciprocal of.
inline constexpr double kRadToDeg = 57.2957795131;
// Radians to degrees for the shown altitude and azimuth of the sun.
inline constexpr double kRadToDegShown = 57.3;
// The exact factors π/180 and 180/π, for everything outside the design's
// formulas: the modern solar theory, the moon, the natural light, the route's
// maps and charts.
inline constexpr double kDegToRadExact = std::numbers::pi / 180.0;
inline constexpr double kRadToDegExact = 180.0 / std::numbers::pi;
// The Earth's mean radius, km: the sphere of the horizon's dip and of the
// route's great circles.
inline constexpr double kEarthRadiusKm = 6371.0;
inline constexpr double kOneSixtieth = 1.0 / 60.0;
inline constexpr double kOneFifteenth = 1.0 / 15.0;
inline constexpr double kHundredth = 0.01;

// --- Truncation and rounding ------------------------------------------------

// x with its fraction dropped, toward zero, as a real: Int(-2.7) = -2.
double Int(double x);
// x - Int(x); it has the sign of x: Frac(-2.7) = -0.7.
double Frac(double x);
// Int(x) as an integer; saturates at the int64 range, NaN gives 0.
std::int64_t Trunc(double x);
// Nearest integer as a real; an exact half goes to the even neighbour
// (Round(2.5) = 2, Round(3.5) = 4), whatever the FPU rounding mode.
double Round(double x);

// --- Packed values -----------------------------------------------------------
// Each is one real as the user types it; construct explicitly so a packed
// 56.30 is never passed where radians or decimal hours are meant.

// Angle: whole degrees plus minutes/100, one sign for the whole
// (56.30 = 56°30', -138.23 = -(138°23')). North and east positive.
struct DegMin {
  double value = 0.0;
  constexpr DegMin() = default;
  constexpr explicit DegMin(double packed) : value(packed) {}
  friend constexpr bool operator==(DegMin, DegMin) = default;
};

// Clock time: hours plus minutes/100 (12.42 = 12 h 42 min). May be negative
// or 24 and more as an intermediate result.
struct HourMin {
  double value = 0.0;
  constexpr HourMin() = default;
  constexpr explicit HourMin(double packed) : value(packed) {}
  friend constexpr bool operator==(HourMin, HourMin) = default;
};

// Date in the year: day plus month/100 (24.09 = 24 September).
struct DayMonth {
  double value = 0.0;
  constexpr DayMonth() = default;
  constexpr explicit DayMonth(double packed) : value(packed) {}
  friend constexpr bool operator==(DayMonth, DayMonth) = default;
};

// Calendar year minus 1900, as a real (1997 -> 97).
using YearSince1900 = double;
// Local mean time / 24.
using DayFraction = double;

// Decimal degrees of a packed angle: Int(a) + (Frac(a)·100)·(1/60).
// Minutes of 60 and more are taken as they are (56.75 -> 57.25°).
double DegMinToDegrees(DegMin a);
// Radians of a packed angle, by the factor kDegToRad.
double DegMinToRad(DegMin a);
// Longitude in hours, west negative: ((a - Int a)·100·(1/60) + Int a)·(1/15).
double LongitudeHours(DegMin longitude);

// Decimal hours of a packed clock time.
double HourMinToHours(HourMin t);
// Packed clock time of decimal hours, truncated to whole minutes toward zero:
// 6.99 h -> 6.59, -0.5 h -> -0.30, 5.9999 h -> 5.59. Never rounds up.
HourMin HoursToHourMin(double hours);
// hour + minute·0.01, as the windows build a clock time from two fields.
HourMin MakeHourMin(int hour, int minute);

// day + month·0.01.
DayMonth MakeDayMonth(int day, int month);
// Int(v) and Round(Frac(v)·100).
int DayOf(DayMonth date);
int MonthOf(DayMonth date);

// --- Angle routines ----------------------------------------------------------

// Arcsine that clamps: |x| >= 1 gives ±kStoredHalfPi, never fails.
double ArcSin(double x);
// +1, 0 or -1.
int Sign(double x);
// Direction of the vector (x, y) from the x axis towards the y axis, 0..2π.
// |x| <= 1e-6 gives π/2 or 3π/2 without dividing; y exactly 0 gives π for
// every x (also x > 0).
double FullAngle(double y, double x);

// A clock time below 0 or above 24 moved by one day into the clock face:
// -1.30 -> 22.30, 25.10 -> 1.10, 24.00 -> 0.00. A time of 0 or more always
// loses a day, a negative one gains a day; call it only for times outside.
HourMin WrapEventTime(HourMin t);
// True when a shown time needs WrapEventTime (below 0 or above 24).
bool NeedsWrap(HourMin t);

// --- Fixed notation w:d -------------------------------------------------------

// x rounded to `decimals` decimals (the exact binary value, an exact half away
// from zero), right-aligned in `width` characters, longer when it needs more.
// decimals = 0 writes no point. A negative value that rounds to zero keeps its
// minus sign: -0.04 as 6:1 is "  -0.0".
std::string FormatFixed(double x, int width, int decimals);
// An integer right-aligned in `width` characters (1997 as 4 -> "1997").
std::string FormatInt(std::int64_t n, int width);

// --- Reading numbers from text ----------------------------------------------

// Reads a decimal number as typed into a field or stored in a line: blanks
// around it, an optional sign, digits with an optional point (or one comma
// when there is no point: "56,30" -> 56.30) and an optional exponent.
// Empty or blank text reads 0. Anything else, and any number that is not
// finite ("1e999", "nan", "inf"), gives nullopt.
std::optional<double> ReadNumber(std::string_view text);

// Range checks on the typed number (packed degrees compared as they stand).
// Latitude at most 90 (the far south is the business of the -70 limit below).
bool LatitudeInRange(double typed);
// Longitude from -180 to 180.
bool LongitudeInRange(double typed);
// The southern limit of every window that takes a latitude: below -70 refused.
inline constexpr double kSouthLatitudeLimit = -70.0;
bool SouthOfLatitudeLimit(double typed);
// Heights in metres above sea level from -500 (the deepest dry land lies
// about 430 m below the sea) to 30000: beyond them the events contradict
// each other.
inline constexpr double kLowestHeight = -500.0;
inline constexpr double kHighestHeight = 30000.0;
bool HeightInRange(double metres);
// Courses from -360 to 360 degrees.
inline constexpr double kCourseLimit = 360.0;
bool CourseInRange(double degrees);

}  // namespace natlight
