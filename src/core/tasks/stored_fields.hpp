#pragma once
// Reading the values of a stored line list back into a window's controls.
// A value that is not a number, or does not name a list entry, gives the
// control's design value; spin box values are held within their limits as the
// spin box itself would hold them.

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

}  // namespace natlight::stored
