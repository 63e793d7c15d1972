#include "fakes/scripted_keyboard.h"

#include <gtest/gtest.h>

#include "core/program_stop.h"

namespace aimchart::platform {
namespace {

TEST(ScriptedKeyboard, HandsOutKeysInOrderThenEndsTheInput) {
  ScriptedKeyboard keyboard;
  keyboard.type("y\r");
  keyboard.pressCursorLeft();
  keyboard.pressNoCharacter();
  keyboard.press(255);

  Key key = keyboard.waitKey();
  EXPECT_EQ(key.kind, KeyKind::Character);
  EXPECT_EQ(key.code, 'y');
  EXPECT_EQ(keyboard.waitKey().code, 13);
  EXPECT_EQ(keyboard.waitKey().kind, KeyKind::CursorLeft);
  EXPECT_EQ(keyboard.waitKey().kind, KeyKind::NoCharacter);
  key = keyboard.waitKey();
  EXPECT_EQ(key.kind, KeyKind::Character);
  EXPECT_EQ(key.code, 255);
  EXPECT_EQ(keyboard.keysLeft(), 0u);

  try {
    keyboard.waitKey();
    FAIL() << "no end of input";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exitStatus, ExitEndOfInput);
  }
}

TEST(ScriptedKeyboard, KeysQueuedAfterReadingStillCome) {
  ScriptedKeyboard keyboard;
  keyboard.type("a");
  EXPECT_EQ(keyboard.waitKey().code, 'a');
  keyboard.type("b");
  EXPECT_EQ(keyboard.waitKey().code, 'b');
  EXPECT_EQ(keyboard.keysRead(), 2u);
}

}  // namespace
}  // namespace aimchart::platform
