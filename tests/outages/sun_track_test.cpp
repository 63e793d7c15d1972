#include "outages/sun_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "outages/sun_position.h"

namespace aimchart::outages {
namespace {

constexpr double ArcSecond = std::numbers::pi / 180 / 3600;

TEST(SunTrack, InterpolatedPositionsMatchTheFullComputation) {
  const Period period = Period::year(2027);
  const SunTrack track(period);
  double worst = 0;
  // Every 7 h 13 min through the year and a little beyond either end, so
  // that every part of the two-day spacing and the first and last nodes are met.
  for (double t = period.beginSeconds() - 2 * 86400.0; t < period.endSeconds() + 2 * 86400.0;
       t += 7 * 3600.0 + 13 * 60.0) {
    worst = std::max(worst, angleBetween(unit(track.itrs(t)), unit(apparentSunItrs(t))));
  }
  EXPECT_LT(worst, 0.02 * ArcSecond);
}

TEST(SunTrack, ThrowsNothingForTheLastSupportedYear) {
  EXPECT_NO_THROW(SunTrack(Period::year(LastSupportedYear)));
}

}  // namespace
}  // namespace aimchart::outages
