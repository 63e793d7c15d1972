#include "geometry/feed_skew.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/geostationary.h"
#include "geometry/site_frame.h"

namespace aimchart::geometry {
namespace {

double skewAt(double latitude, double longitude, double satellite) {
  const SiteFrame frame(Site{"", latitude, longitude, 0});
  return feedSkew(frame.toLocal(geostationaryPosition(satellite)), frame.polarAxis());
}

// For a sphere the skew is atan(sin(site - satellite) / tan(latitude)); on
// the ellipsoid it differs by a tenth of a degree or so.
double sphericalSkew(double latitude, double longitude, double satellite) {
  constexpr double r = std::numbers::pi / 180;
  return std::atan(std::sin((longitude - satellite) * r) / std::tan(latitude * r)) / r;
}

TEST(FeedSkew, SignTableAroundASatelliteAt0East) {
  struct Case {
    const char* where;
    double latitude, longitude;
    int sign;
  };
  const Case cases[] = {
      {"north, due north of the satellite", 45, 0, 0},
      {"north, west of the satellite", 45, -20, -1},
      {"north, east of the satellite", 45, 20, +1},
      {"south, due south of the satellite", -35, 0, 0},
      {"south, west of the satellite", -35, -20, +1},
      {"south, east of the satellite", -35, 20, -1},
  };
  for (const Case& c : cases) {
    const double skew = skewAt(c.latitude, c.longitude, 0);
    SCOPED_TRACE(c.where);
    if (c.sign == 0) {
      EXPECT_NEAR(skew, 0.0, 1e-9);
    } else {
      EXPECT_EQ(skew > 0 ? 1 : -1, c.sign) << skew;
      EXPECT_NEAR(skew, sphericalSkew(c.latitude, c.longitude, 0), 0.2);
    }
  }
}

TEST(FeedSkew, StaysWithinPlusOrMinus90AndIsZeroOverhead) {
  for (const double latitude : {-80.0, -30.0, -10.0, 10.0, 30.0, 80.0}) {
    for (const double longitude : {-75.0, -40.0, 0.0, 40.0, 75.0}) {
      const double skew = skewAt(latitude, longitude, 0);
      EXPECT_GT(skew, -90.0);
      EXPECT_LE(skew, 90.0);
      EXPECT_NEAR(skew, sphericalSkew(latitude, longitude, 0), 0.5) << latitude << "," << longitude;
    }
  }
  EXPECT_EQ(skewAt(0, 0, 0), 0.0);
}

TEST(FeedSkew, OnTheEquatorAwayFromTheSatelliteTheFeedLiesOnItsSide) {
  // The line of sight and the vertical both lie in the equator's plane, so
  // the Earth's axis, seen along the line of sight, is level.
  EXPECT_NEAR(skewAt(0, -20, 0), 90.0, 1e-9);
  EXPECT_NEAR(skewAt(0, 20, 0), 90.0, 1e-9);
}

}  // namespace
}  // namespace aimchart::geometry
