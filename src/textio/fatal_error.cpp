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

}  // namespace aimchart
