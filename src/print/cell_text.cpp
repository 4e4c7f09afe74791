/*
 * Text helpers for the printouts: a number reader that treats blank cells as empty, a line wrapper
 * that counts whole UTF-8 characters, and pixel rounding through the core's Round.
 */
#include "print/cell_text.hpp"

#include <algorithm>

#include "core/astro/numbers.hpp"
#include "core/text/utf8.hpp"

namespace natlight::print {

std::optional<double> readCellNumber(std::string_view text) {
  // An empty or all-blank cell is no number, decided before the core reader is asked.
  if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  return ReadNumber(text);
}

std::vector<std::string> wrapText(std::string_view utf8, std::size_t width) {
  // Characters, each with whether a line may end after it.
  std::vector<std::string> chars;
  // Splitting into whole sequences makes `width` count characters rather than bytes, so Cyrillic
  // wraps at the same column as Latin.
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = Utf8SequenceLength(utf8.substr(i));
    chars.emplace_back(utf8.substr(i, n));
    i += n;
  }
  const auto blank = [&](std::size_t i) { return chars[i] == " "; };
  std::vector<std::string> lines;
  std::size_t at = 0;
  // A width of 0 would never advance, so it is treated as 1.
  width = std::max<std::size_t>(width, 1);
  while (true) {
    while (at < chars.size() && blank(at)) ++at;
    if (at >= chars.size()) break;
    std::size_t end = std::min(chars.size(), at + width);
    if (end < chars.size() && !blank(end)) {
      // Back to the last break inside the line, if there is one.
      std::size_t cut = end;
      while (cut > at && !blank(cut - 1) && chars[cut - 1] != "-") --cut;
      if (cut > at) end = cut;
    }
    std::string line;
    for (std::size_t i = at; i < end; ++i) line += chars[i];
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    at = end;
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

int roundPixel(double value) { return static_cast<int>(Round(value)); }

}  // namespace natlight::print
