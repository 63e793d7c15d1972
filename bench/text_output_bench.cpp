#include <benchmark/benchmark.h>

#include <string>

#include "fakes/memory_printer.h"
#include "fakes/memory_screen.h"
#include "fakes/recording_speaker.h"
#include "fakes/scripted_keyboard.h"
#include "textio/formatted_output.h"
#include "textio/number_text.h"
#include "textio/text_device.h"

namespace aimchart {
namespace {

void BM_GeneralNumberText(benchmark::State& state) {
  float value = 30.2f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(generalNumberText(value));
    value += 0.37f;
  }
}
BENCHMARK(BM_GeneralNumberText);

void BM_FormattedRow(benchmark::State& state) {
  FormattedOutput statement;
  float azimuth = 154.31f;
  for (auto _ : state) {
    beginFormatted(statement, " ###.##         ##.##");
    benchmark::DoNotOptimize(formatNext(statement, azimuth));
    benchmark::DoNotOptimize(formatNext(statement, -5.25f));
    azimuth += 0.01f;
  }
}
BENCHMARK(BM_FormattedRow);

// One chart-sized page (66 lines, 32 rows) through the printer device.
void BM_PrinterPage(benchmark::State& state) {
  platform::MemoryScreen screen;
  platform::ScriptedKeyboard keyboard;
  platform::RecordingSpeaker speaker;
  for (auto _ : state) {
    platform::MemoryPrinter printer;
    TextIo io{platform::Platform{screen, keyboard, printer, speaker}};
    for (int i = 0; i < 3; ++i) endLine(io, Device::Printer);
    writeText(io, Device::Printer, std::string(80, '*'));
    endLine(io, Device::Printer);
    for (int row = 0; row < 32; ++row) {
      writeNumber(io, Device::Printer, static_cast<float>(69 + row));
      zoneStep(io, Device::Printer);
      writeText(io, Device::Printer, "SATELLITE");
      zoneStep(io, Device::Printer);
      writeText(io, Device::Printer, "C/Ku");
      beginFormatted(io.formatted, " ###.##         ##.##");
      writeText(io, Device::Printer, formatNext(io.formatted, 154.31f));
      writeText(io, Device::Printer, formatNext(io.formatted, 42.7f));
      endLine(io, Device::Printer);
    }
    for (int i = 0; i < 4; ++i) {
      writeText(io, Device::Printer, "\n");
      endLine(io, Device::Printer);
    }
    flushPrinter(io);
    benchmark::DoNotOptimize(printer.bytes().size());
  }
}
BENCHMARK(BM_PrinterPage);

}  // namespace
}  // namespace aimchart
