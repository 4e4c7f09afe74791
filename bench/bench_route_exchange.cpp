// Flight plans in and the lit route out. Targets: a GPX track of 2,000
// points read and thinned into the route task in under 20 ms; a plan of the
// largest size accepted (a track, a Garmin plan with a full table and the
// most route points) read and mapped in under a second; the KML of the
// largest route (the one of bench_route.cpp, some 3800 minute steps) in
// under 20 ms, the walk flown again for its samples included.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/export/route_maps.hpp"
#include "core/route/exchange/plan.hpp"
#include "core/route/exchange/route_import.hpp"
#include "core/route/solve.hpp"
#include "largest_route.hpp"

namespace {

using namespace natlight;

// A winding track of 2,000 points from Moscow towards Kazan.
std::string TrackGpx() {
  std::string gpx =
      "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
      "<trk><name>t</name><trkseg>\n";
  for (int i = 0; i < 2000; ++i) {
    const double lat = 55.75 + 0.3 * std::sin(i / 60.0);
    const double lon = 37.6 + i * 0.006;
    gpx += "<trkpt lat=\"" + std::to_string(lat) + "\" lon=\"" + std::to_string(lon) + "\"><ele>" +
           std::to_string(3000 + i % 7) + "</ele></trkpt>\n";
  }
  return gpx + "</trkseg></trk></gpx>\n";
}

void BM_RouteImportTrack(benchmark::State& state) {
  const std::string gpx = TrackGpx();
  for (auto _ : state) {
    const PlanRead r = ReadPlanText(gpx, "track.gpx");
    const RouteImportOutcome o = PlanToRoute(*r.plan, {600.0, 3000});
    benchmark::DoNotOptimize(o);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * gpx.size()));
}
BENCHMARK(BM_RouteImportTrack)->Unit(benchmark::kMillisecond);

void BM_RouteImportIcao(benchmark::State& state) {
  std::string route = "N0320F100";
  for (int i = 0; i < 22; ++i)
    route += " 55" + std::to_string(10 + i) + "N0" + std::to_string(30 + i) + "00E DCT";
  for (auto _ : state) {
    const PlanRead r = ReadIcaoRoute(route);
    const RouteImportOutcome o = PlanToRoute(*r.plan, {});
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_RouteImportIcao)->Unit(benchmark::kMicrosecond);

// A plan file just under the size limit. Arg 0: a GPX track; arg 1: a
// Garmin plan whose table fills the file and whose route has the most points
// a plan may list, each looked up in the table.
std::string LargestPlan(int kind) {
  const std::size_t limit = kPlanMaxBytes - 4096;
  std::string out;
  if (kind == 0) {
    out = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>\n";
    for (int i = 0; out.size() < limit; ++i)
      out += "<trkpt lat=\"" + std::to_string(55.75 + 0.3 * std::sin(i / 600.0)) + "\" lon=\"" +
             std::to_string(30 + i * 0.0001) + "\"><ele>3000</ele></trkpt>\n";
    return out + "</trkseg></trk></gpx>\n";
  }
  std::string route = "<route>";
  for (int i = 0; i < kPlanMaxRoutePoints; ++i)
    route += "<route-point><waypoint-identifier>W" + std::to_string(i * 37) +
             "</waypoint-identifier><waypoint-type>USER WAYPOINT</waypoint-type></route-point>\n";
  route += "</route></flight-plan>\n";
  out =
      "<?xml version=\"1.0\"?>\n<flight-plan xmlns=\"http://www8.garmin.com/xmlschemas/FlightPlan/v1\">"
      "<waypoint-table>\n";
  for (int i = 0; out.size() + route.size() < limit; ++i)
    out += "<waypoint><identifier>W" + std::to_string(i) +
           "</identifier><type>USER WAYPOINT</type><country-code></country-code><lat>" +
           std::to_string(50 + (i % 1000) * 0.01) + "</lat><lon>" + std::to_string(30 + (i / 1000) * 0.01) +
           "</lon></waypoint>\n";
  return out + "</waypoint-table>" + route;
}

void BM_RouteImportLargestPlan(benchmark::State& state) {
  const std::string plan = LargestPlan(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const PlanRead r = ReadPlanText(plan, "largest");
    if (!r.ok()) state.SkipWithError(r.refusal->text.c_str());
    const RouteImportOutcome o = PlanToRoute(*r.plan, {600.0, 3000});
    benchmark::DoNotOptimize(o);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plan.size()));
}
BENCHMARK(BM_RouteImportLargestPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

using bench::LargestRoute;

// Arg 0: the KML from the solved route (the samples flown again); arg 1: the
// writing alone.
void BM_RouteKml(benchmark::State& state) {
  const RouteInput input = LargestRoute();
  const RouteSolution solution = SolveRoute(input).solution;
  const RouteMapData data = RouteMapDataOf(input, solution);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string kml = state.range(0) == 0 ? RouteKml(RouteMapDataOf(input, solution)) : RouteKml(data);
    bytes = kml.size();
    benchmark::DoNotOptimize(kml);
  }
  state.counters["samples"] = static_cast<double>(data.chart.samples.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RouteKml)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RouteGpx(benchmark::State& state) {
  const RouteInput input = LargestRoute();
  const RouteSolution solution = SolveRoute(input).solution;
  for (auto _ : state) {
    const std::string gpx = RouteGpx(RouteMapDataOf(input, solution));
    benchmark::DoNotOptimize(gpx);
  }
}
BENCHMARK(BM_RouteGpx)->Unit(benchmark::kMillisecond);

}  // namespace
