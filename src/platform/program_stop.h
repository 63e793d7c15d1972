#pragma once

namespace aimchart::platform {

// Exit statuses that do not come from a run-time error code.
inline constexpr int ExitNormal = 0;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitEndOfInput = 3;
inline constexpr int ExitSignalBase = 128;

// Thrown by the platform when the program must stop outside its own flow: the
// keyboard input has ended for good, or a stop signal arrived. The stack
// unwinds to the entry point, which returns exitStatus.
struct ProgramStop {
  int exitStatus = ExitEndOfInput;
};

}  // namespace aimchart::platform
