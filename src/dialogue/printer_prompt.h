#pragma once

#include <string_view>

#include "textio/text_device.h"

namespace aimchart {

inline constexpr std::string_view FirstPrinterPrompt =
    "          When printer is ready, hit any key to print....";
inline constexpr std::string_view NextPrinterPrompt =
    "  When printer is ready, press any key to print....";

// Writes the prompt as a whole line and waits for any key, which is discarded.
void waitForPrinterKey(TextIo& io, std::string_view prompt);

}  // namespace aimchart
