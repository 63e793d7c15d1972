#include "posix/terminal_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace aimchart::platform {

std::optional<TerminalSize> terminalSize(int fd) {
  if (isatty(fd) != 1) return std::nullopt;
  winsize window{};
  if (ioctl(fd, TIOCGWINSZ, &window) != 0) return std::nullopt;
  // A terminal that reports no size (some serial lines) is taken at its word
  // that it is a terminal of unknown size.
  if (window.ws_col == 0 || window.ws_row == 0) return std::nullopt;
  return TerminalSize{window.ws_col, window.ws_row};
}

std::string sizeProblem(TerminalSize size) {
  if (size.columns >= MinimumColumns && size.rows >= MinimumRows) return {};
  return "the terminal has " + std::to_string(size.columns) + " columns and " +
         std::to_string(size.rows) + " rows; the program needs at least " +
         std::to_string(MinimumColumns) + " columns and " + std::to_string(MinimumRows) + " rows";
}

}  // namespace aimchart::platform
