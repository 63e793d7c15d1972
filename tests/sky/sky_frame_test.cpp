#include "sky/sky_frame.h"

#include <gtest/gtest.h>

#include "sky/sky_fixture.h"

namespace aimchart::sky {
namespace {

const Box kPlot{100, 50, 600, 300};

TEST(SkyFrame, MapsTheWindowOntoThePlotLinearly) {
  const SkyFrame frame(kPlot, 90, 270, -10, 50);
  EXPECT_DOUBLE_EQ(frame.x(90), 100);
  EXPECT_DOUBLE_EQ(frame.x(180), 400);
  EXPECT_DOUBLE_EQ(frame.x(270), 700);
  EXPECT_DOUBLE_EQ(frame.y(-10), 350);  // elevation runs up: the bottom edge
  EXPECT_DOUBLE_EQ(frame.y(50), 50);
  EXPECT_DOUBLE_EQ(frame.y(0), 300);
}

TEST(SkyFrame, AWindowAcrossNorthTakesAzimuthsOnEitherSide) {
  const SkyFrame frame(kPlot, -90, 90, -10, 50);
  EXPECT_DOUBLE_EQ(frame.unwrap(350), -10);
  EXPECT_DOUBLE_EQ(frame.unwrap(10), 10);
  EXPECT_DOUBLE_EQ(frame.x(270), 100);
  EXPECT_DOUBLE_EQ(frame.x(0), 400);
  EXPECT_DOUBLE_EQ(frame.x(360), 400);
  EXPECT_DOUBLE_EQ(frame.x(45), 550);
}

struct FitCase {
  const char* name;
  double latitude;
  double longitude;
  double azimuthFrom;
  double azimuthTo;
  double elevationTo;
};

class SkyFrameFit : public ::testing::TestWithParam<FitCase> {};

// The arc (on a sphere) from 40N 90W spans azimuths 97.4 to 262.6 and rises
// to 43.7 degrees; from 33.87S 151.21E it lies in the north, 84.1 either side
// of it, up to 50.6; on the equator it passes overhead from east to west;
// from 75N it spans 124.8 to 235.2 and rises to 6.4.
INSTANTIATE_TEST_SUITE_P(Sites, SkyFrameFit,
                         ::testing::Values(FitCase{"north", 40, -90, 75, 285, 70},
                                           FitCase{"south", -33.87, 151.21, -105, 105, 80},
                                           FitCase{"equator", 0, 10, 75, 285, 90},
                                           FitCase{"far_north", 75, 20, 105, 255, 30}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           return info.param.name;
                         });

TEST_P(SkyFrameFit, HoldsTheWholeArcWithRoomAround) {
  const FitCase& c = GetParam();
  SkyScene scene;
  scene.arc = testing::arcFrom(c.latitude, c.longitude);
  const SkyFrame frame = SkyFrame::fit(scene, kPlot);
  EXPECT_DOUBLE_EQ(frame.azimuthFrom(), c.azimuthFrom);
  EXPECT_DOUBLE_EQ(frame.azimuthTo(), c.azimuthTo);
  EXPECT_DOUBLE_EQ(frame.elevationFrom(), -10);
  EXPECT_DOUBLE_EQ(frame.elevationTo(), c.elevationTo);
  for (const SkyPoint& point : scene.arc) {
    EXPECT_GE(frame.x(point.azimuth), kPlot.x);
    EXPECT_LE(frame.x(point.azimuth), kPlot.right());
  }
}

TEST(SkyFrame, FitRaisesTheTopForAHighSkylineInTheWindow) {
  SkyScene scene;
  scene.arc = testing::arcFrom(40, -90);
  scene.horizonMask = {{180, 65}, {0, 80}};  // 80 lies behind the site, outside the window
  // The skyline's own points count, not what lies between them.
  EXPECT_DOUBLE_EQ(SkyFrame::fit(scene, kPlot).elevationTo(), 90);
  scene.horizonMask = {{170, 45}, {0, 80}};
  EXPECT_DOUBLE_EQ(SkyFrame::fit(scene, kPlot).elevationTo(), 70);
}

TEST(SkyFrame, FitWithNothingToShowStillGivesAWindow) {
  const SkyFrame frame = SkyFrame::fit(SkyScene{}, kPlot);
  EXPECT_DOUBLE_EQ(frame.azimuthFrom(), 135);
  EXPECT_DOUBLE_EQ(frame.azimuthTo(), 225);
  EXPECT_DOUBLE_EQ(frame.elevationTo(), 30);
}

struct MaskCase {
  double azimuth;
  double elevation;
};

TEST(MaskElevation, IsLinearBetweenPointsAndWrapsAroundNorth) {
  const std::vector<SkyPoint> mask = {{90, 5}, {180, 12}, {270, 3}};
  const MaskCase cases[] = {
      {90, 5},    {180, 12},  {270, 3},         {135, 8.5},
      {225, 7.5}, {0, 4},     {360, 4},         {315, 3.5},  // 270..450: 3 to 5 across north
      {45, 4.5},  {-45, 3.5}, {720 + 135, 8.5},
  };
  for (const MaskCase& c : cases) {
    EXPECT_NEAR(maskElevation(mask, c.azimuth), c.elevation, 1e-12) << "azimuth " << c.azimuth;
  }
}

TEST(MaskElevation, DegenerateMasks) {
  EXPECT_EQ(maskElevation({}, 123), 0);
  EXPECT_EQ(maskElevation({{10, 7}}, 200), 7);
  // Two points at one azimuth: a wall; either side takes the nearer slope.
  const std::vector<SkyPoint> wall = {{100, 0}, {100, 20}, {200, 20}};
  EXPECT_NEAR(maskElevation(wall, 150), 20, 1e-12);
  // From 200 (20) round north to 100 (0): 210 of 260 degrees down.
  EXPECT_NEAR(maskElevation(wall, 50), 20 * (1 - 210.0 / 260), 1e-12);
}

}  // namespace
}  // namespace aimchart::sky
