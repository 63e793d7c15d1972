#pragma once

#include <array>
#include <string>

#include "devices/console_screen.h"

namespace aimchart::platform {

// A console screen held in memory: the 80 x 25 cells, the cursor and its
// visibility, and counts of the calls that leave no trace in the cells. A
// character written past column 80, or a cursor sent off the screen, is a
// fault of the caller and throws std::logic_error.
class MemoryScreen final : public ConsoleScreen {
 public:
  MemoryScreen();

  void clear() override;
  void putChar(char c) override;
  void moveCursor(int row, int column) override;
  void setCursorVisible(bool visible) override;
  void scrollUp() override;
  void flush() override { ++flushes_; }

  // Row 1 to 25, all 80 cells.
  std::string row(int row) const;
  // The same without its trailing spaces.
  std::string trimmedRow(int row) const;
  char cell(int row, int column) const;
  // Column 81 after a character was written in column 80.
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool cursorVisible() const { return cursorVisible_; }
  int clearCount() const { return clears_; }
  int scrollCount() const { return scrolls_; }
  int flushCount() const { return flushes_; }
  // Characters written since the screen was made.
  long characterCount() const { return characters_; }

 private:
  std::array<std::array<char, ScreenColumns>, ScreenRows> cells_;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = true;
  int clears_ = 0;
  int scrolls_ = 0;
  int flushes_ = 0;
  long characters_ = 0;
};

}  // namespace aimchart::platform
