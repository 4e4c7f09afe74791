/*
 * Turns the route walk's samples into chart geometry: runs of band or light class for colouring
 * the track, clock ticks for the time axis, frames for the altitude and illuminance plots, the
 * map's share of the page, its window and graticule, and points along a leg. FitIlluminanceFrame
 * takes its horizontal extent from FitAltitudeFrame. RouteMapShare and FitMapFrame both use
 * MapScale, so a degree of longitude shrinks by the cosine of the map's middle latitude. The
 * functions keep no state between calls.
 */
#include "core/charts/route_chart.hpp"

#include <algorithm>
#include <cmath>

#include "core/astro/number_text.hpp"
#include "core/astro/numbers.hpp"
#include "core/route/geometry.hpp"

namespace natlight {
namespace {

// Pads single digits with a zero for the minutes of a clock label.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Whole degrees of a graticule value, without the sign.
std::string Degrees(double v) { return std::to_string(static_cast<long>(std::lround(std::fabs(v)))) + "°"; }

}  // namespace

Band BandOfState(IlluminationState state) {
  using S = IlluminationState;
  switch (state) {
    case S::Dawn:
    case S::Twilight:
    case S::Sunset:
    case S::EveningTwilight: return Band::Twilight;
    case S::Sunrise:
    case S::Day: return Band::Day;
    case S::None:
    case S::Night:
    case S::Darkness: break;
  }
  return Band::Night;
}

std::vector<StateRun> StateRuns(const std::vector<RouteSample>& samples) {
  std::vector<StateRun> runs;
  // Starts at 1 because each sample colours the segment from the sample before it. A skipped
  // timed-leg sample at i leaves the open run ending at i-1, so the next sample cannot extend it
  // and starts a new run. For example, bands N, N, T at samples 1..3 give runs {N,0,2} and
  // {T,2,3}.
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i].after_timed_leg) continue;
    const Band band = BandOfState(samples[i].state);
    if (!runs.empty() && runs.back().last == i - 1 && runs.back().band == band)
      runs.back().last = i;
    else
      runs.push_back({band, i - 1, i});
  }
  return runs;
}

std::vector<LightRun> LightRuns(const std::vector<RouteSample>& samples) {
  std::vector<LightRun> runs;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i].after_timed_leg) continue;
    const IlluminanceClass c = samples[i].light_class;
    // Uses the same joining rule as StateRuns, keyed on the light class instead of the band.
    if (!runs.empty() && runs.back().last == i - 1 && runs.back().light_class == c)
      runs.back().last = i;
    else
      runs.push_back({c, i - 1, i});
  }
  return runs;
}

std::vector<AxisTick> ClockTicks(double startHours, double spanMinutes, int maxTicks) {
  static const int steps[] = {10, 15, 30, 60, 120, 180, 360, 720};
  // Start in minutes, rounded to a thousandth, so floating noise in startHours*60 cannot nudge the
  // ceil below onto the wrong tick.
  const double start = std::round(startHours * 60.0 * 1000.0) / 1000.0;
  const double span = std::max(0.0, spanMinutes);
  // Falls back to 12 hours when no step fits. A maxTicks below 1 counts as 1. Example: a
  // 300-minute span with 12 ticks rejects 10 (31 ticks) and 15 (21 ticks), then takes 30 (11
  // ticks).
  int step = steps[std::size(steps) - 1];
  for (int s : steps) {
    if (std::floor(span / s) + 1 <= std::max(1, maxTicks)) {
      step = s;
      break;
    }
  }
  std::vector<AxisTick> ticks;
  // The first tick is the first multiple of step at or after start. Start 425 (7:05) with step 30
  // gives 450, at offset 25, labelled 7:30.
  for (double t = std::ceil(start / step - 1e-9) * step; t - start <= span + 1e-9; t += step) {
    // Wraps onto one day, so a flight past midnight reads 0:30 rather than 24:30; the next line
    // also handles a negative start.
    long face = std::lround(t) % 1440;
    if (face < 0) face += 1440;
    ticks.push_back({t - start, std::to_string(face / 60) + ":" + TwoDigits(static_cast<int>(face % 60))});
  }
  return ticks;
}

AltitudeFrame FitAltitudeFrame(const std::vector<RouteSample>& samples) {
  AltitudeFrame f;
  f.span = samples.empty() ? 60.0 : std::max(1.0, samples.back().minutes);
  f.x_min = -f.span * 0.02;
  f.x_max = f.span * 1.02;
  // Both ends are seeded at 0, so the horizon is always inside the frame.
  double low = 0, high = 0;
  for (const RouteSample& p : samples) {
    low = std::min({low, p.sun_altitude, p.twilight_altitude});
    high = std::max({high, p.sun_altitude, p.rise_altitude});
  }
  // Example: low −12 gives floor(−15/5)·5 = −15, and high 40 gives 45. The range of exactly 60
  // keeps the 5° step.
  f.y_min = std::floor((low - 3.0) / 5.0) * 5.0;
  f.y_max = std::ceil((high + 3.0) / 5.0) * 5.0;
  f.y_step = f.y_max - f.y_min > 60 ? 10 : 5;
  return f;
}

