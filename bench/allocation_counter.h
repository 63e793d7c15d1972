#pragma once

#include <benchmark/benchmark.h>

#include "fakes/heap_allocations.h"

namespace aimchart::bench {

using test::heapAllocations;

// Reports the allocations made since `before` as the counter "allocs/iter",
// averaged over the iterations of the timed loop. Call it right after the loop.
inline void reportAllocationsPerIteration(benchmark::State& state, long before) {
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(heapAllocations() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace aimchart::bench
