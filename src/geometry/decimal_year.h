#pragma once

namespace aimchart::geometry {

// A UTC instant (POSIX seconds) as a year and its elapsed fraction, the time
// scale of the World Magnetic Model: 2025.0 is 2025-01-01T00:00:00Z.
[[nodiscard]] double decimalYear(double utcSeconds);

}  // namespace aimchart::geometry
