/*
 * Measures, cuts and filters UTF-8 text one character at a time. Every function steps by
 * Utf8SequenceLength, so all of them agree on what one character is.
 */
#include "core/text/utf8.hpp"

namespace natlight {

std::size_t Utf8SequenceLength(std::string_view s) {
  // s[0] is read without a check, so callers must pass a non-empty view.
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t n = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  // A sequence cut short by the text's end counts as its lead byte alone, e.g. a lone E0 at the
  // end gives 1.
  if (n > s.size()) return 1;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
  return n;
}

std::string FirstChars(std::string_view utf8, std::size_t count) {
  std::size_t end = 0;
  // Each step advances at least one byte, so the loop always ends.
  for (std::size_t chars = 0; end < utf8.size() && chars < count; ++chars)
    end += Utf8SequenceLength(utf8.substr(end));
  return std::string(utf8.substr(0, end));
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t chars = 0;
  for (std::size_t at = 0; at < utf8.size(); ++chars) at += Utf8SequenceLength(utf8.substr(at));
  return chars;
}

std::string XmlChars(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::string_view rest = utf8.substr(at);
    const std::size_t n = Utf8SequenceLength(rest);
    const auto b0 = static_cast<unsigned char>(rest[0]);
    const auto b1 = n > 1 ? static_cast<unsigned char>(rest[1]) : 0;
    at += n;
    if (n == 1) {
      // A lone byte at 0x80 or above was not accepted as a character and becomes '?'. Control
      // bytes other than tab, LF and CR are dropped.
      if (b0 >= 0x80)
        out += '?';
      else if (b0 >= 0x20 || b0 == '\t' || b0 == '\n' || b0 == '\r')
        out += static_cast<char>(b0);
      continue;
    }
    // Overlong forms, surrogates and code points above U+10FFFF.
    const bool malformed = (b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 >= 0xA0) ||
                           (b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 >= 0x90);
    if (malformed) {
      out += '?';
      continue;
    }
    // EF BF BE and EF BF BF encode U+FFFE and U+FFFF, which are dropped.
    const bool nonCharacter =
        n == 3 && b0 == 0xEF && b1 == 0xBF && static_cast<unsigned char>(rest[2]) >= 0xBE;
    if (!nonCharacter) out += rest.substr(0, n);
  }
  return out;
}

}  // namespace natlight
