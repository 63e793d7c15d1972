#include "posix/terminal_size.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "posix/pseudo_terminal.h"

namespace aimchart::platform {
namespace {

TEST(TerminalSize, ScreenFitsFrom80ColumnsAnd24Rows) {
  struct Case {
    int columns;
    int rows;
    bool fits;
  };
  for (const Case& c :
       {Case{80, 25, true}, Case{80, 24, true}, Case{100, 25, true}, Case{200, 60, true},
        Case{79, 25, false}, Case{80, 23, false}, Case{40, 12, false}}) {
    EXPECT_EQ(sizeProblem({c.columns, c.rows}).empty(), c.fits) << c.columns << "x" << c.rows;
  }
}

TEST(TerminalSize, ProblemNamesBothSizes) {
  EXPECT_EQ(sizeProblem({70, 20}),
            "the terminal has 70 columns and 20 rows; the program needs at least 80 columns and "
            "24 rows");
}

TEST(TerminalSize, ReadFromTheTerminal) {
  test::PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  pty.resize(100, 30);
  const std::optional<TerminalSize> size = terminalSize(pty.terminal);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->columns, 100);
  EXPECT_EQ(size->rows, 30);

  // A terminal that tells no size is not refused for its size.
  pty.resize(0, 0);
  EXPECT_EQ(terminalSize(pty.terminal), std::nullopt);

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  EXPECT_EQ(terminalSize(ends[1]), std::nullopt);
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace aimchart::platform
