#include "chart/chart_header.h"

#include <gtest/gtest.h>

#include "chart/chart_fixture.h"

namespace aimchart {
namespace {

const std::string Rule(80, '*');

TEST(ChartHeader, TwentyTwoLinesWithTheirExactSpaces) {
  test::ChartFixture chart;
  chart.setStation("", 35, 0, 0, 100, 0, 0);
  printChartHeader(chart.io, chart.records.station);

  const std::vector<std::string> expected = {
      "\r",
      "\r",
      "\r",
      Rule + "\r",
      "\r",
      "\r",
      "                           E A R T H    S T A T I O N\r",
      "\r",
      "                             A Z / E L    C H A R T\r",
      "\r",
      "     TERMINAL LOCATION:  \r",
      "\r",
      "         Latitude: 35 deg,  0 min,  0 sec\r",
      "        Longitude: 100 deg,  0 min,  0 sec\r",
      "\r",
      Rule + "\r",
      "\r",
      "\r",
      "SATELLITE     FREQUENCY     SATELLITE     ANTENNA       ANTENNA\r",
      "  NAME         (band)       POSITION      AZIMUTH       ELEVATION\r",
      "                            (degrees)     (degrees)     (degrees)\r",
      "\r",
  };
  EXPECT_EQ(chart.lines(), expected);
  EXPECT_EQ(chart.io.printer.column, 0u);
}

TEST(ChartHeader, LongestNameEndsInColumn55) {
  test::ChartFixture chart;
  chart.setStation("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 35, 0, 0, 100, 0, 0);
  printChartHeader(chart.io, chart.records.station);
  const std::string line = chart.lines().at(10);
  EXPECT_EQ(line, "     TERMINAL LOCATION:  ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\r");
  EXPECT_EQ(line.size() - 1, 55u);
}

TEST(ChartHeader, FractionsPrintAllTheirDigits) {
  test::ChartFixture chart;
  chart.setStation("X", 0.5f, 59.99f, 0, 85, 30, 0);
  printChartHeader(chart.io, chart.records.station);
  EXPECT_EQ(chart.lines().at(12), "         Latitude: .5 deg,  59.9900016784668 min,  0 sec\r");
}

TEST(ChartHeader, LongNumbersPushTheSecondsOntoALineOfTheirOwn) {
  test::ChartFixture chart;
  chart.setStation("X", 45.1f, 30.2f, 30.2f, 85, 30, 0);
  printChartHeader(chart.io, chart.records.station);
  const std::vector<std::string> lines = chart.lines();
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[12], "         Latitude: 45.09999847412109 deg,  30.20000076293945 min, \r");
  EXPECT_EQ(lines[13], " 30.20000076293945 sec\r");
  EXPECT_EQ(lines[14], "        Longitude: 85 deg,  30 min,  0 sec\r");
}

}  // namespace
}  // namespace aimchart
