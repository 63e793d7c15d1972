#include "pointing/pointing_constants.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace aimchart {
namespace {

TEST(PointingConstants, StoredAsTheNearestFloats) {
  PointingConstants constants;
  initPointingConstants(constants);
  // 3.1415927 lies above the true pi; 5.6216831 is the orbit height in Earth radii.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(constants.Pi), 0x40490FDBu);
  EXPECT_EQ(constants.Pi, 3.14159274101257324f);
  EXPECT_EQ(constants.OrbitHeight, 5.62168312072753906f);
}

}  // namespace
}  // namespace aimchart
