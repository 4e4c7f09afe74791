#include "core/route/airfields.hpp"

#include "core/route/day_events.hpp"

namespace natlight {
namespace {

std::string TimeText(HourMin t) {
  if (!Happens(t)) return "        ";
  return FormatFixed((NeedsWrap(t) ? WrapEventTime(t) : t).value, 8, 2);
}

}  // namespace

AirfieldResults AirfieldEvents(const RouteTask& task, const std::vector<AirfieldPlace>& airfields) {
  AirfieldResults results;
  results.reserve(airfields.size());
  for (const AirfieldPlace& a : airfields) {
    const DayEvents day = EventsOfTheDay(a.latitude, a.longitude, a.elevation_m * 0.001, task.FlightDate,
                                         task.FlightYear, task.ZoneNumber, task.Mode);
    AirfieldResult r{TimeText(day.times.sunrise), TimeText(day.times.sunset), TimeText(day.times.dawn),
                     TimeText(day.times.darkness), day.kind};
    switch (day.kind) {
      case EventKind::TwilightDay:
        r.Sunrise = " сумереч";
        r.Sunset = "ный день";
        break;
      case EventKind::PolarDay:
        r.Sunset = "полярный";
        r.Dawn = " день";
        break;
      case EventKind::TwilightDays:
        r.Sunset = " сумереч";
        r.Dawn = "ные сутки";
        break;
      case EventKind::WhiteNight:
        r.Dawn = "   белая";
        r.Darkness = "   ночь";
        break;
      case EventKind::PolarNight:
        r.Sunset = "полярная";
        r.Dawn = " ночь";
        break;
      case EventKind::AllEvents: break;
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
