#pragma once

#include <string_view>
#include <vector>

#include "commands/parsed.h"

namespace aimchart::commands {

// One point of the skyline: the elevation of what blocks the view at an
// azimuth, both in degrees.
struct HorizonPoint {
  double azimuth = 0;    // from true north, clockwise, 0 to 360
  double elevation = 0;  // -90 to 90
};

// A skyline as "AZIMUTH:ELEVATION" pairs separated by commas, such as
// "90:5,180:12,270:3"; blanks around the numbers are allowed. The points are
// kept in the order given.
Parsed<std::vector<HorizonPoint>> parseHorizon(std::string_view text);

}  // namespace aimchart::commands
