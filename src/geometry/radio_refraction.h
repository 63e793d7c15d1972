#pragma once

#include <optional>

namespace aimchart::geometry {

// Refraction of radio waves by the troposphere for a station on the ground,
// from Recommendation ITU-R P.834-7 (10/2015), "Effects of tropospheric
// refraction on radiowave propagation", section 1, for its reference
// atmosphere (refractivity 315 N-units at the surface, scale height
// 1/0.1361 km):
//   eq. (14): tau_s(h, theta0) = 1 / (1.728 + 0.5411 theta0 + 0.03723 theta0^2
//               + h (0.1815 + 0.06272 theta0 + 0.01138 theta0^2)
//               + h^2 (0.01727 + 0.008288 theta0))                    degrees,
//   the apparent elevation being theta0 + tau_s, for a free-space (geometric)
//   elevation theta0 in degrees and a station height h in km;
//   eqs. (9)-(11): it holds for theta0 down to theta_m - tau(h, theta_m), with
//   theta_m = -acos(r / (r + h) * n(0) / n(h)), r = 6370 km,
//   n(h) = 1 + 315e-6 exp(-0.1361 h), tau(h, theta) = 1 / (1.314 + 0.6437 theta
//   + 0.02869 theta^2 + h (0.2305 + 0.09428 theta + 0.01096 theta^2)
//   + 0.008583 h^2): the ray that grazes the station's horizon. A satellite
//   lower than that is out of radio sight.
// The recommendation covers heights from 0 to 3 km; the height is held to that
// range. At sea level it bends a ray by 0.19 degrees at 5 degrees of elevation
// (more than the 0.16 degrees light is bent: water vapour bends radio waves
// more) and by 0.75 degrees at the horizon.
class RadioRefraction {
 public:
  // `height`: the station's height in metres (above the ellipsoid, which for
  // this purpose is the sea level to within a hundred metres).
  explicit RadioRefraction(double height);

  // The apparent elevation for a geometric elevation, both degrees; none when
  // the satellite is below the lowest ray that reaches the station.
  [[nodiscard]] std::optional<double> apparentElevation(double geometric) const;

  // The lowest geometric elevation still in radio sight, degrees.
  [[nodiscard]] double lowestElevation() const { return lowest_; }

 private:
  double heightKm_;
  double lowest_;
};

}  // namespace aimchart::geometry
