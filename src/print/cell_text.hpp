#pragma once
// Text helpers of the printouts: reading a grid cell as a number, rounding to
// a pixel (a cell is cut to its first characters by the core's FirstChars). Numbers are written
// with the core's fixed notation (FormatFixed, FormatInt).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace natlight::print {

// The number a cell holds, read as typed numbers are read. A cell that is
// empty, only blanks, or any other text (the words of the special kinds of
// day) holds no number, so it is printed as it stands rather than as a zero.
std::optional<double> readCellNumber(std::string_view text);

// A text in lines of at most `width` characters, broken after blanks and
// hyphens where it can be and inside a word only where a word is longer than
// a line; blanks at the line ends are dropped. An empty or blank text is one
// empty line.
std::vector<std::string> wrapText(std::string_view utf8, std::size_t width);

// Half-to-even rounding to a whole pixel.
int roundPixel(double value);

}  // namespace natlight::print
