/*
 * Converts the route task's settings and grids to and from the line lists of its two stored files,
 * and ties the two files together with a shared last line, a mark hashed from both files'
 * contents. SaveRoutePair appends the same mark to both lists and writes them together.
 * LoadRoutePair reads both files and compares the marks only when each file reads cleanly on its
 * own. On a mismatch it reads once more after a pause, and if the marks still differ it gives both
 * files the NotOfThePair status. The readers stop at the first unusable line and report its
 * 0-based index as the problem.
 */
#include "core/route/stored_files.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

#include "core/astro/zones.hpp"
#include "core/store/line_records.hpp"

namespace natlight {
namespace {

// Reading past the end gives a blank line, which StoredNumber turns into a missing value, so a
// short file fails at its first absent line instead of indexing out of range.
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

// Only whole numbers within lo..hi inclusive pass; 3.5, or 13 against a range of 0..12, gives
// nullopt, which each caller reports as a failure at that line.
std::optional<int> StoredInteger(const std::string& line, int lo, int hi) {
  const std::optional<double> v = StoredNumber(line);
  if (!v || *v != std::trunc(*v) || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

constexpr std::string_view kMarkWord = "pair ";
constexpr std::size_t kMarkDigits = 12;

// The mark at line `at`, or empty when that line is none.
std::string MarkAt(const LoadedLines& file, std::size_t at) {
  // The loaded list can run past lines_in_file, and lines beyond that count are not the file's
  // own, so they never give a mark.
  if (!file.ok() || at >= file.lines_in_file) return {};
  const std::string& line = file.lines[at];
  // A mark is exactly the word and 12 lowercase hex digits; uppercase digits, other characters or
  // another length count as no mark.
  if (line.size() != kMarkWord.size() + kMarkDigits || line.compare(0, kMarkWord.size(), kMarkWord) != 0)
    return {};
  for (std::size_t i = kMarkWord.size(); i < line.size(); ++i)
    if (!((line[i] >= '0' && line[i] <= '9') || (line[i] >= 'a' && line[i] <= 'f'))) return {};
  return line;
}

// The lines the file itself held.
std::vector<std::string> InFile(const LoadedLines& file) {
  // Only the file's own lines reach the readers, so lines past lines_in_file cannot pass their
  // length checks.
  return {file.lines.begin(), file.lines.begin() + static_cast<std::ptrdiff_t>(file.lines_in_file)};
}

// The marks of both files when both can be used; nullopt when either has a
// problem of its own (missing, unreadable, malformed), which is told as such.
std::optional<std::pair<std::string, std::string>> Marks(const LoadedLines& settings,
                                                         const LoadedLines& grids) {
  if (!settings.ok() || !grids.ok()) return std::nullopt;
  if (!ReadSettingsLines(InFile(settings)).settings) return std::nullopt;
  const GridsRead g = ReadGridLines(InFile(grids));
  if (!g.grids) return std::nullopt;
  // The grid file's mark sits just after its last cell line, so its position comes from the
  // airfield and point counts that the file itself holds.
  return std::pair{MarkAt(settings, kSettingsMarkLine),
                   MarkAt(grids, GridLayout::LineCount(g.grids->airfields.size(), g.grids->points.size()))};
}

}  // namespace

std::string PairMark(const std::vector<std::string>& settings_lines,
                     const std::vector<std::string>& grid_lines) {
  // FNV-1a over both files' lines, each line ended as on disk.
  std::uint64_t hash = 0xcbf29ce484222325u;
  auto add = [&](const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      for (const std::string_view part : {std::string_view(line), std::string_view("\r\n")})
        for (const char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  };
  add(settings_lines);
  add(grid_lines);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string mark(kMarkWord);
  // Only the low 48 bits are kept, written most significant nibble first: i = 11 takes bits
  // 44..47, and i = 0 takes bits 0..3.
  for (std::size_t i = kMarkDigits; i-- > 0;) mark += kHex[(hash >> (4 * i)) & 0xF];
  return mark;
}

ReplaceOutcome SaveRoutePair(const std::filesystem::path& dir, const std::vector<std::string>& settings_lines,
                             const std::vector<std::string>& grid_lines) {
  const std::string mark = PairMark(settings_lines, grid_lines);
  // The mark is hashed from the lists without it and then appended as the last line of both
  // copies; the caller's lists stay unchanged.
  std::vector<std::string> settings = settings_lines, grids = grid_lines;
  settings.push_back(mark);
  grids.push_back(mark);
  return SaveLinesTogether({{dir / kRouteSettingsFile, settings}, {dir / kRouteGridFile, grids}});
}

RoutePairLoad LoadRoutePair(const std::filesystem::path& dir, const std::function<void()>& pause) {
  const auto read = [&] {
    return RoutePairLoad{LoadLines(dir / kRouteSettingsFile, kSettingsMarkLine),
                         LoadLines(dir / kRouteGridFile, kGridLastLine + 1)};
  };
  // Agreeing marks, or none in either file (files of earlier versions).
  const auto agree = [](const RoutePairLoad& p) {
    const auto marks = Marks(p.settings, p.grids);
    // When either file has a problem of its own, the pair is returned so that the problem is
    // reported for that file; two absent marks compare equal, but a mark in one file only does
    // not.
    return !marks || marks->first == marks->second;
  };
  RoutePairLoad pair = read();
  if (agree(pair)) return pair;
  // A mismatch does not fail at once: after the injected pause, or 20 ms without one, both files
  // are read again and compared again.
  if (pause)
    pause();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  pair = read();
  if (agree(pair)) return pair;
  // After a second mismatch both loads are emptied, so neither file is used alone.
  for (LoadedLines* file : {&pair.settings, &pair.grids})
    *file = LoadedLines{StoreStatus::NotOfThePair, {}, 0};
  return pair;
}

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
  // The date is stored as day.month: 15.09 gives a fraction of .09, times 100 rounds to 9, which
  // is September, and the integer part, below 32, is the day.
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
    // Each time is a single number whose magnitude may not exceed 1e6; the first bad time names
    // its own line.
    if (!t || std::fabs(*t) > 1e6) return fail(line);
    *times[i] = HourMin(*t);
  }

  const std::optional<int> summer = StoredInteger(LineAt(lines, SettingsLine::Summer), -1000000, 1000000);
  if (!summer) return fail(SettingsLine::Summer);
  // Any nonzero integer turns summer time on.
  s.SummerTime = *summer != 0 ? Summer::On : Summer::Off;

  const std::optional<int> variant =
      StoredInteger(LineAt(lines, SettingsLine::HeightVariant), -1000000, 1000000);
  if (!variant) return fail(SettingsLine::HeightVariant);
  // Only 1 means ground heights; every other integer means flight heights.
  s.HeightVariant = *variant == 1 ? HeightMode::Ground : HeightMode::Flight;
  return {s, std::nullopt};
}

std::vector<stored::LineFormat> GridLayout::Formats(std::size_t airfields, std::size_t points) {
  std::vector<stored::LineFormat> formats(LineCount(airfields, points), kCell);
  // Every line uses the cell format except the two count lines.
  formats[kAirfieldCountLine] = formats[PointCountLine(airfields)] = kCount;
  return formats;
}

std::vector<std::string> GridLines(const RouteGrids& grids) {
  using L = GridLayout;
  const std::size_t a = grids.airfields.size(), p = grids.points.size();
  const std::vector<stored::LineFormat> formats = L::Formats(a, p);
  std::vector<std::string> lines;
  // The order is the airfield count, each airfield's cells, the point count and then each point's
  // cells; all positions come from GridLayout, so the writer and ReadGridLines agree.
  stored::Put(lines, formats, L::kAirfieldCountLine, static_cast<double>(a));
  for (std::size_t i = 0; i < a; ++i)
    for (std::size_t c = 0; c < L::kAirfieldCells; ++c)
      stored::Put(lines, formats, L::AirfieldCellLine(i, c), grids.airfields[i][c]);
  stored::Put(lines, formats, L::PointCountLine(a), static_cast<double>(p));
  for (std::size_t j = 0; j < p; ++j)
    for (std::size_t c = 0; c < L::kPointCells; ++c)
      stored::Put(lines, formats, L::PointCellLine(a, j, c), grids.points[j][c]);
  return lines;
}

GridsRead ReadGridLines(const std::vector<std::string>& lines) {
  using L = GridLayout;
  auto fail = [](std::size_t line) {
    return GridsRead{std::nullopt, StoredFileProblem{static_cast<int>(line)}};
  };
  const std::optional<int> a =
      StoredInteger(LineAt(lines, L::kAirfieldCountLine), kMinAirfields, kMaxAirfields);
  if (!a) return fail(L::kAirfieldCountLine);
  // The point count line follows the airfield cells, so its position depends on the airfield count
  // just read.
  const std::size_t p_line = L::PointCountLine(*a);
  const std::optional<int> p = StoredInteger(LineAt(lines, p_line), kMinRoutePoints, kMaxRoutePoints);
  if (!p) return fail(p_line);
  // Empty cells are stored as empty lines, so a file that ends before its
  // last cell lost lines: it must not be read as blank cells.
  if (lines.size() < L::LineCount(*a, *p)) return fail(lines.size());

  RouteGrids g;
  g.airfields.resize(*a);
  for (std::size_t i = 0; i < g.airfields.size(); ++i)
    for (std::size_t c = 0; c < L::kAirfieldCells; ++c) g.airfields[i][c] = lines[L::AirfieldCellLine(i, c)];
  g.points.resize(*p);
  for (std::size_t j = 0; j < g.points.size(); ++j)
    for (std::size_t c = 0; c < L::kPointCells; ++c) g.points[j][c] = lines[L::PointCellLine(*a, j, c)];
  return {g, std::nullopt};
}

}  // namespace natlight
