#include "textio/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aimchart {
namespace {

struct FloatCase {
  float value;
  const char* text;
};

// Shortest text that reads back as the same float, so every case has its own name.
void PrintTo(const FloatCase& c, std::ostream* os) {
  char buffer[32];
  *os << std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, c.value).ptr);
}

class GeneralNumberTextOfFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(GeneralNumberTextOfFloat, IsExactText) {
  EXPECT_EQ(std::string(generalNumberText(GetParam().value).view()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralNumberTextOfFloat,
    testing::Values(
        // Zero of either sign.
        FloatCase{0.0f, " 0 "}, FloatCase{-0.0f, " 0 "},
        // Whole numbers keep all their digits.
        FloatCase{41.0f, " 41 "}, FloatCase{1e7f, " 10000000 "}, FloatCase{-36.0f, "-36 "},
        FloatCase{16777217.0f, " 16777216 "}, FloatCase{1e15f, " 999999986991104 "},
        // Short fractions lose their trailing zeros, and no zero stands before the point.
        FloatCase{30.5f, " 30.5 "}, FloatCase{122.5f, " 122.5 "}, FloatCase{-5.25f, "-5.25 "},
        FloatCase{0.5f, " .5 "}, FloatCase{0.25f, " .25 "}, FloatCase{-0.5f, "-.5 "},
        FloatCase{180.125f, " 180.125 "},
        // Sixteen digits of the binary value.
        FloatCase{30.2f, " 30.20000076293945 "}, FloatCase{59.99f, " 59.9900016784668 "},
        FloatCase{12.34f, " 12.34000015258789 "}, FloatCase{0.1f, " .1000000014901161 "},
        FloatCase{45.1f, " 45.09999847412109 "}, FloatCase{-9.996f, "-9.996000289916992 "},
        FloatCase{-11.342342f, "-11.34234237670898 "},
        // Exact halves at the 17th digit go to the even digit.
        FloatCase{13109.0f / 131072.0f, " .1000137329101562 "},  // ...15625
        FloatCase{13111.0f / 131072.0f, " .1000289916992188 "},  // ...1875 rounds up
        FloatCase{0x1p-24f, " 5.960464477539062E-008 "},         // 5.9604644775390625E-8
        FloatCase{0x3p-23f, " 3.576278686523438E-007 "},         // 3.5762786865234375E-7
        // Exponent form below 0.1 and from 1E16 up, three exponent digits.
        FloatCase{0.0625f, " 6.25E-002 "}, FloatCase{0.05f, " 5.000000074505806E-002 "},
        FloatCase{1e16f, " 1.000000027256422E+016 "}, FloatCase{-0.0625f, "-6.25E-002 "},
        FloatCase{0.09999999f, " 9.999998658895493E-002 "},
        FloatCase{3.4028235e38f, " 3.402823466385289E+038 "},
        FloatCase{1e-45f, " 1.401298464324817E-045 "},
        // The last float below 1E16 is still written plainly.
        FloatCase{9999999198822400.0f, " 9999999198822400 "}));

TEST(GeneralNumberText, LongestTextFitsItsCapacity) {
  // Sign, 16 digits, point, "E-045", trailing space: 24 characters.
  EXPECT_EQ(generalNumberText(-1.1754944e-38f).size(), 24u);
  EXPECT_EQ(std::string(generalNumberText(-1.1754944e-38f).view()), "-1.175494350822288E-038 ");
}

TEST(GeneralNumberText, NonFiniteValuesGiveAShortWord) {
  EXPECT_EQ(std::string(generalNumberText(INFINITY).view()), " Inf ");
  EXPECT_EQ(std::string(generalNumberText(-INFINITY).view()), "-Inf ");
  EXPECT_EQ(std::string(generalNumberText(NAN).view()), " NaN ");
}

TEST(GeneralNumberText, WholeNumbers) {
  struct Case {
    int value;
    const char* text;
  };
  const Case cases[] = {{0, " 0 "},
                        {27, " 27 "},
                        {1234, " 1234 "},
                        {-5, "-5 "},
                        {INT_MAX, " 2147483647 "},
                        {INT_MIN, "-2147483648 "}};
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(generalNumberText(c.value).view()), c.text) << c.value;
  }
}

}  // namespace
}  // namespace aimchart

namespace aimchart {
namespace {

// The significant digits (trailing zeros off) and the decimal exponent of the
// first one, as written in a number text, plain or exponent form.
std::pair<std::string, int> digitsOfText(std::string_view text) {
  std::string digits;
  int pointAfter = 0;  // digits before the point
  bool point = false;
  int exponent = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      if (!point) ++pointAfter;
    } else if (c == 'E') {
      exponent = std::stoi(std::string(text.substr(i + 1)));
      break;
    }
  }
  if (exponent == 0 && text.find('E') == std::string_view::npos) exponent = pointAfter - 1;
  else exponent += pointAfter - 1;
  std::size_t leading = 0;
  while (leading + 1 < digits.size() && digits[leading] == '0') ++leading;
  exponent -= static_cast<int>(leading);
  digits.erase(0, leading);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

// The same from the library: the float's exact value to 16 significant
// digits, ties to even.
std::pair<std::string, int> digitsOfLibrary(float magnitude) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                    static_cast<double>(magnitude), std::chars_format::scientific,
                                    15);
  const std::string_view text(buffer.data(), result.ptr - buffer.data());
  const std::size_t e = text.find('e');
  std::string digits;
  for (const char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, std::stoi(std::string(text.substr(e + 1)))};
}

// Every 613th float from below 2^-10 to beyond 2^40, and the powers of ten
// and their neighbours, where a first digit's place is easy to get wrong.
TEST(GeneralNumberText, DigitsOfFloatsOfEveryMagnitudeAreTheLibrarys) {
  std::vector<float> values;
  for (std::uint32_t bits = std::bit_cast<std::uint32_t>(0x1p-11F);
       bits < std::bit_cast<std::uint32_t>(0x1p41F); bits += 613) {
    values.push_back(std::bit_cast<float>(bits));
  }
  for (float power = 1e-4F; power < 1e13F; power *= 10) {
    for (float near = std::nextafter(power, 0.0F); near <= std::nextafter(power, 1e30F);
         near = std::nextafter(near, 1e30F)) {
      values.push_back(near);
    }
  }
  for (const float value : values) {
    const NumberText text = generalNumberText(value);
    ASSERT_EQ(digitsOfText(text.view()), digitsOfLibrary(value)) << text.view();
    ASSERT_EQ(text[0], ' ');
    ASSERT_EQ(generalNumberText(-value).view().substr(1), text.view().substr(1));
  }
}

}  // namespace
}  // namespace aimchart
