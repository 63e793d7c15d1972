#pragma once

#include <array>
#include <optional>

#include "geometry/vectors.h"

namespace aimchart::geometry {

// The radius of the geostationary orbit, metres.
inline constexpr double geostationaryRadius = 42'164'170.0;

// A geostationary satellite above the equator at `longitudeEast` degrees.
[[nodiscard]] Ecef geostationaryPosition(double longitudeEast);

// Points around one day of a satellite on a circular, inclined geosynchronous
// orbit whose mean place is `longitudeEast`: the figure of eight it draws in
// the sky, sampled at every eighth of the orbit from its ascending node, so
// that the northmost and southmost points and the four widest points east and
// west are among them.
using DailyPath = std::array<Ecef, 8>;
[[nodiscard]] DailyPath dailyPath(double longitudeEast, double inclinationDegrees);

// A satellite's positions as the look computation needs them, worked out once
// per catalogue: where it stands, and for one inclined by more than
// `inclinedThreshold` degrees, its path over a day.
struct SatelliteTrack {
  double longitudeEast = 0;
  Ecef position;
  std::optional<double> inclination;
  std::optional<DailyPath> path;
};

inline constexpr double inclinedThreshold = 0.1;

[[nodiscard]] SatelliteTrack satelliteTrack(double longitudeEast,
                                            std::optional<double> inclination);

}  // namespace aimchart::geometry
