#include "pointing/catalogue.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace aimchart {
namespace {

// Every row's content is pinned by the golden charts; these are the
// properties the chart relies on.
TEST(Catalogue, ThirtyTwoSatellitesInOrderOfPosition) {
  ASSERT_EQ(BuiltInCatalogue.size(), 32U);
  EXPECT_EQ(BuiltInCatalogue.front().position, 69);
  EXPECT_EQ(BuiltInCatalogue.back().position, 143);
  for (std::size_t i = 1; i < BuiltInCatalogue.size(); ++i) {
    EXPECT_LE(BuiltInCatalogue[i - 1].position, BuiltInCatalogue[i].position) << i + 1;
  }
}

TEST(Catalogue, EqualPositionsKeepTheirOrder) {
  const struct {
    float position;
    std::string_view first, second;
  } pairs[] = {
      {85, "RCA K1", "TELSTAR 302"}, {91, "WESTAR 3", "SBS 4"}, {99, "WESTAR 4", "SBS 1 & 2"}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.position);
    std::vector<std::string_view> names;
    for (const CatalogueEntry& entry : BuiltInCatalogue) {
      if (entry.position == pair.position) names.push_back(entry.satelliteName);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{pair.first, pair.second}));
  }
}

TEST(Catalogue, HalfDegreePositionsAreExactHalves) {
  std::vector<float> halves;
  for (const CatalogueEntry& entry : BuiltInCatalogue) {
    const float twice = entry.position * 2;
    EXPECT_EQ(twice, static_cast<float>(static_cast<int>(twice))) << entry.position;
    if (static_cast<int>(twice) % 2 != 0) halves.push_back(entry.position);
  }
  EXPECT_EQ(halves, (std::vector<float>{93.5f, 104.5f, 110.5f, 113.5f, 117.5f, 122.5f}));
}

}  // namespace
}  // namespace aimchart
