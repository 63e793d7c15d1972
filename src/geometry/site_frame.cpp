#include "geometry/site_frame.h"

#include <GeographicLib/Geocentric.hpp>
#include <vector>

namespace aimchart::geometry {

SiteFrame::SiteFrame(const Site& site)
    : latitude_(site.latitude), longitude_(site.longitude), height_(site.height) {
  std::vector<double> rotation(9);
  GeographicLib::Geocentric::WGS84().Forward(site.latitude, site.longitude, site.height, origin_.x,
                                             origin_.y, origin_.z, rotation);
  for (std::size_t i = 0; i < rotation_.size(); ++i) rotation_[i] = rotation[i];
  // The Earth-centred z axis seen in local axes is the last row of the matrix.
  polarAxis_ = {rotation_[6], rotation_[7], rotation_[8]};
}

Enu SiteFrame::toLocal(const Ecef& point) const {
  const double dx = point.x - origin_.x;
  const double dy = point.y - origin_.y;
  const double dz = point.z - origin_.z;
  const auto& m = rotation_;
  return {m[0] * dx + m[3] * dy + m[6] * dz, m[1] * dx + m[4] * dy + m[7] * dz,
          m[2] * dx + m[5] * dy + m[8] * dz};
}

}  // namespace aimchart::geometry
