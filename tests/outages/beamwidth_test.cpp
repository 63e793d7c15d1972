#include "outages/beamwidth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace aimchart::outages {
namespace {

TEST(Beamwidth, SeventyWavelengthsOverTheDiameter) {
  // 1.2 m at 12 GHz: lambda = 0.024983 m, 70 * 0.024983 / 1.2 = 1.4573 degrees.
  EXPECT_NEAR(beamwidthForDish(1.2, 12.0), 1.4573, 1e-4);
  // A C-band 2.4 m dish at 4 GHz: lambda = 0.074948 m.
  EXPECT_NEAR(beamwidthForDish(2.4, 4.0), 2.1860, 1e-4);
}

TEST(Beamwidth, RejectsDishesAndFrequenciesThatAreNotPositive) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  for (const double bad : {0.0, -1.2, nan, infinity}) {
    EXPECT_THROW(beamwidthForDish(bad, 12.0), std::invalid_argument) << bad;
    EXPECT_THROW(beamwidthForDish(1.2, bad), std::invalid_argument) << bad;
  }
}

TEST(Beamwidth, OutageRadiusIsHalfTheBeamPlusTheSunsRadius) {
  EXPECT_DOUBLE_EQ(outageRadius(1.5), 1.017);
  EXPECT_DOUBLE_EQ(outageRadius(0.6), 0.567);
}

}  // namespace
}  // namespace aimchart::outages
