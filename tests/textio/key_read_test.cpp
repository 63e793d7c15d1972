#include "textio/key_read.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "fakes/test_platform.h"
#include "fakes/watching_keyboard.h"
#include "textio/input_line.h"
#include "textio/prompted_input.h"

namespace aimchart {
namespace {

using platform::Key;
using platform::KeyKind;

class ReadKeyTest : public testing::Test {
 protected:
  ReadKeyTest() {
    clearScreen(io);
    devices.screen.setCursorVisible(false);
  }

  void press(Key key) {
    switch (key.kind) {
      case KeyKind::Character:
        devices.keyboard.press(key.code);
        break;
      case KeyKind::CursorLeft:
        devices.keyboard.pressCursorLeft();
        break;
      case KeyKind::NoCharacter:
        devices.keyboard.pressNoCharacter();
        break;
    }
  }

  test::TestPlatform devices;
  TextIo io{devices.platform};
};

struct KeyCase {
  std::string_view name;
  Key key;
  unsigned char code;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadKeyCodes : public ReadKeyTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ReadKeyCodes, GiveTheKeysCodeWithoutEcho) {
  press(GetParam().key);
  EXPECT_EQ(static_cast<unsigned char>(readKey(io)), GetParam().code);
  for (int row = 1; row <= platform::ScreenRows; ++row) {
    EXPECT_EQ(devices.screen.trimmedRow(row), "") << "row " << row;
  }
  EXPECT_EQ(devices.screen.characterCount(), 0);
  EXPECT_FALSE(devices.screen.cursorVisible());
  EXPECT_EQ(devices.screen.cursorRow(), 1);
  EXPECT_EQ(devices.screen.cursorColumn(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ReadKeyCodes,
                         testing::Values(KeyCase{"LowerY", {KeyKind::Character, 'y'}, 'y'},
                                         KeyCase{"UpperY", {KeyKind::Character, 'Y'}, 'Y'},
                                         KeyCase{"Enter", {KeyKind::Character, 13}, 13},
                                         KeyCase{"Escape", {KeyKind::Character, 27}, 27},
                                         KeyCase{"Backspace", {KeyKind::Character, 8}, 8},
                                         KeyCase{"CtrlC", {KeyKind::Character, 3}, 3},
                                         KeyCase{"CodeZero", {KeyKind::Character, 0}, 0},
                                         KeyCase{"Code255", {KeyKind::Character, 255}, 255},
                                         KeyCase{"FunctionKey", {KeyKind::NoCharacter, 0}, 0},
                                         KeyCase{"CursorLeft", {KeyKind::CursorLeft, 0}, 0}));

TEST_F(ReadKeyTest, AKeyWithoutCharacterGivesZeroOnce) {
  devices.keyboard.pressNoCharacter();
  devices.keyboard.type("y");
  devices.keyboard.pressCursorLeft();
  devices.keyboard.type("n");
  EXPECT_EQ(readKey(io), '\0');
  EXPECT_EQ(readKey(io), 'y');
  EXPECT_EQ(readKey(io), '\0');
  EXPECT_EQ(readKey(io), 'n');
  EXPECT_EQ(devices.keyboard.keysLeft(), 0u);
}

TEST_F(ReadKeyTest, OutputIsFlushedBeforeEachWait) {
  devices.keyboard.type("ab");
  test::WatchingKeyboard watched(devices.keyboard, devices.screen);
  TextIo watchedIo(platform::Platform{devices.screen, watched, devices.printer, devices.speaker});
  readKey(watchedIo);
  readKey(watchedIo);
  EXPECT_TRUE(watched.flushedBeforeEveryWait());
}

// Keys typed while the program is busy wait for the next reads, in order,
// whichever kind of read comes first.
TEST_F(ReadKeyTest, TypeAheadIsConsumedInOrder) {
  devices.keyboard.type("n41,30,15\rYx\ry");
  EXPECT_EQ(readKey(io), 'n');
  InputLine line;
  promptedInput(io, "     Latitude (D,M,S)", line);
  EXPECT_EQ(line.text(), "41,30,15");
  EXPECT_EQ(readKey(io), 'Y');
  promptedInput(io, "Again", line);
  EXPECT_EQ(line.text(), "x");
  EXPECT_EQ(readKey(io), 'y');
  EXPECT_EQ(devices.screen.trimmedRow(1), "     Latitude (D,M,S)? 41,30,15");
  EXPECT_EQ(devices.screen.trimmedRow(2), "Again? x");
}

}  // namespace
}  // namespace aimchart
