#include "geometry/horizon_mask.h"

#include <gtest/gtest.h>

namespace aimchart::geometry {
namespace {

TEST(HorizonMask, LinearBetweenPointsAndRoundThroughNorth) {
  // As given on the command line: "90:5,180:12,270:3", in any order.
  const HorizonMask mask({{180, 12}, {270, 3}, {90, 5}});
  struct Case {
    double azimuth, elevation;
  };
  for (const Case& c :
       {Case{90, 5}, Case{135, 8.5}, Case{180, 12}, Case{225, 7.5}, Case{270, 3},
        // 270:3 to 90+360:5 across north
        Case{0, 4}, Case{360, 4}, Case{315, 3.5}, Case{45, 4.5}, Case{-45, 3.5}, Case{405, 4.5}}) {
    EXPECT_NEAR(mask.elevationAt(c.azimuth), c.elevation, 1e-12) << c.azimuth;
  }
}

TEST(HorizonMask, ASkylineAcrossNorth) {
  // Trees from 340 to 20 degrees, open elsewhere.
  const HorizonMask mask({{330, 0}, {340, 20}, {20, 20}, {30, 0}});
  EXPECT_NEAR(mask.elevationAt(0), 20, 1e-12);
  EXPECT_NEAR(mask.elevationAt(350), 20, 1e-12);
  EXPECT_NEAR(mask.elevationAt(10), 20, 1e-12);
  EXPECT_NEAR(mask.elevationAt(335), 10, 1e-12);
  EXPECT_NEAR(mask.elevationAt(25), 10, 1e-12);
  EXPECT_NEAR(mask.elevationAt(180), 0, 1e-12);
  EXPECT_TRUE(mask.blocks(5, 19.9));
  EXPECT_FALSE(mask.blocks(5, 20.0));
  EXPECT_FALSE(mask.blocks(180, 0.1));
}

TEST(HorizonMask, OnePointIsLevelAndNoneIsOpen) {
  EXPECT_EQ(HorizonMask({{123, 7}}).elevationAt(300), 7);
  const HorizonMask open;
  EXPECT_TRUE(open.empty());
  EXPECT_FALSE(open.blocks(0, -5));
}

TEST(HorizonMask, PointsAtNorthAndAt360AreTheSameAzimuth) {
  const HorizonMask mask({{0, 10}, {180, 0}});
  EXPECT_NEAR(mask.elevationAt(90), 5, 1e-12);
  EXPECT_NEAR(mask.elevationAt(270), 5, 1e-12);
  EXPECT_NEAR(HorizonMask({{360, 10}, {180, 0}}).elevationAt(270), 5, 1e-12);
}

}  // namespace
}  // namespace aimchart::geometry
