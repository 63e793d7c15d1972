#pragma once

#include "geometry/site.h"
#include "outages/vector3.h"

namespace aimchart::outages {

// The geostationary radius, metres from the Earth's centre.
inline constexpr double GeostationaryRadius = 42'164'170.0;

// A site in the Earth-fixed (ECEF, ITRS) frame: its position on the WGS-84
// ellipsoid in metres and the unit vector of its zenith (the ellipsoid's normal).
struct SiteVectors {
  Vector3 position;
  Vector3 up;
};

SiteVectors siteVectors(const geometry::Site& site);

// A geostationary satellite's Earth-fixed position in metres: on the equator
// at its longitude (degrees East), at the geostationary radius.
Vector3 geostationaryPosition(double longitudeEast);

}  // namespace aimchart::outages
