#pragma once

#include "textio/text_device.h"

namespace aimchart {

// Waits for one key and returns its character code, without echo. A key
// without a character gives 0. Console output is flushed before the wait.
char readKey(TextIo& io);

}  // namespace aimchart
