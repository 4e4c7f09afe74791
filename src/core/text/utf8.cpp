#include "core/text/utf8.hpp"

namespace natlight {

std::size_t Utf8SequenceLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t n = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  if (n > s.size()) return 1;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
  return n;
}

std::string FirstChars(std::string_view utf8, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t chars = 0; end < utf8.size() && chars < count; ++chars)
    end += Utf8SequenceLength(utf8.substr(end));
  return std::string(utf8.substr(0, end));
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t chars = 0;
  for (std::size_t at = 0; at < utf8.size(); ++chars) at += Utf8SequenceLength(utf8.substr(at));
  return chars;
}

}  // namespace natlight
