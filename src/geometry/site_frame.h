#pragma once

#include <array>

#include "geometry/site.h"
#include "geometry/vectors.h"

namespace aimchart::geometry {

// A site's place on the WGS-84 ellipsoid and its east-north-up axes, worked
// out once; turning a satellite's Earth-centred position into the site's local
// axes then costs one subtraction and one rotation.
class SiteFrame {
 public:
  explicit SiteFrame(const Site& site);

  // The vector from the site to `point`, in the site's east-north-up axes.
  [[nodiscard]] Enu toLocal(const Ecef& point) const;

  // The Earth's rotation axis (towards the north pole) in the site's axes: a
  // unit vector with no east part.
  [[nodiscard]] const Enu& polarAxis() const { return polarAxis_; }

  [[nodiscard]] const Ecef& origin() const { return origin_; }
  [[nodiscard]] double latitude() const { return latitude_; }
  [[nodiscard]] double longitude() const { return longitude_; }
  [[nodiscard]] double height() const { return height_; }

 private:
  double latitude_;
  double longitude_;
  double height_;
  Ecef origin_;
  // Row-major: the columns are the east, north and up unit vectors in
  // Earth-centred coordinates.
  std::array<double, 9> rotation_{};
  Enu polarAxis_;
};

}  // namespace aimchart::geometry
