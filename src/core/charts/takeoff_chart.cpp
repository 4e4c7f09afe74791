/*
 * Turns a take-off scan into chart data and the texts shown beside it. ScanChartOf starts a row at
 * each new date in the order the take-offs come and gives each step of the day a column, fills
 * each take-off's cell with its index and colour, then splits every window into one outline per
 * row it crosses. ScanWindowRows and ScanTakeoffDetails word the same windows and take-offs for
 * lists, using the date, duration and value formatters here.
 */
#include "core/charts/takeoff_chart.hpp"

#include <algorithm>

#include "core/astro/number_text.hpp"
#include "core/text/fixed_lists.hpp"
#include "core/text/mode_mark.hpp"
#include "core/text/text_forms.hpp"

namespace natlight {
namespace {

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string LongDate(const CivilDate& d) {
  return std::to_string(d.day) + " " + std::string(MonthName(kMonthGenitiveLower, d.month)) + " " +
         std::to_string(d.year) + " г.";
}

// The sky is looked up by its numeric code; an unknown code gives an empty text.
std::string SkyWords(SkyCondition sky) {
  for (const SkyConditionName& s : kSkyConditions)
    if (s.code == static_cast<int>(sky)) return std::string(s.words);
  return {};
}

// Row labels at every k-th date, k the least of 1, 2, 7, 14, 28 and 56 that
// keeps them at 31 or fewer, so a year's chart stays readable.
std::vector<AxisTick> RowTicks(const std::vector<CivilDate>& dates) {
  // A year of 365 dates: k=1 gives 365 labels, 2 gives 183, 7 gives 53, 14 gives 27, so rows 0,
  // 14, 28, ... are labelled; 56 stays only when even that leaves more than 31.
  int every = 56;
  for (int k : {1, 2, 7, 14, 28, 56})
    if ((static_cast<int>(dates.size()) + k - 1) / k <= 31) {
      every = k;
      break;
    }
  std::vector<AxisTick> ticks;
  for (std::size_t r = 0; r < dates.size(); r += static_cast<std::size_t>(every))
    ticks.push_back({static_cast<double>(r), ScanShortDate(dates[r])});
  return ticks;
}

// Where a value was met: "в 21:34 (минута полета 45, 55°30′ с.ш., 37°10′ в.д.)".
std::string WhereText(const ScanResult& scan, const ScanWhere& w) {
  std::string out = "в " + ScanClockText(w.clock);
  // The clock is always given; the flight minute and place only when the step indexes into the
  // scan's track.
  if (w.step < scan.track.size()) {
    const ScanTrackStep& s = scan.track[w.step];
    out += " (минута полета " + FixedText(s.minutes, 0) + ", " + LatitudeText(s.latitude) + ", " +
           LongitudeText(s.longitude) + ")";
  }
  return out;
}

std::string LuxWords(double lux) { return ReadableText(lux, 4) + " лк"; }

// A requirement's value for a person in its unit: lux to four significant
// digits, minutes whole, degrees to hundredths.
std::string ValueWords(NeedKind kind, double value) {
  switch (kind) {
    case NeedKind::LuxAtLeast:
    case NeedKind::LuxAtMost: return LuxWords(value);
    case NeedKind::LandBeforeSunset:
    case NeedKind::LandBeforeDarkness: return FixedText(value, 0) + " мин";
    default: return FixedText(value, 2) + "°";
  }
}

}  // namespace

std::string ScanShortDate(const CivilDate& date) {
  return std::to_string(date.day) + " " + std::string(MonthName(kMonthShort, date.month));
}

std::string ScanDateText(const CivilDate& date) {
  return TwoDigits(date.day) + "." + TwoDigits(date.month) + "." + std::to_string(date.year);
}

std::string ScanDateTime(const CivilDate& date, int clock) {
  return ScanDateText(date) + " " + ScanClockText(clock);
}

std::string ScanDuration(int minutes) {
  // Integer division and remainder: 320 minutes gives 5 ч 20 мин.
  return std::to_string(minutes / 60) + " ч " + std::to_string(minutes % 60) + " мин";
}

ScanChartData ScanChartOf(const ScanRequest& request, const ScanResult& scan, SolarMode mode,
                          ScanColouring colouring) {
  ScanChartData d;
  d.title = "Окна вылета" + ModeMark(mode, ModeMarkPlace::Caption);
  d.subtitle = LongDate(request.first) + " — " + LongDate(request.last) + ", шаг " +
               std::to_string(request.step_minutes) + " мин, небо: " + SkyWords(request.sky);
  d.needs = "Требования:";
  if (request.needs.empty()) d.needs += " нет";
  for (std::size_t k = 0; k < request.needs.size(); ++k) d.needs += (k ? "; " : " ") + request.needs[k].text;
  d.clock = "Время взлета, ч: " + scan.task.ZoneName;
  d.dates = "Дата взлета";
  // The step is kept at one minute or more so the column count and columnOf never divide by zero;
  // columns round up: step 10 gives 144, step 7 gives 206, the last starting at 1435.
  d.step_minutes = std::max(1, request.step_minutes);
  d.columns = (1440 + d.step_minutes - 1) / d.step_minutes;
  d.colouring = colouring;
  // Legend entries follow the colour indices the cells store: 0 not met and 1 met, or the light
  // classes darkest first.
  if (colouring == ScanColouring::ByVerdict) {
    d.legend = {{kScanVerdictColours[0], "Требования не выполнены"},
                {kScanVerdictColours[1], "Требования выполнены"}};
  } else {
    for (int c = 0; c < kIlluminanceClassCount; ++c) {
      const auto cls = static_cast<IlluminanceClass>(c);
      d.legend.push_back({LightClassColour(cls), IlluminanceClassName(cls)});
    }
  }

  // Take-offs come in date and time order: a new date starts a new row.
  std::vector<int> row_of(scan.takeoffs.size(), 0);
  for (std::size_t i = 0; i < scan.takeoffs.size(); ++i) {
    // A row starts only when the date differs from the last row's, so a date that came back after
    // another would get a second row.
    if (d.row_dates.empty() || !(d.row_dates.back() == scan.takeoffs[i].date))
      d.row_dates.push_back(scan.takeoffs[i].date);
    row_of[i] = static_cast<int>(d.row_dates.size()) - 1;
  }
  d.rows = static_cast<int>(d.row_dates.size());
  d.cells.assign(static_cast<std::size_t>(d.rows) * static_cast<std::size_t>(d.columns), ScanCell{});
  // Whole steps since midnight, clamped to the grid: clock 1439 at step 10 lands in column 143,
  // and a clock out of the day goes to the first or last column.
  const auto columnOf = [&](std::size_t i) {
    return std::min(d.columns - 1, std::max(0, scan.takeoffs[i].clock / d.step_minutes));
  };
  for (std::size_t i = 0; i < scan.takeoffs.size(); ++i) {
    const TakeoffResult& t = scan.takeoffs[i];
    ScanCell& c = d.cells[static_cast<std::size_t>(row_of[i]) * static_cast<std::size_t>(d.columns) +
                          static_cast<std::size_t>(columnOf(i))];
    // Two take-offs in the same cell leave the later one's index and colour.
    c.takeoff = i;
    c.colour = colouring == ScanColouring::ByVerdict ? (t.met ? 1 : 0)
                                                     : static_cast<int>(IlluminanceClassOf(t.least_lux));
  }

  for (std::size_t w = 0; w < scan.windows.size(); ++w) {
    const ScanWindow& win = scan.windows[w];
    // Each pass takes one row's run: j moves on while the next take-off stays on that row, up to
    // the window's last. A window over take-offs 10..20 with 16 on the next row gives 10..15 open
    // right and 16..20 open left.
    for (std::size_t i = win.first; i <= win.last && i < scan.takeoffs.size();) {
      std::size_t j = i;
      while (j < win.last && row_of[j + 1] == row_of[i]) ++j;
      d.outlines.push_back({w, row_of[i], columnOf(i), columnOf(j), i != win.first, j != win.last});
      i = j + 1;
    }
  }

  d.row_ticks = RowTicks(d.row_dates);
  // ClockTicks works in minutes of the day; dividing by 60 puts the ticks on the 0..24 hour axis.
  for (const AxisTick& t : ClockTicks(0.0, 1440.0, 13)) d.column_ticks.push_back({t.value / 60.0, t.label});
  return d;
}

std::vector<ScanWindowRow> ScanWindowRows(const ScanRequest& request, const ScanResult& scan) {
  std::vector<ScanWindowRow> rows;
  for (std::size_t i = 0; i < scan.windows.size(); ++i) {
    const ScanWindow& w = scan.windows[i];
    const TakeoffResult& a = scan.takeoffs[w.first];
    const TakeoffResult& b = scan.takeoffs[w.last];
    ScanWindowRow row{
        std::to_string(i + 1),   ScanDateTime(a.date, a.clock),        ScanDateTime(b.date, b.clock),
        ScanDuration(w.minutes), std::to_string(w.last - w.first + 1), {}};
    for (std::size_t k = 0; k < request.needs.size() && k < w.margins.size(); ++k) {
      // A need with no margin in this window adds nothing; with none at all the field is a dash.
      if (!w.margins[k]) continue;
      row.margins += (row.margins.empty() ? "" : "; ") + request.needs[k].text + " " +
                     ValueWords(request.needs[k].kind, *w.margins[k]);
    }
    if (row.margins.empty()) row.margins = "—";
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> ScanTakeoffDetails(const ScanRequest& request, const ScanResult& scan,
                                            std::size_t takeoff) {
  std::vector<std::string> lines;
  // An index outside the scan yields no lines.
  if (takeoff >= scan.takeoffs.size()) return lines;
  const TakeoffResult& t = scan.takeoffs[takeoff];
  lines.push_back("Взлет " + ScanDateTime(t.date, t.clock) + ": требования " +
                  (t.met ? "выполнены" : "не выполнены"));
  lines.push_back("наименьшая освещенность " + LuxWords(t.least_lux) + " " + WhereText(scan, t.least_where));
  for (std::size_t k = 0; k < request.needs.size() && k < t.needs.size(); ++k) {
    const NeedResult& n = t.needs[k];
    const NeedKind kind = request.needs[k].kind;
    std::string line = request.needs[k].text + ": " + (n.met ? "выполнено" : "не выполнено");
    // Without a worst value, a landing need met no sunset or darkness that day; other kinds show
    // only the verdict.
    if (n.worst) {
      line += ", худшее " + ValueWords(kind, *n.worst);
      if (n.margin) line += " (запас " + ValueWords(kind, *n.margin) + ")";
      line += " " + WhereText(scan, n.where);
    } else if (kind == NeedKind::LandBeforeSunset || kind == NeedKind::LandBeforeDarkness) {
      line += ", события в этот день нет";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace natlight
