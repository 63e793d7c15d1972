#pragma once

#include "core/exit_status.h"

namespace aimchart {

// Thrown by the devices when the program must stop outside its own flow: the
// keyboard input has ended for good, or a stop signal arrived. The stack
// unwinds to the entry point, which returns exitStatus.
struct ProgramStop {
  int exitStatus = ExitEndOfInput;
};

}  // namespace aimchart
