#pragma once

#include "posix/nonblocking_output.h"
#include "posix/output_screen.h"
#include "posix/stop_signals.h"
#include "posix/terminal_raw_mode.h"

namespace aimchart::platform {

// Job control on the program's terminal, as less and vim do it: on Ctrl+Z
// (or SIGTSTP from outside) the screen and the keyboard give the terminal
// back as they found it before the program stops; when it runs again, raw
// mode and the screen's set-up come back and the whole screen is repainted.
// A resize repaints too, or asks for a larger terminal while it is too small,
// keys being kept meanwhile.
class TerminalJob final : public JobControl {
 public:
  // sizeFd: the descriptor whose terminal size counts (standard output).
  TerminalJob(OutputScreen& screen, TerminalRawMode& keyboardMode, NonBlockingOutput& output,
              int sizeFd)
      : screen_(screen), keyboardMode_(keyboardMode), output_(output), sizeFd_(sizeFd) {}

  void suspend() override;
  void resume() override;
  void resized() override;
  bool inputHeld() const override { return screen_.held(); }

 private:
  OutputScreen& screen_;
  TerminalRawMode& keyboardMode_;
  NonBlockingOutput& output_;
  int sizeFd_;
};

}  // namespace aimchart::platform
