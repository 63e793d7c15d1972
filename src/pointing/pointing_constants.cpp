#include "pointing/pointing_constants.h"

namespace aimchart {

void initPointingConstants(PointingConstants& constants) {
  // Both literals enter with their double value and are stored as the nearest
  // float; neither can overflow, so there is no fault to look for.
  constants.Pi = static_cast<float>(3.141592654);
  constants.OrbitHeight = static_cast<float>(5.62168309325);
}

}  // namespace aimchart
