#pragma once

#include <cstddef>
#include <string>

#include "devices/printer_port.h"

namespace aimchart::platform {

// A printer that keeps the bytes it takes. It can be told to fail at a chosen
// byte: it then takes exactly the bytes before it, answers the fault, and
// answers the same fault, taking nothing, to every later block.
class MemoryPrinter final : public PrinterPort {
 public:
  PrinterWriteResult write(const unsigned char* bytes, std::size_t count) override;
  PrinterStatus finish() override;

  // The byte with index `byteIndex` (counted from 0 over the whole run) and
  // every byte after it fail with `status`.
  void failAt(std::size_t byteIndex, PrinterStatus status);
  void setFinishStatus(PrinterStatus status) { finishStatus_ = status; }
  // Room for this many bytes of paper, so that taking them never allocates.
  void reserve(std::size_t bytes) { taken_.reserve(bytes); }

  // The paper: every byte taken, in order.
  const std::string& bytes() const { return taken_; }
  int writeCalls() const { return writeCalls_; }
  // Blocks offered after the printer had answered a fault.
  int writeCallsAfterFault() const { return writeCallsAfterFault_; }
  int finishCalls() const { return finishCalls_; }

 private:
  std::string taken_;
  bool faultArmed_ = false;
  bool faultAnswered_ = false;
  std::size_t faultAt_ = 0;
  PrinterStatus faultStatus_ = PrinterStatus::Taken;
  PrinterStatus finishStatus_ = PrinterStatus::Taken;
  int writeCalls_ = 0;
  int writeCallsAfterFault_ = 0;
  int finishCalls_ = 0;
};

}  // namespace aimchart::platform
