#include "pointing/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace aimchart {
namespace {

struct Expected {
  float position;
  std::string_view name;
  std::string_view band;
};

// The catalogue as the chart must list it.
constexpr std::array<Expected, 32> ChartOrder = {{
    {69, "SPACENET 2", "C/Ku"},   {72, "SATCOM F2R", "C"},  {74, "GALAXY 2", "C"},
    {76, "COMSTAR D2/D4", "C"},   {81, "RCA K2", "Ku"},     {82, "SATCOM F4", "C"},
    {85, "RCA K1", "Ku"},         {85, "TELSTAR 302", "C"}, {87, "SPACENET 3", "C/Ku"},
    {91, "WESTAR 3", "C"},        {91, "SBS 4", "Ku"},      {93.5, "GALAXY 3", "C"},
    {95, "SBS 3", "Ku"},          {96, "TELSTAR 301", "C"}, {99, "WESTAR 4", "C"},
    {99, "SBS 1 & 2", "Ku"},      {103, "GSTAR 1", "Ku"},   {104.5, "ANIK D1", "C"},
    {105, "GSTAR 2", "Ku"},       {110, "ANIK C2", "Ku"},   {110.5, "ANIK D2", "C"},
    {113.5, "MORELOS 1", "C/Ku"}, {117.5, "ANIK C3", "Ku"}, {120, "SPACENET 1", "C/Ku"},
    {122.5, "WESTAR 5", "C"},     {123, "SBS 5", "Ku"},     {125, "TELSTAR 303", "C"},
    {128, "ASC 1", "C/Ku"},       {131, "SATCOM F3R", "C"}, {134, "GALAXY 1", "C"},
    {139, "SATCOM F1R", "C"},     {143, "AURORA 1", "C"},
}};

std::vector<CatalogueEntry> walk(CatalogueCursor& cursor) {
  std::vector<CatalogueEntry> entries;
  CatalogueEntry entry;
  while (readCatalogueEntry(cursor, entry)) entries.push_back(entry);
  return entries;
}

TEST(Catalogue, WalkListsTheSatellitesInChartOrder) {
  CatalogueCursor cursor;
  rewindCatalogue(cursor);
  const std::vector<CatalogueEntry> entries = walk(cursor);
  ASSERT_EQ(entries.size(), ChartOrder.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(entries[i].position, ChartOrder[i].position);
    EXPECT_EQ(entries[i].satelliteName, ChartOrder[i].name);
    EXPECT_EQ(entries[i].band, ChartOrder[i].band);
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
