#include "pointing/angle_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace aimchart {
namespace {

// The program's Pi: 3.141592654 stored as a float.
const PointingConstants Constants{3.14159274f, 5.62168312f};

std::uint32_t bitsOf(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

TEST(AngleConversion, RoundsTheDecimalDegreesBeforeTheRadians) {
  EXPECT_EQ(bitsOf(decimalDegrees(40, 0, 15)), 0x42200444u);
  EXPECT_EQ(bitsOf(angleToRadians(Constants, 40, 0, 15)), 0x3F32BD86u);
}

TEST(AngleConversion, FieldsAreNotNormalised) {
  // 90 59 59 is just under 91 degrees; 40.5 degrees stay beside their minutes.
  EXPECT_FLOAT_EQ(decimalDegrees(90, 59, 59), 90.99972f);
  EXPECT_FLOAT_EQ(decimalDegrees(40.5f, 30, 0), 41.0f);
  EXPECT_EQ(decimalDegrees(0, 0, 0), 0.0f);
  EXPECT_EQ(angleToRadians(Constants, 0, 0, 0), 0.0f);
}

TEST(AngleConversion, StoredRadiansOfTheTypicalSite) {
  // The look-angle computation starts from these singles (38 0 0 N, 85 30 0 W).
  EXPECT_EQ(angleToRadians(Constants, 38, 0, 0), 0.66322511f);
  EXPECT_EQ(angleToRadians(Constants, 85, 30, 0), 1.4922565f);
}

}  // namespace
}  // namespace aimchart
