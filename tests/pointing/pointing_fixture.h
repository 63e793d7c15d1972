#pragma once

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pointing/angle_conversion.h"
#include "pointing/pointing_constants.h"
#include "pointing/station_record.h"

namespace aimchart {

// An angle as the operator types it: degrees, minutes, seconds.
struct Dms {
  float degrees = 0;
  float minutes = 0;
  float seconds = 0;
};

// A station as the dialogue stores it, converted by the program's own
// conversion (its own test pins that).
inline StationRecord stationAt(const PointingConstants& constants, Dms latitude, Dms longitude) {
  StationRecord station;
  station.latDegrees = latitude.degrees;
  station.latMinutes = latitude.minutes;
  station.latSeconds = latitude.seconds;
  station.lonDegrees = longitude.degrees;
  station.lonMinutes = longitude.minutes;
  station.lonSeconds = longitude.seconds;
  station.latRadians =
      angleToRadians(constants, latitude.degrees, latitude.minutes, latitude.seconds);
  station.lonRadians =
      angleToRadians(constants, longitude.degrees, longitude.minutes, longitude.seconds);
  return station;
}

// The figure a chart row shows for an angle: the float's exact decimal value
// rounded half away from zero to two decimals.
inline std::string twoDecimals(float value) {
  char digits[256];
  // 149 decimals hold every float exactly.
  const auto written = std::to_chars(digits, digits + sizeof digits, value < 0 ? -value : value,
                                     std::chars_format::fixed, 149);
  const std::string_view exact(digits, static_cast<std::size_t>(written.ptr - digits));
  const std::size_t point = exact.find('.');
  long long hundredths = std::atoll(std::string(exact.substr(0, point)).c_str()) * 100 +
                         (exact[point + 1] - '0') * 10 + (exact[point + 2] - '0');
  if (exact[point + 3] >= '5') ++hundredths;
  std::string text = value < 0 ? "-" : "";
  text += std::to_string(hundredths / 100);
  text += '.';
  text += static_cast<char>('0' + hundredths % 100 / 10);
  text += static_cast<char>('0' + hundredths % 10);
  return text;
}

}  // namespace aimchart
