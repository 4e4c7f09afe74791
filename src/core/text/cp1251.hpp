#pragma once
// Code page 1251 (the stored files) to and from UTF-8 (everything in memory).

#include <string>
#include <string_view>

namespace natlight {

// UTF-8 text as code page 1251 bytes. A character the code page lacks, or a
// byte that is not valid UTF-8, becomes '?' (one '?' per character, as
// utf8.hpp counts them).
std::string Utf8ToCp1251(std::string_view utf8);
// Code page 1251 bytes as UTF-8. The one unassigned byte (0x98) becomes '?'.
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace natlight
