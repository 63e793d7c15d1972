#include "satellites/built_in_catalogue.h"

#include <gtest/gtest.h>

namespace aimchart::satellites {
namespace {

TEST(BuiltInCatalogue, TheChartsSatellitesWithLongitudesEast) {
  const catalogue::Catalogue built = builtInCatalogue();
  EXPECT_EQ(built.source, "built-in");
  ASSERT_EQ(built.satellites.size(), 32u);
  const struct {
    std::size_t index;
    const char* name;
    const char* band;
    double longitudeEast;
  } samples[] = {{0, "SPACENET 2", "C/Ku", -69},
                 {11, "GALAXY 3", "C", -93.5},
                 {17, "ANIK D1", "C", -104.5},
                 {31, "AURORA 1", "C", -143}};
  for (const auto& s : samples) {
    const catalogue::Satellite& satellite = built.satellites[s.index];
    EXPECT_EQ(satellite.name, s.name);
    EXPECT_EQ(satellite.band, s.band);
    EXPECT_EQ(satellite.longitudeEast, s.longitudeEast);
    EXPECT_FALSE(satellite.inclination || satellite.elementAgeDays || satellite.catalogueNumber);
  }
}

}  // namespace
}  // namespace aimchart::satellites
