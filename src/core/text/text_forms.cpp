/*
 * Writes a packed latitude or longitude as degrees and minutes plus a hemisphere suffix; both go
 * through one formatter that differs only in its suffixes.
 */
#include "core/text/text_forms.hpp"

#include <cmath>

namespace natlight {

namespace {

std::string AngleText(DegMin a, const char* positive, const char* negative) {
  const double v = std::fabs(a.value);
  int degrees = static_cast<int>(Int(v));
  int minutes = static_cast<int>(Round(Frac(v) * 100.0));
  // A minutes field of 60 or more carries into degrees: 75 becomes one degree and 15 minutes.
  if (minutes >= 60) {  // 56.60 and the like, as typed
    degrees += minutes / 60;
    minutes %= 60;
  }
  std::string text =
      std::to_string(degrees) + "°" + (minutes < 10 ? "0" : "") + std::to_string(minutes) + "′";
  // A zero angle is in neither hemisphere, so it gets no suffix.
  if (degrees == 0 && minutes == 0) return text;
  return text + " " + (a.value < 0 ? negative : positive);
}

}  // namespace

std::string LatitudeText(DegMin latitude) { return AngleText(latitude, "с.ш.", "ю.ш."); }
std::string LongitudeText(DegMin longitude) { return AngleText(longitude, "в.д.", "з.д."); }

}  // namespace natlight
