#pragma once

// Scenes for the sky tests, with the directions from a plain spherical
// Earth: the picture draws whatever directions it is given, so the tests need
// only plausible ones, not the ellipsoid's.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sky/sky_frame.h"
#include "sky/sky_scene.h"

namespace aimchart::sky::testing {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadiusKm = 6378.137;
constexpr double kOrbitRadiusKm = 42164.17;

inline double radians(double degrees) {
  return degrees * kPi / 180.0;
}
inline double degrees(double radians) {
  return radians * 180.0 / kPi;
}

// Azimuth and elevation of a geostationary satellite at longitude
// `satelliteEast` from a site on a sphere, both East positive.
inline SkyPoint lookFrom(double latitude, double longitude, double satelliteEast) {
  const double phi = radians(latitude);
  const double lambda = radians(longitude);
  const double sat = radians(satelliteEast);
  const double dx =
      kOrbitRadiusKm * std::cos(sat) - kEarthRadiusKm * std::cos(phi) * std::cos(lambda);
  const double dy =
      kOrbitRadiusKm * std::sin(sat) - kEarthRadiusKm * std::cos(phi) * std::sin(lambda);
  const double dz = -kEarthRadiusKm * std::sin(phi);
  const double east = -std::sin(lambda) * dx + std::cos(lambda) * dy;
  const double north = -std::sin(phi) * std::cos(lambda) * dx -
                       std::sin(phi) * std::sin(lambda) * dy + std::cos(phi) * dz;
  const double up = std::cos(phi) * std::cos(lambda) * dx + std::cos(phi) * std::sin(lambda) * dy +
                    std::sin(phi) * dz;
  double azimuth = degrees(std::atan2(east, north));
  if (azimuth < 0) azimuth += 360.0;
  return {azimuth, degrees(std::atan2(up, std::hypot(east, north)))};
}

// The arc from horizon to horizon, east end first.
inline std::vector<SkyPoint> arcFrom(double latitude, double longitude, int points = 181) {
  std::vector<SkyPoint> arc;
  const double ratio = kEarthRadiusKm / kOrbitRadiusKm / std::cos(radians(latitude));
  if (ratio >= 1) return arc;
  const double reach = degrees(std::acos(ratio));
  for (int i = 0; i < points; ++i) {
    const double offset = reach - 2 * reach * i / (points - 1);
    arc.push_back(lookFrom(latitude, longitude, longitude + offset));
  }
  return arc;
}

inline std::string positionText(double east) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f°%s", std::fabs(east), east < 0 ? "W" : "E");
  return text;
}

// A catalogue of `count` satellites spaced evenly along the visible arc,
// names of several lengths, those under the mask marked blocked.
inline SkyScene crowdedScene(double latitude, double longitude, int count,
                             const std::vector<SkyPoint>& mask = {}) {
  static const char* const kNames[] = {"Galaxy",   "SES",      "AMC",      "Intelsat", "Eutelsat",
                                       "Telstar",  "Anik",     "Nimiq",    "EchoStar", "Star One",
                                       "Hispasat", "Amazonas", "Spaceway", "ViaSat",   "Ciel"};
  SkyScene scene;
  scene.title = {"Sky over Test Site", "40.000°N 90.000°W, 0 m",
                 "2026-12-20 04:00 UTC · built-in catalogue"};
  scene.arc = arcFrom(latitude, longitude);
  scene.horizonMask = mask;
  const double reach =
      degrees(std::acos(kEarthRadiusKm / kOrbitRadiusKm / std::cos(radians(latitude))));
  for (int i = 0; i < count; ++i) {
    const double east = longitude + reach - 4 - (2 * reach - 8) * (i + 0.5) / count;
    const SkyPoint look = lookFrom(latitude, longitude, east);
    SkySatellite satellite;
    satellite.name = std::string(kNames[i % 15]) + " " + std::to_string(1 + (i * 7) % 23);
    satellite.position = positionText(east);
    satellite.azimuth = look.azimuth;
    satellite.elevation = look.elevation;
    satellite.blocked = look.elevation < maskElevation(mask, look.azimuth);
    scene.satellites.push_back(satellite);
  }
  return scene;
}

}  // namespace aimchart::sky::testing
