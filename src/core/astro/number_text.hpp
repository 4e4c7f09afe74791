#pragma once
// Numbers as text. Every number a file, an answer or a page gets is written
// by these routines and FormatFixed (numbers.hpp, the fixed notation w:d),
// the same in every locale: a point, never a comma. The C library's and the
// streams' formatting follow the locale that a Qt application sets from the
// environment, so no floating value goes through them.

#include <string>
#include <string_view>

#include "core/astro/numbers.hpp"

namespace natlight {

// x to `decimals` decimals as FormatFixed rounds it, without blanks: "41.3".
std::string FixedText(double x, int decimals);

// x with `digits` significant digits as C's "%.<digits>g" writes it in the C
// locale ("4180", "0.0022", "4.18e+04"): the numbers of the files for
// programs (CSV, JSON, KML, GPX). Not finite: "nan", "inf", "-inf".
std::string SignificantText(double x, int digits);

// The shortest text that reads back as the same double: "0.2", "150", "1e+30".
// Not finite: "nan", "inf", "-inf".
std::string ShortestText(double x);

// x for a person to read: `digits` significant digits (the exact binary value
// rounded to the nearest, an exact half to the even digit), never an exponent,
// no zeros at the end of a fraction, and the thousands of a whole part of
// five digits and more set apart by a blank: "4180", "0.0022", "0.15",
// "41 800", "1 000 000". Not finite: "-".
std::string ReadableText(double x, int digits);

// True when `text` is a number as JSON writes one: "-0.5", "1e-05", "278",
// never "nan", "inf", "0,5", "1." or "007".
bool IsJsonNumber(std::string_view text);

}  // namespace natlight
