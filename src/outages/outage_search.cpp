#include "outages/outage_search.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "geometry/direction.h"
#include "geometry/geostationary.h"
#include "outages/beamwidth.h"
#include "outages/sun_position.h"

namespace aimchart::outages {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degree = Pi / 180;
constexpr double DaySeconds = 86400;
// The Sun's mean rate in hour angle, radians a second.
constexpr double SolarRate = 2 * Pi / DaySeconds;
// Peak, start and end are found to this many seconds.
constexpr double TimeTolerance = 0.01;
// The peak lies within a second or two of the hour-angle crossing; it is
// looked for this many seconds either side.
constexpr double PeakWindow = 60;
// Added to the outage radius in the daily test of the declination
// difference, radians: the crossing is found to within a second, and the
// nearest approach is closer than the difference by far less than this.
constexpr double DailyTestMargin = 1e-4;

double wrapAngle(double angle) {
  return std::remainder(angle, 2 * Pi);
}

// The instant between `outside` (separation at or beyond the radius) and
// `inside` (below it) where the separation reaches the radius.
template <typename Separation>
double boundary(const Separation& excess, double outside, double inside) {
  while (std::abs(inside - outside) > TimeTolerance) {
    const double middle = (outside + inside) / 2;
    (excess(middle) >= 0 ? outside : inside) = middle;
  }
  return (outside + inside) / 2;
}

template <typename Separation>
double nearest(const Separation& separation, double low, double high) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double left = high - ratio * (high - low);
  double right = low + ratio * (high - low);
  double atLeft = separation(left);
  double atRight = separation(right);
  while (high - low > TimeTolerance) {
    if (atLeft < atRight) {
      high = right;
      right = left;
      atRight = atLeft;
      left = high - ratio * (high - low);
      atLeft = separation(left);
    } else {
      low = left;
      left = right;
      atLeft = atRight;
      right = low + ratio * (high - low);
      atRight = separation(right);
    }
  }
  return (low + high) / 2;
}

}  // namespace

OutageSearch::OutageSearch(const SunTrack& sun, geometry::Site site, double beamwidth)
    : sun_(sun),
      site_(std::move(site)),
      frame_(site_),
      origin_{frame_.origin().x, frame_.origin().y, frame_.origin().z},
      radius_(outageRadius(beamwidth) * Degree) {
  if (!(beamwidth > 0 && beamwidth <= LargestBeamwidth)) {
    throw std::invalid_argument("the beamwidth must be above 0 and at most 20 degrees");
  }
}

Vector3 OutageSearch::sunDirection(double utcSeconds) const {
  Vector3 sun = sun_.itrs(utcSeconds);
  for (double& component : sun) component *= AstronomicalUnit;
  return unit(minus(sun, origin_));
}

double OutageSearch::sunSeparation(const Vector3& direction, double utcSeconds) const {
  return angleBetween(sunDirection(utcSeconds), direction);
}

SatelliteOutages OutageSearch::satellite(const catalogue::Satellite& satellite) const {
  SatelliteOutages result;
  result.site = site_.name;
  result.satellite = satellite.name;
  result.longitudeEast = satellite.longitudeEast;
  const geometry::Ecef position = geometry::geostationaryPosition(satellite.longitudeEast);
  result.elevation = geometry::direction(frame_.toLocal(position)).elevation;
  const Vector3 direction = unit(minus({position.x, position.y, position.z}, origin_));
  result.aboveHorizon = result.elevation > 0;
  if (!result.aboveHorizon) return result;

  const double directionLongitude = std::atan2(direction[1], direction[0]);
  const double directionDeclination = std::asin(direction[2]);
  // The Sun's hour angle east of the satellite's direction; it falls by a
  // full turn each solar day.
  auto hourOffset = [&](const Vector3& sun) {
    return wrapAngle(std::atan2(sun[1], sun[0]) - directionLongitude);
  };
  auto separation = [&](double t) { return sunSeparation(direction, t); };
  auto excess = [&](double t) { return separation(t) - radius_; };

  const Period& period = sun_.period();
  // Crossings from a day before the period to a day after it: an outage
  // belongs to the day of its peak, which may lie on either side of midnight.
  const double last = period.endSeconds() + DaySeconds;
  double crossing = period.beginSeconds() - DaySeconds;
  const double offset = hourOffset(sunDirection(crossing));
  crossing += (offset < 0 ? offset + 2 * Pi : offset) / SolarRate;
  // Half the longest outage the radius allows, with room: the Sun crosses
  // the sky no slower than at its greatest declination.
  const double reach = 1.5 * radius_ / (SolarRate * std::cos(24 * Degree)) + 120;

  while (crossing < last) {
    const Vector3 sun = sunDirection(crossing);
    crossing += hourOffset(sun) / SolarRate;
    const double declinationGap = std::abs(std::asin(sun[2]) - directionDeclination);
    if (declinationGap < radius_ + DailyTestMargin) {
      const double peak = nearest(separation, crossing - PeakWindow, crossing + PeakWindow);
      const double closest = separation(peak);
      const std::chrono::sys_days day{
          std::chrono::days{static_cast<long>(std::floor(peak / DaySeconds))}};
      if (closest < radius_ && period.contains(peak)) {
        double before = peak - reach;
        while (excess(before) < 0) before -= reach;
        double after = peak + reach;
        while (excess(after) < 0) after += reach;
        OutageRecord record;
        record.site = site_.name;
        record.satellite = satellite.name;
        record.day = day;
        record.start = boundary(excess, before, peak);
        record.peak = peak;
        record.end = boundary(excess, after, peak);
        record.minSeparation = closest / Degree;
        record.duration = record.end - record.start;
        result.outages.push_back(std::move(record));
      }
    }
    crossing += DaySeconds;
  }
  return result;
}

}  // namespace aimchart::outages
