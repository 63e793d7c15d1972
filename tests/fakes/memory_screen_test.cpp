#include "fakes/memory_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace aimchart::platform {
namespace {

void writeAt(MemoryScreen& screen, int row, const std::string& text) {
  screen.moveCursor(row, 1);
  for (char c : text) screen.putChar(c);
}

TEST(MemoryScreen, ScrollMovesRowsOneToTwentyFourAndKeepsRowTwentyFive) {
  MemoryScreen screen;
  for (int row = 1; row <= ScreenRows; ++row) writeAt(screen, row, "row " + std::to_string(row));
  screen.moveCursor(24, 7);
  screen.scrollUp();
  EXPECT_EQ(screen.trimmedRow(1), "row 2");
  EXPECT_EQ(screen.trimmedRow(23), "row 24");
  EXPECT_EQ(screen.row(24), std::string(80, ' '));
  EXPECT_EQ(screen.trimmedRow(25), "row 25");
  EXPECT_EQ(screen.cursorRow(), 24);
  EXPECT_EQ(screen.cursorColumn(), 7);
  EXPECT_EQ(screen.scrollCount(), 1);
}

TEST(MemoryScreen, ClearBlanksEveryCellAndHomesTheCursor) {
  MemoryScreen screen;
  writeAt(screen, 25, "last");
  screen.clear();
  for (int row = 1; row <= ScreenRows; ++row) EXPECT_EQ(screen.trimmedRow(row), "") << row;
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.clearCount(), 1);
}

TEST(MemoryScreen, WritingPastColumnEightyOrLeavingTheScreenIsRefused) {
  MemoryScreen screen;
  writeAt(screen, 3, std::string(80, 'x'));
  EXPECT_EQ(screen.cursorColumn(), 81);
  EXPECT_THROW(screen.putChar('y'), std::logic_error);
  EXPECT_EQ(screen.cell(3, 80), 'x');
  EXPECT_EQ(screen.trimmedRow(4), "");
  EXPECT_THROW(screen.moveCursor(26, 1), std::logic_error);
  EXPECT_THROW(screen.moveCursor(1, 0), std::logic_error);
  EXPECT_THROW(screen.moveCursor(1, 81), std::logic_error);
}

}  // namespace
}  // namespace aimchart::platform
