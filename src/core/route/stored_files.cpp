#include "core/route/stored_files.hpp"

#include <cmath>

#include "core/astro/zones.hpp"
#include "core/store/line_records.hpp"

namespace natlight {
namespace {

const std::string& LineAt(const std::vector<std::string>& lines, std::size_t i) {
  static const std::string empty;
  return i < lines.size() ? lines[i] : empty;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A stored number; a blank line is missing, not zero.
std::optional<double> StoredNumber(const std::string& line) {
  if (IsBlank(line)) return std::nullopt;
  return ReadNumber(line);
}

std::optional<int> StoredInteger(const std::string& line, int lo, int hi) {
  const std::optional<double> v = StoredNumber(line);
  if (!v || *v != std::trunc(*v) || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

std::vector<std::string> SettingsLines(const RouteSettings& s) {
  std::vector<std::string> lines;
  auto put = [&](std::size_t line, double value) { stored::Put(lines, kSettingsLayout, line, value); };
  put(SettingsLine::Date, s.FlightDate.value);
  put(SettingsLine::Year, s.Year);
  put(SettingsLine::Zone, s.ZoneIndex);
  put(SettingsLine::Takeoff, s.Tvzl.value);
  put(SettingsLine::ToIpm, s.Tipm.value);
  put(SettingsLine::TargetToIpom, s.Tipom.value);
  put(SettingsLine::KpmToLanding, s.Tkpm.value);
  put(SettingsLine::Summer, static_cast<int>(s.SummerTime));
  put(SettingsLine::HeightVariant, static_cast<int>(s.HeightVariant));
  return lines;
}

SettingsRead ReadSettingsLines(const std::vector<std::string>& lines) {
  RouteSettings s;
  auto fail = [](std::size_t line) {
    return SettingsRead{std::nullopt, StoredFileProblem{static_cast<int>(line)}};
  };

  const std::optional<double> date = StoredNumber(LineAt(lines, SettingsLine::Date));
  if (!date) return fail(SettingsLine::Date);
  const int month = static_cast<int>(Round(Frac(*date) * 100));
  if (month < 1 || month > 12 || *date < 0 || *date >= 32) return fail(SettingsLine::Date);
  s.FlightDate = DayMonth(*date);

  // The year is kept as read; the year spin edit bounds it.
  const std::optional<int> year = StoredInteger(LineAt(lines, SettingsLine::Year), -1000000, 1000000);
  if (!year) return fail(SettingsLine::Year);
  s.Year = *year;

  const std::optional<int> zone = StoredInteger(LineAt(lines, SettingsLine::Zone), 0, kZoneCount - 1);
  if (!zone) return fail(SettingsLine::Zone);
  s.ZoneIndex = *zone;

  HourMin* times[] = {&s.Tvzl, &s.Tipm, &s.Tipom, &s.Tkpm};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t line = SettingsLine::Takeoff + i;
    const std::optional<double> t = StoredNumber(LineAt(lines, line));
    if (!t || std::fabs(*t) > 1e6) return fail(line);
    *times[i] = HourMin(*t);
  }

  const std::optional<int> summer = StoredInteger(LineAt(lines, SettingsLine::Summer), -1000000, 1000000);
  if (!summer) return fail(SettingsLine::Summer);
  s.SummerTime = *summer != 0 ? Summer::On : Summer::Off;

  const std::optional<int> variant =
      StoredInteger(LineAt(lines, SettingsLine::HeightVariant), -1000000, 1000000);
  if (!variant) return fail(SettingsLine::HeightVariant);
  s.HeightVariant = *variant == 1 ? HeightMode::Ground : HeightMode::Flight;
  return {s, std::nullopt};
}

std::vector<std::string> GridLines(const RouteGrids& grids) {
  std::vector<std::string> lines;
  lines.reserve(5 * grids.airfields.size() + 8 * grids.points.size() + 2);
  lines.push_back(FormatInt(static_cast<std::int64_t>(grids.airfields.size()), 2));
  for (const StoredAirfield& a : grids.airfields)
    for (const std::string& cell : a) lines.push_back(CutLineRecord(cell));
  lines.push_back(FormatInt(static_cast<std::int64_t>(grids.points.size()), 2));
  for (const StoredRoutePoint& p : grids.points)
    for (const std::string& cell : p) lines.push_back(CutLineRecord(cell));
  return lines;
}

GridsRead ReadGridLines(const std::vector<std::string>& lines) {
  auto fail = [](int line) { return GridsRead{std::nullopt, StoredFileProblem{line}}; };
  const std::optional<int> a = StoredInteger(LineAt(lines, 0), kMinAirfields, kMaxAirfields);
  if (!a) return fail(0);
  const int p_line = 5 * *a + 1;
  const std::optional<int> p = StoredInteger(LineAt(lines, p_line), kMinRoutePoints, kMaxRoutePoints);
  if (!p) return fail(p_line);
  // Empty cells are stored as empty lines, so a file that ends before its
  // last cell lost lines: it must not be read as blank cells.
  const std::size_t needed = static_cast<std::size_t>(p_line + 1 + 8 * *p);
  if (lines.size() < needed) return fail(static_cast<int>(lines.size()));

  RouteGrids g;
  g.airfields.resize(*a);
  for (int i = 0; i < *a; ++i)
    for (int c = 0; c < 5; ++c) g.airfields[i][c] = LineAt(lines, 1 + 5 * i + c);
  g.points.resize(*p);
  for (int j = 0; j < *p; ++j)
    for (int c = 0; c < 8; ++c) g.points[j][c] = LineAt(lines, p_line + 1 + 8 * j + c);
  return {g, std::nullopt};
}

}  // namespace natlight
