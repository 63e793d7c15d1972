#include "posix/terminal_keyboard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_stop.h"
#include "posix/pseudo_terminal.h"

namespace aimchart::platform {
namespace {

// Keys written compactly: a character as its code, "<" cursor-left, "-" a key
// without a character.
std::string describe(const Key& key) {
  if (key.kind == KeyKind::CursorLeft) return "<";
  if (key.kind == KeyKind::NoCharacter) return "-";
  return std::to_string(key.code);
}

// Reads the given number of keys, then looks for the stop that follows if
// asked to; returns the stop's exit status, if one came.
std::optional<int> readKeys(TerminalKeyboard& keyboard, std::size_t count,
                            std::vector<std::string>& keys, bool untilStop) {
  try {
    while (keys.size() < count) keys.push_back(describe(keyboard.waitKey()));
    if (untilStop) keys.push_back(describe(keyboard.waitKey()));
  } catch (const ProgramStop& stop) {
    return stop.exitStatus;
  }
  return std::nullopt;
}

class Pipe {
 public:
  Pipe() {
    if (pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
  }
  ~Pipe() {
    closeWriteEnd();
    close(ends_[0]);
  }
  int readEnd() const { return ends_[0]; }
  void send(std::string_view bytes) {
    if (write(ends_[1], bytes.data(), bytes.size()) < 0) ADD_FAILURE() << "write";
  }
  void closeWriteEnd() {
    if (ends_[1] >= 0) close(ends_[1]);
    ends_[1] = -1;
  }

 private:
  int ends_[2];
};

TEST(TerminalKeyboard, ScriptBytesAreKeysThenTheInputEnds) {
  StopSignals signals;
  Pipe input;
  input.send("N1,2\r\n\x1b[D\n");
  input.closeWriteEnd();
  TerminalKeyboard keyboard(input.readEnd(), signals);
  EXPECT_FALSE(keyboard.onTerminal());
  std::vector<std::string> keys;
  EXPECT_EQ(readKeys(keyboard, 9, keys, true), ExitEndOfInput);
  EXPECT_EQ(keys, (std::vector<std::string>{"78", "49", "44", "50", "13", "27", "91", "68", "13"}));
  // Once ended, it stays ended.
  EXPECT_EQ(readKeys(keyboard, keys.size() + 1, keys, false), ExitEndOfInput);
}

TEST(TerminalKeyboard, StopSignalEndsTheWait) {
  StopSignals signals;
  Pipe input;
  TerminalKeyboard keyboard(input.readEnd(), signals);
  raise(SIGINT);
  std::vector<std::string> keys;
  EXPECT_EQ(readKeys(keyboard, 1, keys, false), ExitSignalBase + SIGINT);
  EXPECT_TRUE(keys.empty());
}

TEST(TerminalKeyboard, TerminalKeysDecodedAndTypeAheadKept) {
  StopSignals signals;
  test::PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  // Typed before the keyboard takes over the terminal.
  pty.type("ab");
  TerminalKeyboard keyboard(pty.terminal, signals);
  EXPECT_TRUE(keyboard.onTerminal());
  pty.type("\x7f\r\x1b[D\x1bOD\x1b[1;5C\x1b[15~");
  std::vector<std::string> keys;
  EXPECT_EQ(readKeys(keyboard, 8, keys, false), std::nullopt);
  EXPECT_EQ(keys, (std::vector<std::string>{"97", "98", "8", "13", "<", "<", "-", "-"}));
}

TEST(TerminalKeyboard, LoneEscapeAfterTheShortWait) {
  StopSignals signals;
  test::PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  TerminalKeyboard keyboard(pty.terminal, signals);
  pty.type("\x1b");
  std::vector<std::string> keys;
  EXPECT_EQ(readKeys(keyboard, 1, keys, false), std::nullopt);
  pty.type("z");
  EXPECT_EQ(readKeys(keyboard, 2, keys, false), std::nullopt);
  EXPECT_EQ(keys, (std::vector<std::string>{"27", "122"}));
}

TEST(TerminalKeyboard, TerminalGoneEndsTheInput) {
  StopSignals signals;
  test::PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  TerminalKeyboard keyboard(pty.terminal, signals);
  pty.type("q");
  std::vector<std::string> keys;
  EXPECT_EQ(readKeys(keyboard, 1, keys, false), std::nullopt);
  close(pty.emulator);
  pty.emulator = -1;
  EXPECT_EQ(readKeys(keyboard, 2, keys, false), ExitEndOfInput);
  EXPECT_EQ(keys, (std::vector<std::string>{"113"}));
}

TEST(TerminalKeyboard, SettingsComeBackOnRestore) {
  StopSignals signals;
  test::PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  termios before{};
  ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
  TerminalKeyboard keyboard(pty.terminal, signals);
  termios during{};
  ASSERT_EQ(tcgetattr(pty.terminal, &during), 0);
  EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u);
  keyboard.restore();
  termios after{};
  ASSERT_EQ(tcgetattr(pty.terminal, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
}

}  // namespace
}  // namespace aimchart::platform
