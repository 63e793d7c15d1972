#include "satellites/chart_catalogue_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/exit_status.h"

namespace aimchart::satellites {
namespace {

constexpr double Now = 1797724800;  // 2026-12-20T00:00:00Z

struct TempFile {
  std::string path;
  explicit TempFile(const std::string& content)
      : path(::testing::TempDir() + "choice_" + std::to_string(::getpid()) + "_" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt") {
    std::ofstream(path, std::ios::binary) << content;
  }
  ~TempFile() { std::remove(path.c_str()); }
};

TEST(ChartCatalogueChoice, WithoutAFileTheBuiltInList) {
  const ChartCatalogueChoice choice = chooseChartCatalogue(std::nullopt, std::nullopt, [] {
    ADD_FAILURE() << "no clock is needed";
    return Now;
  });
  EXPECT_EQ(choice.status, ExitNormal);
  EXPECT_EQ(choice.catalogue, nullptr);
  EXPECT_EQ(choice.refusal, "");
}

TEST(ChartCatalogueChoice, AboveWithoutAFileIsAUsageError) {
  const ChartCatalogueChoice choice = chooseChartCatalogue(std::nullopt, 5.0, [] { return Now; });
  EXPECT_EQ(choice.status, ExitUsage);
  EXPECT_EQ(choice.catalogue, nullptr);
  EXPECT_EQ(choice.refusal,
            "aimchart: --above: only a chart from a catalogue file (--catalogue or "
            "AIMCHART_CATALOGUE) has a limit to change\n");
}

TEST(ChartCatalogueChoice, ARefusedFileIsADataError) {
  const TempFile bad("name,longitude\nA,200W\nB,x\n");
  const struct {
    std::string path;
    std::string refusal;
  } cases[] = {
      {bad.path, "aimchart: " + bad.path + ":2: the longitude is out of range: \"200W\"\n" +
                     "aimchart: " + bad.path + ":3: the longitude is not a number: \"x\"\n" +
                     "aimchart: " + bad.path + ": the catalogue is not used\n"},
      {"/nonexistent/geo.csv",
       "aimchart: /nonexistent/geo.csv: cannot be read: No such file or directory\n"
       "aimchart: /nonexistent/geo.csv: the catalogue is not used\n"},
  };
  for (const auto& c : cases) {
    const ChartCatalogueChoice choice = chooseChartCatalogue(c.path, 10.0, [] { return Now; });
    EXPECT_EQ(choice.status, ExitDataError);
    EXPECT_EQ(choice.catalogue, nullptr);
    EXPECT_EQ(choice.refusal, c.refusal);
  }
}

TEST(ChartCatalogueChoice, AnAcceptedFileWithItsLimitAndSkippedCount) {
  const TempFile gp(
      "OBJECT_NAME,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
      "MEAN_ANOMALY\n"
      "GEO,2026-12-18T00:00:00,1.0027,.0001,0.1,10,20,30\n"
      "LEO,2026-12-18T00:00:00,15.5,.0001,51.6,10,20,30\n");
  const ChartCatalogueChoice choice = chooseChartCatalogue(gp.path, -90.0, [] { return Now; });
  EXPECT_EQ(choice.status, ExitNormal);
  ASSERT_NE(choice.catalogue, nullptr);
  EXPECT_EQ(choice.lowestElevation, -90);
  EXPECT_EQ(choice.skipped,
            "aimchart: " + gp.path + ": 1 of 2 element sets skipped, not geostationary\n");
  EXPECT_EQ(choice.catalogue->satellitesNow().size(), 1u);

  const ChartCatalogueChoice horizon =
      chooseChartCatalogue(gp.path, std::nullopt, [] { return Now; });
  EXPECT_EQ(horizon.lowestElevation, 0);
}

}  // namespace
}  // namespace aimchart::satellites
