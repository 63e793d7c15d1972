// The longitudes of real-looking geostationary element sets against the
// table of full SGP4 propagations in tests/data/sgp4_longitudes.csv (made by
// tests/data/sgp4_longitudes.py, the command in its comment).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/element_set.h"
#include "catalogue/load_catalogue.h"

namespace aimchart::catalogue {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Reference {
  std::string name;
  int days = 0;
  double utc = 0;
  double longitudeEast = 0;
};

std::vector<Reference> referenceTable() {
  std::istringstream table(readFile(AIMCHART_SOURCE_DIR "/tests/data/sgp4_longitudes.csv"));
  std::vector<Reference> rows;
  std::string line;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("name,", 0) == 0) continue;
    std::istringstream fields(line);
    Reference row;
    std::string days, utc, longitude;
    std::getline(fields, row.name, ',');
    std::getline(fields, days, ',');
    std::getline(fields, utc, ',');
    std::getline(fields, longitude, ',');
    row.days = std::stoi(days);
    row.utc = std::stod(utc);
    row.longitudeEast = std::stod(longitude);
    rows.push_back(row);
  }
  return rows;
}

double separation(double a, double b) {
  return std::fabs(wrapLongitude(a - b));
}

TEST(Sgp4Agreement, LongitudesAreWithinTheGoalUpToSevenDays) {
  const std::string elements = readFile(AIMCHART_SOURCE_DIR "/tests/data/geo_elements.3le");
  const std::vector<Reference> table = referenceTable();
  ASSERT_EQ(table.size(), 8u * 8u);
  double worstAtEpoch = 0;
  double worstLater = 0;
  for (const Reference& row : table) {
    SCOPED_TRACE(row.name + " day " + std::to_string(row.days));
    const LoadResult loaded = loadCatalogue(elements, "geo_elements.3le", row.utc);
    ASSERT_TRUE(loaded.ok());
    const Satellite* found = nullptr;
    for (const Satellite& satellite : loaded.catalogue->satellites) {
      if (satellite.name == row.name) found = &satellite;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(*found->elementAgeDays, row.days, 1e-6);
    const double error = separation(found->longitudeEast, row.longitudeEast);
    EXPECT_LE(error, row.days == 0 ? 0.05 : 0.1);
    (row.days == 0 ? worstAtEpoch : worstLater) =
        std::max(row.days == 0 ? worstAtEpoch : worstLater, error);
  }
  std::printf("worst difference from SGP4: %.4f deg at the epoch, %.4f deg up to 7 days\n",
              worstAtEpoch, worstLater);
}

}  // namespace
}  // namespace aimchart::catalogue
