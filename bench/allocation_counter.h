#pragma once

#include <benchmark/benchmark.h>

namespace aimchart::bench {

// Heap allocations made through any form of operator new since the benchmark
// binary started (counted by the replacements in allocation_count_bench.cpp).
long heapAllocations();

// Reports the allocations made since `before` as the counter "allocs/iter",
// averaged over the iterations of the timed loop. Call it right after the loop.
inline void reportAllocationsPerIteration(benchmark::State& state, long before) {
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(heapAllocations() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace aimchart::bench
