#include "satellites/file_chart_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogue/load_catalogue.h"
#include "textio/number_text.h"

namespace aimchart::satellites {
namespace {

// SES-1; its epoch is 2026-12-18T13:10:00.106176Z.
const std::string Elements =
    "SES-1\n"
    "1 36516U 10016A   26352.54861234 -.00000280  00000+0  00000+0 0  9999\n"
    "2 36516   0.0213  91.4512 0002345 262.1034 190.1097  1.00272170909402\n";
constexpr double Epoch = 1797599400.106176;

TEST(FileChartCatalogue, EachChartTakesTheSatellitesAtItsOwnMoment) {
  double now = Epoch;
  int reads = 0;
  FileChartCatalogue file(catalogue::loadCatalogue(Elements, "geo.tle", Epoch), [&] {
    ++reads;
    return now;
  });
  const std::vector<ChartSatellite> first = file.satellitesNow();
  now = Epoch + 20 * 86400;
  const std::vector<ChartSatellite> later = file.satellitesNow();
  EXPECT_EQ(reads, 2);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(first[0].name, "SES-1");
  EXPECT_EQ(first[0].band, "");
  // About 101 W, moving by the drift of about 0.0075 degrees a day: 0.15 in 20 days.
  EXPECT_NEAR(first[0].position, 101, 0.05);
  EXPECT_NE(later[0].position, first[0].position);
  const double expected =
      -catalogue::catalogueAt(catalogue::loadCatalogue(Elements, "g", Epoch), now)
           .satellites[0]
           .longitudeEast;
  EXPECT_EQ(later[0].position, static_cast<float>(std::round(expected * 32) / 32));
}

TEST(FileChartCatalogue, PositionsWestAreMinusTheLongitudesEast) {
  FileChartCatalogue file(
      catalogue::loadCatalogue("name,band,longitude\nASTRA 1KR,Ku,19.2E\nSES-1,C,101W\n", "f", 0),
      [] { return 0.0; });
  const std::vector<ChartSatellite> rows = file.satellitesNow();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].position, -19.1875f);  // 19.2 E to the nearest 1/32 degree
  EXPECT_EQ(rows[0].band, "Ku");
  EXPECT_EQ(rows[1].position, 101.0f);
}

// Every position's number text leaves the azimuth and elevation in their
// columns: sign, digits and trailing space within the position's print zone.
TEST(FileChartCatalogue, PositionsPrintShortEnoughToKeepTheColumns) {
  for (const double longitudeEast : {-29.86046409606934, 19.2, -179.99, 180.0, -0.01, 0.0156, 143.3}) {
    const float position = chartPosition(longitudeEast);
    EXPECT_NEAR(position, -longitudeEast, 1.0 / 64 + 1e-9) << longitudeEast;
    EXPECT_LE(generalNumberText(position).view().size(), 12u) << longitudeEast;
  }
}

}  // namespace
}  // namespace aimchart::satellites
