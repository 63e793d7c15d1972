#include "geometry/radio_refraction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aimchart::geometry {
namespace {

// Eq. (9) of ITU-R P.834-7, the correction for an apparent elevation, written
// out here again: the recommendation's two fits are each other's inverse to
// within about a hundredth of a degree near the horizon and less above.
double tauFromApparent(double h, double theta) {
  return 1.0 / (1.314 + 0.6437 * theta + 0.02869 * theta * theta +
                h * (0.2305 + 0.09428 * theta + 0.01096 * theta * theta) + 0.008583 * h * h);
}

TEST(RadioRefraction, AgreesWithTheInverseFitOfTheRecommendation) {
  for (const double height : {0.0, 500.0, 1500.0, 3000.0}) {
    const RadioRefraction refraction(height);
    for (const double geometric : {0.0, 1.0, 2.0, 5.0, 10.0, 20.0, 45.0, 89.0}) {
      const double apparent = *refraction.apparentElevation(geometric);
      const double back = apparent - tauFromApparent(height / 1000.0, apparent);
      EXPECT_NEAR(back, geometric, geometric < 10 ? 0.015 : 0.005)
          << height << " m, " << geometric << " deg";
    }
  }
}

TEST(RadioRefraction, SizeAtSeaLevelAndHeight) {
  const RadioRefraction seaLevel(0);
  // 1 / (1.728 + 0.5411 * 5 + 0.03723 * 25)
  EXPECT_NEAR(*seaLevel.apparentElevation(5) - 5, 0.18642, 1e-5);
  EXPECT_NEAR(*seaLevel.apparentElevation(0), 1 / 1.728, 1e-9);
  // Worked by hand from eq. (14) at 2 km and 10 degrees.
  EXPECT_NEAR(*RadioRefraction(2000).apparentElevation(10) - 10, 0.0659805, 1e-7);
  EXPECT_LT(*seaLevel.apparentElevation(90) - 90, 0.003);
  // Thinner air above bends less.
  EXPECT_LT(*RadioRefraction(2000).apparentElevation(5), *seaLevel.apparentElevation(5));
  // Heights are held to the recommendation's 0 to 3 km.
  EXPECT_EQ(*RadioRefraction(5000).apparentElevation(5),
            *RadioRefraction(3000).apparentElevation(5));
  EXPECT_EQ(*RadioRefraction(-400).apparentElevation(5), *seaLevel.apparentElevation(5));
}

TEST(RadioRefraction, BelowTheGrazingRayTheSatelliteIsOutOfSight) {
  const RadioRefraction seaLevel(0);
  // At sea level the grazing ray arrives level (theta_m = 0) and left the
  // satellite tau(0, 0) = 1 / 1.314 degrees lower.
  EXPECT_NEAR(seaLevel.lowestElevation(), -1 / 1.314, 1e-9);
  EXPECT_TRUE(seaLevel.apparentElevation(-0.76).has_value());
  EXPECT_FALSE(seaLevel.apparentElevation(-0.77).has_value());
  // From a mountain the horizon dips below level.
  EXPECT_LT(RadioRefraction(3000).lowestElevation(), -2.0);
  EXPECT_NEAR(*seaLevel.apparentElevation(seaLevel.lowestElevation()), 0.0, 0.02);
}

}  // namespace
}  // namespace aimchart::geometry
