#pragma once

#include "platform/console_screen.h"
#include "platform/keyboard.h"
#include "platform/printer_port.h"
#include "platform/speaker.h"

namespace aimchart::platform {

// The four devices the program talks to, owned by whoever wires the program.
struct Platform {
  ConsoleScreen& screen;
  Keyboard& keyboard;
  PrinterPort& printer;
  Speaker& speaker;
};

}  // namespace aimchart::platform
