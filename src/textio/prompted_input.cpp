#include "textio/prompted_input.h"

#include "devices/key_codes.h"
#include "devices/keyboard.h"

namespace aimchart {
namespace {

constexpr unsigned char FirstPrintable = 32;
constexpr unsigned char LastPrintable = 126;

// Takes the last echoed character off the screen: cursor one left (from
// column 1 to column 80 of the row above), a space, cursor one left again.
void eraseLastEcho(TextIo& io) {
  if (io.console.column > 0) {
    --io.console.column;
  } else if (io.consoleRow > 1) {
    --io.consoleRow;
    io.console.column = DeviceWidth - 1;
  } else {
    // Not reached: a line of 255 characters spans at most four rows, and
    // scrolling keeps its last row on row 24. Row 1 has no row above it.
    return;
  }
  const int column = static_cast<int>(io.console.column) + 1;
  platform::ConsoleScreen& screen = io.platform.screen;
  screen.moveCursor(io.consoleRow, column);
  screen.putChar(' ');
  screen.moveCursor(io.consoleRow, column);
}

void eraseLastCharacter(TextIo& io, InputLine& line) {
  if (line.length == 0) return;
  --line.length;
  eraseLastEcho(io);
}

void appendCharacter(TextIo& io, InputLine& line, char c) {
  if (line.length == LineCapacity) return;
  line.characters[line.length++] = c;
  sendCharacters(io, Device::Console, std::string_view(&c, 1));
}

// The line editor: printable keys are appended and echoed, Backspace and
// cursor-left take the last one back, Escape takes them all back, Enter ends
// the line; every other key does nothing.
void editLine(TextIo& io, InputLine& line) {
  platform::ConsoleScreen& screen = io.platform.screen;
  for (;;) {
    screen.flush();
    const platform::Key key = io.platform.keyboard.waitKey();
    if (key.kind == platform::KeyKind::CursorLeft) {
      eraseLastCharacter(io, line);
      continue;
    }
    if (key.kind != platform::KeyKind::Character) continue;
    if (key.code >= FirstPrintable && key.code <= LastPrintable) {
      appendCharacter(io, line, static_cast<char>(key.code));
    } else if (key.code == platform::KeyBackspace) {
      eraseLastCharacter(io, line);
    } else if (key.code == platform::KeyEscape) {
      while (line.length > 0) eraseLastCharacter(io, line);
    } else if (key.code == platform::KeyEnter) {
      return;
    }
  }
}

}  // namespace

void promptedInput(TextIo& io, std::string_view prompt, InputLine& line) {
  line.length = 0;
  line.readPosition = 0;
  // No fit rule: a long prompt simply wraps at column 80.
  sendCharacters(io, Device::Console, prompt);
  sendCharacters(io, Device::Console, "? ");
  // The cursor shows only while the operator types.
  io.platform.screen.setCursorVisible(true);
  editLine(io, line);
  io.platform.screen.setCursorVisible(false);
  endLine(io, Device::Console);
}

}  // namespace aimchart
