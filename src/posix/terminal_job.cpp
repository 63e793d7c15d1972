#include "posix/terminal_job.h"

#include "posix/terminal_size.h"

namespace aimchart::platform {

void TerminalJob::suspend() {
  screen_.suspend();
  keyboardMode_.suspend();
  output_.release();
}

void TerminalJob::resume() {
  output_.acquire();
  keyboardMode_.resume();
  screen_.redraw(terminalSize(sizeFd_));
}

void TerminalJob::resized() {
  screen_.redraw(terminalSize(sizeFd_));
}

}  // namespace aimchart::platform
