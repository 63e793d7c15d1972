#include "textio/fatal_error.h"

#include "textio/number_text.h"
#include "textio/text_device.h"

namespace aimchart {

void reportFatalError(TextIo& io, RunTimeErrorCode code, int location) {
  endLine(io, Device::Console);
  writeText(io, Device::Console, "Error");
  writeText(io, Device::Console, generalNumberText(static_cast<int>(code)));
  writeText(io, Device::Console, " at pgm-ctr:");
  writeText(io, Device::Console, generalNumberText(location));
}

int finishWithFatalError(TextIo& io, FatalFault fault) {
  try {
    // Bytes still buffered were sent before the fault; a printer fault among
    // them happened first and is the one to report. Either way the buffer is
    // empty afterwards, so nothing more reaches the paper.
    flushPrinter(io);
  } catch (const FatalFault& printerFault) {
    fault = printerFault;
  }
  reportFatalError(io, fault.code, fault.location);
  io.platform.screen.flush();
  // A beep still sounding is let finish before the program ends.
  io.platform.speaker.waitUntilQuiet();
  return static_cast<int>(fault.code);
}

}  // namespace aimchart
