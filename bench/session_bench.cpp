#include <benchmark/benchmark.h>

#include <string_view>

#include "allocation_counter.h"
#include "dialogue/program_flow.h"
#include "dialogue/program_records.h"
#include "fakes/bench_devices.h"
#include "fakes/memory_screen.h"
#include "fakes/recording_speaker.h"
#include "textio/text_device.h"

namespace aimchart {
namespace {

// The operator's typical run: name, latitude, longitude, the printer key,
// one chart, and N at the another-copy question.
constexpr std::string_view TypicalKeys = "DEPOT 7\r38,0,0\r85,30,0\r N";

// One whole session in-process, from the first key to the end of the
// program, over in-memory devices. The records and devices made at start are
// used by every session, as in a program that has started once; the
// allocations of the very first session, start-up included, are reported
// apart.
void WholeSession(benchmark::State& state) {
  platform::MemoryScreen screen;
  bench::ReplayKeyboard keyboard(TypicalKeys);
  bench::PaperSink printer;
  platform::RecordingSpeaker speaker;
  const platform::Platform devices{screen, keyboard, printer, speaker};
  TextIo io{devices};
  ProgramRecords records;

  const long beforeFirst = bench::heapAllocations();
  if (runProgram(records, io) != 0) state.SkipWithError("the typical session did not end normally");
  const long firstRun = bench::heapAllocations() - beforeFirst;

  const long before = bench::heapAllocations();
  for (auto _ : state) {
    keyboard.rewind();
    benchmark::DoNotOptimize(runProgram(records, io));
  }
  bench::reportAllocationsPerIteration(state, before);
  state.counters["allocs/first"] = static_cast<double>(firstRun);
}
BENCHMARK(WholeSession);

}  // namespace
}  // namespace aimchart
