#include "posix/terminal_raw_mode.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "posix/pseudo_terminal.h"

namespace aimchart::platform {
namespace {

bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

std::string readAvailable(int fd) {
  std::string bytes;
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, 1000) == 1 && (ready.revents & POLLIN) != 0) {
    char chunk[64];
    const ssize_t count = read(fd, chunk, sizeof chunk);
    if (count <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(count));
    ready.revents = 0;
    if (poll(&ready, 1, 0) != 1) break;
  }
  return bytes;
}

TEST(TerminalRawMode, KeysOneByOneWithoutEchoCtrlCAndCtrlZStillSignal) {
  termios cooked{};
  cfmakeraw(&cooked);
  cooked.c_iflag |= ICRNL | IXON;
  cooked.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
  const termios raw = rawSettings(cooked);
  EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | IEXTEN), 0u);
  EXPECT_NE(raw.c_lflag & ISIG, 0u);
  // Keys typed ahead of Ctrl+Z are still there when the program goes on.
  EXPECT_NE(raw.c_lflag & NOFLSH, 0u);
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VINTR], cooked.c_cc[VINTR]);
  EXPECT_EQ(raw.c_cc[VQUIT], static_cast<cc_t>(_POSIX_VDISABLE));
  EXPECT_EQ(raw.c_cc[VSUSP], cooked.c_cc[VSUSP]);
}

TEST(TerminalRawMode, KeysTypedAheadSurviveAndSettingsComeBack) {
  test::PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  termios before{};
  ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
  ASSERT_NE(before.c_lflag & ICANON, 0u);

  // Typed while the terminal still edits lines: an unfinished line.
  pty.type("ab");
  {
    TerminalRawMode mode(pty.terminal);
    ASSERT_TRUE(mode.active());
    termios during{};
    ASSERT_EQ(tcgetattr(pty.terminal, &during), 0);
    EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u);
    pty.type("c");
    EXPECT_EQ(readAvailable(pty.terminal), "abc");
  }
  termios after{};
  ASSERT_EQ(tcgetattr(pty.terminal, &after), 0);
  EXPECT_TRUE(sameSettings(before, after));
}

TEST(TerminalRawMode, RestoredOnlyOnce) {
  test::PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  termios before{};
  ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
  {
    TerminalRawMode mode(pty.terminal);
    mode.restore();
    EXPECT_FALSE(mode.active());
    // Settings made after the restore are not undone on destruction.
    termios changed = before;
    changed.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ASSERT_EQ(tcsetattr(pty.terminal, TCSANOW, &changed), 0);
  }
  termios after{};
  ASSERT_EQ(tcgetattr(pty.terminal, &after), 0);
  EXPECT_EQ(after.c_lflag & ECHO, 0u);
}

TEST(TerminalRawMode, NoTerminalNoMode) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  TerminalRawMode mode(ends[0]);
  EXPECT_FALSE(mode.active());
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace aimchart::platform
