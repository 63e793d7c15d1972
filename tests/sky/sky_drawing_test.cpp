#include "sky/sky_drawing.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "sky/sky_fixture.h"
#include "sky/sky_fonts.h"
#include "sky/sky_page.h"

namespace aimchart::sky {
namespace {

// A context to measure text with, as the renderers do.
struct Measuring {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), &cairo_surface_destroy};
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr{cairo_create(surface.get()),
                                                        &cairo_destroy};
};

struct CrowdCase {
  const char* name;
  double latitude;
  double longitude;
  Box area;
};

class CrowdedSky : public ::testing::TestWithParam<CrowdCase> {};

INSTANTIATE_TEST_SUITE_P(
    SitesAndSizes, CrowdedSky,
    ::testing::Values(CrowdCase{"north_png", 40, -90, {0, 0, 1200, 700}},
                      CrowdCase{"north_page", 40, -90, pictureBoxOnPage(Paper::a4)},
                      CrowdCase{"north_small", 40, -90, {0, 0, 800, 500}},
                      CrowdCase{"south_png", -33.87, 151.21, {0, 0, 1200, 700}},
                      CrowdCase{"equator_letter", 0.5, 10, pictureBoxOnPage(Paper::letter)},
                      CrowdCase{"far_north_png", 72, 20, {0, 0, 1200, 700}}),
    [](const ::testing::TestParamInfo<CrowdCase>& info) { return info.param.name; });

// Sixty satellites, every two degrees or so along the arc, under a skyline:
// every label measured by cairo, none overlapping another or a mark, all in
// the plot, and a leader wherever a label had to move aside.
TEST_P(CrowdedSky, SixtyLabelsNeverOverlap) {
  const CrowdCase& c = GetParam();
  const std::vector<SkyPoint> mask = {{100, 8}, {140, 25}, {160, 4}, {230, 12}, {350, 6}};
  const SkyScene scene = testing::crowdedScene(c.latitude, c.longitude, 60, mask);
  Measuring measuring;
  const SkyLayout layout = layOutSky(measuring.cr.get(), scene, c.area);
  ASSERT_EQ(layout.satellites.size(), 60u);
  const Box& plot = layout.frame.plot();
  for (std::size_t i = 0; i < layout.satellites.size(); ++i) {
    const PlacedSatellite& a = layout.satellites[i];
    const Box& box = a.label.box;
    EXPECT_GE(box.x, plot.x) << a.text;
    EXPECT_GE(box.y, plot.y) << a.text;
    EXPECT_LE(box.right(), plot.right()) << a.text;
    EXPECT_LE(box.bottom(), plot.bottom()) << a.text;
    for (std::size_t j = 0; j < layout.satellites.size(); ++j) {
      const PlacedSatellite& b = layout.satellites[j];
      if (j > i) {
        EXPECT_FALSE(boxesOverlap(box, b.label.box)) << a.text << " / " << b.text;
      }
      const double r = layout.markRadius;
      EXPECT_FALSE(boxesOverlap(box, {b.x - r, b.y - r, 2 * r, 2 * r}))
          << a.text << " / " << b.text;
    }
    // Without a leader, the label touches its mark's neighbourhood.
    if (!a.label.leader) {
      double nearX = 0;
      double nearY = 0;
      nearestPointOnBox(box, a.x, a.y, nearX, nearY);
      EXPECT_LT(std::hypot(nearX - a.x, nearY - a.y), 2 * layout.textSize) << a.text;
    }
  }
}

TEST(SkyLayout, EachLabelIsMeasuredByItsOwnText) {
  SkyScene scene = testing::crowdedScene(40, -90, 3);
  scene.satellites[0].name = "A";
  scene.satellites[1].name = "A much longer satellite name";
  scene.satellites[2].blocked = true;
  Measuring measuring;
  const SkyLayout layout = layOutSky(measuring.cr.get(), scene, {0, 0, 1000, 600});
  useFont(measuring.cr.get(), FontRole::label, layout.labelSize);
  for (std::size_t i = 0; i < 2; ++i) {
    const PlacedSatellite& placed = layout.satellites[i];
    EXPECT_NEAR(placed.label.box.width,
                textWidth(measuring.cr.get(), placed.text) + 2 * layout.labelPadding, 1e-9);
  }
  EXPECT_GT(layout.satellites[1].label.box.width, 2 * layout.satellites[0].label.box.width);
  EXPECT_TRUE(layout.satellites[2].blocked);
  EXPECT_EQ(layout.satellites[0].text, "A  " + scene.satellites[0].position);
}

TEST(SkyLayout, MarksStandWhereTheFramePutsTheirDirections) {
  const SkyScene scene = testing::crowdedScene(-20, 30, 8);
  Measuring measuring;
  const SkyLayout layout = layOutSky(measuring.cr.get(), scene, {0, 0, 900, 500});
  for (std::size_t i = 0; i < scene.satellites.size(); ++i) {
    EXPECT_DOUBLE_EQ(layout.satellites[i].x, layout.frame.x(scene.satellites[i].azimuth));
    EXPECT_DOUBLE_EQ(layout.satellites[i].y, layout.frame.y(scene.satellites[i].elevation));
  }
}

TEST(LabelText, NameAndPosition) {
  EXPECT_EQ(labelText({"Galaxy 19", "97.0°W", 180, 40, false}), "Galaxy 19  97.0°W");
  EXPECT_EQ(labelText({"Nameless position", "", 180, 40, false}), "Nameless position");
}

}  // namespace
}  // namespace aimchart::sky
