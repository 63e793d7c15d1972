#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "posix/output_screen.h"
#include "posix/screen_writer.h"
#include "posix/terminal_size.h"

namespace aimchart::platform {

class StopSignals;

// The console on a terminal, drawn with the common ANSI escape sequences.
// Rows 1 to 24 are the terminal's scrolling region and its automatic wrap is
// off, so the text layer's explicit cursor moves alone place the text, and a
// terminal wider or taller than 80 by 25 shows the same screen in its top left
// corner. Output is collected in one buffer and written on flush(), when the
// buffer is full, and when the screen is restored.
//
// The screen keeps its own picture of the 80 x 25 cells, the cursor and its
// visibility, so that after a suspension or a resize the terminal can be
// repainted as it was.
class TerminalScreen final : public OutputScreen {
 public:
  static constexpr std::size_t BufferSize = ScreenWriter::BufferSize;

  // terminalRows: the rows the terminal has; with fewer than 25 the last
  // row of the screen, which only ever holds blanks, is left out. fd is
  // best non-blocking; the waits for it then watch `signals`.
  TerminalScreen(int fd, int terminalRows, StopSignals* signals = nullptr);
  // Restores the terminal if restore() has not been called.
  ~TerminalScreen() override;
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  void clear() override;
  void putChar(char c) override;
  void moveCursor(int row, int column) override;
  void setCursorVisible(bool visible) override;
  void scrollUp() override;
  void flush() override;

  void bell() override;

  // Gives the terminal back as it was: the whole screen scrolls again, lines
  // wrap again, the cursor shows where the program left it. The screen's
  // content stays; when the cursor stands inside a line, it goes on to a
  // fresh line so that whatever follows starts at the left margin.
  void restore() override;
  // As restore(), with the cursor on the screen's last row, where the shell
  // then writes; the program's picture stays for the repaint.
  void suspend() override;
  void redraw(std::optional<TerminalSize> size) override;
  bool held() const override { return held_; }

  // The character in a cell of the program's picture, rows and columns from 1.
  char cell(int row, int column) const {
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }

 private:
  void appendMove(int row, int column);
  // Where the terminal's cursor stands for the program's cursor.
  int shownColumn() const { return column_ <= ScreenColumns ? column_ : ScreenColumns; }
  void paint();

  ScreenWriter out_;
  bool hasLastRow_;
  bool restored_ = false;
  bool held_ = false;
  int row_ = 1;
  // Column of the cursor; one past the last column after a character was
  // written there, where a terminal may hold its cursor on that column or
  // past it.
  int column_ = 1;
  bool cursorVisible_ = false;
  std::array<std::array<char, ScreenColumns>, ScreenRows> cells_{};
};

}  // namespace aimchart::platform
