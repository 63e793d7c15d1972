#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "devices/printer_port.h"
#include "posix/printer_destination.h"
#include "posix/spooler_process.h"
#include "posix/stop_signals.h"

namespace aimchart::platform {

// The printer on its destination: a file or device, or a spooler command.
// A file is opened when the first block comes and stays open to the end; a
// command is started for each chart (one print job each), when the chart's
// first block comes, and its input is closed and its ending waited for when
// the chart is complete. A command still running when the program gives up
// on it (a time-out) is ended with its whole process group. Each block goes out
// in as few system calls as the destination allows. A destination that takes
// no byte for the time-out is a time-out, one that runs out of space is out
// of paper, every other failure (a broken pipe among them) an input/output
// error. Once a fault has been answered, every later block gets the same
// answer and nothing more is sent.
//
// While a block waits for a destination that takes nothing, a stop signal
// ends the wait with ProgramStop, like a key wait; the printer then takes
// nothing more, so no byte of that block can reach the paper twice.
class DestinationPrinter final : public PrinterPort {
 public:
  static constexpr std::chrono::milliseconds ByteTimeout{30000};

  DestinationPrinter(PrinterDestination destination, StopSignals& signals,
                     std::chrono::milliseconds byteTimeout = ByteTimeout);
  ~DestinationPrinter() override;
  DestinationPrinter(const DestinationPrinter&) = delete;
  DestinationPrinter& operator=(const DestinationPrinter&) = delete;

  PrinterWriteResult write(const unsigned char* bytes, std::size_t count) override;
  // Ends the chart's print job: a spooler command's input is closed and the
  // command waited for, as long as the time-out; it fails the chart unless
  // it ends with status 0.
  PrinterStatus endChart() override;
  // Closes the destination (and ends a print job still open).
  PrinterStatus finish() override;

  // One line naming the destination and the system's reason for the fault
  // answered; empty while there was none.
  const std::string& faultReport() const { return report_; }

 private:
  bool open();
  int output() const;
  PrinterStatus fail(PrinterStatus status, const std::string& reason);
  PrinterStatus failWithErrno(int error);
  // Waits until the destination can take more (true) or the deadline
  // passes (false). A stop signal arriving meanwhile throws ProgramStop.
  bool waitUntilWritable(std::chrono::steady_clock::time_point deadline, bool& lastWaitReady);

  PrinterDestination destination_;
  StopSignals& signals_;
  std::chrono::milliseconds byteTimeout_;
  int file_ = -1;
  std::optional<SpoolerProcess> spooler_;  // the chart's print job while one is open
  bool opened_ = false;
  bool finished_ = false;
  bool stopped_ = false;
  std::optional<PrinterStatus> fault_;
  std::string report_;
};

}  // namespace aimchart::platform
