#pragma once

#include <string>
#include <vector>

namespace aimchart::sky {

// A direction in the site's sky: azimuth from true north, clockwise, in
// degrees [0, 360); elevation above the geometric horizon in degrees.
struct SkyPoint {
  double azimuth = 0;
  double elevation = 0;
};

// One satellite above the horizon, as the picture labels it.
struct SkySatellite {
  std::string name;
  std::string position;  // orbital position as the reader writes it, e.g. "97.0°W"
  double azimuth = 0;
  double elevation = 0;
  bool blocked = false;  // below the horizon mask
};

// Everything the sky picture shows. The caller computes the directions; the
// picture only draws them.
struct SkyScene {
  // The title: the first line is the heading (the site), the others the
  // coordinates, the date and the catalogue.
  std::vector<std::string> title;
  std::vector<SkySatellite> satellites;
  // The geostationary arc from one end at the horizon to the other, in order
  // along the arc.
  std::vector<SkyPoint> arc;
  // The skyline: points in increasing azimuth, the elevation linear between
  // them and wrapping around north. Empty when there is no mask.
  std::vector<SkyPoint> horizonMask;
};

}  // namespace aimchart::sky
