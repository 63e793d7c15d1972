#include "dialogue/printer_prompt.h"

#include "textio/key_read.h"

namespace aimchart {

void waitForPrinterKey(TextIo& io, std::string_view prompt) {
  writeText(io, Device::Console, prompt);
  endLine(io, Device::Console);
  readKey(io);
}

}  // namespace aimchart
