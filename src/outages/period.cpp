#include "outages/period.h"

#include <stdexcept>
#include <string>

namespace aimchart::outages {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

void requireSupported(year_month_day date) {
  if (!date.ok()) throw std::invalid_argument("not a calendar date");
  const int year = static_cast<int>(date.year());
  if (year < FirstSupportedYear || year > LastSupportedYear) {
    throw std::invalid_argument("year " + std::to_string(year) + " is outside " +
                                std::to_string(FirstSupportedYear) + " to " +
                                std::to_string(LastSupportedYear));
  }
}

double midnightSeconds(sys_days day) {
  return static_cast<double>(day.time_since_epoch().count()) * 86400.0;
}

}  // namespace

Period Period::year(int year) {
  using std::chrono::December;
  using std::chrono::January;
  const std::chrono::year y{year};
  return between(year_month_day{y, January, std::chrono::day{1}},
                 year_month_day{y, December, std::chrono::day{31}});
}

Period Period::between(year_month_day from, year_month_day to) {
  requireSupported(from);
  requireSupported(to);
  const sys_days first{from};
  const sys_days last{to};
  if (last < first) throw std::invalid_argument("the period ends before it begins");
  return Period{first, last};
}

double Period::beginSeconds() const {
  return midnightSeconds(first);
}

double Period::endSeconds() const {
  return midnightSeconds(last + std::chrono::days{1});
}

}  // namespace aimchart::outages
