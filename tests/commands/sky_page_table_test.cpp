#include "commands/sky_page_table.h"

#include <gtest/gtest.h>

namespace aimchart::commands {
namespace {

TEST(PageTableOf, HeadingOnceTitlesOnEveryPageThenTheRows) {
  const std::string report =
      "Site:      Home  38.0000N 85.5000W  height 0 m\n"
      "Date:      2026-12-20T04:00:00Z\n"
      "Magnetic:  WMM-2025, declination 5.31 W\n"
      "Catalogue: built-in\n"
      "\n"
      "Satellite   Position  Azimuth\n"
      "SPACENET 2     69.0W   154.29\n"
      "SATCOM F2R     72.0W   158.68\n";
  const sky::PageTable table = pageTableOf(report);
  ASSERT_EQ(table.preamble.size(), 4u);
  EXPECT_EQ(table.preamble[3], "Catalogue: built-in");
  ASSERT_EQ(table.heading.size(), 1u);
  EXPECT_EQ(table.heading[0], "Satellite   Position  Azimuth");
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[1], "SATCOM F2R     72.0W   158.68");
}

TEST(PageTableOf, NoSatelliteLeavesTheReportsOwnLine) {
  const sky::PageTable table = pageTableOf(
      "Site:      x\n\nSatellite  Position\n(no satellite above the minimum elevation)\n");
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0], "(no satellite above the minimum elevation)");
}

TEST(PageTableOf, EmptyReport) {
  const sky::PageTable table = pageTableOf("");
  EXPECT_TRUE(table.preamble.empty());
  EXPECT_TRUE(table.heading.empty());
  EXPECT_TRUE(table.rows.empty());
}

}  // namespace
}  // namespace aimchart::commands
