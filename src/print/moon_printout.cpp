/*
 * Turns a moon solve into printout data and draws it on a canvas. moonDayPrintout and
 * moonMonthPrintout both fill a MoonPrintout under a header built from the window inputs. The day
 * version adds the results, the night curve, the stretches and the mark texts; the month version
 * adds the table rows and the phases. drawMoonPrintout picks its layout by whether `night` is set,
 * so a day printout must carry a curve and a month printout must not.
 */
#include "print/moon_printout.hpp"

#include <algorithm>
#include <cmath>

#include "core/astro/number_text.hpp"
#include "core/charts/daylight.hpp"
#include "core/export/moon_csv.hpp"
#include "core/text/fixed_lists.hpp"
#include "core/text/mode_mark.hpp"
#include "core/text/text_forms.hpp"
#include "core/text/utf8.hpp"

namespace natlight::print {

namespace {

// Pads to at least two digits: 7 gives "07", 12 stays "12".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string clockName(const MoonPlaceInput& in) {
  // Clamped so the zone list lookup never goes past index 24, whatever the input.
  const std::size_t i = static_cast<std::size_t>(std::clamp(in.zone_index, 0, 24));
  return std::string(kMonthZoneNames[i]) +
         (SummerTimeOf(in.summer) == Summer::On ? ", летнее время" : ", зимнее время");
}

std::string placeLine(const MoonPlaceInput& in) {
  return "Широта " + std::string(Trim(in.latitude)) + "   Долгота " + std::string(Trim(in.longitude)) +
         " (град.мин)   Высота " + std::string(Trim(in.height)) + " м";
}

// Four lines: the date or month line, the place, the clock, then the sky state; callers rely on
// the sky line being last.
std::vector<std::string> headerOf(const MoonWindowInput& in, std::string when) {
  return {std::move(when), placeLine(in.place), "Время: " + clockName(in.place),
          "Состояние неба: " + std::to_string(in.place.sky)};
}

}  // namespace

MoonPrintout moonDayPrintout(const MoonWindowInput& input, const MoonDayResult& day, SolarMode mode) {
  MoonPrintout p;
  p.mark = ModeMark(mode, ModeMarkPlace::Printout);
  const CivilDate& d = day.place.date;
  const std::string date = two(d.day) + "." + two(d.month) + "." + std::to_string(d.year);
  p.header = headerOf(input, "Дата: " + date);
  // Appended to the sky line, so the threshold shares the fourth header line.
  p.header.back() += "   Порог освещенности: " + std::string(Trim(input.threshold)) + " лк";
  p.results = {
      {"Восход Луны", day.moonrise},
      {"Заход Луны", day.moonset},
      {"Кульминация", day.transit},
      {"Высота в кульминации, град", day.transit_altitude},
      {"Освещенная доля в 00:00", day.fraction},
      {"Фаза", PhaseText(day)},
      {"Возраст, сут", day.age},
  };
  p.night = day.night;
  p.moonrise_marks = day.night_moonrises;
  p.moonset_marks = day.night_moonsets;
  for (std::size_t i = 0; i < day.stretches.size(); ++i) p.stretches.push_back(StretchText(day, i));
  p.caption = "Освещенность " + date + " 12:00 - 12:00, " + LatitudeText(day.place.site.latitude) + ", " +
              LongitudeText(day.place.site.longitude);
  p.clock = "Время: " + clockName(input.place);
  return p;
}

MoonPrintout moonMonthPrintout(const MoonWindowInput& input, const MoonMonthResult& month, SolarMode mode) {
  MoonPrintout p;
  p.mark = ModeMark(mode, ModeMarkPlace::Printout);
  const CivilDate& d = month.place.date;
  p.header = headerOf(input, std::string(MonthName(kMonthNominativeUpper, std::clamp(d.month, 1, 12))) + " " +
                                 std::to_string(d.year));
  p.header.pop_back();  // the sky does not change the moon's times
  // The row count follows moonrise's length; days, moonset and fraction must be at least as long.
  for (std::size_t i = 0; i < month.moonrise.size(); ++i)
    p.month_rows.push_back(
        {std::to_string(month.month.days[i].day), month.moonrise[i], month.moonset[i], month.fraction[i]});
  // Each phase line takes its day from month.phases but its month number from the solve date;
  // phases and phase_times must cover every index of phase_words.
  for (std::size_t i = 0; i < month.phase_words.size(); ++i)
    p.phases.push_back(two(month.month.phases[i].day) + "." + two(d.month) + "  " + month.phase_times[i] +
                       "  " + month.phase_words[i]);
  p.clock = "Время: " + clockName(input.place);
  return p;
}

