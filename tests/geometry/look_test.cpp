#include "geometry/look.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/direction.h"
#include "fakes/heap_allocations.h"

namespace aimchart::geometry {
namespace {

struct Given {
  double longitudeEast;
  std::optional<double> inclination;
};

const Site kentucky{"Kentucky", 38.0, -85.5, 200};

std::vector<SatelliteTrack> tracks(const std::vector<Given>& satellites) {
  return satelliteTracks(satellites);
}

TEST(SiteLooker, RowsRunFromEastToWestAsSeenFromTheSite) {
  // From 85.5 W: 61.5 W is furthest east, then 97 W, then 139 W; 110.5 E is
  // below the horizon; 179.9 E is 94.6 degrees west of the site, below too.
  const auto given = tracks({{-97, {}}, {110.5, {}}, {-139, {}}, {-61.5, {}}, {179.9, {}}});
  const SiteLooker looker(kentucky, std::nullopt, HorizonMask());
  std::vector<SatelliteLook> rows;
  looker.lookAll(given, 0, rows);
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0].satellite, 3U);
  EXPECT_EQ(rows[1].satellite, 0U);
  EXPECT_EQ(rows[2].satellite, 2U);
  // With no minimum, the ones below the horizon come in too, still in order:
  // 179.9 E is 94.6 degrees west of the site and 110.5 E 164 degrees west.
  looker.lookAll(given, -90, rows);
  ASSERT_EQ(rows.size(), 5U);
  EXPECT_EQ(rows[3].satellite, 4U);
  EXPECT_EQ(rows[4].satellite, 1U);
  EXPECT_LT(rows[4].elevation, -30);
}

TEST(SiteLooker, OrderWrapsAcrossTheDateLine) {
  // From 170 E, 175 W is 15 degrees east and 160 E 10 degrees west.
  const auto given = tracks({{160, {}}, {-175, {}}, {170, {}}});
  const SiteLooker looker({"Fiji", -18, 170, 0}, std::nullopt, HorizonMask());
  std::vector<SatelliteLook> rows;
  looker.lookAll(given, 0, rows);
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0].satellite, 1U);
  EXPECT_EQ(rows[1].satellite, 2U);
  EXPECT_EQ(rows[2].satellite, 0U);
}

TEST(SiteLooker, EveryColumnOfARow) {
  const auto given = tracks({{-97, {}}});
  const SiteLooker withDeclination(kentucky, -5.5, HorizonMask());
  const SatelliteLook row = withDeclination.look(given[0], 0);
  // tests/data/look_reference.csv: 38,-85.5,200 against 97 W.
  EXPECT_NEAR(row.azimuth, 198.300651, 1e-6);
  EXPECT_NEAR(row.elevation, 44.369888, 1e-6);
  EXPECT_NEAR(row.rangeKm, 37450.335976, 1e-6);
  EXPECT_NEAR(*row.magneticAzimuth, 198.300651 + 5.5, 1e-6);
  EXPECT_NEAR(row.delayMs, 37450.335976 / 299792.458 * 1000, 1e-8);
  EXPECT_GT(*row.apparentElevation, row.elevation);
  EXPECT_LT(*row.apparentElevation, row.elevation + 0.02);
  EXPECT_GT(row.skew, 0);  // the satellite is west of the site
  EXPECT_FALSE(row.swing);
  EXPECT_FALSE(row.horizonElevation);
  EXPECT_FALSE(row.blocked);
  EXPECT_FALSE(SiteLooker(kentucky, std::nullopt, HorizonMask()).look(given[0], 0).magneticAzimuth);
}

TEST(SiteLooker, MagneticAzimuthWrapsAroundNorth) {
  // From Sydney the satellite at 152 E is just east of north; a declination
  // of 12.8 E puts magnetic north east of it.
  const auto given = tracks({{152, {}}});
  const SiteLooker sydney({"Sydney", -33.8688, 151.2093, 58}, 12.8, HorizonMask());
  const SatelliteLook row = sydney.look(given[0], 0);
  EXPECT_GT(row.azimuth, 0);
  EXPECT_LT(row.azimuth, 5);
  EXPECT_NEAR(*row.magneticAzimuth, row.azimuth - 12.8 + 360, 1e-9);
}

TEST(SiteLooker, SkylineBlocksWhatIsBelowIt) {
  const auto given = tracks({{-97, {}}, {-139, {}}});
  // Buildings in the south-west up to 30 degrees, open in the west.
  const SiteLooker looker(kentucky, std::nullopt,
                          HorizonMask({{190, 30}, {230, 30}, {240, 0}, {350, 0}}));
  const SatelliteLook south = looker.look(given[0], 0);  // az 198, el 44
  const SatelliteLook west = looker.look(given[1], 1);   // az 245.5, el 19.8
  EXPECT_NEAR(*south.horizonElevation, 30, 1e-9);
  EXPECT_FALSE(south.blocked);
  EXPECT_NEAR(*west.horizonElevation, 0, 1e-9);
  EXPECT_FALSE(west.blocked);
  const SiteLooker walled(kentucky, std::nullopt, HorizonMask({{0, 50}}));
  EXPECT_TRUE(walled.look(given[0], 0).blocked);
}

TEST(SiteLooker, InclinedSatellitesSwingOverTheDay) {
  const auto given = tracks({{-97, 3.0}, {-97, 0.1}, {-97, 0.05}});
  const SiteLooker looker(kentucky, std::nullopt, HorizonMask());
  const SatelliteLook inclined = looker.look(given[0], 0);
  ASSERT_TRUE(inclined.swing);
  EXPECT_FALSE(looker.look(given[1], 1).swing);  // 0.1 is not more than 0.1
  EXPECT_FALSE(looker.look(given[2], 2).swing);
  // To first order the swing is half the difference between the satellite
  // 3 degrees north and 3 degrees south of the equator, on its longitude.
  const double r = geostationaryRadius;
  const double c = std::cos(3 * M_PI / 180);
  const double s = std::sin(3 * M_PI / 180);
  const double l = -97 * M_PI / 180;
  const SiteFrame frame(kentucky);
  const Direction north =
      direction(frame.toLocal({r * c * std::cos(l), r * c * std::sin(l), r * s}));
  const Direction south =
      direction(frame.toLocal({r * c * std::cos(l), r * c * std::sin(l), -r * s}));
  EXPECT_NEAR(inclined.swing->elevation, std::abs(north.elevation - south.elevation) / 2, 0.01);
  EXPECT_NEAR(inclined.swing->azimuth, std::abs(north.azimuth - south.azimuth) / 2, 0.01);
  EXPECT_GT(inclined.swing->elevation, 2.0);
}

TEST(SiteLooker, RowsDoNotTouchTheHeapOnceTheBufferHasGrown) {
  std::vector<Given> given;
  for (int i = 0; i < 100; ++i)
    given.push_back({-179.0 + 3.6 * i, i % 3 == 0 ? std::optional(1.5) : std::nullopt});
  const auto all = tracks(given);
  const SiteLooker looker(kentucky, 1.0, HorizonMask({{0, 5}, {180, 10}}));
  std::vector<SatelliteLook> rows;
  looker.lookAll(all, -90, rows);
  const long before = test::heapAllocations();
  looker.lookAll(all, -90, rows);
  looker.lookAll(all, 5, rows);
  EXPECT_EQ(test::heapAllocations() - before, 0);
  EXPECT_FALSE(rows.empty());
}

}  // namespace
}  // namespace aimchart::geometry
