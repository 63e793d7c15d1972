#include "chart/print_chart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chart/chart_fixture.h"
#include "fakes/program_session.h"

namespace aimchart {
namespace {

struct ChartCase {
  const char* golden;
  const char* name;
  float latD, latM, latS, lonD, lonM, lonS;
};

TEST(PrintChart, WholeChartsMatchTheReference) {
  const ChartCase cases[] = {
      {"typical_38n_85w.prn", "DEPOT 7", 38, 0, 0, 85, 30, 0},
      {"site_35n_100w.prn", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 35, 0, 0, 100, 0, 0},
      {"site_45n_40w.prn", "North Field", 45, 0, 0, 40, 0, 0},
      {"equator_0w.prn", "", 0, 0, 0, 0, 0, 0},
      {"equator_69w.prn", "", 0, 0, 0, 69, 0, 0},
      {"long_numbers.prn", "X", 45.1f, 30.2f, 30.2f, 85, 30, 0},
  };
  for (const ChartCase& c : cases) {
    test::ChartFixture chart;
    chart.setStation(c.name, c.latD, c.latM, c.latS, c.lonD, c.lonM, c.lonS);
    printChart(chart.io, chart.records.station, chart.records.constants);
    // printChart hands the printer everything before it returns.
    EXPECT_EQ(chart.devices.printer.bytes(), test::referenceChart(c.golden)) << c.golden;
  }
}

TEST(PrintChart, FullChartAdvancesTheStandardPage) {
  test::ChartFixture chart;
  chart.setStation("DEPOT 7", 38, 0, 0, 85, 30, 0);
  printChart(chart.io, chart.records.station, chart.records.constants);
  const std::string& paper = chart.devices.printer.bytes();
  EXPECT_EQ(paper.substr(0, 6), "\r\n\r\n\r\n");
  EXPECT_EQ(std::count(paper.begin(), paper.end(), '\n'), 66);
  EXPECT_EQ(std::count(paper.begin(), paper.end(), '\r'), 62);
  // The long-numbers chart is one line longer; its fill is the same.
  test::ChartFixture longer;
  longer.setStation("X", 45.1f, 30.2f, 30.2f, 85, 30, 0);
  printChart(longer.io, longer.records.station, longer.records.constants);
  const std::string& longPaper = longer.devices.printer.bytes();
  EXPECT_EQ(std::count(longPaper.begin(), longPaper.end(), '\n'), 67);
}

TEST(PrintChart, SecondCopyStartsAgainAtTheFirstEntry) {
  test::ChartFixture chart;
  chart.setStation("DEPOT 7", 38, 0, 0, 85, 30, 0);
  printChart(chart.io, chart.records.station, chart.records.constants);
  printChart(chart.io, chart.records.station, chart.records.constants);
  const std::string one = test::referenceChart("typical_38n_85w.prn");
  EXPECT_EQ(chart.devices.printer.bytes(), one + one);
}

}  // namespace
}  // namespace aimchart