IlluminanceFrame FitIlluminanceFrame(const std::vector<RouteSample>& samples, double threshold) {
  const AltitudeFrame a = FitAltitudeFrame(samples);
  IlluminanceFrame f;
  f.span = a.span;
  f.x_min = a.x_min;
  f.x_max = a.x_max;
  // The threshold, or night-sky lux when it is not positive, seeds both ends and so always lies in
  // the frame. Samples at or below zero, or not finite, are skipped because log10 cannot take
  // them.
  double low = threshold > 0 ? threshold : kNightSkyLux;
  double high = low;
  for (const RouteSample& p : samples) {
    if (!(p.total_lux > 0) || !std::isfinite(p.total_lux)) continue;
    low = std::min(low, p.total_lux);
    high = std::max(high, p.total_lux);
  }
  // Example: 0.0022 to 50000 lux gives −3 and 5, a range of 8 with a tick every decade. The
  // epsilons push an exact decade one further out, so 1 lux gives −1 below or 1 above.
  f.y_min = std::floor(std::log10(low) - 1e-9);
  f.y_max = std::ceil(std::log10(high) + 1e-9);
  // Narrow data is widened upward to the two-decade minimum.
  if (f.y_max - f.y_min < 2) f.y_max = f.y_min + 2;
  const int step = f.y_max - f.y_min > 8 ? 2 : 1;
  for (int e = static_cast<int>(f.y_min); e <= static_cast<int>(f.y_max); e += step)
    f.ticks.push_back({static_cast<double>(e), ReadableText(std::pow(10.0, e), 1)});
  return f;
}

double RouteMapShare(const std::vector<RouteSample>& samples, double pageWidth) {
  if (samples.empty()) return 700;
  std::vector<double> lons;
  for (const RouteSample& p : samples) lons.push_back(p.longitude);
  // Unwrapping first lets a route over the date line measure its real east-west extent rather than
  // nearly 360°.
  lons = UnwrapLongitudes(lons);
  const auto [west, east] = std::minmax_element(lons.begin(), lons.end());
  MapFrame f;
  // Only the latitudes of this frame are filled, and they are all MapScale reads.
  f.south = f.north = samples.front().latitude;
  for (const RouteSample& p : samples) {
    f.south = std::min(f.south, p.latitude);
    f.north = std::max(f.north, p.latitude);
  }
  // Each span gets 16 % margin, and longitude is scaled by MapScale. Example: page 1200, latitude
  // span 5 (5.8) and longitude span 20 at scale 0.5 (11.6) give 1020·0.5 = 510, plus 190 makes
  // 700.
  const double width = std::max(1.0, (*east - *west) * 1.16) * MapScale(f);
  const double height = std::max(1.0, (f.north - f.south) * 1.16);
  return std::clamp(pageWidth * 0.85 * height / width, 320.0, 900.0) + 190.0;
}

std::vector<double> UnwrapLongitudes(const std::vector<double>& longitudes) {
  std::vector<double> out;
  out.reserve(longitudes.size());
  for (double lon : longitudes) {
    if (!out.empty()) {
      while (lon - out.back() > 180.0) lon -= 360.0;
      while (lon - out.back() < -180.0) lon += 360.0;
    }
    out.push_back(lon);
  }
  return out;
}

double MapScale(const MapFrame& f) {
  // The floor keeps the scale positive near a pole, since FitMapFrame divides by it when widening
  // longitude.
  return std::max(0.1, std::cos((f.south + f.north) / 2.0 * kPi / 180.0));
}

