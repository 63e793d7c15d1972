#include "pointing/catalogue_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pointing/pointing_fixture.h"
#include "textio/fatal_error.h"

namespace aimchart {
namespace {

struct Row {
  float position;
  std::string name;
  std::string band;
  float azimuth;
  float elevation;
};

class RecordingPrinter final : public RowPrinter {
 public:
  std::vector<Row> rows;

  void printChartRow(const CatalogueEntry& entry, const LookAngles& angles) override {
    rows.push_back({entry.position, std::string(entry.satelliteName), std::string(entry.band),
                    angles.azimuth, angles.elevation});
  }
};

class CatalogueRows : public ::testing::Test {
 protected:
  CatalogueRows() {
    initPointingConstants(constants);
    station = stationAt(constants, {38, 0, 0}, {85, 30, 0});
  }

  void printChart() { rowsPrinted = printCatalogueRows(constants, station, printer); }

  PointingConstants constants;
  StationRecord station;
  int rowsPrinted = -1;
  RecordingPrinter printer;
};

TEST_F(CatalogueRows, EveryEntryGivesOneRowInCatalogueOrder) {
  printChart();
  ASSERT_EQ(printer.rows.size(), 32u);
  EXPECT_EQ(rowsPrinted, 32);
  const Row& first = printer.rows.front();
  EXPECT_EQ(first.name, "SPACENET 2");
  EXPECT_EQ(first.band, "C/Ku");
  EXPECT_EQ(twoDecimals(first.azimuth), "154.31");
  EXPECT_EQ(twoDecimals(first.elevation), "42.70");
  EXPECT_EQ(printer.rows.back().name, "AURORA 1");
  EXPECT_EQ(twoDecimals(printer.rows.back().azimuth), "248.58");
  EXPECT_EQ(twoDecimals(printer.rows.back().elevation), "16.73");
}

TEST_F(CatalogueRows, EqualPositionsGetIdenticalAngles) {
  printChart();
  const struct {
    std::size_t first;  // row numbers from 1
    std::string_view firstName, secondName;
  } pairs[] = {
      {7, "RCA K1", "TELSTAR 302"}, {10, "WESTAR 3", "SBS 4"}, {15, "WESTAR 4", "SBS 1 & 2"}};
  ASSERT_EQ(printer.rows.size(), 32u);
  for (const auto& pair : pairs) {
    const Row& a = printer.rows[pair.first - 1];
    const Row& b = printer.rows[pair.first];
    EXPECT_EQ(a.name, pair.firstName);
    EXPECT_EQ(b.name, pair.secondName);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.azimuth, b.azimuth) << a.name;
    EXPECT_EQ(a.elevation, b.elevation) << a.name;
  }
}

TEST_F(CatalogueRows, EntriesBelowTheHorizonStillGetTheirRow) {
  station = stationAt(constants, {45, 0, 0}, {40, 0, 0});
  printChart();
  ASSERT_EQ(printer.rows.size(), 32u);
  const Row& row = printer.rows[28];  // SATCOM F3R at 131
  EXPECT_EQ(row.name, "SATCOM F3R");
  EXPECT_EQ(twoDecimals(row.elevation), "-9.28");
}

TEST_F(CatalogueRows, ASecondCopyRepeatsTheFirst) {
  printChart();
  const std::vector<Row> first = printer.rows;
  printer.rows.clear();
  printChart();
  EXPECT_EQ(rowsPrinted, 32);
  ASSERT_EQ(printer.rows.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(printer.rows[i].name, first[i].name);
    EXPECT_EQ(printer.rows[i].azimuth, first[i].azimuth);
    EXPECT_EQ(printer.rows[i].elevation, first[i].elevation);
  }
}

TEST_F(CatalogueRows, EquatorChartIsComplete) {
  station = stationAt(constants, {0, 0, 0}, {69, 0, 0});
  printChart();
  ASSERT_EQ(printer.rows.size(), 32u);
  EXPECT_EQ(rowsPrinted, 32);
  EXPECT_EQ(twoDecimals(printer.rows[0].azimuth), "180.00");
  EXPECT_EQ(twoDecimals(printer.rows[0].elevation), "90.00");
  EXPECT_EQ(twoDecimals(printer.rows[1].elevation), "86.47");
  // Every other satellite stands west of the site.
  for (std::size_t i = 1; i < printer.rows.size(); ++i) {
    EXPECT_EQ(twoDecimals(printer.rows[i].azimuth), "270.00") << printer.rows[i].name;
  }
}

TEST_F(CatalogueRows, FaultMidChartKeepsTheRowsBeforeIt) {
  // With an orbit on the ground the site under the entry at 72 is at distance
  // 0 from it: the second entry divides by zero.
  constants.OrbitHeight = 0;
  station = stationAt(constants, {0, 0, 0}, {72, 0, 0});
  try {
    printChart();
    FAIL() << "no fault raised";
  } catch (const FatalFault& fault) {
    EXPECT_EQ(fault.code, RunTimeErrorCode::DivisionByZero);
  }
  ASSERT_EQ(printer.rows.size(), 1u);
  EXPECT_EQ(printer.rows[0].name, "SPACENET 2");
}

}  // namespace
}  // namespace aimchart
