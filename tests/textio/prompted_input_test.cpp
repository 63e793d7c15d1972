#include "textio/prompted_input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_stop.h"
#include "fakes/test_platform.h"
#include "fakes/watching_keyboard.h"
#include "textio/input_line.h"

namespace aimchart {
namespace {

using platform::Key;
using platform::KeyKind;

// The 25 rows of a screen, trailing blanks dropped.
using Screen = std::vector<std::string>;

Screen screenOf(std::vector<std::string> rows) {
  rows.resize(platform::ScreenRows);
  return rows;
}

class PromptedInputTest : public testing::Test {
 protected:
  PromptedInputTest() {
    clearScreen(io);
    devices.screen.setCursorVisible(false);
  }

  Screen screen() const {
    Screen rows;
    for (int row = 1; row <= platform::ScreenRows; ++row) {
      rows.push_back(devices.screen.trimmedRow(row));
    }
    return rows;
  }
  void expectCursorAt(int row, int column) const {
    EXPECT_EQ(devices.screen.cursorRow(), row);
    EXPECT_EQ(devices.screen.cursorColumn(), column);
    EXPECT_EQ(io.consoleRow, row);
    EXPECT_EQ(io.console.column + 1, static_cast<unsigned>(column));
  }
  // Types the keys and reads one line at the prompt.
  std::string_view input(std::string_view prompt, std::string_view keys) {
    devices.keyboard.type(keys);
    promptedInput(io, prompt, line);
    return line.text();
  }

