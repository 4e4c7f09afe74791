#pragma once
// What the three point-task solves share: refusals as values, and reading
// the place fields of a window the same way everywhere.

#include <string>
#include <variant>

#include "core/astro/numbers.hpp"
#include "core/text/messages.hpp"

namespace natlight {

// Input that a window refuses: the message of its warning box.
struct Refusal {
  Message message;
  MessageText text() const { return TextOf(message); }
  // The message on one line (title and lines), as the command line prints it.
  std::string line() const { return MessageLine(message); }
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

// Either a refusal (nothing shown changes, nothing is stored) or the result.
template <class Result>
using Solved = std::variant<Refusal, Result>;

template <class Result>
const Refusal* RefusalOf(const Solved<Result>& s) {
  return std::get_if<Refusal>(&s);
}
template <class Result>
const Result* ResultOf(const Solved<Result>& s) {
  return std::get_if<Result>(&s);
}

// Latitude and longitude as read from a window's two edit fields.
struct Place {
  DegMin latitude;   // packed degrees.minutes, south negative
  DegMin longitude;  // packed degrees.minutes, west negative
};

// The numeric field a point-task window has beside its latitude and
// longitude.
enum class ThirdField {
  Height,  // above sea level in metres, -500..30000
  Course,  // of the flight in degrees, -360..360
};

// Place fields and the third field of a window, read as the solve buttons
// read them. Refused, in this order: a text that is not a number (latitude,
// longitude, the third field), a latitude above 90, a latitude south of
// 70° S, a longitude beyond ±180, then the third field outside its limits.
struct PlaceFields {
  Place place;
  double height_m = 0.0;    // as typed; 0 when the third field is a course
  double course_deg = 0.0;  // as typed; 0 when the third field is a height
};
Solved<PlaceFields> ReadPlaceFields(const std::string& latitude, const std::string& longitude,
                                    const std::string& third, ThirdField kind);

}  // namespace natlight
