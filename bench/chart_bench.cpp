#include <benchmark/benchmark.h>

#include <cstdint>

#include "allocation_counter.h"
#include "chart/print_chart.h"
#include "dialogue/program_records.h"
#include "fakes/bench_devices.h"
#include "fakes/memory_screen.h"
#include "fakes/recording_speaker.h"
#include "pointing/angle_conversion.h"
#include "textio/text_device.h"

namespace aimchart {
namespace {

// One whole chart, header to page fill, for the station at 38 0 0 N,
// 85 30 0 W, handed to an in-memory printer.
void WholeChart(benchmark::State& state) {
  platform::MemoryScreen screen;
  bench::ReplayKeyboard keyboard("");
  bench::PaperSink printer;
  platform::RecordingSpeaker speaker;
  TextIo io{platform::Platform{screen, keyboard, printer, speaker}};
  ProgramRecords records;
  initPointingConstants(records.constants);
  StationRecord& station = records.station;
  station.locationName = "DEPOT 7";
  station.latDegrees = 38;
  station.lonDegrees = 85;
  station.lonMinutes = 30;
  station.latRadians = angleToRadians(records.constants, 38, 0, 0);
  station.lonRadians = angleToRadians(records.constants, 85, 30, 0);

  const long before = bench::heapAllocations();
  for (auto _ : state) {
    printChart(io, records.station, records.constants);
  }
  bench::reportAllocationsPerIteration(state, before);
  state.SetBytesProcessed(static_cast<std::int64_t>(printer.total()));
  state.counters["bytes/chart"] =
      benchmark::Counter(static_cast<double>(printer.total()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeChart);

}  // namespace
}  // namespace aimchart
