#include "textio/input_line.h"

#include <cmath>
#include <cstdint>

namespace aimchart {
namespace {

constexpr int MaxMantissaDigits = 18;
constexpr int MaxExponentDigitsValue = 324;  // an exponent passing this is malformed
constexpr int MaxDecimalExponent = 306;      // |exponent - fraction digits| at most this
constexpr unsigned RadixLimit = 0xFFFF;      // radix numbers are 16-bit

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool isDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of c as a digit of `base`, or -1 when it is none.
int digitValue(char c, unsigned base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  }
  return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

// Reads characters of one line from a position; off the end it sees '\0',
// which no rule below accepts.
class Cursor {
 public:
  Cursor(const InputLine& line, std::size_t position)
      : line_(line), position_(position < line.length ? position : line.length) {}

  char peek() const { return position_ < line_.length ? line_.characters[position_] : '\0'; }
  void advance() { ++position_; }
  std::size_t position() const { return position_; }
  void moveTo(std::size_t position) { position_ = position; }
  bool atEnd() const { return position_ >= line_.length; }

  void skipBlanks() {
    while (!atEnd() && isBlank(peek())) advance();
  }

 private:
  const InputLine& line_;
  std::size_t position_;
};

// "&" with an optional base letter, then digits of that base, read as an
// unsigned 16-bit number and given back as its two's-complement value.
// The cursor stands on the "&".
long double readRadixNumber(Cursor& cursor) {
  cursor.advance();
  unsigned base = 8;
  switch (cursor.peek()) {
    case 'H':
    case 'h':
      base = 16;
      cursor.advance();
      break;
    case 'O':
    case 'o':
    case 'Q':
    case 'q':
      cursor.advance();
      break;
    case 'B':
    case 'b':
      base = 2;
      cursor.advance();
      break;
    default:
      break;
  }
  std::uint32_t value = 0;
  for (int digit = digitValue(cursor.peek(), base); digit >= 0;
       digit = digitValue(cursor.peek(), base)) {
    value = value * base + static_cast<std::uint32_t>(digit);
    cursor.advance();
    if (value > RadixLimit) return 0;  // stands after the digit that passed 16 bits
  }
  const auto bits = static_cast<std::int32_t>(value);
  return bits >= 0x8000 ? bits - 0x10000 : bits;
}

// Sign, digits with an optional point, optional exponent. A malformed number
// reads 0 and leaves the cursor where the next item is to start.
long double readDecimalNumber(Cursor& cursor) {
  bool negative = false;
  if (cursor.peek() == '+' || cursor.peek() == '-') {
    negative = cursor.peek() == '-';
    cursor.advance();
  }

  std::uint64_t mantissa = 0;
  int digits = 0;
  int fractionDigits = 0;
  while (isDecimalDigit(cursor.peek())) {
    if (digits < MaxMantissaDigits) mantissa = mantissa * 10 + (cursor.peek() - '0');
    ++digits;
    cursor.advance();
  }
  if (cursor.peek() == '.') {
    cursor.advance();
    while (isDecimalDigit(cursor.peek())) {
      if (digits < MaxMantissaDigits) mantissa = mantissa * 10 + (cursor.peek() - '0');
      ++digits;
      ++fractionDigits;
      cursor.advance();
    }
  }
  if (digits == 0 || digits > MaxMantissaDigits) return 0;

  int exponent = 0;
  const char marker = cursor.peek();
  if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
    const std::size_t markerPosition = cursor.position();
    cursor.advance();
    bool negativeExponent = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
      negativeExponent = cursor.peek() == '-';
      cursor.advance();
    }
    if (!isDecimalDigit(cursor.peek())) {
      cursor.moveTo(markerPosition);
      return 0;
    }
    std::size_t lastDigitPosition = cursor.position();
    while (isDecimalDigit(cursor.peek())) {
      exponent = exponent * 10 + (cursor.peek() - '0');
      if (exponent > MaxExponentDigitsValue) return 0;  // stands on the digit that passed
      lastDigitPosition = cursor.position();
      cursor.advance();
    }
    if (negativeExponent) exponent = -exponent;
    const int decimalExponent = exponent - fractionDigits;
    if (decimalExponent < -MaxDecimalExponent || decimalExponent > MaxDecimalExponent) {
      cursor.moveTo(lastDigitPosition);
      return 0;
    }
  }

  if (mantissa == 0) return 0;                            // a typed zero has no sign
  const int decimalExponent = exponent - fractionDigits;  // within -306 to 306 here
  // The mantissa is exact in a long double, and so is every power of ten up
  // to 10^27; beyond that the power carries far more precision than a float.
  const long double magnitude = static_cast<long double>(mantissa);
  const long double scale =
      std::pow(10.0L, decimalExponent < 0 ? -decimalExponent : decimalExponent);
  const long double value = decimalExponent < 0 ? magnitude / scale : magnitude * scale;
  return negative ? -value : value;
}

}  // namespace

long double takeNumber(InputLine& line) {
  Cursor cursor(line, line.readPosition);
  cursor.skipBlanks();
  const long double value =
      cursor.peek() == '&' ? readRadixNumber(cursor) : readDecimalNumber(cursor);
  cursor.skipBlanks();
  if (cursor.peek() == ',') {
    cursor.advance();
    cursor.skipBlanks();
  }
  line.readPosition = cursor.position();
  return value;
}

std::string_view takeText(InputLine& line) {
  const std::string_view characters = line.text();
  Cursor cursor(line, line.readPosition);
  cursor.skipBlanks();
  std::string_view text;
  if (cursor.peek() == '"') {
    cursor.advance();
    const std::size_t start = cursor.position();
    while (!cursor.atEnd() && cursor.peek() != '"') cursor.advance();
    text = characters.substr(start, cursor.position() - start);
    if (!cursor.atEnd()) cursor.advance();
    cursor.skipBlanks();
  } else {
    const std::size_t start = cursor.position();
    while (!cursor.atEnd() && cursor.peek() != ',') cursor.advance();
    text = characters.substr(start, cursor.position() - start);
  }
  if (cursor.peek() == ',') cursor.advance();
  line.readPosition = cursor.position();
  return text;
}

}  // namespace aimchart
