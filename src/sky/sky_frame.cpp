#include "sky/sky_frame.h"

#include <algorithm>
#include <cmath>

namespace aimchart::sky {

namespace {

constexpr double kPi = 3.14159265358979323846;

double degreesToRadians(double degrees) {
  return degrees * kPi / 180.0;
}

// The azimuth relative to a centre, in (-180, 180].
double offsetFrom(double centre, double azimuth) {
  double offset = std::fmod(azimuth - centre, 360.0);
  if (offset > 180.0) offset -= 360.0;
  if (offset <= -180.0) offset += 360.0;
  return offset;
}

}  // namespace

SkyFrame::SkyFrame(Box plot, double azimuthFrom, double azimuthTo, double elevationFrom,
                   double elevationTo)
    : plot_(plot),
      azimuthFrom_(azimuthFrom),
      azimuthTo_(azimuthTo),
      elevationFrom_(elevationFrom),
      elevationTo_(elevationTo) {}

SkyFrame SkyFrame::fit(const SkyScene& scene, Box plot) {
  std::vector<SkyPoint> shown = scene.arc;
  for (const SkySatellite& satellite : scene.satellites) {
    shown.push_back({satellite.azimuth, satellite.elevation});
  }
  // North when the points lean north, south otherwise: an arc straight
  // overhead (a site on the equator) leans neither way and gets south.
  // A point straight overhead has no azimuth of its own and does not count.
  double northward = 0;
  for (const SkyPoint& point : shown) {
    if (point.elevation < 89.9) northward += std::cos(degreesToRadians(point.azimuth));
  }
  const double centre = northward > 1e-9 ? 0.0 : 180.0;

  double widest = 0;
  double highest = 0;
  for (const SkyPoint& point : shown) {
    widest = std::max(widest, std::fabs(offsetFrom(centre, point.azimuth)));
    highest = std::max(highest, point.elevation);
  }
  const double halfSpan = std::clamp(std::ceil((widest + 10.0) / 15.0) * 15.0, 45.0, 180.0);
  for (const SkyPoint& point : scene.horizonMask) {
    if (std::fabs(offsetFrom(centre, point.azimuth)) <= halfSpan) {
      highest = std::max(highest, point.elevation);
    }
  }
  const double top = std::clamp(std::ceil(highest / 10.0) * 10.0 + 20.0, 30.0, 90.0);
  return SkyFrame(plot, centre - halfSpan, centre + halfSpan, -10.0, top);
}

double SkyFrame::unwrap(double azimuth) const {
  double turned = std::fmod(azimuth - azimuthFrom_, 360.0);
  if (turned < 0) turned += 360.0;
  return azimuthFrom_ + turned;
}

double SkyFrame::x(double azimuth) const {
  return plot_.x + (unwrap(azimuth) - azimuthFrom_) / (azimuthTo_ - azimuthFrom_) * plot_.width;
}

double SkyFrame::y(double elevation) const {
  return plot_.bottom() -
         (elevation - elevationFrom_) / (elevationTo_ - elevationFrom_) * plot_.height;
}

double maskElevation(const std::vector<SkyPoint>& mask, double azimuth) {
  if (mask.empty()) return 0;
  if (mask.size() == 1) return mask.front().elevation;
  const double wanted = std::fmod(std::fmod(azimuth, 360.0) + 360.0, 360.0);
  // Between the last point and the first one the skyline wraps around north.
  const SkyPoint* before = &mask.back();
  double beforeAzimuth = mask.back().azimuth - 360.0;
  for (const SkyPoint& point : mask) {
    if (point.azimuth >= wanted) {
      const double span = point.azimuth - beforeAzimuth;
      if (span <= 0) return point.elevation;
      const double share = (wanted - beforeAzimuth) / span;
      return before->elevation + share * (point.elevation - before->elevation);
    }
    before = &point;
    beforeAzimuth = point.azimuth;
  }
  const SkyPoint& first = mask.front();
  const double span = first.azimuth + 360.0 - beforeAzimuth;
  if (span <= 0) return first.elevation;
  const double share = (wanted - beforeAzimuth) / span;
  return before->elevation + share * (first.elevation - before->elevation);
}

}  // namespace aimchart::sky
