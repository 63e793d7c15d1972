#include "textio/input_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

#include "core/single_store.h"

namespace aimchart {
namespace {

InputLine lineOf(std::string_view text) {
  InputLine line;
  EXPECT_LE(text.size(), LineCapacity);
  text.copy(line.characters.data(), LineCapacity);
  line.length = text.size();
  return line;
}

std::string_view unread(const InputLine& line) {
  return line.text().substr(line.readPosition);
}

// Three numbers taken from one line, as the station dialogue takes degrees,
// minutes and seconds, each stored as the dialogue stores it.
struct ThreeNumbersCase {
  std::string_view line;
  std::array<float, 3> values;
};

void PrintTo(const ThreeNumbersCase& c, std::ostream* os) {
  *os << "|" << c.line << "|";
}

class ThreeNumbers : public testing::TestWithParam<ThreeNumbersCase> {};

TEST_P(ThreeNumbers, AreTakenInOrder) {
  InputLine line = lineOf(GetParam().line);
  for (float expected : GetParam().values) {
    EXPECT_EQ(storeTypedSingle(takeNumber(line)), expected) << "from |" << GetParam().line << "|";
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, ThreeNumbers,
                         testing::Values(ThreeNumbersCase{"41,30,15", {41, 30, 15}},
                                         ThreeNumbersCase{"41 30 15", {41, 30, 15}},
                                         ThreeNumbersCase{" 41 , 30 , 15", {41, 30, 15}},
                                         ThreeNumbersCase{"41\t30\n15", {41, 30, 15}},
                                         ThreeNumbersCase{"41,,15", {41, 0, 15}},
                                         ThreeNumbersCase{",,15", {0, 0, 15}}));

INSTANTIATE_TEST_SUITE_P(MissingAndSurplusItems, ThreeNumbers,
                         testing::Values(ThreeNumbersCase{"41", {41, 0, 0}},
                                         ThreeNumbersCase{"", {0, 0, 0}},
                                         ThreeNumbersCase{"   ", {0, 0, 0}},
                                         ThreeNumbersCase{"41,30,15,99", {41, 30, 15}},
                                         ThreeNumbersCase{"41,30,", {41, 30, 0}}));

INSTANTIATE_TEST_SUITE_P(TextWhereANumberBelongs, ThreeNumbers,
                         testing::Values(ThreeNumbersCase{"abc", {0, 0, 0}},
                                         ThreeNumbersCase{"12x,5,6", {12, 0, 0}},
                                         ThreeNumbersCase{"5.25x", {5.25f, 0, 0}},
                                         ThreeNumbersCase{"1,N,3", {1, 0, 0}}));

INSTANTIATE_TEST_SUITE_P(
    SignsPointsAndExponents, ThreeNumbers,
    testing::Values(ThreeNumbersCase{"-5,+5,.5", {-5, 5, 0.5f}},
                    ThreeNumbersCase{"1E2,1d2,2.5e-1", {100, 100, 0.25f}},
                    ThreeNumbersCase{"1D+2,1e+0,5.", {100, 1, 5}},
                    ThreeNumbersCase{"-0,-0.0,0e5", {0, 0, 0}},
                    ThreeNumbersCase{"1e0000000000000000002,-2.5E-003", {100, -0.0025f, 0}},
                    ThreeNumbersCase{"1.2.3", {1.2f, 0.3f, 0}},
                    ThreeNumbersCase{"38.5,0.1,-85.25", {38.5f, 0.1f, -85.25f}}));

// The mantissa is read exactly, so the stored float is the correctly rounded
// value of what was typed.
INSTANTIATE_TEST_SUITE_P(
    RoundingToFloat, ThreeNumbers,
    testing::Values(ThreeNumbersCase{"123456789012345678", {1.23456789012345678e17f, 0, 0}},
                    ThreeNumbersCase{"000000000000000001", {1, 0, 0}},
                    ThreeNumbersCase{"1.00000005960464477,1.0000000596046448",
                                     {1.0f, 1.00000011920928955f, 0}},
                    ThreeNumbersCase{"3.4028235E38,1.17549435E-38", {FLT_MAX, FLT_MIN, 0}},
                    ThreeNumbersCase{"7.038531E-26", {7.038531E-26f, 0, 0}},
                    ThreeNumbersCase{"1.4E-45,7E-46,1E-306", {1.4E-45f, 0, 0}}));

INSTANTIATE_TEST_SUITE_P(
    RadixForms, ThreeNumbers,
    testing::Values(ThreeNumbersCase{"&H1F,&B101,&17", {31, 5, 15}},
                    ThreeNumbersCase{"&h1f,&b101,&o17", {31, 5, 15}},
                    ThreeNumbersCase{"&Q17,&q7,&O10", {15, 7, 8}},
                    ThreeNumbersCase{"&HFFFF,&H8000,&H7FFF", {-1, -32768, 32767}},
                    ThreeNumbersCase{"&177777,&B1111111111111111,&H0000000000001", {-1, -1, 1}},
                    ThreeNumbersCase{"&18,2", {1, 8, 2}},
                    ThreeNumbersCase{"&H1E5 &HABCDEF", {485, 0, 0}}));

INSTANTIATE_TEST_SUITE_P(
    MalformedNumbers, ThreeNumbers,
    testing::Values(ThreeNumbersCase{"12E,5,6", {0, 0, 0}}, ThreeNumbersCase{"12E+,5,6", {0, 0, 0}},
                    ThreeNumbersCase{"1234567890123456789,5,6", {0, 5, 6}},
                    ThreeNumbersCase{"0000000000000000001,5", {0, 5, 0}},
                    ThreeNumbersCase{"1234567890123456789E2,8", {0, 0, 0}},
                    ThreeNumbersCase{"-,5,6", {0, 5, 6}}, ThreeNumbersCase{".,5", {0, 5, 0}},
                    ThreeNumbersCase{"- 5", {0, 5, 0}}, ThreeNumbersCase{"-&H1F,2", {0, 31, 2}},
                    ThreeNumbersCase{"1E325,7", {0, 5, 7}}, ThreeNumbersCase{"1E3250", {0, 50, 0}},
                    ThreeNumbersCase{"1E307,7", {0, 7, 7}}, ThreeNumbersCase{"1.5E-306", {0, 6, 0}},
                    ThreeNumbersCase{"&H123456,3", {0, 6, 3}},
                    ThreeNumbersCase{"&H10000,3", {0, 3, 0}}, ThreeNumbersCase{"&H,4", {0, 4, 0}},
                    ThreeNumbersCase{"&HG", {0, 0, 0}}));

// Where a malformed number leaves the read position decides what the next
// item sees.
struct MalformedCase {
  std::string_view line;
  std::string_view unreadAfter;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << "|" << c.line << "|";
}

class MalformedNumber : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedNumber, ReadsZeroAndLeavesTheReadPosition) {
  InputLine line = lineOf(GetParam().line);
  EXPECT_EQ(takeNumber(line), 0) << "from |" << GetParam().line << "|";
  EXPECT_EQ(unread(line), GetParam().unreadAfter) << "from |" << GetParam().line << "|";
}

INSTANTIATE_TEST_SUITE_P(
    ReadPositions, MalformedNumber,
    testing::Values(
        // No mantissa digit: after any sign and point.
        MalformedCase{"x1", "x1"}, MalformedCase{"-x", "x"}, MalformedCase{"+.x", "x"},
        MalformedCase{".E5", "E5"}, MalformedCase{"-", ""},
        // More than 18 mantissa digits: right after the mantissa.
        MalformedCase{"1234567890.123456789E5", "E5"}, MalformedCase{"1234567890123456789x", "x"},
        // E or D without an exponent digit: at the E or D.
        MalformedCase{"12E", "E"}, MalformedCase{"12d-x", "d-x"}, MalformedCase{"1.5e+", "e+"},
        // The exponent passing 324: at the digit that made it pass.
        MalformedCase{"1E325", "5"}, MalformedCase{"1E-3333", "33"},
        MalformedCase{"1E0000325", "5"},
        // Decimal exponent outside -306 to 306: at the exponent's last digit.
        MalformedCase{"1E307", "7"}, MalformedCase{"1E-307", "7"}, MalformedCase{"0.5E-306", "6"},
        MalformedCase{"1000E324", "4"},
        // Radix forms: after the "&" and its letter, or after the digit that
        // passed 16 bits.
        MalformedCase{"&", ""}, MalformedCase{"&Hx", "x"}, MalformedCase{"&b2", "2"},
        MalformedCase{"&9", "9"}, MalformedCase{"&x", "x"}, MalformedCase{"&H123456", "6"},
        MalformedCase{"&B11111111111111111", ""}, MalformedCase{"&2000000", "0"}));

TEST(TakeNumber, DecimalExponentLimitsAreInclusive) {
  InputLine line = lineOf("1E306,1E-306,0.1E-305,5E-307");
  EXPECT_GT(takeNumber(line), 9.99e305L);
  const long double tiny = takeNumber(line);
  EXPECT_GT(tiny, 0.99e-306L);
  EXPECT_LT(tiny, 1.01e-306L);
  EXPECT_EQ(takeNumber(line), tiny);
  EXPECT_EQ(takeNumber(line), 0);  // 5E-307 is out of range
  EXPECT_EQ(unread(line), "7");
}

TEST(TakeNumber, NumbersBeyondFloatRangeAreOutOfRangeValues) {
  InputLine line = lineOf("1E39,-1E39,1D300,3.4028236E38");
  const long double positive = takeNumber(line);
  const long double negative = takeNumber(line);
  EXPECT_GT(positive, static_cast<long double>(FLT_MAX));
  EXPECT_LT(negative, -static_cast<long double>(FLT_MAX));
  EXPECT_EQ(storeTypedSingle(positive), INFINITY);
  EXPECT_EQ(storeTypedSingle(negative), -INFINITY);
  EXPECT_EQ(storeTypedSingle(takeNumber(line)), INFINITY);
  EXPECT_EQ(storeTypedSingle(takeNumber(line)), INFINITY);
}

TEST(TakeNumber, ATypedZeroHasNoSign) {
  InputLine line = lineOf("-0,-0.000,-0E5");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::signbit(storeTypedSingle(takeNumber(line))));
}

TEST(TakeNumber, ItemsBeyondTheEndOfTheLineReadZero) {
  InputLine line = lineOf("7");
  EXPECT_EQ(takeNumber(line), 7);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(takeNumber(line), 0);
    EXPECT_EQ(line.readPosition, 1u);
  }
}

