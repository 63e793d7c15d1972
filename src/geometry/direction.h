#pragma once

#include "geometry/vectors.h"

namespace aimchart::geometry {

// Where a vector from the site points: azimuth in degrees clockwise from true
// north in [0, 360), geometric elevation in degrees above the plane normal to
// the ellipsoid's normal at the site, and the length in metres.
struct Direction {
  double azimuth = 0;
  double elevation = 0;
  double range = 0;
};

[[nodiscard]] Direction direction(const Enu& vector);

// `degrees` brought into [-180, 180).
[[nodiscard]] double signedAngle(double degrees);

}  // namespace aimchart::geometry
