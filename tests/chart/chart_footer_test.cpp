#include "chart/chart_footer.h"

#include <gtest/gtest.h>

#include "chart/chart_fixture.h"

namespace aimchart {
namespace {

const std::string Footer =
    "\r\n" + std::string(80, '*') + "\r\n\r\n" +
    "          Version 1.2  (Satellite information updated through 4/89)\r\n";

std::string fill(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += "\n\r\n";
  return bytes;
}

TEST(ChartFooter, FillMakesUpThePageFromTheRowsPrinted) {
  struct Case {
    int rowsPrinted;
    int fillCount;
  };
  for (const Case c : {Case{32, 4}, Case{0, 36}, Case{35, 1}, Case{36, 0}, Case{40, 0}}) {
    test::ChartFixture chart;
    printChartFooter(chart.io, c.rowsPrinted);
    EXPECT_EQ(chart.paper(), Footer + fill(c.fillCount)) << c.rowsPrinted;
  }
}

}  // namespace
}  // namespace aimchart
