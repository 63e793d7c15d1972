#pragma once

#include "pointing/pointing_constants.h"
#include "pointing/station_record.h"

namespace aimchart {

struct LookAngles {
  float azimuth = 0;    // degrees from north through east; 180 is due south
  float elevation = 0;  // degrees above the site's horizontal plane
};

// pi/2 - arctan(x / sqrt(1 - x*x)) in one long double evaluation; only the
// result is rounded to float.
float arcCos(const PointingConstants& constants, float x);

// The antenna azimuth and elevation at the station for the satellite at
// `position` degrees West. Numeric faults end the program through raiseFault.
LookAngles computeLookAngles(const PointingConstants& constants, float position,
                             const StationRecord& station);

}  // namespace aimchart
