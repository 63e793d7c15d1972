#pragma once

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devices/keyboard.h"
#include "fakes/memory_screen.h"

namespace aimchart::test {

// The whole screen at one moment: all 25 rows of 80 cells and the cursor.
struct ScreenShot {
  std::array<std::string, platform::ScreenRows> rows;
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = false;

  bool operator==(const ScreenShot&) const = default;
};

inline ScreenShot shoot(const platform::MemoryScreen& screen) {
  ScreenShot shot;
  for (int r = 1; r <= platform::ScreenRows; ++r) shot.rows[r - 1] = screen.row(r);
  shot.cursorRow = screen.cursorRow();
  shot.cursorColumn = screen.cursorColumn();
  shot.cursorVisible = screen.cursorVisible();
  return shot;
}

// A screen made of the given rows (row number, text); every other row blank.
inline ScreenShot screenOf(std::initializer_list<std::pair<int, std::string_view>> lines,
                           int cursorRow, int cursorColumn, bool cursorVisible) {
  ScreenShot shot;
  for (auto& row : shot.rows) row.assign(platform::ScreenColumns, ' ');
  for (const auto& [row, text] : lines) shot.rows[row - 1].replace(0, text.size(), text);
  shot.cursorRow = cursorRow;
  shot.cursorColumn = cursorColumn;
  shot.cursorVisible = cursorVisible;
  return shot;
}

inline std::ostream& operator<<(std::ostream& out, const ScreenShot& shot) {
  out << "\n";
  for (int r = 0; r < platform::ScreenRows; ++r) out << "|" << shot.rows[r] << "|\n";
  return out << "cursor " << shot.cursorRow << "," << shot.cursorColumn
             << (shot.cursorVisible ? " shown" : " hidden") << "\n";
}

// Passes keys on and keeps the screen as it stood when each key was waited
// for, and whether the screen had been flushed since the wait before.
class WatchingKeyboard final : public platform::Keyboard {
 public:
  WatchingKeyboard(platform::Keyboard& keys, const platform::MemoryScreen& screen)
      : keys_(keys), screen_(screen) {}
  platform::Key waitKey() override {
    shots_.push_back(shoot(screen_));
    flushedBeforeEveryWait_ = flushedBeforeEveryWait_ && screen_.flushCount() > flushesSeen_;
    flushesSeen_ = screen_.flushCount();
    return keys_.waitKey();
  }
  const std::vector<ScreenShot>& shots() const { return shots_; }
  bool flushedBeforeEveryWait() const { return flushedBeforeEveryWait_; }

 private:
  platform::Keyboard& keys_;
  const platform::MemoryScreen& screen_;
  std::vector<ScreenShot> shots_;
  bool flushedBeforeEveryWait_ = true;
  int flushesSeen_ = 0;
};

}  // namespace aimchart::test
