#pragma once
// Small forms of a text every layer shares: without the blanks around it (a
// cell or a stored line as typed and padded, a name read from a file), a
// number written with the decimal comma of Russian text, a place's latitude
// and longitude in degrees and minutes.

#include <algorithm>
#include <string>
#include <string_view>

#include "core/astro/numbers.hpp"

namespace natlight {

// `text` without the leading and trailing characters of `blanks` (spaces
// unless told otherwise); a view into `text`.
constexpr std::string_view Trim(std::string_view text, std::string_view blanks = " ") {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A number's text with its decimal point as a comma ("1.25" -> "1,25"), as
// the windows' and messages' Russian texts write numbers.
inline std::string WithDecimalComma(std::string number) {
  std::replace(number.begin(), number.end(), '.', ',');
  return number;
}

// A packed angle as charts and texts write it: "56°00′ с.ш.", "138°23′ з.д.";
// minutes rounded to whole ones.
std::string LatitudeText(DegMin latitude);
std::string LongitudeText(DegMin longitude);

}  // namespace natlight
