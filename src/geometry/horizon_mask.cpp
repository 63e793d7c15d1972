#include "geometry/horizon_mask.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace aimchart::geometry {

namespace {

double normalAzimuth(double azimuth) {
  double a = std::fmod(azimuth, 360.0);
  if (a < 0) a += 360.0;
  if (a >= 360.0) a = 0;
  return a;
}

}  // namespace

HorizonMask::HorizonMask(std::vector<HorizonPoint> points) : points_(std::move(points)) {
  for (auto& point : points_) point.azimuth = normalAzimuth(point.azimuth);
  std::stable_sort(
      points_.begin(), points_.end(),
      [](const HorizonPoint& a, const HorizonPoint& b) { return a.azimuth < b.azimuth; });
}

double HorizonMask::elevationAt(double azimuth) const {
  if (points_.empty()) return 0;
  if (points_.size() == 1) return points_.front().elevation;
  const double a = normalAzimuth(azimuth);
  const auto after =
      std::lower_bound(points_.begin(), points_.end(), a,
                       [](const HorizonPoint& p, double value) { return p.azimuth < value; });
  HorizonPoint from;
  HorizonPoint to;
  if (after == points_.begin() || after == points_.end()) {
    // Between the last point and the first, across north.
    from = points_.back();
    to = points_.front();
    if (after == points_.begin()) {
      from.azimuth -= 360.0;
    } else {
      to.azimuth += 360.0;
    }
  } else {
    from = *(after - 1);
    to = *after;
  }
  if (a == to.azimuth || to.azimuth == from.azimuth) return to.elevation;
  const double t = (a - from.azimuth) / (to.azimuth - from.azimuth);
  return from.elevation + t * (to.elevation - from.elevation);
}

}  // namespace aimchart::geometry
