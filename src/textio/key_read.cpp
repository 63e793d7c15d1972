#include "textio/key_read.h"

#include "devices/keyboard.h"

namespace aimchart {

char readKey(TextIo& io) {
  io.platform.screen.flush();
  const platform::Key key = io.platform.keyboard.waitKey();
  // A key without a character reads as code 0, once.
  if (key.kind != platform::KeyKind::Character) return '\0';
  return static_cast<char>(key.code);
}

}  // namespace aimchart
