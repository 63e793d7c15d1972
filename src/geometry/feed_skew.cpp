#include "geometry/feed_skew.h"

#include <cmath>
#include <numbers>

namespace aimchart::geometry {

double feedSkew(const Enu& lineOfSight, const Enu& polarAxis) {
  const Enu& d = lineOfSight;
  const Enu& p = polarAxis;
  // Seen along the line of sight d, "up" is v = u - (u.d) d / |d|^2 (u the
  // local vertical) and "right" is d x u / |d|; the skew is the angle of the
  // polar axis p from v towards the right. Both are scaled by |d|^2 here so
  // that d need not be a unit vector; p has no east part.
  const double length2 = d.east * d.east + d.north * d.north + d.up * d.up;
  const double right = -d.east * p.north * std::sqrt(length2);
  const double up = length2 * p.up - d.up * (d.north * p.north + d.up * p.up);
  double skew = std::atan2(right, up) * 180.0 / std::numbers::pi;
  // The polarisation is a line, not an arrow: fold into (-90, 90].
  if (skew > 90.0) skew -= 180.0;
  if (skew <= -90.0) skew += 180.0;
  return skew;
}

}  // namespace aimchart::geometry