namespace {

// The page is 1000 units across; the same unit down.
struct Units {
  double k;
  // Pixels per unit: a page 4960 pixels wide gives k = 4.96.
  explicit Units(int width) : k(width / 1000.0) {}
  int operator()(double u) const { return static_cast<int>(std::lround(u * k)); }
};

constexpr double kDecadeLow = -4.0;  // 1e-4 lux at the chart's foot
constexpr double kDecadeHigh = 6.0;  // 1e6 lux at its top

// The night's chart in the box (x0, y0)-(x1, y1), units.
void drawNight(const MoonPrintout& p, Canvas& c, const Units& u, double x0, double y0, double x1, double y1) {
  const NightCurve& night = *p.night;
  // Clock hours run from 12 to 36 so the night is continuous; 24.0, midnight, lands at the box's
  // centre.
  auto px = [&](double clock) { return u(x0 + (clock - 12.0) / 24.0 * (x1 - x0)); };
  auto py = [&](double lux) {
    // Log scale over ten decades. The 1e-12 floor keeps log10 finite for zero lux, and the clamp
    // pins values outside 1e-4..1e6 to the frame. For example, 1 lux gives l = 0, which is 40% of
    // the height up from the foot.
    const double l = std::clamp(std::log10(std::max(lux, 1e-12)), kDecadeLow, kDecadeHigh);
    return u(y1 - (l - kDecadeLow) / (kDecadeHigh - kDecadeLow) * (y1 - y0));
  };
  const Font small{"Arial", 8, false};
  c.setFont(small);
  c.setPenWidth(1);
  // Decades across, every two hours up, with their labels; the
  // decades' unit at their foot.
  for (int k = 0; k <= 10; ++k) {
    // k = 0..10 gives the 11 rules from 1e-4 to 1e6 lux.
    const double lux = std::pow(10.0, kDecadeLow + k);
    const int y = py(lux);
    c.line(u(x0), y, u(x1), y);
    c.text(u(x0 - 62), y - u(8), ReadableText(lux, 1));
  }
  c.text(u(x0 - 62), u(y1 + 12), "лк");  // under the decades, left of the first hour
  // Thirteen hour rules, 12 through 36; h % 24 makes 26 print as "02:00".
  for (int h = 12; h <= 36; h += 2) {
    const int x = px(h);
    c.line(x, u(y0), x, u(y1));
    c.text(x - u(14), u(y1 + 4), two(h % 24) + ":00");
  }
  c.setPenWidth(3);
  c.rectangle(u(x0), u(y0), u(x1), u(y1));

  // A curve drawn `on` samples of every `period`: solid, dashed or dotted,
  // as a black page tells them apart.
  auto curve = [&](auto lux, int on, int period) {
    const auto& s = night.samples;
    // Segment i, from sample i-1 to sample i, is drawn when i % period < on: the sun shows 12 of
    // every 20 segments, the moon 3 of 9, and the total every one.
    for (std::size_t i = 1; i < s.size(); ++i)
      if (static_cast<int>(i % static_cast<std::size_t>(period)) < on)
        c.line(px(s[i - 1].clock.hours()), py(lux(s[i - 1])), px(s[i].clock.hours()), py(lux(s[i])));
  };
  c.setPenWidth(2);
  curve([](const LightSample& s) { return s.lux.sun; }, 12, 20);
  curve([](const LightSample& s) { return s.lux.moon; }, 3, 9);
  c.setPenWidth(5);
  curve([](const LightSample& s) { return s.lux.total; }, 1, 1);

  // The threshold, dash and dot; the moon's rising and setting as uprights.
  c.setPenWidth(2);
  const int ty = py(night.threshold);
  // Each 24-unit step draws a 14-unit dash and a 1-unit dot at 18..19; the dash is cut at the
  // right edge, and the dot is dropped when it would pass it.
  for (double x = x0; x < x1; x += 24.0) {
    c.line(u(x), ty, u(std::min(x + 14.0, x1)), ty);
    if (x + 19.0 < x1) c.line(u(x + 18.0), ty, u(x + 19.0), ty);
  }
  c.setFont(Font{"Arial", 9, true});
  // Each labelled with its time (and date past midnight), a late one on
  // its left so that the label stays in the frame.
  auto marks = [&](const std::vector<double>& hours, const std::vector<std::string>& texts,
                   const std::string& letter) {
    for (std::size_t i = 0; i < hours.size(); ++i) {
      const double h = hours[i];
      c.line(px(h), u(y0), px(h), u(y1));
      // When there are fewer mark texts than hours, the extra marks carry only the letter.
      const std::string text = i < texts.size() ? letter + " " + texts[i] : letter;
      // Marks before hour 30 (06:00) put the label right of the line; later ones shift it left by
      // 7.5 units per character.
      c.text(h < 30.0 ? px(h) + u(3) : px(h) - u(7.5 * static_cast<double>(CharCount(text))), u(y0 + 2),
             text);
    }
  };
  marks(night.moonrises, p.moonrise_marks, "В");
  marks(night.moonsets, p.moonset_marks, "З");
}

}  // namespace

