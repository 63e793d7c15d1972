#pragma once

namespace aimchart::geometry {

// A position in Earth-centred, Earth-fixed coordinates on WGS-84, metres.
struct Ecef {
  double x = 0;
  double y = 0;
  double z = 0;
};

// A vector in a site's local east-north-up axes, metres.
struct Enu {
  double east = 0;
  double north = 0;
  double up = 0;
};

}  // namespace aimchart::geometry
