#include "catalogue/element_set.h"

#include <gtest/gtest.h>

#include <string>

namespace aimchart::catalogue {
namespace {

TEST(ElementSet, IsoEpochs) {
  const struct {
    std::string_view text;
    std::optional<double> seconds;
  } cases[] = {
      {"1970-01-01T00:00:00", 0.0},
      {"2026-12-18T13:10:00.106176", 1797599400.106176},
      {"2026-12-18 13:10:00.5Z", 1797599400.5},
      {"2024-02-29T00:00:00", 1709164800.0},
      {"2026-02-29T00:00:00", {}},
      {"2026-12-18T24:00:00", {}},
      {"2026-12-18", {}},
      {"2026-12-18T13:10:xx", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const auto seconds = isoEpoch(c.text);
    ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
    if (seconds) {
      EXPECT_NEAR(*seconds, *c.seconds, 1e-5);
    }
  }
}

TEST(ElementSet, LongitudesWrapIntoTheHalfOpenCircle) {
  EXPECT_DOUBLE_EQ(wrapLongitude(180), 180);
  EXPECT_DOUBLE_EQ(wrapLongitude(-180), 180);
  EXPECT_DOUBLE_EQ(wrapLongitude(540), 180);
  EXPECT_DOUBLE_EQ(wrapLongitude(-181), 179);
  EXPECT_DOUBLE_EQ(wrapLongitude(359.5), -0.5);
  EXPECT_DOUBLE_EQ(wrapLongitude(-720.25), -0.25);
}

// An object drifting east by a known rate: the longitude moves by the
// difference of its mean longitude's rate and the Earth's, day after day,
// and the age of the elements is counted from their epoch.
TEST(ElementSet, TheDriftFollowsTheRateOfTheMeanLongitude) {
  ElementSet drifting;
  drifting.epoch = 1797599400;
  drifting.meanMotion = 1.0057;
  drifting.eccentricity = 0.0003;
  drifting.inclination = 0.08;
  drifting.ascendingNode = 68;
  drifting.argumentOfPerigee = 12;
  drifting.meanAnomaly = 184;
  const double perDay = (meanLongitudeRate(drifting) - SiderealRevolutionsPerDay) * 360;
  EXPECT_NEAR(perDay, (1.0057 - SiderealRevolutionsPerDay) * 360, 0.02);
  const double start = longitudeEastAt(drifting, drifting.epoch);
  for (int day = 1; day <= 30; ++day) {
    SCOPED_TRACE(day);
    const double at = drifting.epoch + day * 86400.0;
    EXPECT_NEAR(wrapLongitude(longitudeEastAt(drifting, at) - start), wrapLongitude(perDay * day),
                1e-9);
    EXPECT_DOUBLE_EQ(*satelliteAt(drifting, at).elementAgeDays, day);
  }
}

}  // namespace
}  // namespace aimchart::catalogue
