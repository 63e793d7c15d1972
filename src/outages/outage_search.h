#pragma once

#include "catalogue/satellite.h"
#include "geometry/site.h"
#include "geometry/site_frame.h"
#include "outages/outage_record.h"
#include "outages/sun_track.h"
#include "outages/vector3.h"

namespace aimchart::outages {

// The sun outages of satellites seen from one site, over the Sun track's
// period, for one beamwidth (degrees; outage radius in beamwidth.h).
//
// The Sun circles the sky once a solar day at a declination that changes by
// at most 0.4 degrees a day. A satellite's direction is fixed, so each day
// the Sun comes nearest it when the Sun's hour angle matches the satellite's,
// and the separation then is the difference of their declinations. The
// search steps from one such crossing to the next (a day later, corrected by
// one Newton step), and only where that difference is within the outage
// radius does it find the peak (golden-section search) and the start and end
// (bisection), each to a hundredth of a second.
class OutageSearch {
 public:
  // The Sun track must outlive the search. Throws std::invalid_argument for a
  // beamwidth outside 0 (excluded) to LargestBeamwidth.
  OutageSearch(const SunTrack& sun, geometry::Site site, double beamwidth);

  [[nodiscard]] SatelliteOutages satellite(const catalogue::Satellite& satellite) const;

  // The angle between the Sun's centre and a direction from the site (an
  // Earth-fixed unit vector), in radians, at a UTC instant.
  [[nodiscard]] double sunSeparation(const Vector3& direction, double utcSeconds) const;

 private:
  // The unit vector from the site towards the Sun's centre (Earth-fixed axes).
  [[nodiscard]] Vector3 sunDirection(double utcSeconds) const;

  const SunTrack& sun_;
  geometry::Site site_;
  geometry::SiteFrame frame_;
  Vector3 origin_;  // the site's Earth-fixed position, metres
  double radius_;   // the outage radius, radians
};

}  // namespace aimchart::outages
