#include "chart/chart_row.h"

#include <gtest/gtest.h>

#include "chart/chart_fixture.h"

namespace aimchart {
namespace {

struct RowCase {
  const char* name;
  const char* band;
  float position, azimuth, elevation;
  const char* row;
};

TEST(ChartRow, LayoutOfNameBandPositionAndAngles) {
  const RowCase cases[] = {
      {"WESTAR 5", "C", 122.5f, 215.835297f, 42.8232727f,
       "WESTAR 5      C              122.5         215.84         42.82\r\n"},
      {"COMSTAR D2/D4", "C", 76, 164.79f, 44.86f,
       "COMSTAR D2/D4 C              76            164.79         44.86\r\n"},
      // An azimuth below 100 leaves column 44 blank.
      {"SATCOM F3R", "C", 131, 90.7071533f, -9.27855968f,
       "SATCOM F3R    C              131            90.71         -9.28\r\n"},
      // A negative elevation that rounds to zero keeps its sign.
      {"SBS 5", "Ku", 123, 180, -0.004f,
       "SBS 5         Ku             123           180.00         -0.00\r\n"},
      // Elevations from -10 down take the overflow form.
      {"GALAXY 1", "C", 134, 92.8307343f, -12.5f,
       "GALAXY 1      C              134            92.83         %-12.5 \r\n"},
      {"GALAXY 1", "C", 134, 92.8307343f, -11.3423424f,
       "GALAXY 1      C              134            92.83         %-11.34234237670898 \r\n"},
      {"SBS 5", "Ku", 123, 266, 0.5f,
       "SBS 5         Ku             123           266.00          0.50\r\n"},
  };
  for (const RowCase& c : cases) {
    test::ChartFixture chart;
    printChartRow(chart.io, CatalogueEntry{c.position, c.name, c.band},
                  LookAngles{c.azimuth, c.elevation});
    EXPECT_EQ(chart.paper(), c.row);
  }
}

TEST(ChartRow, EachRowStartsItsFormatAfresh) {
  test::ChartFixture chart;
  ChartRowPrinter rows(chart.io);
  rows.printChartRow(CatalogueEntry{69, "SPACENET 2", "C/Ku"},
                     LookAngles{154.306381f, 42.7024307f});
  rows.printChartRow(CatalogueEntry{72, "SATCOM F2R", "C"}, LookAngles{158.696579f, 43.7548828f});
  EXPECT_EQ(chart.paper(),
            "SPACENET 2    C/Ku           69            154.31         42.70\r\n"
            "SATCOM F2R    C              72            158.70         43.75\r\n");
}

}  // namespace
}  // namespace aimchart