void drawMoonPrintout(const MoonPrintout& p, Canvas& c) {
  const Units u(c.width());
  c.setFont(Font{"Arial", 14, true});
  c.text(u(200), 0, kMoonTitle);
  c.setFont(Font{"Arial", 10, false});
  if (!p.mark.empty()) c.text(u(820), u(6), p.mark);
  double y = 50;
  for (const std::string& line : p.header) {
    c.text(0, u(y), line);
    y += 24;
  }
  y += 12;

  // A day printout carries a night curve; without one, the month layout below is drawn.
  if (p.night) {
    for (std::size_t i = 0; i < p.results.size(); ++i) {
      // Results go two to a row, even indices at the left and odd ones at 500 units; y advances
      // after each odd one and after the last, so seven results take four rows.
      const double x = i % 2 == 0 ? 0 : 500;
      c.text(u(x), u(y),
             p.results[i].first + ": " + (p.results[i].second.empty() ? "-" : p.results[i].second));
      if (i % 2 == 1 || i + 1 == p.results.size()) y += 24;
    }
    y += 16;
    // The chart spans 70..990 units across and 560 down; the other 40 units of the next step hold
    // the hour labels under it.
    drawNight(p, c, u, 70, y, 990, y + 560);
    y += 600;
    c.setFont(Font{"Arial", 9, false});
    c.text(0, u(y), p.clock);
    y += 22;
    c.text(0, u(y),
           "Всего: сплошная жирная;  Солнце: штрихи;  Луна: точки;  порог " +
               ReadableText(p.night->threshold, 4) + " лк: штрих-пунктир;  В - восход Луны, З - заход Луны");
    y += 34;
    c.setFont(Font{"Arial", 10, true});
    c.text(0, u(y), "Ночь относительно порога:");
    c.setFont(Font{"Arial", 10, false});
    y += 24;
    for (std::size_t i = 0; i < p.stretches.size(); ++i) {
      c.text(u(i % 2 == 0 ? 0 : 500), u(y), p.stretches[i]);
      if (i % 2 == 1) y += 22;
    }
    // Returning here keeps the month table off a day page.
    return;
  }

  // The month: a ruled table, then the phases.
  const double cols[] = {0, 120, 300, 480, 660};
  const char* const heads[] = {"Число", "Восход Луны", "Заход Луны", "Доля в 00:00"};
  const double row = 24;
  const double top = y;
  c.setFont(Font{"Arial", 10, true});
  for (int k = 0; k < 4; ++k) c.text(u(cols[k] + 8), u(y + 3), heads[k]);
  y += row;
  c.setFont(Font{"Arial", 10, false});
  for (const auto& r : p.month_rows) {
    for (int k = 0; k < 4; ++k) c.text(u(cols[k] + 8), u(y + 3), r[static_cast<std::size_t>(k)]);
    y += row;
  }
  c.setPenWidth(2);
  c.rectangle(u(cols[0]), u(top), u(cols[4]), u(y));
  for (int k = 1; k < 4; ++k) c.line(u(cols[k]), u(top), u(cols[k]), u(y));
  // There is a rule under each row except the last; the y - 1 bound avoids a rule on the bottom
  // edge, which the rectangle already draws.
  for (double ry = top + row; ry < y - 1; ry += row) c.line(u(cols[0]), u(ry), u(cols[4]), u(ry));
  y += 20;
  c.setFont(Font{"Arial", 10, true});
  c.text(0, u(y), "Главные фазы Луны:");
  c.setFont(Font{"Arial", 10, false});
  y += 24;
  for (const std::string& line : p.phases) {
    c.text(0, u(y), line);
    y += 22;
  }
}

}  // namespace natlight::print
