#include "posix/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace aimchart::platform {
namespace {

// Keys written compactly: a character as its code, "<" the cursor-left key,
// "-" a key without a character.
std::string describe(const Key& key) {
  switch (key.kind) {
    case KeyKind::CursorLeft:
      return "<";
    case KeyKind::NoCharacter:
      return "-";
    case KeyKind::Character:
      break;
  }
  return std::to_string(key.code);
}

// Feeds the bytes; a '~' after a "\x1b" is no byte but the end of the short
// wait without a further byte. A final expire() stands for the end of input.
std::vector<std::string> decode(KeySource source, std::string_view bytes) {
  KeyDecoder decoder(source);
  std::vector<std::string> keys;
  auto collect = [&keys](const DecodedKeys& decoded) {
    for (int i = 0; i < decoded.count; ++i) keys.push_back(describe(decoded.keys[i]));
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '~' && i > 0 && decoder.waiting()) {
      collect(decoder.expire());
    } else {
      collect(decoder.feed(static_cast<unsigned char>(bytes[i])));
    }
  }
  collect(decoder.expire());
  return keys;
}

struct DecodeCase {
  const char* what;
  std::string_view bytes;
  std::vector<std::string> keys;

  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.what; }
};

class TerminalKeys : public testing::TestWithParam<DecodeCase> {};

TEST_P(TerminalKeys, Decode) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(decode(KeySource::Terminal, c.bytes), c.keys) << c.what;
}

class ScriptKeys : public testing::TestWithParam<DecodeCase> {};

TEST_P(ScriptKeys, Decode) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(decode(KeySource::Script, c.bytes), c.keys) << c.what;
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Table, TerminalKeys,
    testing::Values(
        DecodeCase{"printable characters", "a Z~", {"97", "32", "90", "126"}},
        DecodeCase{"Enter from carriage return", "\r", {"13"}},
        // Ctrl+J is no Enter at a terminal; the line editor takes no control code.
        DecodeCase{"line feed typed in raw mode is the character 10", "ab\ncd",
                   {"97", "98", "10", "99", "100"}},
        DecodeCase{"one Enter from a carriage return and line feed", "\r\n", {"13"}},
        DecodeCase{"two line feeds are two characters 10", "\n\n", {"10", "10"}},
        DecodeCase{"Backspace sent as delete", "\x7f", {"8"}},
        DecodeCase{"Backspace sent as backspace", "\b", {"8"}},
        DecodeCase{"control and high bytes as their codes",
                   "\x03\x09\x80\xff"sv,
                   {"3", "9", "128", "255"}},
        DecodeCase{"a nul byte", "\0"sv, {"0"}},
        DecodeCase{"Escape alone, then the wait ends", "\x1b~a", {"27", "97"}},
        DecodeCase{"Escape alone at the end of input", "\x1b", {"27"}},
        DecodeCase{"two Escapes", "\x1b\x1b~", {"27", "27"}},
        DecodeCase{"Escape then Enter at once", "\x1b\r", {"27", "13"}},
        DecodeCase{"cursor left, CSI form", "\x1b[Dx", {"<", "120"}},
        DecodeCase{"cursor left, SS3 form", "\x1bOD", {"<"}},
        DecodeCase{"cursor left with the default parameter", "\x1b[1D", {"<"}},
        DecodeCase{"cursor left with a modifier", "\x1b[1;5D", {"-"}},
        DecodeCase{"cursor left with the Shift modifier, SS3 form", "\x1bO2D", {"-"}},
        DecodeCase{"arrow keys", "\x1b[A\x1b[B\x1b[C\x1bOA", {"-", "-", "-", "-"}},
        DecodeCase{"Home and End", "\x1b[H\x1b[F\x1bOH\x1b[1~\x1b[4~", {"-", "-", "-", "-", "-"}},
        DecodeCase{"Insert, Delete, Page Up, Page Down",
                   "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
                   {"-", "-", "-", "-"}},
        DecodeCase{"function keys", "\x1bOP\x1b[15~\x1b[24;2~", {"-", "-", "-"}},
        DecodeCase{"function key of the Linux console", "\x1b[[Aq", {"-", "113"}},
        DecodeCase{"sequence with an intermediate byte", "\x1b[2 @z", {"-", "122"}},
        DecodeCase{"Escape and a letter typed ahead together", "\x1bxy", {"27", "120", "121"}},
        DecodeCase{"sequence cut short by the wait", "\x1b[1;~5", {"-", "53"}},
        DecodeCase{"sequence cut short by a control byte", "\x1b[1\r", {"-", "13"}},
        DecodeCase{"sequence cut short by an escape", "\x1b[2\x1b[D", {"-", "<"}},
        DecodeCase{"sequence cut short at the end of input", "\x1b[", {"-"}},
        DecodeCase{"bare SS3 opener after a wait", "\x1bO~", {"-"}}));

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptKeys,
    testing::Values(
        DecodeCase{"line feed as Enter", "ab\n", {"97", "98", "13"}},
        DecodeCase{"carriage return and line feed as one Enter", "a\r\nb", {"97", "13", "98"}},
        DecodeCase{"empty lines", "\n\r\n\r", {"13", "13", "13"}},
        DecodeCase{"escape and sequence bytes taken one by one", "\x1b[D", {"27", "91", "68"}},
        DecodeCase{"delete and high bytes as they are", "\x7f\xe9", {"127", "233"}}));

TEST(KeyDecoder, LineFeedsTypedWhileTheTerminalEditedLinesAreEnter) {
  // Typed before raw mode, Enter arrived as a line feed; the first five
  // bytes are those, the rest come in raw mode.
  KeyDecoder decoder(KeySource::Terminal);
  decoder.lineModeBytes(5);
  std::vector<std::string> keys;
  for (const char byte : std::string_view("ab\nc\nd\n")) {
    const DecodedKeys decoded = decoder.feed(static_cast<unsigned char>(byte));
    for (int i = 0; i < decoded.count; ++i) keys.push_back(describe(decoded.keys[i]));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"97", "98", "13", "99", "13", "100", "10"}));
}

}  // namespace
}  // namespace aimchart::platform
