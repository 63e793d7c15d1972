#include "fakes/memory_printer.h"

namespace aimchart::platform {

PrinterWriteResult MemoryPrinter::write(const unsigned char* bytes, std::size_t count) {
  ++writeCalls_;
  if (faultAnswered_) ++writeCallsAfterFault_;
  std::size_t take = count;
  if (faultArmed_ && taken_.size() + count > faultAt_) {
    take = faultAt_ > taken_.size() ? faultAt_ - taken_.size() : 0;
  }
  taken_.append(reinterpret_cast<const char*>(bytes), take);
  if (take < count) {
    faultAnswered_ = true;
    return {take, faultStatus_};
  }
  return {take, PrinterStatus::Taken};
}

PrinterStatus MemoryPrinter::finish() {
  ++finishCalls_;
  return finishStatus_;
}

void MemoryPrinter::failAt(std::size_t byteIndex, PrinterStatus status) {
  faultArmed_ = status != PrinterStatus::Taken;
  faultAt_ = byteIndex;
  faultStatus_ = status;
}

}  // namespace aimchart::platform
