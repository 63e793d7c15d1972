#pragma once

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dialogue/program_flow.h"
#include "dialogue/program_records.h"
#include "fakes/test_platform.h"
#include "fakes/watching_keyboard.h"
#include "textio/text_device.h"

namespace aimchart::test {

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