TEST(TakeNumber, AFullLineOfNumbers) {
  std::string text;
  while (text.size() + 2 <= LineCapacity) text += "9,";
  InputLine line = lineOf(text);
  float sum = 0;
  for (std::size_t i = 0; i < text.size() / 2; ++i) sum += storeTypedSingle(takeNumber(line));
  EXPECT_EQ(sum, 9.0f * static_cast<float>(text.size() / 2));
  EXPECT_EQ(line.readPosition, line.length);
}

// Text items: the station name is one text from one line.
struct TextCase {
  std::string_view line;
  std::array<std::string_view, 2> texts;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << "|" << c.line << "|";
}

class TextItems : public testing::TestWithParam<TextCase> {};

TEST_P(TextItems, AreTakenInOrder) {
  InputLine line = lineOf(GetParam().line);
  for (std::string_view expected : GetParam().texts) {
    EXPECT_EQ(takeText(line), expected) << "from |" << GetParam().line << "|";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextItems,
    testing::Values(TextCase{"  North Field, Site 2", {"North Field", "Site 2"}},
                    TextCase{"\"North Field, Site 2\"", {"North Field, Site 2", ""}},
                    TextCase{"  \"North Field, Site 2\"  , Depot",
                             {"North Field, Site 2", "Depot"}},
                    TextCase{"Depot  ", {"Depot  ", ""}}, TextCase{"\"Depot", {"Depot", ""}},
                    TextCase{"\"Depot  ", {"Depot  ", ""}}, TextCase{"", {"", ""}},
                    TextCase{"    ", {"", ""}}, TextCase{",Depot", {"", "Depot"}},
                    TextCase{"Depot,", {"Depot", ""}}, TextCase{"a\"b\"c,d", {"a\"b\"c", "d"}},
                    TextCase{"\"ab\"cd,ef", {"ab", "cd"}}, TextCase{"\"\",x", {"", "x"}},
                    TextCase{"one,two,three", {"one", "two"}},
                    TextCase{"\"a,b\" \"c\"", {"a,b", "c"}}));

TEST(TakeText, PointsIntoTheLine) {
  InputLine line = lineOf("  Depot,Yard");
  const std::string_view text = takeText(line);
  EXPECT_EQ(text.data(), line.characters.data() + 2);
  EXPECT_EQ(unread(line), "Yard");
}

}  // namespace
}  // namespace aimchart
