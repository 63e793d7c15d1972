// A plain list of the 32 built-in satellites (tests/data/built_in_32.csv,
// written from west to east so that the chart's own order shows) gives the
// built-in chart byte for byte: for any station with the limit at -90
// degrees, and with the horizon limit for the stations that see all 32.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "catalogue/load_catalogue.h"
#include "chart/catalogue_chart.h"
#include "chart/chart_fixture.h"
#include "fakes/program_session.h"
#include "satellites/file_chart_catalogue.h"

namespace aimchart {
namespace {

struct Station {
  const char* golden;
  const char* name;
  float latD, latM, latS, lonD, lonM, lonS;
  bool seesAll32;
};

constexpr Station Stations[] = {
    {"typical_38n_85w.prn", "DEPOT 7", 38, 0, 0, 85, 30, 0, true},
    {"site_35n_100w.prn", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 35, 0, 0, 100, 0, 0, true},
    {"equator_69w.prn", "", 0, 0, 0, 69, 0, 0, true},
    {"long_numbers.prn", "X", 45.1f, 30.2f, 30.2f, 85, 30, 0, true},
    {"site_45n_40w.prn", "North Field", 45, 0, 0, 40, 0, 0, false},
    {"equator_0w.prn", "", 0, 0, 0, 0, 0, 0, false},
};

std::string builtInList() {
  std::ifstream file(AIMCHART_SOURCE_DIR "/tests/data/built_in_32.csv", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string catalogueChart(const Station& s, double lowestElevation) {
  catalogue::LoadResult loaded = catalogue::loadCatalogue(builtInList(), "built_in_32.csv", 0);
  EXPECT_TRUE(loaded.ok());
  satellites::FileChartCatalogue file(std::move(loaded), [] { return 1797724800.0; });
  test::ChartFixture chart;
  chart.setStation(s.name, s.latD, s.latM, s.latS, s.lonD, s.lonM, s.lonS);
  printCatalogueChart(chart.io, chart.records.station, chart.records.constants,
                      file.satellitesNow(), lowestElevation);
  return chart.paper();
}

TEST(ChartInvariant, TheBuiltInListAsAFileGivesTheBuiltInChart) {
  for (const Station& s : Stations) {
    SCOPED_TRACE(s.golden);
    const std::string golden = test::referenceChart(s.golden);
    EXPECT_EQ(catalogueChart(s, -90), golden);
    if (s.seesAll32) {
      EXPECT_EQ(catalogueChart(s, 0), golden);
    } else {
      // Fewer rows, and still one page of 66 lines.
      const std::string chart = catalogueChart(s, 0);
      EXPECT_NE(chart, golden);
      EXPECT_EQ(std::count(chart.begin(), chart.end(), '\n'), 66);
    }
  }
}

}  // namespace
}  // namespace aimchart
