#include "posix/terminal_screen.h"

#include <string>

namespace aimchart::platform {

namespace {

constexpr std::string_view Escape = "\x1b[";
// Rows 1 to 24 scroll, automatic wrap off, cursor hidden.
constexpr std::string_view SetUp = "\x1b[1;24r\x1b[?7l\x1b[?25l";
// The whole screen scrolls, automatic wrap on, cursor shown.
constexpr std::string_view Restore = "\x1b[r\x1b[?7h\x1b[?25h";
constexpr std::string_view ClearAll = "\x1b[H\x1b[2J";
constexpr std::string_view ShowCursor = "\x1b[?25h";
constexpr std::string_view HideCursor = "\x1b[?25l";
// Index: at the bottom of the scrolling region, scrolls the region up.
constexpr std::string_view Index =
    "\x1b"
    "D";

std::array<char, ScreenColumns> blankRow() {
  std::array<char, ScreenColumns> row{};
  row.fill(' ');
  return row;
}

}  // namespace

TerminalScreen::TerminalScreen(int fd, int terminalRows, StopSignals* signals)
    : out_(fd, signals), hasLastRow_(terminalRows >= ScreenRows) {
  cells_.fill(blankRow());
  // Setting the scrolling region puts the cursor on row 1, column 1.
  out_.append(SetUp);
}

TerminalScreen::~TerminalScreen() {
  restore();
}

void TerminalScreen::clear() {
  cells_.fill(blankRow());
  row_ = 1;
  column_ = 1;
  if (!held_) out_.append(ClearAll);
}

void TerminalScreen::putChar(char c) {
  const bool inPicture = column_ <= ScreenColumns && row_ >= 1 && row_ <= ScreenRows;
  if (inPicture) {
    cells_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)] = c;
    if (!held_ && (row_ < ScreenRows || hasLastRow_)) out_.append(c);
  }
  ++column_;
}

void TerminalScreen::moveCursor(int row, int column) {
  if (row == row_ && column == column_ && column_ <= ScreenColumns) return;
  row_ = row;
  column_ = column;
  if (!held_) appendMove(row, column);
}

void TerminalScreen::setCursorVisible(bool visible) {
  cursorVisible_ = visible;
  if (!held_) out_.append(visible ? ShowCursor : HideCursor);
}

void TerminalScreen::scrollUp() {
  for (std::size_t row = 0; row + 1 < ScrollRows; ++row) cells_[row] = cells_[row + 1];
  cells_[ScrollRows - 1] = blankRow();
  if (held_) return;
  appendMove(ScrollRows, 1);
  out_.append(Index);
  appendMove(row_, shownColumn());
}

void TerminalScreen::flush() {
  out_.flush();
}

void TerminalScreen::bell() {
  if (!held_) out_.append('\a');
}

void TerminalScreen::restore() {
  if (restored_) return;
  restored_ = true;
  out_.append(Restore);
  if (held_) {
    // The request to enlarge the terminal is on its first row.
    out_.append("\x1b[2;1H");
  } else {
    // Resetting the scrolling region homes the cursor; it goes back to where
    // the program left it.
    appendMove(row_, shownColumn());
    if (column_ != 1) out_.append("\r\n");
  }
  out_.flush();
}

void TerminalScreen::suspend() {
  out_.discardUnsent();
  out_.append(Restore);
  const int lastRow = hasLastRow_ && !held_ ? ScreenRows : ScrollRows;
  appendMove(lastRow, 1);
  // Row 24 may hold text; the shell's lines then start below it.
  if (lastRow == ScrollRows) out_.append("\r\n");
  out_.flushBriefly();
}

void TerminalScreen::redraw(std::optional<TerminalSize> size) {
  if (restored_) return;
  out_.discardUnsent();
  if (size && !sizeProblem(*size).empty()) {
    held_ = true;
    std::string request = "Enlarge the terminal to " + std::to_string(MinimumColumns) + " x " +
                          std::to_string(MinimumRows) + " or more (now " +
                          std::to_string(size->columns) + " x " + std::to_string(size->rows) + ")";
    if (request.size() >= static_cast<std::size_t>(size->columns)) {
      request.resize(size->columns > 1 ? static_cast<std::size_t>(size->columns - 1) : 0);
    }
    out_.append("\x1b[r\x1b[?7l\x1b[?25l");
    out_.append(ClearAll);
    out_.append(request);
    out_.flush();
    return;
  }
  held_ = false;
  if (size) hasLastRow_ = size->rows >= ScreenRows;
  paint();
  out_.flush();
}

void TerminalScreen::paint() {
  out_.append(SetUp);
  out_.append(ClearAll);
  const int rows = hasLastRow_ ? ScreenRows : ScrollRows;
  for (int row = 1; row <= rows; ++row) {
    const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
    const std::string_view text(cells.data(), cells.size());
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) continue;
    appendMove(row, 1);
    out_.append(text.substr(0, end + 1));
  }
  appendMove(row_, shownColumn());
  if (cursorVisible_) out_.append(ShowCursor);
}

void TerminalScreen::appendMove(int row, int column) {
  out_.append(Escape);
  out_.appendNumber(row);
  out_.append(';');
  out_.appendNumber(column);
  out_.append('H');
}

}  // namespace aimchart::platform
