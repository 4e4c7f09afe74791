#pragma once
// Characters of UTF-8 text, as the fields, cells and stored lines count them.
//
// A character is one well-formed sequence: a lead byte C2..DF, E0..EF or
// F0..F4 with its one, two or three continuation bytes, or a byte below 0x80.
// Every other byte (a stray continuation byte, C0, C1, F5..FF, or a lead byte
// whose sequence is cut short) is a character of its own, as the conversion
// to code page 1251 turns it into one '?'. So a text cut to n characters
// never stores as more than n bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace natlight {

// Bytes of the character that starts `utf8` (not empty): 1 to 4.
std::size_t Utf8SequenceLength(std::string_view utf8);

// The first `count` characters of a text (all of it when it is shorter).
std::string FirstChars(std::string_view utf8, std::size_t count);

// How many characters a text has.
std::size_t CharCount(std::string_view utf8);

// The text as XML 1.0 takes it: control characters other than tab, line
// feed and carriage return, U+FFFE and U+FFFF are dropped, and a byte that is
// not well-formed UTF-8 (a surrogate and an overlong form included) becomes
// '?'. Every XML file the program writes, and every name it takes from one,
// passes through here.
std::string XmlChars(std::string_view utf8);

}  // namespace natlight
