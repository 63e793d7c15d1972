#pragma once

#include "pointing/pointing_constants.h"

namespace aimchart {

// Degrees, minutes and seconds to radians, in two stored steps: the decimal
// degrees d + (m + s / 60) / 60 are rounded to a float first, then divided by
// 180 / Pi (formed in long double, not rounded) and rounded again.
float decimalDegrees(float degrees, float minutes, float seconds);
float angleToRadians(const PointingConstants& constants, float degrees, float minutes,
                     float seconds);

}  // namespace aimchart
