#include "pointing/catalogue.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace aimchart {
namespace {

std::vector<CatalogueEntry> walk(CatalogueCursor& cursor) {
  std::vector<CatalogueEntry> entries;
  CatalogueEntry entry;
  while (readCatalogueEntry(cursor, entry)) entries.push_back(entry);
  return entries;
}

// Every row's content is pinned by the golden charts; this is the shape the
// chart relies on.
TEST(Catalogue, WalkListsThirtyTwoSatellitesInOrderOfPosition) {
  CatalogueCursor cursor;
  rewindCatalogue(cursor);
  const std::vector<CatalogueEntry> entries = walk(cursor);
  ASSERT_EQ(entries.size(), 32U);
  EXPECT_EQ(entries.front().position, 69);
  EXPECT_EQ(entries.back().position, 143);
  for (std::size_t i = 1; i < entries.size(); ++i) {
    EXPECT_LE(entries[i - 1].position, entries[i].position) << i + 1;
  }
}

TEST(Catalogue, EqualPositionsKeepTheirOrder) {
  CatalogueCursor cursor;
  const std::vector<CatalogueEntry> entries = walk(cursor);
  const struct {
    float position;
    std::string_view first, second;
  } pairs[] = {
      {85, "RCA K1", "TELSTAR 302"}, {91, "WESTAR 3", "SBS 4"}, {99, "WESTAR 4", "SBS 1 & 2"}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.position);
    std::vector<std::string_view> names;
    for (const CatalogueEntry& entry : entries) {
      if (entry.position == pair.position) names.push_back(entry.satelliteName);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{pair.first, pair.second}));
  }
}

TEST(Catalogue, HalfDegreePositionsAreExactHalves) {
  CatalogueCursor cursor;
  std::vector<float> halves;
  for (const CatalogueEntry& entry : walk(cursor)) {
    const float twice = entry.position * 2;
    EXPECT_EQ(twice, static_cast<float>(static_cast<int>(twice))) << entry.position;
    if (static_cast<int>(twice) % 2 != 0) halves.push_back(entry.position);
  }
  EXPECT_EQ(halves, (std::vector<float>{93.5f, 104.5f, 110.5f, 113.5f, 117.5f, 122.5f}));
}

TEST(Catalogue, EndMarkerEndsTheWalkAndNothingMoreIsRead) {
  CatalogueCursor cursor;
  walk(cursor);
  // 32 entries of three items, then the marker item.
  EXPECT_EQ(cursor.nextItem, 97);
  CatalogueEntry untouched{7, "UNTOUCHED", "C"};
  EXPECT_FALSE(readCatalogueEntry(cursor, untouched));
  EXPECT_EQ(cursor.nextItem, 97);
  EXPECT_EQ(untouched.position, 7);
  EXPECT_EQ(untouched.satelliteName, "UNTOUCHED");
}

TEST(Catalogue, RewindStartsTheSameWalkAgain) {
  CatalogueCursor cursor;
  rewindCatalogue(cursor);
  const std::vector<CatalogueEntry> first = walk(cursor);
  rewindCatalogue(cursor);
  const std::vector<CatalogueEntry> second = walk(cursor);
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(second[i].position, first[i].position);
    EXPECT_EQ(second[i].satelliteName, first[i].satelliteName);
    EXPECT_EQ(second[i].band, first[i].band);
  }
}

TEST(Catalogue, RewindMidWalkGoesBackToTheFirstEntry) {
  CatalogueCursor cursor;
  CatalogueEntry entry;
  ASSERT_TRUE(readCatalogueEntry(cursor, entry));
  ASSERT_TRUE(readCatalogueEntry(cursor, entry));
  rewindCatalogue(cursor);
  ASSERT_TRUE(readCatalogueEntry(cursor, entry));
  EXPECT_EQ(entry.satelliteName, "SPACENET 2");
  EXPECT_EQ(entry.position, 69);
}

}  // namespace
}  // namespace aimchart
