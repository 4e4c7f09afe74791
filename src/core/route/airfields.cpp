#include "core/route/airfields.hpp"

#include "core/astro/clock.hpp"
#include "core/route/day_events.hpp"

namespace natlight {
namespace {

std::string TimeText(HourMin t) {
  if (!Happens(t)) return "        ";
  return ClockFieldText(ClockOf(NeedsWrap(t) ? WrapEventTime(t) : t), 8);
}

// The words each kind of day writes over two neighbouring fields, in the
// order of EventKind: the first field, counted from the sunrise (0) to the
// darkness (3), and its two words; none for a day with all four events.
struct KindWords {
  int first;
  const char* words[2];
};
constexpr KindWords kKindWords[] = {
    {-1, {}},                        // all events
    {0, {" сумереч", "ный день"}},   // twilight day
    {1, {"полярный", " день"}},      // polar day
    {1, {" сумереч", "ные сутки"}},  // twilight all day
    {2, {"   белая", "   ночь"}},    // white night
    {1, {"полярная", " ночь"}},      // polar night
};

}  // namespace

AirfieldResults AirfieldEvents(const RouteTask& task, const std::vector<AirfieldPlace>& airfields) {
  AirfieldResults results;
  results.reserve(airfields.size());
  for (const AirfieldPlace& a : airfields) {
    const DayEvents day = EventsOfTheDay(a.latitude, a.longitude, a.elevation_m * 0.001, task.FlightDate,
                                         task.FlightYear, task.ZoneNumber, task.Mode);
    AirfieldResult r{TimeText(day.times.sunrise), TimeText(day.times.sunset), TimeText(day.times.dawn),
                     TimeText(day.times.darkness), day.kind};
    if (const KindWords& w = kKindWords[static_cast<int>(day.kind)]; w.first >= 0) {
      std::string* fields[] = {&r.Sunrise, &r.Sunset, &r.Dawn, &r.Darkness};
      *fields[w.first] = w.words[0];
      *fields[w.first + 1] = w.words[1];
    }
    results.push_back(std::move(r));
  }
  return results;
}

HourMin ZoneToGreenwich(HourMin t, int zone_number) {
  double h = Int(t.value);
  const double m = Frac(t.value);
  if (h > 23) h -= 24;
  double g = h;
  if (zone_number > 0) {
    g = zone_number > h ? h + 24 - zone_number : h - zone_number;
  } else if (zone_number < 0) {
    g = h - zone_number;
    if (g > 23) g -= 24;
  }
  return HourMin(g + m);
}

}  // namespace natlight
