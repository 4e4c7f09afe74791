#pragma once
// Reads the reference tables of the sun (tools/reference/make_sun_reference.py):
// comma-separated, '#' comment lines first, then a heading row naming the
// columns. Shared by the precise-mode tests and the accuracy report.

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/astro/numbers.hpp"

namespace natlight::reference {

// The rows of one table as texts by column name. A row whose cells do not
// match the heading, an unknown column or a cell that is not a number throws
// with the file and line ("events.csv:12: ..."), so a damaged table fails
// loudly instead of feeding shifted values to the comparison.
class Table {
 public:
  explicit Table(const std::string& path) : path_(path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string line;
    std::size_t number = 0;
    bool header = true;
    while (std::getline(in, line)) {
      ++number;
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> cells;
      std::stringstream s(line);
      std::string cell;
      while (std::getline(s, cell, ',')) cells.push_back(cell);
      if (line.back() == ',') cells.emplace_back();
      if (header) {
        for (std::size_t i = 0; i < cells.size(); ++i) column_[cells[i]] = i;
        columns_ = cells.size();
        header = false;
      } else {
        if (cells.size() != columns_)
          throw std::runtime_error(Where(number) + std::to_string(cells.size()) +
                                   " columns, the heading has " + std::to_string(columns_));
        rows_.push_back(std::move(cells));
        lines_.push_back(number);
      }
    }
    if (header) throw std::runtime_error(path + ": no heading row");
  }
  std::size_t size() const { return rows_.size(); }
  const std::string& Text(std::size_t row, const std::string& name) const {
    const auto column = column_.find(name);
    if (column == column_.end()) throw std::runtime_error(path_ + ": no column " + name);
    return rows_.at(row)[column->second];
  }
  double Number(std::size_t row, const std::string& name) const {
    const std::string& text = Text(row, name);
    std::size_t used = 0;
    double value = 0.0;
    try {
      value = std::stod(text, &used);
    } catch (const std::logic_error&) {
      used = 0;
    }
    if (used == 0 || used != text.size())
      throw std::runtime_error(Where(lines_.at(row)) + "column " + name + ": not a number: '" + text + "'");
    return value;
  }

 private:
  std::string Where(std::size_t line) const { return path_ + ":" + std::to_string(line) + ": "; }

  std::string path_;
  std::map<std::string, std::size_t> column_;
  std::size_t columns_ = 0;
  std::vector<std::vector<std::string>> rows_;
  std::vector<std::size_t> lines_;  // the file's line number of each row
};

// Sunrise, sunset, dawn, darkness, then the start and end of the television day.
inline constexpr int kEventCount = 6;
inline const std::array<std::string, kEventCount> kEventNames = {"sunrise",  "sunset",   "dawn",
                                                                 "darkness", "tv_start", "tv_end"};

// One place and date of an events table.
struct EventCase {
  DegMin latitude, longitude;
  double height_km = 0.0;
  int year = 0, month = 0, day = 0, zone = 0;
  double tv_depression = 0.0;  // degrees
  // Zone clock minutes from the date's midnight, cut down; nullopt where the
  // sun does not pass the level on that side of the transit.
  std::array<std::optional<long>, kEventCount> minute;
  // Seconds past that minute.
  std::array<double, kEventCount> second{};
  // Topocentric altitudes of the sun, degrees.
  double lower_before = 0.0, transit = 0.0, lower_after = 0.0;

  DayMonth Date() const { return MakeDayMonth(day, month); }
  YearSince1900 Year() const { return year - 1900; }
};

inline std::vector<EventCase> ReadEvents(const std::string& path) {
  const Table t(path);
  std::vector<EventCase> out;
  for (std::size_t r = 0; r < t.size(); ++r) {
    EventCase c;
    c.latitude = DegMin(t.Number(r, "lat"));
    c.longitude = DegMin(t.Number(r, "lon"));
    c.height_km = t.Number(r, "height_m") * 0.001;
    c.year = static_cast<int>(t.Number(r, "year"));
    c.month = static_cast<int>(t.Number(r, "month"));
    c.day = static_cast<int>(t.Number(r, "day"));
    c.zone = static_cast<int>(t.Number(r, "zone"));
    c.tv_depression = t.Number(r, "tv_depression");
    for (int e = 0; e < kEventCount; ++e) {
      const std::string& m = t.Text(r, kEventNames[e] + "_min");
      if (!m.empty()) {
        c.minute[e] = std::stol(m);
        c.second[e] = t.Number(r, kEventNames[e] + "_s");
      }
    }
    c.lower_before = t.Number(r, "alt_lower_before");
    c.transit = t.Number(r, "alt_transit");
    c.lower_after = t.Number(r, "alt_lower_after");
    out.push_back(c);
  }
  return out;
}

// Signed minutes of a packed clock time, the way the windows read it after
// WrapEventTime: -0.31 is 31 minutes before the date's midnight.
inline long MinutesOf(HourMin t) {
  const double a = std::fabs(t.value);
  const long h = static_cast<long>(a);
  const long m = std::lround((a - static_cast<double>(h)) * 100.0);
  const long total = h * 60 + m;
  return t.value < 0.0 ? -total : total;
}

struct PositionCase {
  DegMin latitude, longitude;
  int year = 0, month = 0, day = 0, zone = 0;
  HourMin clock;
  double altitude = 0.0, azimuth = 0.0;  // degrees
};

inline std::vector<PositionCase> ReadPositions(const std::string& path) {
  const Table t(path);
  std::vector<PositionCase> out;
  for (std::size_t r = 0; r < t.size(); ++r) {
    PositionCase c;
    c.latitude = DegMin(t.Number(r, "lat"));
    c.longitude = DegMin(t.Number(r, "lon"));
    c.year = static_cast<int>(t.Number(r, "year"));
    c.month = static_cast<int>(t.Number(r, "month"));
    c.day = static_cast<int>(t.Number(r, "day"));
    c.zone = static_cast<int>(t.Number(r, "zone"));
    c.clock = HourMin(t.Number(r, "clock"));
    c.altitude = t.Number(r, "altitude");
    c.azimuth = t.Number(r, "azimuth");
    out.push_back(c);
  }
  return out;
}

}  // namespace natlight::reference
