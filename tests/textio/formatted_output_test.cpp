#include "textio/formatted_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

namespace aimchart {
namespace {

// The chart's row format: azimuth, nine spaces, elevation.
constexpr std::string_view RowFormat = " ###.##         ##.##";

std::string pieceOf(FormattedOutput& statement, float value) {
  return std::string(formatNext(statement, value).view());
}

struct FieldCase {
  float value;
  const char* piece;
};

void expectPieces(std::string_view format, int field, const FieldCase* begin,
                  const FieldCase* end) {
  for (const FieldCase* c = begin; c != end; ++c) {
    FormattedOutput statement;
    beginFormatted(statement, format);
    for (int i = 0; i < field; ++i) formatNext(statement, 0.0f);
    EXPECT_EQ(pieceOf(statement, c->value), c->piece) << "value " << c->value;
  }
}

TEST(FormattedOutput, AzimuthField) {
  const FieldCase cases[] = {
      {180.125f, " 180.13         "},  // an exact half goes away from zero
      {93.2f, "  93.20         "},
      {100.0f, " 100.00         "},
      {266.0f, " 266.00         "},
      {90.71f, "  90.71         "},
      {154.31f, " 154.31         "},
      {999.994f, " 999.99         "},
      {0.0f, "   0.00         "},
      // Overflow: the leading literal, "%", the general number text with its
      // trailing space, then the nine spaces.
      {1234.5f, " %1234.5          "},
      {999.995f, " 999.99         "},  // 999.9949951171875 rounds down
      {-999.5f, " %-999.5          "},
      {1e16f, " %1.000000027256422E+016          "},
  };
  expectPieces(RowFormat, 0, std::begin(cases), std::end(cases));
}

TEST(FormattedOutput, ElevationField) {
  const FieldCase cases[] = {
      {41.3f, "41.30"},
      {-5.25f, "-5.25"},
      {0.5f, " 0.50"},
      {42.7f, "42.70"},
      {-1.63f, "-1.63"},
      {-9.28f, "-9.28"},
      {0.0f, " 0.00"},
      {-0.0f, " 0.00"},
      {5.25f, " 5.25"},
      {12.5f, "12.50"},
      {9.996f, "10.00"},   // the carry adds an integer digit
      {-0.004f, "-0.00"},  // negative, also when rounding to 0
      {0.0625f, " 0.06"},  // from the exponent form
      {0.05f, " 0.05"},
      {0.005f, " 0.00"},  // 4.999999888241291E-003
      {89.99f, "89.99"},
      // Overflow: too many integer digits, or no room for the minus sign.
      {-10.5f, "%-10.5 "},
      {-12.5f, "%-12.5 "},
      {-9.996f, "%-9.996000289916992 "},  // rounds to -10.00, unrounded text shown
      {99.995f, "%99.99500274658203 "},   // rounds to 100.00
      {-11.342342f, "%-11.34234237670898 "},
      {-0.0625f, "-0.06"},
  };
  expectPieces(RowFormat, 1, std::begin(cases), std::end(cases));
}

TEST(FormattedOutput, ExactHalvesOfTheGeneralTextGoAwayFromZero) {
  const FieldCase cases[] = {{2.5f, "  3"},  {-2.5f, " -3"}, {0.5f, "  1"},
                             {-0.5f, " -1"}, {0.49f, "  0"}, {99.5f, "100"}};
  expectPieces("###", 0, std::begin(cases), std::end(cases));
}

TEST(FormattedOutput, RowStatementPiecesInOrder) {
  FormattedOutput statement;
  beginFormatted(statement, RowFormat);
  EXPECT_EQ(pieceOf(statement, 180.125f), " 180.13         ");
  EXPECT_EQ(pieceOf(statement, 41.3f), "41.30");
  // At the end of the format the next value takes the first field again.
  EXPECT_EQ(pieceOf(statement, 93.2f), "  93.20         ");
  // A new statement starts at the first field whatever the position.
  beginFormatted(statement, RowFormat);
  EXPECT_EQ(pieceOf(statement, 100.0f), " 100.00         ");
  EXPECT_EQ(pieceOf(statement, 0.5f), " 0.50");
}

TEST(FormattedOutput, LiteralsAroundAndAfterTheLastField) {
  FormattedOutput statement;
  beginFormatted(statement, "az [###.#] el [##.##] end");
  EXPECT_EQ(pieceOf(statement, 12.25f), "az [ 12.3] el [");
  EXPECT_EQ(pieceOf(statement, -3.0f), "-3.00] end");
  EXPECT_EQ(pieceOf(statement, 7.0f), "az [  7.0] el [");
}

TEST(FormattedOutput, FieldWithoutPointAndFormatWithoutField) {
  FormattedOutput statement;
  beginFormatted(statement, "##");
  EXPECT_EQ(pieceOf(statement, 7.25f), " 7");
  EXPECT_EQ(pieceOf(statement, 123.0f), "%123 ");

  beginFormatted(statement, "no field");
  EXPECT_EQ(pieceOf(statement, 1.0f), "no field");
  EXPECT_EQ(pieceOf(statement, 2.0f), "no field");
}

TEST(FormattedOutput, NonFiniteValuesTakeTheOverflowForm) {
  FormattedOutput statement;
  beginFormatted(statement, "##.##");
  EXPECT_EQ(pieceOf(statement, -INFINITY), "%-Inf ");
  EXPECT_EQ(pieceOf(statement, NAN), "%NaN ");
}

TEST(FormattedOutput, WidestValuesStayWithinThePiece) {
  FormattedOutput statement;
  beginFormatted(statement, "#.########################################");
  // 1E-45 in 40 decimals rounds to zero; FLT_MAX overflows with its full text.
  EXPECT_EQ(pieceOf(statement, 1e-45f), "0." + std::string(40, '0'));
  EXPECT_EQ(pieceOf(statement, 3.4028235e38f), "%3.402823466385289E+038 ");
  beginFormatted(statement, "########################################.#");
  EXPECT_EQ(pieceOf(statement, 3.4028235e38f), " 340282346638528900000000000000000000000.0");
}

}  // namespace
}  // namespace aimchart
