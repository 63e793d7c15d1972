#include "posix/terminal_screen.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <charconv>

#include "posix/wait_ready.h"

namespace aimchart::platform {

namespace {

constexpr std::string_view Escape = "\x1b[";
// Rows 1 to 24 scroll, automatic wrap off, cursor hidden.
constexpr std::string_view SetUp = "\x1b[1;24r\x1b[?7l\x1b[?25l";
// The whole screen scrolls, automatic wrap on, cursor shown.
constexpr std::string_view Restore = "\x1b[r\x1b[?7h\x1b[?25h";
constexpr std::string_view ClearAll = "\x1b[H\x1b[2J";
// Index: at the bottom of the scrolling region, scrolls the region up.
constexpr std::string_view Index =
    "\x1b"
    "D";
constexpr std::chrono::milliseconds PollSlice{100};

}  // namespace

TerminalScreen::TerminalScreen(int fd, int terminalRows)
    : fd_(fd), hasLastRow_(terminalRows >= ScreenRows) {
  // Setting the scrolling region puts the cursor on row 1, column 1.
  append(SetUp);
}

TerminalScreen::~TerminalScreen() {
  restore();
}

void TerminalScreen::clear() {
  append(ClearAll);
  row_ = 1;
  column_ = 1;
}

void TerminalScreen::putChar(char c) {
  const bool visible = column_ <= ScreenColumns && (row_ < ScreenRows || hasLastRow_);
  if (visible) {
    if (size_ == buffer_.size()) flush();
    buffer_[size_++] = c;
  }
  ++column_;
}

void TerminalScreen::moveCursor(int row, int column) {
  if (row == row_ && column == column_ && column_ <= ScreenColumns) return;
  row_ = row;
  column_ = column;
  appendMove(row, column);
}

void TerminalScreen::setCursorVisible(bool visible) {
  append(visible ? "\x1b[?25h" : "\x1b[?25l");
}

void TerminalScreen::scrollUp() {
  appendMove(ScrollRows, 1);
  append(Index);
  appendMove(row_, column_ <= ScreenColumns ? column_ : ScreenColumns);
}

void TerminalScreen::flush() {
  std::size_t sent = 0;
  while (sent < size_) {
    const ssize_t written = ::write(fd_, buffer_.data() + sent, size_ - sent);
    if (written > 0) {
      sent += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && errno == EAGAIN) {
      // The screen's writes do not look for the stop signals: the restored
      // screen must still reach the terminal after one.
      waitReady(fd_, POLLOUT, NoDeadline, PollSlice, nullptr);
    } else {
      // The terminal has gone away; there is no one left to show anything to.
      break;
    }
  }
  size_ = 0;
}

void TerminalScreen::bell() {
  append("\a");
}

void TerminalScreen::restore() {
  if (restored_) return;
  restored_ = true;
  append(Restore);
  // Resetting the scrolling region homes the cursor; it goes back to where
  // the program left it.
  appendMove(row_, column_ <= ScreenColumns ? column_ : ScreenColumns);
  if (column_ != 1) append("\r\n");
  flush();
}

void TerminalScreen::append(std::string_view text) {
  if (size_ + text.size() > buffer_.size()) flush();
  for (char c : text) buffer_[size_++] = c;
}

void TerminalScreen::appendNumber(int value) {
  std::array<char, 12> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  append(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void TerminalScreen::appendMove(int row, int column) {
  append(Escape);
  appendNumber(row);
  append(";");
  appendNumber(column);
  append("H");
}

}  // namespace aimchart::platform
