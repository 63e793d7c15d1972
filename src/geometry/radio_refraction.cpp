#include "geometry/radio_refraction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aimchart::geometry {

namespace {

constexpr double earthRadiusKm = 6370.0;

double refractiveIndex(double heightKm) {
  return 1.0 + 315e-6 * std::exp(-0.1361 * heightKm);
}

// Eq. (9): the correction for an apparent elevation.
double tauApparent(double h, double theta) {
  return 1.0 / (1.314 + 0.6437 * theta + 0.02869 * theta * theta +
                h * (0.2305 + 0.09428 * theta + 0.01096 * theta * theta) + 0.008583 * h * h);
}

}  // namespace

RadioRefraction::RadioRefraction(double height) : heightKm_(std::clamp(height / 1000.0, 0.0, 3.0)) {
  const double grazing = -std::acos(earthRadiusKm / (earthRadiusKm + heightKm_) *
                                    refractiveIndex(0) / refractiveIndex(heightKm_)) *
                         180.0 / std::numbers::pi;
  lowest_ = grazing - tauApparent(heightKm_, grazing);
}

std::optional<double> RadioRefraction::apparentElevation(double geometric) const {
  if (geometric < lowest_) return std::nullopt;
  const double h = heightKm_;
  const double t = geometric;
  const double tau =
      1.0 / (1.728 + 0.5411 * t + 0.03723 * t * t + h * (0.1815 + 0.06272 * t + 0.01138 * t * t) +
             h * h * (0.01727 + 0.008288 * t));
  return geometric + tau;
}

}  // namespace aimchart::geometry
