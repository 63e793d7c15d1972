#pragma once

#include "textio/text_device.h"

namespace aimchart {

// Clears the screen and writes the title and the courtesy lines; the cursor
// is left at column 1 of line 12, where the station dialogue starts.
void showOpeningScreen(TextIo& io);

}  // namespace aimchart
