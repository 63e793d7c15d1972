#pragma once

#include "textio/text_device.h"

namespace aimchart {

// The fill is PageFillBase minus the rows printed, each unit two lines.
inline constexpr int PageFillBase = 36;

// The footer after the last row (empty line, rule, version line), then the
// page fill.
void printChartFooter(TextIo& io, int rowsPrinted);

}  // namespace aimchart
