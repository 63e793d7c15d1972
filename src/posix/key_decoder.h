#pragma once

#include <array>
#include <cstddef>

#include "devices/keyboard.h"

namespace aimchart::platform {

// Where the keyboard bytes come from. A terminal sends escape sequences for
// its cursor and function keys and 127 or 8 for Backspace; a script is taken
// byte for byte, with its line ends as Enter.
enum class KeySource { Terminal, Script };

// The keys one byte completes: none while a sequence is still open, two when
// a byte cuts a sequence short and is then a key of its own.
struct DecodedKeys {
  std::array<Key, 2> keys{};
  int count = 0;
};

// Turns the bytes read from standard input into keys, one byte at a time.
// Pure: the caller does the reading and the waiting. Enter is code 13 for a
// carriage return or the pair of carriage return and line feed; in a script
// a line feed alone is Enter too, typed at a terminal (Ctrl+J) it is the
// character 10, unless it was typed while the terminal edited lines. On a
// terminal, Backspace
// is 8 whether 127 or 8 arrives; an escape byte followed by nothing within
// the caller's short wait is the Escape key (27), otherwise it starts a
// sequence that is consumed whole up to its final byte: the cursor-left
// sequence is the cursor-left key, every other one a key without a character.
class KeyDecoder {
 public:
  explicit KeyDecoder(KeySource source) : source_(source) {}

  DecodedKeys feed(unsigned char byte);
  // The next `count` bytes were typed while the terminal still edited lines
  // (before raw mode, or while the program was suspended): a line feed
  // among them is Enter.
  void lineModeBytes(std::size_t count) { lineModeBytes_ = count; }
  // No further byte came within the short wait, or the input has ended: a
  // lone escape byte is the Escape key, a sequence cut short a key without a
  // character.
  DecodedKeys expire();
  // True while an escape byte or an unfinished sequence waits for more bytes.
  bool waiting() const { return state_ != State::Ground; }

 private:
  enum class State {
    Ground,
    Escape,         // after the escape byte
    Control,        // after ESC [ : parameters, intermediates, final byte
    LinuxFunction,  // after ESC [ [ : one final byte (function keys of the Linux console)
    Shift3,         // after ESC O : optional parameters, then the final byte
  };

  DecodedKeys ground(unsigned char byte);
  DecodedKeys sequenceByte(unsigned char byte);
  DecodedKeys finishSequence(unsigned char finalByte);
  DecodedKeys abandonSequence(unsigned char byte);

  KeySource source_;
  State state_ = State::Ground;
  bool afterCarriageReturn_ = false;
  std::size_t lineModeBytes_ = 0;
  // While a sequence is read: whether it still has at most the parameter "1"
  // and no intermediate byte, the form the plain cursor-left key sends.
  bool plainSequence_ = true;
  int parameterBytes_ = 0;
  bool sawIntermediate_ = false;
};

}  // namespace aimchart::platform
