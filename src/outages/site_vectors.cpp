#include "outages/site_vectors.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Math.hpp>

namespace aimchart::outages {

SiteVectors siteVectors(const geometry::Site& site) {
  SiteVectors vectors{};
  GeographicLib::Geocentric::WGS84().Forward(site.latitude, site.longitude, site.height,
                                             vectors.position[0], vectors.position[1],
                                             vectors.position[2]);
  double sinLat = 0;
  double cosLat = 0;
  double sinLon = 0;
  double cosLon = 0;
  GeographicLib::Math::sincosd(site.latitude, sinLat, cosLat);
  GeographicLib::Math::sincosd(site.longitude, sinLon, cosLon);
  vectors.up = {cosLat * cosLon, cosLat * sinLon, sinLat};
  return vectors;
}

Vector3 geostationaryPosition(double longitudeEast) {
  double sinLon = 0;
  double cosLon = 0;
  GeographicLib::Math::sincosd(longitudeEast, sinLon, cosLon);
  return {GeostationaryRadius * cosLon, GeostationaryRadius * sinLon, 0};
}

}  // namespace aimchart::outages
