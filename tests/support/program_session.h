#pragma once

#include <array>
#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/program_flow.h"
#include "dialogue/program_records.h"
#include "support/test_platform.h"
#include "textio/text_device.h"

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

// Passes keys on and keeps the screen as it stood when each key was waited for.
class WatchingKeyboard final : public platform::Keyboard {
 public:
  WatchingKeyboard(platform::Keyboard& keys, const platform::MemoryScreen& screen)
      : keys_(keys), screen_(screen) {}
  platform::Key waitKey() override {
    shots_.push_back(shoot(screen_));
    return keys_.waitKey();
  }
  const std::vector<ScreenShot>& shots() const { return shots_; }

 private:
  platform::Keyboard& keys_;
  const platform::MemoryScreen& screen_;
  std::vector<ScreenShot> shots_;
};

// The whole program in-process over the in-memory devices.
struct ProgramSession {
  TestPlatform devices;
  WatchingKeyboard watching{devices.keyboard, devices.screen};
  platform::Platform platform{devices.screen, watching, devices.printer, devices.speaker};
  TextIo io{platform};
  ProgramRecords records;
  std::size_t keysQueued = 0;

  // Queues the keys of `text` and returns the number of its first key, by
  // which the screen at its wait is found.
  std::size_t type(std::string_view text) {
    const std::size_t first = keysQueued;
    devices.keyboard.type(text);
    keysQueued += text.size();
    return first;
  }
  std::size_t pressNoCharacter() {
    devices.keyboard.pressNoCharacter();
    return keysQueued++;
  }

  int run() { return runProgram(records, io); }

  // The screen while the program waited for key number `key`.
  const ScreenShot& screenAt(std::size_t key) const { return watching.shots().at(key); }
  std::size_t waits() const { return watching.shots().size(); }
  ScreenShot screenNow() const { return shoot(devices.screen); }
  const std::string& paper() const { return devices.printer.bytes(); }
};

// A golden chart made by the independent reference in tests/data.
inline std::string referenceChart(std::string_view name) {
  std::ifstream file(std::string(AIMCHART_SOURCE_DIR) + "/tests/data/" + std::string(name),
                     std::ios::binary);
  if (!file) throw std::runtime_error("missing reference chart " + std::string(name));
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace aimchart::test
