#pragma once

#include <string>

namespace aimchart::geometry {

// A receiving site anywhere on Earth: geodetic latitude and longitude on the
// WGS-84 ellipsoid, North and East positive, and the height above it.
struct Site {
  std::string name;
  double latitude = 0;   // degrees, -90 to 90
  double longitude = 0;  // degrees, -180 to 180
  double height = 0;     // metres above the ellipsoid
};

}  // namespace aimchart::geometry