  test::TestPlatform devices;
  TextIo io{devices.platform};
  InputLine line;
};

TEST_F(PromptedInputTest, PromptQuestionMarkSpaceAndLineEnd) {
  EXPECT_EQ(input("     Location Name", "Depot\r"), "Depot");
  EXPECT_EQ(screen(), screenOf({"     Location Name? Depot"}));
  expectCursorAt(2, 1);
  EXPECT_EQ(line.readPosition, 0u);
}

TEST_F(PromptedInputTest, EmptyLineLeavesTheQuestionMarkAndSpace) {
  EXPECT_EQ(input("Name", "\r"), "");
  EXPECT_EQ(devices.screen.row(1).substr(0, 7), "Name?  ");
  EXPECT_EQ(devices.screen.characterCount(), 6);
  expectCursorAt(2, 1);
}

TEST_F(PromptedInputTest, CursorShowsOnlyWhileTheLineIsEdited) {
  devices.keyboard.type("ab\b\x1b\r");
  test::WatchingKeyboard watched(devices.keyboard, devices.screen);
  const platform::Platform view{devices.screen, watched, devices.printer, devices.speaker};
  TextIo watchedIo(view);
  clearScreen(watchedIo);
  promptedInput(watchedIo, "Name", line);
  ASSERT_EQ(watched.shots().size(), 5u);
  for (const test::ScreenShot& shot : watched.shots()) EXPECT_TRUE(shot.cursorVisible);
  EXPECT_TRUE(watched.flushedBeforeEveryWait());
  EXPECT_FALSE(devices.screen.cursorVisible());
}

// Keys of a case: characters as typed, or keys without a character.
struct KeyPart {
  KeyPart(const char* text) : text(text) {}
  KeyPart(std::string_view text) : text(text) {}
  KeyPart(Key key) : key(key), isKey(true) {}
  std::string_view text;
  Key key;
  bool isKey = false;
};

const Key CursorLeft{KeyKind::CursorLeft, 0};
const Key FunctionKey{KeyKind::NoCharacter, 0};
Key code(unsigned char c) {
  return {KeyKind::Character, c};
}

struct EditCase {
  std::string_view name;
  std::vector<KeyPart> keys;  // an Enter follows them
  std::string_view line;
};

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class LineEditor : public PromptedInputTest, public testing::WithParamInterface<EditCase> {};

TEST_P(LineEditor, KeepsAndShowsTheEditedLine) {
  for (const KeyPart& part : GetParam().keys) {
    if (part.isKey) {
      if (part.key.kind == KeyKind::CursorLeft) {
        devices.keyboard.pressCursorLeft();
      } else if (part.key.kind == KeyKind::NoCharacter) {
        devices.keyboard.pressNoCharacter();
      } else {
        devices.keyboard.press(part.key.code);
      }
    } else {
      devices.keyboard.type(part.text);
    }
  }
  EXPECT_EQ(input("N", "\r"), GetParam().line);
  EXPECT_EQ(screen(), screenOf({"N? " + std::string(GetParam().line)}));
  expectCursorAt(2, 1);
  EXPECT_EQ(devices.keyboard.keysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditor,
    testing::Values(
        EditCase{"Printable", {"Depot 2, \"A\""}, "Depot 2, \"A\""},
        EditCase{"FirstAndLastPrintable", {" ~"}, " ~"},
        EditCase{"Backspace", {"Depx\bot"}, "Depot"},
        EditCase{"BackspaceOnEmptyLine", {"\b\bab"}, "ab"},
        EditCase{"MoreBackspacesThanCharacters", {"ab\b\b\b\bc"}, "c"},
        EditCase{"CursorLeftErasesLikeBackspace", {"Depx", CursorLeft, "ot"}, "Depot"},
        EditCase{"CursorLeftOnEmptyLine", {CursorLeft, "a"}, "a"},
        EditCase{"EscapeErasesEverything", {"North\x1bYard"}, "Yard"},
        EditCase{"EscapeOnEmptyLine",
                 {"\x1b"
                  "a"},
                 "a"},
        EditCase{"EscapeThenBackspace", {"ab\x1b\b\bc"}, "c"},
        EditCase{"ControlCharactersIgnored",
                 {"a\t\x03\n\x01\x1a\x1f"
                  "b"},
                 "ab"},
        EditCase{"CodeZeroIgnored", {"a", code(0), "b"}, "ab"},
        EditCase{
            "CodesFrom127Ignored", {"a", code(127), code(128), code(200), code(255), "b"}, "ab"},
        EditCase{"KeysWithoutCharacterIgnored", {"a", FunctionKey, FunctionKey, "b"}, "ab"}));

TEST_F(PromptedInputTest, The256thPrintableKeyIsIgnored) {
  std::string keys;
  for (int i = 0; i < 300; ++i) keys += static_cast<char>('a' + i % 26);
  const std::string first255 = keys.substr(0, LineCapacity);
  // The ignored keys are not echoed either: "N? " and 255 characters fill
  // three rows and 18 columns.
  devices.keyboard.type(keys);
  devices.keyboard.type(
      "\b"
      "Z\r");
  promptedInput(io, "N", line);
  EXPECT_EQ(line.text(), first255.substr(0, 254) + "Z");
  const std::string echoed = "N? " + first255.substr(0, 254) + "Z";
  EXPECT_EQ(screen(), screenOf({echoed.substr(0, 80), echoed.substr(80, 80), echoed.substr(160, 80),
                                echoed.substr(240)}));
  expectCursorAt(5, 1);
}

TEST_F(PromptedInputTest, PromptIsWrittenWithoutTheFitRule) {
  writeText(io, Device::Console, std::string(60, 'A'));
  const std::string prompt = "     Latitude (D,M,S) and more";  // 30 characters
  EXPECT_EQ(input(prompt, "1\r"), "1");
  EXPECT_EQ(screen(),
            screenOf({std::string(60, 'A') + prompt.substr(0, 20), prompt.substr(20) + "? 1"}));
  expectCursorAt(3, 1);
}

TEST_F(PromptedInputTest, EchoWrapsAtColumnEighty) {
  const std::string prompt(70, 'P');
  devices.keyboard.type("0123456789");  // no Enter: the screen as it is while typing
  EXPECT_THROW(promptedInput(io, prompt, line), ProgramStop);
  EXPECT_EQ(screen(), screenOf({prompt + "? 01234567", "89"}));
  expectCursorAt(2, 3);
}

// "P...P? 01234567" ends in column 80; the erase of its last character
// crosses from column 1 back to column 80 of the row above.
TEST_F(PromptedInputTest, EraseCrossesFromColumnOneToColumnEightyOfTheRowAbove) {
  const std::string prompt(70, 'P');
  devices.keyboard.type("0123456789\b\b\b");
  EXPECT_THROW(promptedInput(io, prompt, line), ProgramStop);
  EXPECT_EQ(screen(), screenOf({prompt + "? 0123456"}));
  expectCursorAt(1, 80);
}

TEST_F(PromptedInputTest, TypingGoesOnAfterAnEraseAcrossRows) {
  const std::string prompt(70, 'P');
  devices.keyboard.type("0123456789\b\b\b");
  devices.keyboard.pressCursorLeft();
  devices.keyboard.type("xy\r");
  promptedInput(io, prompt, line);
  EXPECT_EQ(line.text(), "012345xy");
  EXPECT_EQ(screen(), screenOf({prompt + "? 012345xy"}));
  // The "y" in column 80 wrapped the echo; Enter's line end follows that.
  expectCursorAt(3, 1);
}

TEST_F(PromptedInputTest, EscapeErasesAcrossRows) {
  devices.keyboard.type(std::string(200, 'x'));
  devices.keyboard.press(27);
  EXPECT_THROW(promptedInput(io, "Name", line), ProgramStop);
  EXPECT_EQ(screen(), screenOf({"Name?"}));
  expectCursorAt(1, 7);
}

TEST_F(PromptedInputTest, EchoOnTheLastScrollingRowScrollsAndEraseFollows) {
  for (int i = 1; i < platform::ScrollRows; ++i) {
    writeText(io, Device::Console, "row " + std::to_string(i));
    endLine(io, Device::Console);
  }
  const std::string prompt(76, 'P');
  // "ab" ends in column 80 of row 24 and scrolls; the third Backspace goes
  // back up to the "b" on row 23.
  devices.keyboard.type("abcd\b\b\bZ\r");
  promptedInput(io, prompt, line);
  EXPECT_EQ(line.text(), "aZ");
  Screen expected;
  for (int i = 3; i < platform::ScrollRows; ++i) expected.push_back("row " + std::to_string(i));
  expected.push_back(prompt + "? aZ");
  EXPECT_EQ(screen(), screenOf(expected));
  expectCursorAt(24, 1);
  EXPECT_EQ(devices.screen.scrollCount(), 2);
}

TEST_F(PromptedInputTest, EachInputStartsAFreshLine) {
  EXPECT_EQ(input("A", "41,30,15\r"), "41,30,15");
  EXPECT_EQ(takeNumber(line), 41);
  EXPECT_EQ(input("B", "7\r"), "7");
  EXPECT_EQ(line.readPosition, 0u);
  EXPECT_EQ(takeNumber(line), 7);
  EXPECT_EQ(takeNumber(line), 0);
  EXPECT_EQ(screen(), screenOf({"A? 41,30,15", "B? 7"}));
}

TEST_F(PromptedInputTest, KeysAfterEnterWaitForTheNextRead) {
  EXPECT_EQ(input("A", "12\r34\r"), "12");
  EXPECT_EQ(devices.keyboard.keysLeft(), 3u);
  promptedInput(io, "B", line);
  EXPECT_EQ(line.text(), "34");
}

}  // namespace
}  // namespace aimchart
