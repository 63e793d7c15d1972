// A printer fault at every byte of the operator's typical chart, for each of
// the three faults: whole program runs over the in-memory devices.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "dialogue/program_flow.h"
#include "dialogue/program_records.h"
#include "fakes/program_session.h"
#include "fakes/test_platform.h"
#include "textio/text_device.h"

namespace aimchart {
namespace {

using platform::PrinterStatus;

constexpr std::string_view TypicalKeys = "DEPOT 7\r38,0,0\r85,30,0\r N";
// The first printer prompt is on row 20 and leaves the cursor on row 21; the
// report starts with a line end.
constexpr int ReportRow = 22;

struct FaultKind {
  PrinterStatus status;
  int code;
};

void PrintTo(const FaultKind& kind, std::ostream* os) {
  *os << "code " << kind.code;
}

struct SweepRun {
  int status = 0;
  std::string paper;
  std::string reportRow;
  int cursorRow = 0;
  std::size_t keysLeft = 0;
};

SweepRun runWithFaultAt(std::size_t byteIndex, PrinterStatus status) {
  test::TestPlatform devices;
  devices.printer.failAt(byteIndex, status);
  devices.keyboard.type(TypicalKeys);
  TextIo io{devices.platform};
  ProgramRecords records;
  SweepRun run;
  run.status = runProgram(records, io);
  run.paper = devices.printer.bytes();
  run.reportRow = devices.screen.trimmedRow(ReportRow);
  run.cursorRow = devices.screen.cursorRow();
  run.keysLeft = devices.keyboard.keysLeft();
  return run;
}

class PrinterFaultSweep : public testing::TestWithParam<FaultKind> {};

TEST_P(PrinterFaultSweep, EveryByteOfTheChart) {
  static const std::string chart = test::referenceChart("typical_38n_85w.prn");
  ASSERT_GT(chart.size(), 2000u) << "golden chart missing";
  const FaultKind kind = GetParam();
  const std::size_t fullBlocks = chart.size() / PrinterBufferSize * PrinterBufferSize;

  for (std::size_t index = 0; index < chart.size(); ++index) {
    const SweepRun run = runWithFaultAt(index, kind.status);
    const int location = index < fullBlocks ? PrinterFullBufferLocation : PrinterFlushLocation;
    const std::string report =
        "Error " + std::to_string(kind.code) + "  at pgm-ctr: " + std::to_string(location);
    const bool exact = run.status == kind.code &&
                       run.paper == std::string_view(chart).substr(0, index) &&
                       run.reportRow == report && run.cursorRow == ReportRow &&
                       run.keysLeft == 1;  // the another-copy answer is never read
    if (!exact) {
      // One failing byte index says enough; the rest would repeat it.
      EXPECT_EQ(run.status, kind.code) << "fault at byte " << index;
      EXPECT_EQ(run.paper.size(), index) << "fault at byte " << index;
      EXPECT_EQ(run.paper, chart.substr(0, index)) << "fault at byte " << index;
      EXPECT_EQ(run.reportRow, report) << "fault at byte " << index;
      EXPECT_EQ(run.cursorRow, ReportRow) << "fault at byte " << index;
      EXPECT_EQ(run.keysLeft, 1u) << "fault at byte " << index;
      return;
    }
  }

  // A fault armed for the byte after the last one never comes.
  const SweepRun clean = runWithFaultAt(chart.size(), kind.status);
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.paper, chart);
}

INSTANTIATE_TEST_SUITE_P(Faults, PrinterFaultSweep,
                         testing::Values(FaultKind{PrinterStatus::TimeOut, 24},
                                         FaultKind{PrinterStatus::OutOfPaper, 27},
                                         FaultKind{PrinterStatus::IoError, 57}));

}  // namespace
}  // namespace aimchart
