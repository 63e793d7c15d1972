#include "textio/fatal_error.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <tuple>

#include "fakes/test_platform.h"
#include "textio/formatted_output.h"
#include "textio/text_device.h"

namespace aimchart {
namespace {

using platform::PrinterStatus;

constexpr std::size_t ReportLength = 27;  // "Error 27  at pgm-ctr: 1234 "

class FatalReportTest : public testing::Test {
 protected:
  test::TestPlatform devices;
  TextIo io{devices.platform};
};

TEST_F(FatalReportTest, StartsOnANewLineEvenInColumnOne) {
  clearScreen(io);
  reportFatalError(io, RunTimeErrorCode::PrinterOutOfPaper, 1234);
  EXPECT_EQ(devices.screen.row(1), std::string(80, ' '));
  EXPECT_EQ(devices.screen.row(2),
            "Error 27  at pgm-ctr: 1234 " + std::string(80 - ReportLength, ' '));
  // No line end after it: the cursor stands right after the trailing space.
  EXPECT_EQ(devices.screen.cursorRow(), 2);
  EXPECT_EQ(devices.screen.cursorColumn(), static_cast<int>(ReportLength) + 1);
  EXPECT_EQ(io.console.column, ReportLength);
  EXPECT_EQ(devices.screen.trimmedRow(3), "");
}

TEST_F(FatalReportTest, FollowsTheCurrentLineAndScrollsOnTheLastRow) {
  clearScreen(io);
  for (int i = 0; i < 23; ++i) endLine(io, Device::Console);
  writeText(io, Device::Console, "partial");
  reportFatalError(io, RunTimeErrorCode::DivisionByZero, 2001);
  EXPECT_EQ(devices.screen.scrollCount(), 1);
  EXPECT_EQ(devices.screen.trimmedRow(23), "partial");
  EXPECT_EQ(devices.screen.trimmedRow(24), "Error 11  at pgm-ctr: 2001");
  EXPECT_EQ(devices.screen.trimmedRow(25), "");
}

TEST_F(FatalReportTest, FinishFlushesPendingBytesReportsAndReturnsTheCode) {
  clearScreen(io);
  writeText(io, Device::Printer, "header");
  endLine(io, Device::Printer);
  beep(io);
  const int status = finishWithFatalError(io, {RunTimeErrorCode::DivisionByZero, 2001});
  EXPECT_EQ(status, 11);
  EXPECT_EQ(devices.printer.bytes(), "header\r\n");
  EXPECT_EQ(devices.screen.trimmedRow(2), "Error 11  at pgm-ctr: 2001");
  EXPECT_EQ(devices.screen.characterCount(), static_cast<long>(ReportLength));
  EXPECT_GE(devices.screen.flushCount(), 1);
  // The beep was let finish after it had started.
  EXPECT_EQ(devices.speaker.waitCount(), 1);
  EXPECT_EQ(devices.speaker.tonesBeforeLastWait(), 1u);
}

TEST_F(FatalReportTest, AFaultWhileFlushingPendingBytesIsTheOneReported) {
  clearScreen(io);
  devices.printer.failAt(2, PrinterStatus::IoError);
  writeText(io, Device::Printer, "abcdef");
  const int status = finishWithFatalError(io, {RunTimeErrorCode::DivisionByZero, 2001});
  EXPECT_EQ(status, 57);
  EXPECT_EQ(devices.printer.bytes(), "ab");
  EXPECT_EQ(devices.screen.trimmedRow(2), "Error 57  at pgm-ctr: 4002");
  EXPECT_EQ(devices.screen.trimmedRow(3), "");
}

TEST_F(FatalReportTest, NumericFaultWithoutPrinterOutputTouchesNoPrinter) {
  clearScreen(io);
  EXPECT_EQ(finishWithFatalError(io, {RunTimeErrorCode::Overflow, 1001}), 6);
  EXPECT_EQ(devices.printer.writeCalls(), 0);
  EXPECT_EQ(devices.screen.trimmedRow(2), "Error 6  at pgm-ctr: 1001");
}

// A run that prints a chart-like page of about 6000 bytes (more than one
// printer buffer) and ends through the fatal path on any fault, as the entry
// point does.
void printPage(TextIo& io) {
  for (int i = 0; i < 3; ++i) endLine(io, Device::Printer);
  writeText(io, Device::Printer, std::string(80, '*'));
  endLine(io, Device::Printer);
  writeText(io, Device::Printer, "         Latitude:");
  writeNumber(io, Device::Printer, 45.1f);
  writeText(io, Device::Printer, "deg, ");
  writeNumber(io, Device::Printer, 30.2f);
  writeText(io, Device::Printer, "min, ");
  writeNumber(io, Device::Printer, 30.2f);
  writeText(io, Device::Printer, "sec");
  endLine(io, Device::Printer);
  for (int row = 0; row < 100; ++row) {
    writeNumber(io, Device::Printer, static_cast<float>(69 + row));
    zoneStep(io, Device::Printer);
    writeText(io, Device::Printer, "SATELLITE");
    zoneStep(io, Device::Printer);
    beginFormatted(io.formatted, " ###.##         ##.##");
    writeText(io, Device::Printer, formatNext(io.formatted, 154.31f + static_cast<float>(row)));
    writeText(io, Device::Printer, formatNext(io.formatted, 42.7f - static_cast<float>(row)));
    endLine(io, Device::Printer);
  }
  for (int i = 0; i < 4; ++i) {
    writeText(io, Device::Printer, "\n");
    endLine(io, Device::Printer);
  }
  flushPrinter(io);
}

int runPage(TextIo& io) {
  try {
    clearScreen(io);
    printPage(io);
    return 0;
  } catch (const FatalFault& fault) {
    return finishWithFatalError(io, fault);
  }
}

std::string faultFreePage() {
  test::TestPlatform devices;
  TextIo io{devices.platform};
  EXPECT_EQ(runPage(io), 0);
  return devices.printer.bytes();
}

struct FaultKind {
  PrinterStatus status;
  int code;
};

void PrintTo(const FaultKind& kind, std::ostream* os) {
  *os << "code " << kind.code;
}

class PrinterFaultAtByte : public testing::TestWithParam<std::tuple<FaultKind, std::size_t>> {};

TEST_P(PrinterFaultAtByte, LeavesExactlyTheBytesBeforeItAndReportsItsCode) {
  static const std::string page = faultFreePage();
  ASSERT_GT(page.size(), PrinterBufferSize + 1000);
  const auto [kind, faultAt] = GetParam();
  const std::size_t index = faultAt < page.size() ? faultAt : page.size() - 1;

  test::TestPlatform devices;
  devices.printer.failAt(index, kind.status);
  TextIo io{devices.platform};
  const int status = runPage(io);

  EXPECT_EQ(status, kind.code);
  EXPECT_EQ(devices.printer.bytes(), page.substr(0, index));
  EXPECT_EQ(devices.printer.writeCallsAfterFault(), 0);
  // Faults in a full buffer are found while printing, the rest in the last flush.
  const std::size_t fullBlocks = page.size() / PrinterBufferSize * PrinterBufferSize;
  const int location = index < fullBlocks ? PrinterFullBufferLocation : PrinterFlushLocation;
  EXPECT_EQ(devices.screen.trimmedRow(2),
            "Error " + std::to_string(kind.code) + "  at pgm-ctr: " + std::to_string(location));
  EXPECT_EQ(devices.screen.characterCount(),
            static_cast<long>(devices.screen.trimmedRow(2).size() + 1));
  EXPECT_EQ(devices.screen.cursorRow(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterFaultAtByte,
    testing::Combine(testing::Values(FaultKind{PrinterStatus::OutOfPaper, 27},
                                     FaultKind{PrinterStatus::IoError, 57},
                                     FaultKind{PrinterStatus::TimeOut, 24}),
                     // The last value stands for the page's last byte.
                     testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{82},
                                     std::size_t{83}, PrinterBufferSize - 1, PrinterBufferSize,
                                     PrinterBufferSize + 1, std::size_t{1} << 20)));

}  // namespace
}  // namespace aimchart
