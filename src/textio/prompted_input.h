#pragma once

#include <string_view>

#include "textio/input_line.h"
#include "textio/text_device.h"

namespace aimchart {

// Writes the prompt (without the fit rule), "?" and a space, lets the operator
// type and edit one line until Enter, then ends the console line. The result
// is written into `line`, whose read position starts at 0.
void promptedInput(TextIo& io, std::string_view prompt, InputLine& line);

}  // namespace aimchart
