#pragma once
// Natural illuminance on a horizontal surface, in lux, from the sun, the
// moon and the night sky: the fits of USNO Circular 171 to Brown's natural
// illumination charts. This answers "how much light is there now"; the
// design's table of the television day (illumination.hpp) answers how deep
// the sun may be for a required illuminance, and stays as it is.

#include <optional>

namespace natlight {

// The night sky's own light (stars, airglow), added whatever the sky.
inline constexpr double kNightSkyLux = 0.0005;

// Sky conditions of the USNO illuminance programs: the direct light of sun
// and moon is divided by the code.
enum class SkyCondition {
  Clear = 1,         // clear or scattered cloud
  ThinCloud = 2,     // thin cloud over the sun or the moon
  AverageCloud = 3,  // average cloud
  Overcast = 10,     // dark, stratus overcast
};
// The condition of a typed code: 1, 2, 3 or 10; nullopt for any other.
std::optional<SkyCondition> SkyConditionOf(int code);
inline double Divisor(SkyCondition sky) { return static_cast<double>(static_cast<int>(sky)); }

// Given:    a true (geometric) altitude in degrees.
// Returned: the refraction in degrees to add for the apparent altitude.
// Notes:    Sæmundsson's formula, 1.02' / tan(h + 10.3° / (h + 5.11°)),
//           34' at the apparent horizon, for true altitudes from -1°; below
//           that its value at -1° fades linearly to nothing at -3°, so the
//           sun's twilight depressions stay geometric as in every other
//           definition of the program (the formula means nothing there).
// Reference: Sæmundsson, Sky & Telescope 72, 70 (1986); Meeus ch. 16,
//           eq. 16.4 (standard pressure and temperature).
double RefractionDegrees(double true_altitude_deg);

// Given:    the sun's apparent altitude, degrees.
// Returned: its illuminance in lux under a clear sky; 0 below -18°.
// Notes:    log10(E) = L0 + L1·x + L2·x² + L3·x³, x = altitude / 90°, with
//           the coefficients of six altitude ranges.
// Reference: D. R. Janiczek and J. A. DeYoung, "Computer Programs for Sun
//           and Moon Illuminance with Contingent Tables and Diagrams", USNO
//           Circular 171 (1987); after D. R. E. Brown, "Natural Illumination
//           Charts", US Navy Bureau of Ships report 374-1 (1952).
double SunLux(double altitude_deg);

// Given:    the moon's apparent altitude (degrees), its phase angle
//           (degrees, 0 at full) and horizontal parallax (degrees).
// Returned: its illuminance in lux under a clear sky; 0 below -0.8°.
// Notes:    the cubic fit of the full moon at mean distance, times
//           10^(-8.68e-3·f - 2.2e-9·f⁴) for the phase and (HP / 0.951°)² for
//           the distance.
// Reference: USNO Circular 171, as for SunLux.
double MoonLux(double altitude_deg, double phase_angle_deg, double parallax_deg);

// The least and the greatest of SunLux over apparent altitudes lo..hi
// (degrees), each widened by a billionth for rounding: a bound of the light
// over a stretch of moments whose altitudes are known only within a range.
struct LuxSpan {
  double least = 0.0;
  double greatest = 0.0;
};
LuxSpan SunLuxOver(double lo, double hi);
// The same for the full moon at mean distance (MoonLux at phase angle 0 and
// parallax 0.951°); MoonLux is that times its phase and distance factors.
LuxSpan FullMoonLuxOver(double lo, double hi);

// The parts of an illuminance and their sum, lux.
struct Lux {
  double sun = 0.0;
  double moon = 0.0;
  double sky = kNightSkyLux;
  double total = kNightSkyLux;
};
// Sun and moon divided by the sky condition, the night sky added.
Lux CombineLux(double sun_clear, double moon_clear, SkyCondition sky);

// Classes of a total illuminance, darkest first, by what lights the ground
// that much. Each class holds totals from its floor up to the next one's:
//   Dark         below 0.001 lx   a moonless night: the night sky alone
//   Crescent     from 0.001 lx    a low or thin moon, the end of nautical twilight
//   QuarterMoon  from 0.01 lx     about a quarter moon
//   FullMoon     from 0.1 lx      a high full moon (0.1-0.3 lx), deep twilight
//   Twilight     from 3.4 lx      the end of civil twilight and above
//   Day          from 400 lx      the sun at sunrise or sunset and above
// Reference: "Lux", table of illuminance examples (Wikipedia), after
//           Schlyter, "Radiometry and photometry in astronomy"; Brown's
//           charts as in USNO Circular 171.
enum class IlluminanceClass { Dark, Crescent, QuarterMoon, FullMoon, Twilight, Day };
inline constexpr int kIlluminanceClassCount = 6;

// The class of a total illuminance in lux (not a number counts as dark).
IlluminanceClass IlluminanceClassOf(double total_lux);
// The least total of a class, lux (0 for the darkest).
double IlluminanceClassFloor(IlluminanceClass c);
// Its name for legends and tables: "Безлунная ночь", "Серп Луны", "Четверть
// Луны", "Полная Луна", "Сумерки", "День".
const char* IlluminanceClassName(IlluminanceClass c);

}  // namespace natlight
