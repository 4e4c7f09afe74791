#include "print/cell_text.hpp"

#include "core/astro/numbers.hpp"

namespace natlight::print {

std::optional<double> readCellNumber(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  return ReadNumber(text);
}

int roundPixel(double value) { return static_cast<int>(Round(value)); }

}  // namespace natlight::print
