#pragma once

#include <optional>

#include "devices/console_screen.h"
#include "posix/terminal_size.h"

namespace aimchart::platform {

// The console on standard output, as the program's entry point and the
// job-control handling see it: drawn on a terminal (terminal_screen.h) or
// written as a plain transcript (transcript_screen.h).
class OutputScreen : public ConsoleScreen {
 public:
  // The terminal's bell, sent with the rest of the output.
  virtual void bell() = 0;
  // Gives the terminal back as it was, at the program's end.
  virtual void restore() = 0;
  // Gives the terminal back as it was before the program stops for a while.
  virtual void suspend() {}
  // Sets the terminal up again and repaints the whole screen from the
  // program's own picture of it, for a terminal of `size` (nothing: a size
  // not known). A terminal too small to show the screen gets a one-line
  // request to enlarge it instead, and the screen is held until a redraw
  // on a terminal large enough.
  virtual void redraw(std::optional<TerminalSize> size) { (void)size; }
  // True while the screen is held.
  virtual bool held() const { return false; }
};

}  // namespace aimchart::platform
