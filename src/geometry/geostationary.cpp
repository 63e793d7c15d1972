#include "geometry/geostationary.h"

#include <GeographicLib/Math.hpp>
#include <cstddef>

namespace aimchart::geometry {

Ecef geostationaryPosition(double longitudeEast) {
  double sine = 0;
  double cosine = 0;
  GeographicLib::Math::sincosd(longitudeEast, sine, cosine);
  return {geostationaryRadius * cosine, geostationaryRadius * sine, 0};
}

DailyPath dailyPath(double longitudeEast, double inclinationDegrees) {
  // In the Earth's turning frame, a satellite at argument of latitude u whose
  // node was at the mean longitude when u was 0 has its node at
  // longitudeEast - u (the Earth turns as fast as the satellite goes round).
  double sinI = 0;
  double cosI = 0;
  GeographicLib::Math::sincosd(inclinationDegrees, sinI, cosI);
  DailyPath path;
  for (std::size_t k = 0; k < path.size(); ++k) {
    const double u = 45.0 * static_cast<double>(k);
    double sinU = 0;
    double cosU = 0;
    double sinNode = 0;
    double cosNode = 0;
    GeographicLib::Math::sincosd(u, sinU, cosU);
    GeographicLib::Math::sincosd(longitudeEast - u, sinNode, cosNode);
    path[k] = {geostationaryRadius * (cosNode * cosU - sinNode * sinU * cosI),
               geostationaryRadius * (sinNode * cosU + cosNode * sinU * cosI),
               geostationaryRadius * sinU * sinI};
  }
  return path;
}

SatelliteTrack satelliteTrack(double longitudeEast, std::optional<double> inclination) {
  SatelliteTrack track;
  track.longitudeEast = longitudeEast;
  track.position = geostationaryPosition(longitudeEast);
  track.inclination = inclination;
  if (inclination && *inclination > inclinedThreshold) {
    track.path = dailyPath(longitudeEast, *inclination);
  }
  return track;
}

}  // namespace aimchart::geometry
