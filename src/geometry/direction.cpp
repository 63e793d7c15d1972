#include "geometry/direction.h"

#include <cmath>
#include <numbers>

namespace aimchart::geometry {

namespace {
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;
}

Direction direction(const Enu& vector) {
  const double horizontal = std::sqrt(vector.east * vector.east + vector.north * vector.north);
  double azimuth = std::atan2(vector.east, vector.north) * degreesPerRadian;
  if (azimuth < 0) azimuth += 360.0;
  // atan2 of a tiny negative east part gives -0 or a value that rounds to 360.
  if (azimuth >= 360.0) azimuth -= 360.0;
  return {azimuth, std::atan2(vector.up, horizontal) * degreesPerRadian,
          std::sqrt(horizontal * horizontal + vector.up * vector.up)};
}

double signedAngle(double degrees) {
  // Not std::remainder, which is exact but several times slower than the
  // whole look computation; this is exact for angles within a few turns.
  double angle = degrees - 360.0 * std::floor((degrees + 180.0) / 360.0);
  if (angle >= 180.0) angle -= 360.0;
  if (angle < -180.0) angle += 360.0;
  return angle;
}

}  // namespace aimchart::geometry
