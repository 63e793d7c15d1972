#pragma once

#include <optional>
#include <string>

namespace aimchart::platform {

// The screen needs the full 80 columns; of its 25 rows the last is never
// written (it is only ever blank), so a terminal of 24 rows shows all of it.
inline constexpr int MinimumColumns = 80;
inline constexpr int MinimumRows = 24;

struct TerminalSize {
  int columns = 0;
  int rows = 0;
};

// The size of the terminal behind the descriptor; nothing when it is no
// terminal or does not tell its size.
std::optional<TerminalSize> terminalSize(int fd);

// Empty when the screen fits on the terminal, otherwise one line saying why
// it does not.
std::string sizeProblem(TerminalSize size);

}  // namespace aimchart::platform
