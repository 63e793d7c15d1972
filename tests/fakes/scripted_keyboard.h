#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "devices/keyboard.h"

namespace aimchart::platform {

// A keyboard that hands out keys queued in advance, in order. Once the queue
// is used up the input has ended: waitKey throws ProgramStop with
// ExitEndOfInput. Reading keys never allocates; only queueing beyond the
// reserved room does.
class ScriptedKeyboard final : public Keyboard {
 public:
  static constexpr std::size_t ReservedKeys = 4096;

  ScriptedKeyboard();

  Key waitKey() override;

  // One character key per character of the text ("\r" is Enter, "\b" Backspace).
  void type(std::string_view text);
  // A character key with any code from 0 to 255.
  void press(unsigned char code);
  void pressCursorLeft();
  // A key without a character, such as a function key.
  void pressNoCharacter();

  std::size_t keysRead() const { return next_; }
  std::size_t keysLeft() const { return keys_.size() - next_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

}  // namespace aimchart::platform
