#include "outages/beamwidth.h"

#include <cmath>
#include <stdexcept>

namespace aimchart::outages {

double beamwidthForDish(double diameterMetres, double frequencyGHz) {
  if (!std::isfinite(diameterMetres) || diameterMetres <= 0) {
    throw std::invalid_argument("the dish diameter must be a positive number of metres");
  }
  if (!std::isfinite(frequencyGHz) || frequencyGHz <= 0) {
    throw std::invalid_argument("the frequency must be a positive number of GHz");
  }
  constexpr double SpeedOfLight = 299'792'458.0;  // metres a second
  const double wavelength = SpeedOfLight / (frequencyGHz * 1e9);
  return 70.0 * wavelength / diameterMetres;
}

}  // namespace aimchart::outages
