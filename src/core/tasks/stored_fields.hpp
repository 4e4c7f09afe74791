#pragma once
// Reading the values of a stored line list back into a window's controls.
// A value that is not a number, or does not name a list entry, gives the
// control's design value; spin box values are held within their limits as the
// spin box itself would hold them.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/tasks/control_rules.hpp"

namespace natlight::stored {

using Lines = std::vector<std::string>;

// The text at position i, or empty when the list is shorter.
std::string Text(const Lines& lines, std::size_t i);

// A list position: the whole number at line i when it lies in first..last.
int ListEntry(const Lines& lines, std::size_t i, int first, int last, int design);

// A spin box value: the number at line i truncated and held in min..max.
int SpinValue(const Lines& lines, std::size_t i, int min, int max, int design);

// Day and month of a stored date, day + month·0.01: the day held in 1..31,
// then lowered to the month's limit in `year`. A date that is not a number
// or names no month gives the design day and month.
struct DayAndMonth {
  int day;
  int month;
};
DayAndMonth Date(const Lines& lines, std::size_t i, int year, DayAndMonth design);

// SummerTime flag: checked for any number but 0 (a flag is stored as 0 or 1).
CheckState SummerBox(const Lines& lines, std::size_t i);

// ---- Layouts ---------------------------------------------------------------
// Each file's layout is stated once: an enum of its lines (the position of
// each value, which the reader and the writer both take) and a table of the
// format each line is written in.

// A whole number or fixed notation w:d right-aligned in `width`, or a text
// cut to a line record.
struct LineFormat {
  enum class Kind { Whole, Fixed, Text } kind = Kind::Text;
  int width = 0;
  int decimals = 0;
};
constexpr LineFormat Whole(int width) { return {LineFormat::Kind::Whole, width, 0}; }
constexpr LineFormat Fixed(int width, int decimals) { return {LineFormat::Kind::Fixed, width, decimals}; }
inline constexpr LineFormat kTextLine{};

template <std::size_t N>
using Layout = std::array<LineFormat, N>;

// Writes a number or a text on line i in the layout's format for that line.
// A number on a text line or a text on a number line is the caller's fault
// and throws std::logic_error.
void Put(Lines& lines, std::span<const LineFormat> layout, std::size_t i, double value);
void Put(Lines& lines, std::span<const LineFormat> layout, std::size_t i, const std::string& text);

}  // namespace natlight::stored
