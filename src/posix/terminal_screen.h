#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "devices/console_screen.h"

namespace aimchart::platform {

// The console on a terminal, drawn with the common ANSI escape sequences.
// Rows 1 to 24 are the terminal's scrolling region and its automatic wrap is
// off, so the text layer's explicit cursor moves alone place the text, and a
// terminal wider or taller than 80 by 25 shows the same screen in its top left
// corner. Output is collected in one buffer and written on flush(), when the
// buffer is full, and when the screen is restored.
class TerminalScreen final : public ConsoleScreen {
 public:
  static constexpr std::size_t BufferSize = 8192;

  // terminalRows: the rows the terminal has; with fewer than 25 the last
  // row of the screen, which only ever holds blanks, is left out.
  TerminalScreen(int fd, int terminalRows);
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

  // The terminal's bell, sent with the rest of the output.
  void bell();

  // Gives the terminal back as it was: the whole screen scrolls again, lines
  // wrap again, the cursor shows where the program left it. The screen's
  // content stays; when the cursor stands inside a line, it goes on to a
  // fresh line so that whatever follows starts at the left margin.
  void restore();

 private:
  void append(std::string_view text);
  void appendNumber(int value);
  void appendMove(int row, int column);

  int fd_;
  bool hasLastRow_;
  bool restored_ = false;
  int row_ = 1;
  // Column of the cursor; one past the last column after a character was
  // written there, where a terminal may hold its cursor on that column or
  // past it.
  int column_ = 1;
  std::array<char, BufferSize> buffer_{};
  std::size_t size_ = 0;
};

}  // namespace aimchart::platform
