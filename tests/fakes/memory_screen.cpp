#include "fakes/memory_screen.h"

#include <stdexcept>

namespace aimchart::platform {

namespace {

void checkRow(int row) {
  if (row < 1 || row > ScreenRows) throw std::logic_error("screen row out of range");
}

void checkColumn(int column) {
  if (column < 1 || column > ScreenColumns) throw std::logic_error("screen column out of range");
}

}  // namespace

MemoryScreen::MemoryScreen() {
  for (auto& line : cells_) line.fill(' ');
}

void MemoryScreen::clear() {
  for (auto& line : cells_) line.fill(' ');
  cursorRow_ = 1;
  cursorColumn_ = 1;
  ++clears_;
}

void MemoryScreen::putChar(char c) {
  checkColumn(cursorColumn_);
  cells_[cursorRow_ - 1][cursorColumn_ - 1] = c;
  ++cursorColumn_;
  ++characters_;
}

void MemoryScreen::moveCursor(int row, int column) {
  checkRow(row);
  checkColumn(column);
  cursorRow_ = row;
  cursorColumn_ = column;
}

void MemoryScreen::setCursorVisible(bool visible) {
  cursorVisible_ = visible;
}

void MemoryScreen::scrollUp() {
  for (int r = 1; r < ScrollRows; ++r) cells_[r - 1] = cells_[r];
  cells_[ScrollRows - 1].fill(' ');
  ++scrolls_;
}

std::string MemoryScreen::row(int row) const {
  checkRow(row);
  return std::string(cells_[row - 1].begin(), cells_[row - 1].end());
}

std::string MemoryScreen::trimmedRow(int row) const {
  std::string text = this->row(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

char MemoryScreen::cell(int row, int column) const {
  checkRow(row);
  checkColumn(column);
  return cells_[row - 1][column - 1];
}

}  // namespace aimchart::platform
