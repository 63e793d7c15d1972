#include "posix/terminal_speaker.h"

namespace aimchart::platform {

void TerminalSpeaker::startTone(double, double) {
  screen_.bell();
}

}  // namespace aimchart::platform
