#pragma once
// Text helpers of the printouts: reading a grid cell as a number, writing a
// number in fixed notation, cutting a cell to a number of characters.

#include <optional>
#include <string>
#include <string_view>

namespace natlight::print {

// The number a cell holds: blanks around an optional sign, digits, an optional
// point with digits and an optional exponent. A cell that is empty, only
// blanks, or any other text (the words of the special kinds of day) holds no
// number, so it is printed as it stands rather than as a zero.
std::optional<double> readCellNumber(std::string_view text);

// Fixed notation w:d: the exact binary value rounded to d decimals with an
// exact half away from zero, the minus sign before the first digit, blanks
// on the left up to w characters (longer when it needs more).
std::string fixedText(double value, int width, int decimals);

// An integer right-aligned in `width` characters.
std::string integerText(long long value, int width);

// The first `count` characters (not bytes) of a UTF-8 text.
std::string firstChars(std::string_view utf8, std::size_t count);

// Half-to-even rounding to a whole pixel.
int roundPixel(double value);

}  // namespace natlight::print
