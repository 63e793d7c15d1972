#include "fakes/memory_printer.h"

#include <gtest/gtest.h>

#include <string_view>

namespace aimchart::platform {
namespace {

PrinterWriteResult send(MemoryPrinter& printer, std::string_view text) {
  return printer.write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

TEST(MemoryPrinter, TakesEveryByteWhenNoFaultIsSet) {
  MemoryPrinter printer;
  EXPECT_EQ(send(printer, "ab").taken, 2u);
  const PrinterWriteResult result = send(printer, "cde");
  EXPECT_EQ(result.taken, 3u);
  EXPECT_EQ(result.status, PrinterStatus::Taken);
  EXPECT_EQ(printer.bytes(), "abcde");
  EXPECT_EQ(printer.writeCalls(), 2);
}

TEST(MemoryPrinter, FaultTakesExactlyTheBytesBeforeItAndPersists) {
  MemoryPrinter printer;
  printer.failAt(5, PrinterStatus::OutOfPaper);
  EXPECT_EQ(send(printer, "abc").status, PrinterStatus::Taken);
  const PrinterWriteResult result = send(printer, "defgh");
  EXPECT_EQ(result.taken, 2u);
  EXPECT_EQ(result.status, PrinterStatus::OutOfPaper);
  EXPECT_EQ(printer.bytes(), "abcde");

  const PrinterWriteResult later = send(printer, "x");
  EXPECT_EQ(later.taken, 0u);
  EXPECT_EQ(later.status, PrinterStatus::OutOfPaper);
  EXPECT_EQ(printer.writeCallsAfterFault(), 1);
}

TEST(MemoryPrinter, FaultAtTheFirstByteAndChosenFinish) {
  MemoryPrinter printer;
  printer.failAt(0, PrinterStatus::TimeOut);
  const PrinterWriteResult result = send(printer, "a");
  EXPECT_EQ(result.taken, 0u);
  EXPECT_EQ(result.status, PrinterStatus::TimeOut);
  EXPECT_EQ(printer.bytes(), "");

  printer.setFinishStatus(PrinterStatus::IoError);
  EXPECT_EQ(printer.finish(), PrinterStatus::IoError);
  EXPECT_EQ(printer.finishCalls(), 1);
}

}  // namespace
}  // namespace aimchart::platform
