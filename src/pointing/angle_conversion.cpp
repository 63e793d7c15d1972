#include "pointing/angle_conversion.h"

#include "core/single_store.h"

namespace aimchart {

namespace {
constexpr int DecimalDegreesLocation = 1010;
constexpr int RadiansLocation = 1020;
}  // namespace

float decimalDegrees(float degrees, float minutes, float seconds) {
  const long double d = degrees;
  const long double m = minutes;
  const long double s = seconds;
  return storeSingle(d + (m + s / 60) / 60, DecimalDegreesLocation);
}

float angleToRadians(const PointingConstants& constants, float degrees, float minutes,
                     float seconds) {
  const float decimal = decimalDegrees(degrees, minutes, seconds);
  const long double degreesPerRadian = 180 / static_cast<long double>(constants.Pi);
  return storeSingle(decimal / degreesPerRadian, RadiansLocation);
}

}  // namespace aimchart
