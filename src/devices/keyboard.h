#pragma once

#include "devices/key_codes.h"

namespace aimchart::platform {

enum class KeyKind {
  Character,    // a key with a character code 0 to 255 (Enter, Backspace, Escape: key_codes.h)
  CursorLeft,   // the cursor-left key, which has no character
  NoCharacter,  // any other key without a character (function keys, arrows, ...)
};

struct Key {
  KeyKind kind = KeyKind::Character;
  unsigned char code = 0;  // meaningful for KeyKind::Character only
};

// Keys in the order typed; keys typed ahead wait and nothing is discarded.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for the next key. When no key can ever come (end of input) or the
  // program is told to stop, throws ProgramStop (core/program_stop.h).
  virtual Key waitKey() = 0;
};

}  // namespace aimchart::platform
