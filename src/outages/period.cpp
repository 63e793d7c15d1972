#include "outages/period.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace aimchart::outages {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr double DaySeconds = 86400;

double midnightSeconds(sys_days day) {
  return static_cast<double>(day.time_since_epoch().count()) * DaySeconds;
}

[[noreturn]] void outsideTheYears(int year) {
  throw std::invalid_argument(std::to_string(year) + " is outside the years " +
                              std::to_string(FirstSupportedYear) + " to " +
                              std::to_string(LastSupportedYear));
}

void requireSupported(year_month_day date) {
  if (!date.ok()) throw std::invalid_argument("not a calendar date");
  const int year = static_cast<int>(date.year());
  if (year < FirstSupportedYear || year > LastSupportedYear) outsideTheYears(year);
}

void requireSupported(double instant) {
  if (!std::isfinite(instant)) throw std::invalid_argument("not an instant");
  if (Period::supported(instant)) return;
  const year_month_day date{
      sys_days{std::chrono::days{static_cast<long>(std::floor(instant / DaySeconds))}}};
  outsideTheYears(static_cast<int>(date.year()));
}

}  // namespace

bool Period::supported(double instant) {
  const double first = midnightSeconds(sys_days{std::chrono::year{FirstSupportedYear} / 1 / 1});
  const double afterLast =
      midnightSeconds(sys_days{std::chrono::year{LastSupportedYear + 1} / 1 / 1});
  return instant >= first && instant <= afterLast;
}

Period Period::year(int year) {
  const std::chrono::year y{year};
  return between(year_month_day{y, std::chrono::January, std::chrono::day{1}},
                 year_month_day{y, std::chrono::December, std::chrono::day{31}});
}

Period Period::between(year_month_day from, year_month_day to) {
  requireSupported(from);
  requireSupported(to);
  const sys_days first{from};
  const sys_days last{to};
  if (last < first) throw std::invalid_argument("the period ends before it begins");
  return Period{midnightSeconds(first), midnightSeconds(last + std::chrono::days{1})};
}

Period Period::instants(double begin, double end) {
  requireSupported(begin);
  requireSupported(end);
  if (!(begin < end)) throw std::invalid_argument("the period ends before it begins");
  return Period{begin, end};
}

}  // namespace aimchart::outages
