// The fixed numbers of the reports: the fast integer conversion against the
// library's own, std::to_chars, on ties, boundaries and a sweep of values.
#include "report/number_format.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace aimchart::report {
namespace {

// What appendFixed must write: a value below half a unit as zero, then the
// library's fixed conversion.
std::string reference(double value, int decimals) {
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  return {buffer.data(), result.ptr};
}

TEST(NumberFormat, TiesBoundariesAndSignsAsTheLibraryWritesThem) {
  const std::vector<double> values = {0.0,     -0.0,     0.5,       1.5,       2.5,
                                      -2.5,    0.125,    0.375,     -0.625,    9.9995,
                                      0.0005,  -0.0005,  0.00049,   999.9995,  1e-300,
                                      5e-324,  -5e-324,  123456.789, 1e12 - 1, 1e12,
                                      -1e12,   1e15 + 0.5, 42164.17, -179.9999995, 359.9995};
  for (const double value : values) {
    for (int decimals = 0; decimals <= 7; ++decimals) {
      EXPECT_EQ(fixedText(value, decimals), reference(value, decimals))
          << value << " with " << decimals << " decimals";
    }
  }
}

TEST(NumberFormat, ASweepOfValuesOfEveryMagnitude) {
  std::mt19937_64 random(20261220);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> scale(-8, 13);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 200000; ++i) {
    const double value = unit(random) * std::pow(10.0, scale(random));
    // Values on the grid of halves of the last place, where ties are.
    const int decimals = i % 7;
    const double onGrid =
        static_cast<double>(static_cast<std::int64_t>(bits(random) % 4000001) - 2000000) /
        (2.0 * std::pow(10.0, decimals));
    ASSERT_EQ(fixedText(value, decimals), reference(value, decimals)) << value;
    ASSERT_EQ(fixedText(onGrid, decimals), reference(onGrid, decimals)) << onGrid;
  }
}

}  // namespace
}  // namespace aimchart::report
