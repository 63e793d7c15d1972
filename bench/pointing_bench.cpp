#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "pointing/catalogue.h"
#include "pointing/look_angles.h"

namespace aimchart {
namespace {

// The look angles of one chart: every catalogue entry for one station.
void ChartLookAngles(benchmark::State& state) {
  PointingConstants constants;
  initPointingConstants(constants);
  StationRecord station;
  // 38 0 0 N, 85 30 0 W.
  station.latRadians = 0.66322511f;
  station.lonRadians = 1.4922565f;
  const long before = bench::heapAllocations();
  for (auto _ : state) {
    for (const CatalogueEntry& entry : BuiltInCatalogue) {
      LookAngles angles = computeLookAngles(constants, entry.position, station);
      benchmark::DoNotOptimize(angles);
    }
  }
  bench::reportAllocationsPerIteration(state, before);
}
BENCHMARK(ChartLookAngles);

}  // namespace
}  // namespace aimchart
