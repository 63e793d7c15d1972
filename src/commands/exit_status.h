#pragma once

namespace aimchart::commands {

// The exit statuses of the commands (the README's table).
inline constexpr int ExitNormal = 0;
inline constexpr int ExitInternalFailure = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitBadData = 65;      // a rejected row, answer or file (EX_DATAERR)
inline constexpr int ExitOutputError = 74;  // a report that could not be written (EX_IOERR)

}  // namespace aimchart::commands
