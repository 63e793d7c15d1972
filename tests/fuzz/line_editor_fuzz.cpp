// Arbitrary bytes as keys for the line editor over the in-memory platform,
// then items taken from the edited line; and the same bytes taken apart as
// a raw line, with characters the editor would never let through.
//
// Input layout: byte 0 chooses the row the prompt starts on and the order of
// numeric and text items, byte 1 the prompt's length (up to about 25 rows,
// so that the echo scrolls and erases reach the top of the screen); every
// further byte is one key: 0xFE the cursor-left key, 0xFF a key without a
// character, any other byte the character key with that code. An Enter
// always follows the keys.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/single_store.h"
#include "fakes/test_platform.h"
#include "textio/input_line.h"
#include "textio/prompted_input.h"
#include "textio/text_device.h"

namespace {

using aimchart::InputLine;
using aimchart::LineCapacity;

constexpr int ItemsPerLine = 40;

void check(bool condition) {
  if (!condition) std::abort();
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// A decimal number that was read in full must have the value a careful
// library conversion gives the same text.
void checkAgainstLibraryConversion(std::string_view consumed, long double value) {
  while (!consumed.empty() && isBlank(consumed.front())) consumed.remove_prefix(1);
  while (!consumed.empty() && (isBlank(consumed.back()) || consumed.back() == ',')) {
    consumed.remove_suffix(1);
  }
  if (consumed.empty() || consumed.front() == '&' || value == 0) return;
  std::string text(consumed);
  for (char& c : text) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  char* end = nullptr;
  const long double expected = std::strtold(text.c_str(), &end);
  check(end == text.c_str() + text.size());
  check(std::fabs(value - expected) <= std::fabs(expected) * 1e-15L);
}

void takeItems(InputLine& line, std::uint8_t pattern) {
  for (int i = 0; i < ItemsPerLine; ++i) {
    const std::size_t before = line.readPosition;
    if ((pattern >> (i % 8)) & 1) {
      const long double value = aimchart::takeNumber(line);
      check(!std::isnan(value));
      check(!std::isnan(aimchart::storeTypedSingle(value)));
      check(line.readPosition >= before && line.readPosition <= line.length);
      checkAgainstLibraryConversion(line.text().substr(before, line.readPosition - before), value);
    } else {
      const std::string_view text = aimchart::takeText(line);
      check(line.readPosition >= before && line.readPosition <= line.length);
      check(text.empty() || (text.data() >= line.characters.data() &&
                             text.data() + text.size() <= line.characters.data() + line.length));
    }
  }
}

void editAndTake(const std::uint8_t* data, std::size_t size) {
  aimchart::test::TestPlatform devices;
  aimchart::TextIo io{devices.platform};
  aimchart::clearScreen(io);
  const int startRow = 1 + data[0] % aimchart::platform::ScrollRows;
  for (int row = 1; row < startRow; ++row) aimchart::endLine(io, aimchart::Device::Console);
  const std::string prompt(static_cast<std::size_t>(data[1]) * 8, 'P');
  for (std::size_t i = 2; i < size; ++i) {
    switch (data[i]) {
      case 0xFE:
        devices.keyboard.pressCursorLeft();
        break;
      case 0xFF:
        devices.keyboard.pressNoCharacter();
        break;
      default:
        devices.keyboard.press(data[i]);
        break;
    }
  }
  devices.keyboard.press(13);

  InputLine line;
  aimchart::promptedInput(io, prompt, line);
  check(line.length <= LineCapacity);
  check(line.readPosition == 0);
  for (char c : line.text()) check(c >= 32 && c <= 126);
  check(!devices.screen.cursorVisible());
  check(io.console.column == 0);
  check(devices.screen.cursorRow() == io.consoleRow && devices.screen.cursorColumn() == 1);

  // Without scrolling, editing leaves the screen as if the final line had
  // been typed straight away.
  aimchart::test::TestPlatform model;
  aimchart::TextIo modelIo{model.platform};
  aimchart::clearScreen(modelIo);
  for (int row = 1; row < startRow; ++row) aimchart::endLine(modelIo, aimchart::Device::Console);
  aimchart::sendCharacters(modelIo, aimchart::Device::Console, prompt);
  aimchart::sendCharacters(modelIo, aimchart::Device::Console, "? ");
  aimchart::sendCharacters(modelIo, aimchart::Device::Console, line.text());
  aimchart::endLine(modelIo, aimchart::Device::Console);
  if (model.screen.scrollCount() == devices.screen.scrollCount()) {
    for (int row = 1; row <= aimchart::platform::ScreenRows; ++row) {
      check(model.screen.row(row) == devices.screen.row(row));
    }
    check(modelIo.consoleRow == io.consoleRow);
  }

  takeItems(line, data[0]);
}

void takeFromRawLine(const std::uint8_t* data, std::size_t size) {
  InputLine line;
  line.length = size - 1 < LineCapacity ? size - 1 : LineCapacity;
  for (std::size_t i = 0; i < line.length; ++i) line.characters[i] = static_cast<char>(data[i + 1]);
  takeItems(line, data[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  editAndTake(data, size);
  takeFromRawLine(data, size);
  return 0;
}
