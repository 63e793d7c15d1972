#pragma once

#include "geometry/vectors.h"

namespace aimchart::geometry {

// The feed's skew for a satellite whose linear polarisation is parallel to
// the Earth's axis (the usual reference for "vertical"): the angle, in
// degrees in (-90, 90], from the site's vertical to the satellite's
// polarisation plane, both projected on the plane normal to the line of sight,
// as seen from behind the dish looking at the satellite. Positive is
// clockwise: turn the feed clockwise by this much from upright (as seen from
// behind the dish) to line it up.
//
// A satellite due south of a northern site (or due north of a southern one)
// has skew 0. In the northern hemisphere, a satellite east of the site's
// longitude has a negative skew and one west of it a positive skew; in the
// southern hemisphere the signs are the other way round.
//
// `lineOfSight`: site to satellite in the site's axes (any length);
// `polarAxis`: the Earth's axis in the same axes (SiteFrame::polarAxis).
[[nodiscard]] double feedSkew(const Enu& lineOfSight, const Enu& polarAxis);

}  // namespace aimchart::geometry