MapFrame FitMapFrame(const std::vector<GeoPoint>& points, double width, double height) {
  MapFrame f;
  // With no points the frame starts at −1..1 each way and still gets the margins below.
  if (points.empty()) {
    f.west = f.south = -1;
    f.east = f.north = 1;
  } else {
    f.west = f.east = points.front().longitude;
    f.south = f.north = points.front().latitude;
    for (const GeoPoint& p : points) {
      f.west = std::min(f.west, p.longitude);
      f.east = std::max(f.east, p.longitude);
      f.south = std::min(f.south, p.latitude);
      f.north = std::max(f.north, p.latitude);
    }
  }
  // A margin so that marks and names at the edge stay inside.
  const double lonMargin = std::max(0.5, (f.east - f.west) * 0.08);
  // The half-degree minimum gives a single point a real window, so latSpan is never zero in the
  // shape ratio.
  const double latMargin = std::max(0.5, (f.north - f.south) * 0.08);
  f.west -= lonMargin;
  f.east += lonMargin;
  f.south = std::max(-90.0, f.south - latMargin);
  f.north = std::min(90.0, f.north + latMargin);

  // Widen one way until the shape matches the plot's. Near a pole the frame
  // is kept on the globe, which moves its middle latitude and so its scale:
  // a few rounds settle it.
  const double aspect = width > 0 && height > 0 ? width / height : 1.0;
  for (int round = 0; round < 50; ++round) {
    const double k = MapScale(f);
    const double lonSpan = f.east - f.west;
    const double latSpan = f.north - f.south;
    const double shape = lonSpan * k / latSpan;
    // Stops on a relative match; otherwise the loop ends after 50 rounds as it stands.
    if (std::fabs(shape - aspect) <= 1e-12 * aspect) break;
    if (shape < aspect) {
      // Too narrow: widening longitude leaves the scale unchanged, so one step meets the aspect.
      // Example: latSpan 10, k 0.5 and aspect 2 need 40° of longitude; a span of 20 grows by 10
      // each side.
      const double grow = (aspect * latSpan / k - lonSpan) / 2.0;
      f.west -= grow;
      f.east += grow;
      continue;
    }
    if (latSpan >= 180.0) break;  // the whole meridian already: nothing more to give
    // Too wide: latitude grows toward lonSpan·k/aspect, capped at 180°. Pushing the frame back
    // inside ±90 shifts its middle latitude and so the scale, which is why the loop goes round
    // again.
    const double grow = (std::min(lonSpan * k / aspect, 180.0) - latSpan) / 2.0;
    f.south -= grow;
    f.north += grow;
    if (f.north > 90.0) {
      f.south -= f.north - 90.0;
      f.north = 90.0;
    }
    if (f.south < -90.0) {
      f.north = std::min(90.0, f.north + (-90.0 - f.south));
      f.south = -90.0;
    }
  }

  // Each way the finest step whose labels keep apart, so that a map much
  // wider than high still has several latitudes named.
  auto finest = [](double span, double room, double pixels) {
    // Example: a 60° span on 600 px rejects 1, 2 and 5 (5 needs 1080 px) and takes 10, which needs
    // 540 px.
    for (double s : {1.0, 2.0, 5.0, 10.0, 15.0})
      if (span / s * room <= pixels) return s;
    return 30.0;
  };
  f.step = finest(f.east - f.west, kLongitudeLabelRoom, width);
  f.latitude_step = finest(f.north - f.south, kLatitudeLabelRoom, height);
  return f;
}

std::vector<AxisTick> LatitudeTicks(const MapFrame& f) {
  std::vector<AxisTick> ticks;
  for (double v = std::ceil(f.south / f.latitude_step) * f.latitude_step; v <= f.north + 1e-9;
       v += f.latitude_step) {
    const std::string text = Degrees(v);
    // Latitudes within half a degree of zero read "0°"; the others show whole degrees with their
    // hemisphere.
    ticks.push_back({v, v > 0.5 ? text + " с.ш." : v < -0.5 ? text + " ю.ш." : "0°"});
  }
  return ticks;
}

std::vector<AxisTick> LongitudeTicks(const MapFrame& f) {
  std::vector<AxisTick> ticks;
  for (double v = std::ceil(f.west / f.step) * f.step; v <= f.east + 1e-9; v += f.step) {
    // Unwrapped frames can pass ±180, so labels are brought back. 190 reads "170° з.д.", while
    // −180 and 540 both read "180°".
    double shown = std::fmod(v, 360.0);
    if (shown > 180.0) shown -= 360.0;
    if (shown <= -180.0) shown += 360.0;
    const std::string text = Degrees(shown);
    std::string label = "0°";
    if (std::fabs(std::fabs(shown) - 180.0) < 0.5)
      label = "180°";
    else if (shown > 0.5)
      label = text + " в.д.";
    else if (shown < -0.5)
      label = text + " з.д.";
    ticks.push_back({v, label});
  }
  return ticks;
}

std::vector<GeoPoint> LegTrack(DegMin lat1, DegMin lon1, DegMin lat2, DegMin lon2, int pieces) {
  // A piece count below 1 becomes 1, which yields just the two ends.
  pieces = std::max(1, pieces);
  const double length = LegDistance(lat1, lon1, lat2, lon2).length_km;
  std::vector<GeoPoint> track;
  track.reserve(pieces + 1);
  // The ends are taken directly from the given DegMin. Only the interior points are placed along
  // the leg, at i/pieces of its length.
  track.push_back({DegMinToDegrees(lat1), DegMinToDegrees(lon1)});
  for (int i = 1; i < pieces; ++i) {
    const LegPlace p = PointAlongLeg(lat1, lon1, lat2, lon2, length * i / pieces);
    track.push_back({p.latitude_rad * kRadToDegExact, p.longitude_rad * kRadToDegExact});
  }
  track.push_back({DegMinToDegrees(lat2), DegMinToDegrees(lon2)});
  return track;
}

}  // namespace natlight
