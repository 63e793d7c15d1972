#pragma once

namespace aimchart {

// Set once at start and never changed.
struct PointingConstants {
  float Pi = 0;           // 3.141592654 stored as a float
  float OrbitHeight = 0;  // geostationary height above the surface, in Earth radii
};

// Converts the two results from radians to degrees; enters every formula with
// its double value.
inline constexpr double DegreesPerRadian = 57.29578;

void initPointingConstants(PointingConstants& constants);

}  // namespace aimchart
