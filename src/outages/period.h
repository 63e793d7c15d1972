#pragma once

#include <chrono>

namespace aimchart::outages {

// The UTC days an outage search covers, first and last included. A period may
// run across a year's end.
struct Period {
  std::chrono::sys_days first;
  std::chrono::sys_days last;

  // Throws std::invalid_argument for a year outside the supported years.
  static Period year(int year);
  // Throws std::invalid_argument for an impossible date, a date outside the
  // supported years, or `to` before `from`.
  static Period between(std::chrono::year_month_day from, std::chrono::year_month_day to);

  // POSIX seconds of the first day's midnight and of the midnight after the last day.
  [[nodiscard]] double beginSeconds() const;
  [[nodiscard]] double endSeconds() const;
  [[nodiscard]] bool contains(std::chrono::sys_days day) const {
    return first <= day && day <= last;
  }
};

// The years the Sun's ephemeris is made for and UTC is defined in.
inline constexpr int FirstSupportedYear = 1960;
inline constexpr int LastSupportedYear = 2099;

}  // namespace aimchart::outages
