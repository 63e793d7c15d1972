#include "geometry/decimal_year.h"

#include <chrono>
#include <cmath>

namespace aimchart::geometry {

double decimalYear(double utcSeconds) {
  using namespace std::chrono;
  const auto day = sys_days{days{static_cast<long>(std::floor(utcSeconds / 86400.0))}};
  const year y = year_month_day{day}.year();
  const double start =
      static_cast<double>(sys_seconds{sys_days{y / January / 1}}.time_since_epoch().count());
  const double end = static_cast<double>(
      sys_seconds{sys_days{(y + years{1}) / January / 1}}.time_since_epoch().count());
  return static_cast<int>(y) + (utcSeconds - start) / (end - start);
}

}  // namespace aimchart::geometry
