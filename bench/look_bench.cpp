#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "allocation_counter.h"
#include "geometry/look.h"

namespace aimchart {
namespace {

struct Given {
  double longitudeEast;
  std::optional<double> inclination;
};

// 600 satellites round the whole equator, so that every row is kept
// (minimum elevation -90) whether above the horizon or not.
std::vector<geometry::SatelliteTrack> tracks(std::optional<double> inclination) {
  std::vector<Given> given;
  for (int i = 0; i < 600; ++i) given.push_back({-180.0 + 0.6 * (i + 1), inclination});
  return geometry::satelliteTracks(given);
}

// The look angles of one site against 600 satellites with every column:
// azimuth, magnetic azimuth, geometric and apparent elevation, range, delay,
// skew, skyline and blocked flag, and (in the inclined case) the daily swing
// of every satellite. One iteration is one site: 600 rows.
void lookRows(benchmark::State& state, std::optional<double> inclination) {
  const auto all = tracks(inclination);
  const geometry::SiteLooker looker({"Kentucky", 38.0, -85.5, 200}, -5.1,
                                    geometry::HorizonMask({{90, 5}, {180, 12}, {270, 3}}));
  std::vector<geometry::SatelliteLook> rows;
  looker.lookAll(all, -90, rows);
  const long before = bench::heapAllocations();
  for (auto _ : state) {
    looker.lookAll(all, -90, rows);
    benchmark::DoNotOptimize(rows.data());
    benchmark::ClobberMemory();
  }
  bench::reportAllocationsPerIteration(state, before);
  state.counters["rows/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * rows.size()), benchmark::Counter::kIsRate);
}

void LookSiteAgainst600(benchmark::State& state) {
  lookRows(state, std::nullopt);
}
BENCHMARK(LookSiteAgainst600);

void LookSiteAgainst600Inclined(benchmark::State& state) {
  lookRows(state, 1.5);
}
BENCHMARK(LookSiteAgainst600Inclined);

}  // namespace
}  // namespace aimchart
