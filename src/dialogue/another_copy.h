#pragma once

#include "textio/text_device.h"

namespace aimchart {

// Clears the screen, asks whether to print another copy and reads one key;
// true for Y or y.
bool askAnotherCopy(TextIo& io);

}  // namespace aimchart
