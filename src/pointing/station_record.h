#pragma once

#include <string>

namespace aimchart {

inline constexpr std::size_t MaxNameLength = 30;

// The receiving site: latitude North and longitude West as typed, and both in
// radians. One record for the whole run.
struct StationRecord {
  std::string locationName;  // capacity reserved at start; assigning never allocates
  float latDegrees = 0;
  float latMinutes = 0;
  float latSeconds = 0;
  float lonDegrees = 0;
  float lonMinutes = 0;
  float lonSeconds = 0;
  float latRadians = 0;
  float lonRadians = 0;
};

}  // namespace aimchart
