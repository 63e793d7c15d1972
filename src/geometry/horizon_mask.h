#pragma once

#include <vector>

namespace aimchart::geometry {

// One point of a skyline: its elevation in degrees at an azimuth in degrees
// from true north.
struct HorizonPoint {
  double azimuth = 0;
  double elevation = 0;
};

// The skyline around a site, given at some azimuths and straight (linear in
// azimuth) between them, going on round through north from the last point to
// the first. One point is a level skyline; no point, an open horizon.
class HorizonMask {
 public:
  HorizonMask() = default;
  explicit HorizonMask(std::vector<HorizonPoint> points);

  [[nodiscard]] bool empty() const { return points_.empty(); }

  // The skyline's elevation at `azimuth` (any value; taken modulo 360).
  [[nodiscard]] double elevationAt(double azimuth) const;

  // Whether a satellite at this azimuth and (apparent) elevation is behind the
  // skyline. Nothing is blocked by an open horizon.
  [[nodiscard]] bool blocks(double azimuth, double elevation) const {
    return !empty() && elevation < elevationAt(azimuth);
  }

 private:
  std::vector<HorizonPoint> points_;  // azimuths in [0, 360), ascending
};

}  // namespace aimchart::geometry
