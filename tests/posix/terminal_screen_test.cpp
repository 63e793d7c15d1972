#include "posix/terminal_screen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

namespace aimchart::platform {
namespace {

// What a screen on a terminal of the given rows writes: set-up, the
// operations, and the restore when it goes out of scope.
class ScreenOutput {
 public:
  ScreenOutput() {
    if (pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
    fcntl(ends_[0], F_SETFL, O_NONBLOCK);
  }
  ~ScreenOutput() {
    close(ends_[0]);
    close(ends_[1]);
  }
  int fd() const { return ends_[1]; }
  std::string written() {
    std::string bytes;
    char chunk[4096];
    ssize_t count;
    while ((count = read(ends_[0], chunk, sizeof chunk)) > 0) {
      bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
  }

 private:
  int ends_[2];
};

constexpr const char* SetUpSequence = "\x1b[1;24r\x1b[?7l\x1b[?25l";
constexpr const char* RestoreSequence = "\x1b[r\x1b[?7h\x1b[?25h";

struct ScreenCase {
  const char* what;
  int terminalRows;
  std::function<void(TerminalScreen&)> operations;
  std::string between;  // what comes between the set-up and the restore
  std::string end;      // cursor placement after the restore

  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.what; }
};

class TerminalScreenOutput : public testing::TestWithParam<ScreenCase> {};

TEST_P(TerminalScreenOutput, Sequences) {
  const ScreenCase& c = GetParam();
  ScreenOutput output;
  {
    TerminalScreen screen(output.fd(), c.terminalRows);
    c.operations(screen);
  }
  EXPECT_EQ(output.written(), SetUpSequence + c.between + RestoreSequence + c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TerminalScreenOutput,
    testing::Values(ScreenCase{"clear", 25, [](TerminalScreen& s) { s.clear(); }, "\x1b[H\x1b[2J",
                               "\x1b[1;1H"},
                    ScreenCase{"characters at a position, cursor in the line at the end", 25,
                               [](TerminalScreen& s) {
                                 s.moveCursor(12, 5);
                                 s.putChar('a');
                                 s.putChar('b');
                               },
                               "\x1b[12;5Hab", "\x1b[12;7H\r\n"},
                    ScreenCase{"a move to where the cursor stands is left out", 25,
                               [](TerminalScreen& s) {
                                 s.moveCursor(3, 1);
                                 s.putChar('x');
                                 s.moveCursor(3, 2);
                                 s.putChar('y');
                               },
                               "\x1b[3;1Hxy", "\x1b[3;3H\r\n"},
                    ScreenCase{"column 80 written, the next character waits for a move", 25,
                               [](TerminalScreen& s) {
                                 s.moveCursor(5, 80);
                                 s.putChar('z');
                                 s.putChar('!');
                                 s.moveCursor(5, 80);
                                 s.moveCursor(6, 1);
                               },
                               "\x1b[5;80Hz\x1b[5;80H\x1b[6;1H", "\x1b[6;1H"},
                    ScreenCase{"scrolling rows 1 to 24 keeps the cursor", 25,
                               [](TerminalScreen& s) {
                                 s.moveCursor(24, 10);
                                 s.scrollUp();
                               },
                               "\x1b[24;10H\x1b[24;1H\x1b"
                               "D\x1b[24;10H",
                               "\x1b[24;10H\r\n"},
                    ScreenCase{"cursor shown and hidden", 25,
                               [](TerminalScreen& s) {
                                 s.setCursorVisible(true);
                                 s.setCursorVisible(false);
                               },
                               "\x1b[?25h\x1b[?25l", "\x1b[1;1H"},
                    ScreenCase{"bell in the stream", 25, [](TerminalScreen& s) { s.bell(); }, "\a",
                               "\x1b[1;1H"},
                    ScreenCase{"row 25 left out on a terminal of 24 rows", 24,
                               [](TerminalScreen& s) {
                                 s.moveCursor(25, 1);
                                 s.putChar(' ');
                                 s.moveCursor(24, 1);
                                 s.putChar('w');
                               },
                               "\x1b[25;1H\x1b[24;1Hw", "\x1b[24;2H\r\n"},
                    ScreenCase{"row 25 written on a terminal of 25 rows", 25,
                               [](TerminalScreen& s) {
                                 s.moveCursor(25, 1);
                                 s.putChar(' ');
                               },
                               "\x1b[25;1H ", "\x1b[25;2H\r\n"}));

TEST(TerminalScreen, NothingReachesTheTerminalBeforeFlush) {
  ScreenOutput output;
  TerminalScreen screen(output.fd(), 25);
  screen.clear();
  screen.putChar('a');
  EXPECT_EQ(output.written(), "");
  screen.flush();
  EXPECT_EQ(output.written(), std::string(SetUpSequence) + "\x1b[H\x1b[2Ja");
  screen.restore();
  EXPECT_EQ(output.written(), std::string(RestoreSequence) + "\x1b[1;2H\r\n");
  screen.restore();
  EXPECT_EQ(output.written(), "");
}

TEST(TerminalScreen, OutputBeyondTheBufferArrivesInOrder) {
  ScreenOutput output;
  std::string expected = SetUpSequence;
  std::string got;
  {
    TerminalScreen screen(output.fd(), 25);
    for (int i = 0; i < 3 * static_cast<int>(TerminalScreen::BufferSize) / 80; ++i) {
      const int row = 1 + i % 24;
      screen.moveCursor(row, 1);
      // The screen starts with its cursor on row 1, column 1.
      if (i > 0) expected += "\x1b[" + std::to_string(row) + ";1H";
      for (int column = 0; column < 80; ++column) {
        const char c = static_cast<char>('a' + (i + column) % 26);
        screen.putChar(c);
        expected += c;
      }
      // The pipe holds only so much; read as it goes.
      got += output.written();
    }
  }
  got += output.written();
  ASSERT_GE(got.size(), expected.size());
  const auto mismatch = std::mismatch(expected.begin(), expected.end(), got.begin());
  EXPECT_EQ(mismatch.first - expected.begin(), static_cast<long>(expected.size()))
      << "first difference";
}

}  // namespace
}  // namespace aimchart::platform

namespace aimchart::platform {
namespace {

TEST(TerminalScreen, SuspensionGivesTheTerminalBackAndTheRedrawRepaintsThePicture) {
  ScreenOutput output;
  TerminalScreen screen(output.fd(), 25);
  screen.clear();
  screen.moveCursor(12, 6);
  for (char c : std::string("Name? ab")) screen.putChar(c);
  screen.setCursorVisible(true);
  screen.moveCursor(24, 1);
  screen.putChar('z');
  screen.scrollUp();
  screen.moveCursor(11, 14);
  screen.flush();
  output.written();

  screen.suspend();
  EXPECT_EQ(output.written(), std::string(RestoreSequence) + "\x1b[25;1H");
  screen.redraw(TerminalSize{80, 25});
  // Set up again, cleared, each row with text, then the cursor as it was.
  EXPECT_EQ(output.written(), std::string(SetUpSequence) +
                                  "\x1b[H\x1b[2J\x1b[11;1H     Name? ab\x1b[23;1Hz\x1b[11;14H\x1b[?25h");
  EXPECT_EQ(screen.cell(11, 6), 'N');
  EXPECT_EQ(screen.cell(24, 1), ' ');
}

TEST(TerminalScreen, TooSmallATerminalIsAskedToGrowAndTheScreenHeldMeanwhile) {
  ScreenOutput output;
  TerminalScreen screen(output.fd(), 25);
  screen.moveCursor(3, 1);
  screen.putChar('a');
  screen.flush();
  output.written();

  screen.redraw(TerminalSize{60, 20});
  EXPECT_TRUE(screen.held());
  const std::string request = output.written();
  EXPECT_NE(request.find("Enlarge the terminal to 80 x 24 or more (now 60 x 20)"),
            std::string::npos)
      << request;
  // Held: the picture changes, the terminal gets nothing.
  screen.putChar('b');
  screen.flush();
  EXPECT_EQ(output.written(), "");
  screen.redraw(TerminalSize{80, 24});
  EXPECT_FALSE(screen.held());
  EXPECT_EQ(output.written(),
            std::string(SetUpSequence) + "\x1b[H\x1b[2J\x1b[3;1Hab\x1b[3;3H");
}

}  // namespace
}  // namespace aimchart::platform
