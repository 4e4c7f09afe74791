/*
 * Reads window controls back from stored lines, and writes values onto lines in a layout's format.
 * Each reader takes a line position and a design value and falls back to it when the line is
 * missing or unusable, so a short or damaged file still gives a full set of controls. Put grows
 * the list to the layout's length before writing, so lines can be put in any order.
 */
#include "core/tasks/stored_fields.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/astro/numbers.hpp"
#include "core/store/line_records.hpp"

namespace natlight::stored {

std::string Text(const Lines& lines, std::size_t i) { return i < lines.size() ? lines[i] : std::string(); }

namespace {
std::optional<double> Number(const Lines& lines, std::size_t i) {
  // A position past the end counts as not a number.
  if (i >= lines.size()) return std::nullopt;
  return ReadNumber(lines[i]);
}
}  // namespace

int ListEntry(const Lines& lines, std::size_t i, int first, int last, int design) {
  const auto v = Number(lines, i);
  // A number outside first..last gives the design value rather than the nearest end, unlike
  // SpinValue.
  if (!v || *v != Int(*v) || *v < first || *v > last) return design;
  return static_cast<int>(*v);
}

int SpinValue(const Lines& lines, std::size_t i, int min, int max, int design) {
  const auto v = Number(lines, i);
  if (!v) return design;
  // Out-of-range numbers are clamped, not refused: a stored year 2150 with limits 1900..2100 gives
  // 2100.
  return static_cast<int>(std::clamp<std::int64_t>(Trunc(*v), min, max));
}

DayAndMonth Date(const Lines& lines, std::size_t i, int year, DayAndMonth design) {
  const auto v = Number(lines, i);
  if (!v) return design;
  const DayMonth date(*v);
  const int month = MonthOf(date);
  // Only a missing number or a bad month gives up the stored date; a bad day is merely held.
  if (month < 1 || month > 12) return design;
  // The day is held in 1..31 first, then lowered for the month: 31.04 becomes 30 April.
  const int day = std::clamp(DayOf(date), 1, 31);
  return {ClampDay(day, month, year), month};
}

CheckState SummerBox(const Lines& lines, std::size_t i) {
  const auto v = Number(lines, i);
  // Any nonzero number, negatives included, checks the box.
  return v && *v != 0.0 ? CheckState::Checked : CheckState::Unchecked;
}

void Put(Lines& lines, std::span<const LineFormat> layout, std::size_t i, double value) {
  const LineFormat& f = layout[i];
  // The kind is checked before the resize, so a throwing call leaves the lines untouched.
  if (f.kind == LineFormat::Kind::Text) throw std::logic_error("a number on a text line");
  if (lines.size() < layout.size()) lines.resize(layout.size());
  // A whole line drops any fraction by the cast; a fixed line rounds to its decimals.
  lines[i] = f.kind == LineFormat::Kind::Whole ? FormatInt(static_cast<std::int64_t>(value), f.width)
                                               : FormatFixed(value, f.width, f.decimals);
}

void Put(Lines& lines, std::span<const LineFormat> layout, std::size_t i, const std::string& text) {
  if (layout[i].kind != LineFormat::Kind::Text) throw std::logic_error("a text on a number line");
  if (lines.size() < layout.size()) lines.resize(layout.size());
  lines[i] = CutLineRecord(text);
}

}  // namespace natlight::stored
