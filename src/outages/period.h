#pragma once

#include <chrono>

namespace aimchart::outages {

// The UTC instants an outage search covers, from `begin` up to, not including,
// `end` (POSIX seconds). An outage belongs to the period when its peak does. A
// period may run across a year's end.
class Period {
 public:
  // Throws std::invalid_argument for a year outside the supported years.
  static Period year(int year);
  // The days `from` to `to`, both included. Throws std::invalid_argument for an
  // impossible date, a date outside the supported years, or `to` before `from`.
  static Period between(std::chrono::year_month_day from, std::chrono::year_month_day to);
  // Throws std::invalid_argument unless `begin` is before `end`, both within
  // the supported years.
  static Period instants(double begin, double end);

  // Whether an instant lies within the supported years.
  static bool supported(double instant);

  [[nodiscard]] double beginSeconds() const { return begin_; }
  [[nodiscard]] double endSeconds() const { return end_; }
  [[nodiscard]] bool contains(double instant) const { return begin_ <= instant && instant < end_; }

 private:
  Period(double begin, double end) : begin_(begin), end_(end) {}
  double begin_;
  double end_;
};

// The years the Sun's ephemeris is made for and UTC is defined in.
inline constexpr int FirstSupportedYear = 1960;
inline constexpr int LastSupportedYear = 2099;

}  // namespace aimchart::outages
