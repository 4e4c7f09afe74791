#include "print/cell_text.hpp"

#include "core/astro/numbers.hpp"

namespace natlight::print {

std::optional<double> readCellNumber(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  return ReadNumber(text);
}

std::string firstChars(std::string_view utf8, std::size_t count) {
  std::size_t i = 0, n = 0;
  while (i < utf8.size() && n < count) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > utf8.size()) len = utf8.size() - i;
    i += len;
    ++n;
  }
  return std::string(utf8.substr(0, i));
}

int roundPixel(double value) { return static_cast<int>(Round(value)); }

}  // namespace natlight::print
