// The look angles against tests/data/look_reference.csv: sites in all four
// quarters of the globe, on the equator and at the poles, worked out by
// GeographicLib's CartConvert and checked by a separate WGS-84 computation
// (tests/data/look_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/direction.h"
#include "geometry/geostationary.h"
#include "geometry/site_frame.h"

namespace aimchart::geometry {
namespace {

struct ReferenceRow {
  double latitude, longitude, height, satellite, azimuth, elevation, rangeKm;
};

std::vector<ReferenceRow> referenceRows() {
  std::ifstream file(std::string(AIMCHART_SOURCE_DIR) + "/tests/data/look_reference.csv");
  std::vector<ReferenceRow> rows;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#' || line[0] == 'l') continue;
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    ReferenceRow row{};
    fields >> row.latitude >> row.longitude >> row.height >> row.satellite >> row.azimuth >>
        row.elevation >> row.rangeKm;
    rows.push_back(row);
  }
  return rows;
}

TEST(LookReference, AnglesAndRangesAgreeWithTheIndependentTable) {
  const auto rows = referenceRows();
  ASSERT_GE(rows.size(), 150U);
  double worstAngle = 0;
  double worstRange = 0;
  for (const auto& ref : rows) {
    const SiteFrame frame(Site{"", ref.latitude, ref.longitude, ref.height});
    const Direction seen = direction(frame.toLocal(geostationaryPosition(ref.satellite)));
    SCOPED_TRACE(testing::Message()
                 << ref.latitude << "," << ref.longitude << " sat " << ref.satellite);
    EXPECT_NEAR(seen.elevation, ref.elevation, 0.001);
    // Straight up or down the azimuth means nothing.
    if (std::abs(ref.elevation) < 89.99) {
      EXPECT_NEAR(signedAngle(seen.azimuth - ref.azimuth), 0.0, 0.001);
      worstAngle = std::max(worstAngle, std::abs(signedAngle(seen.azimuth - ref.azimuth)));
    }
    EXPECT_NEAR(seen.range / 1000.0, ref.rangeKm, 0.001);
    worstAngle = std::max(worstAngle, std::abs(seen.elevation - ref.elevation));
    worstRange = std::max(worstRange, std::abs(seen.range / 1000.0 - ref.rangeKm));
  }
  RecordProperty("worst_angle_degrees", std::to_string(worstAngle));
  RecordProperty("worst_range_km", std::to_string(worstRange));
}

TEST(Direction, AzimuthIsClockwiseFromNorthInZeroTo360) {
  struct Case {
    Enu vector;
    double azimuth;
  };
  for (const Case& c : {Case{{0, 1, 0}, 0}, Case{{1, 0, 0}, 90}, Case{{0, -1, 0}, 180},
                        Case{{-1, 0, 0}, 270}, Case{{-1e-300, 1, 0}, 0}, Case{{-1, 1, 0}, 315}}) {
    const double azimuth = direction(c.vector).azimuth;
    EXPECT_NEAR(azimuth, c.azimuth, 1e-12);
    EXPECT_GE(azimuth, 0.0);
    EXPECT_LT(azimuth, 360.0);
  }
}

TEST(Direction, SignedAngleIsInMinus180To180) {
  struct Case {
    double in, out;
  };
  for (const Case& c : {Case{0, 0}, Case{179.5, 179.5}, Case{180, -180}, Case{-180, -180},
                        Case{540, -180}, Case{359.5, -0.5}, Case{-190, 170}, Case{-719, 1}}) {
    EXPECT_DOUBLE_EQ(signedAngle(c.in), c.out) << c.in;
  }
}

}  // namespace
}  // namespace aimchart::geometry
