#pragma once

#include "textio/text_device.h"

namespace aimchart {

// The fill is PageFillBase minus the rows printed, each unit two lines.
inline constexpr float PageFillBase = 36;

// The footer after the last row (empty line, rule, version line), then the
// page fill. rowsPrinted is replaced by the fill count.
void printChartFooter(TextIo& io, float& rowsPrinted);

}  // namespace aimchart
