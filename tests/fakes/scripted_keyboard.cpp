#include "fakes/scripted_keyboard.h"

#include "core/program_stop.h"

namespace aimchart::platform {

ScriptedKeyboard::ScriptedKeyboard() {
  keys_.reserve(ReservedKeys);
}

Key ScriptedKeyboard::waitKey() {
  if (next_ == keys_.size()) throw ProgramStop{ExitEndOfInput};
  return keys_[next_++];
}

void ScriptedKeyboard::type(std::string_view text) {
  for (char c : text) press(static_cast<unsigned char>(c));
}

void ScriptedKeyboard::press(unsigned char code) {
  keys_.push_back({KeyKind::Character, code});
}

void ScriptedKeyboard::pressCursorLeft() {
  keys_.push_back({KeyKind::CursorLeft, 0});
}

void ScriptedKeyboard::pressNoCharacter() {
  keys_.push_back({KeyKind::NoCharacter, 0});
}

}  // namespace aimchart::platform
