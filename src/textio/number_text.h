#pragma once

#include "textio/fixed_text.h"

namespace aimchart {

// Longest general number text: sign, 16 digits, point, "E+038", trailing space.
using NumberText = FixedText<32>;

// The one layout in which the program writes a number: a sign position (space
// or minus), up to 16 significant digits of the value's exact binary value
// (ties to even), no zero before the point, exponent form with three exponent
// digits below 0.1 and from 1E16 up, one trailing space. An infinity or a NaN,
// which the program never writes, gives " Inf ", "-Inf " or " NaN ".
NumberText generalNumberText(float value);
NumberText generalNumberText(int value);

}  // namespace aimchart
