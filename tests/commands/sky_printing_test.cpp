#include "commands/sky_printing.h"

#include <gtest/gtest.h>

#include <string>

#include "core/exit_status.h"
#include "fakes/memory_printer.h"

namespace aimchart::commands {
namespace {

using platform::PrinterStatus;

const std::string kDocument(5000, 'x');

TEST(PrintDocument, TheWholeDocumentThenTheFinish) {
  platform::MemoryPrinter printer;
  const PrintResult result = printDocument(kDocument, printer, "");
  EXPECT_EQ(result.status, ExitNormal);
  EXPECT_EQ(result.report, "");
  EXPECT_EQ(printer.bytes(), kDocument);
  EXPECT_EQ(printer.finishCalls(), 1);
}

TEST(PrintDocument, AFaultStopsItWithItsStatusAndTheDestinationIsStillClosed) {
  struct Case {
    PrinterStatus fault;
    int status;
  } cases[] = {
      {PrinterStatus::TimeOut, 24},
      {PrinterStatus::OutOfPaper, 27},
      {PrinterStatus::IoError, 57},
  };
  for (const Case& c : cases) {
    platform::MemoryPrinter printer;
    printer.failAt(1200, c.fault);
    const PrintResult result = printDocument(kDocument, printer, "printer \"x\": reason");
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.report, "printer \"x\": reason");
    EXPECT_EQ(printer.bytes().size(), 1200u);
    EXPECT_EQ(printer.writeCallsAfterFault(), 0);
    EXPECT_EQ(printer.finishCalls(), 1);
  }
}

TEST(PrintDocument, ASpoolerThatFailsAtTheEndFailsThePrint) {
  platform::MemoryPrinter printer;
  printer.setFinishStatus(PrinterStatus::IoError);
  const PrintResult result = printDocument(kDocument, printer, "");
  EXPECT_EQ(result.status, 57);
  EXPECT_EQ(result.report, "the printer failed");  // no line of its own to give
}

}  // namespace
}  // namespace aimchart::commands
