#pragma once

#include "devices/console_screen.h"
#include "devices/keyboard.h"
#include "devices/printer_port.h"
#include "devices/speaker.h"

namespace aimchart::platform {

// The four devices the program talks to, owned by whoever wires the program.
struct Platform {
  ConsoleScreen& screen;
  Keyboard& keyboard;
  PrinterPort& printer;
  Speaker& speaker;
};

}  // namespace aimchart::platform
