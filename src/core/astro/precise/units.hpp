#pragma once
// Units of the precise mode's theories.

namespace natlight::precise {

inline constexpr double kArcsecond = 4.84813681109535993589914e-6;  // radians
inline constexpr double kDaysPerJulianCentury = 36525.0;

}  // namespace natlight::precise
