#pragma once

namespace aimchart::test {

// Heap allocations made through any form of operator new since the binary
// started (counted by the replacements in heap_allocations.cpp, linked into
// the test and benchmark binaries).
long heapAllocations();

}  // namespace aimchart::test
