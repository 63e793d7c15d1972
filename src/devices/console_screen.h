#pragma once

namespace aimchart::platform {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;
// Rows 1 to ScrollRows scroll; the last row is written only by clear().
inline constexpr int ScrollRows = 24;

// The text screen, 80 columns by 25 rows, rows and columns counted from 1.
// The text layer keeps the cursor position itself and tells the screen where
// to go; the screen never wraps or scrolls on its own.
class ConsoleScreen {
 public:
  virtual ~ConsoleScreen() = default;
  // Every cell blank, cursor to row 1, column 1.
  virtual void clear() = 0;
  // Writes one character in the cell under the cursor and moves the cursor one
  // column right. After column 80 the caller moves the cursor before the next
  // character.
  virtual void putChar(char c) = 0;
  virtual void moveCursor(int row, int column) = 0;
  virtual void setCursorVisible(bool visible) = 0;
  // Rows 2 to 24 move up to rows 1 to 23, row 24 becomes blank; row 25 and the
  // cursor stay where they are.
  virtual void scrollUp() = 0;
  // Hands any buffered output to the device; called before every key wait.
  virtual void flush() {}
};

}  // namespace aimchart::platform
