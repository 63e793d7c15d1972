#include "posix/terminal_raw_mode.h"

#include <unistd.h>

namespace aimchart::platform {

termios rawSettings(const termios& original) {
  termios raw = original;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHOE | ECHOK | ECHONL | IEXTEN);
  raw.c_lflag |= ISIG;
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  const cc_t disabled = static_cast<cc_t>(_POSIX_VDISABLE);
  raw.c_cc[VQUIT] = disabled;
  raw.c_cc[VSUSP] = disabled;
#ifdef VDSUSP
  raw.c_cc[VDSUSP] = disabled;
#endif
  return raw;
}

TerminalRawMode::TerminalRawMode(int fd) : fd_(fd) {
  if (isatty(fd) != 1 || tcgetattr(fd, &saved_) != 0) return;
  const termios raw = rawSettings(saved_);
  active_ = tcsetattr(fd, TCSANOW, &raw) == 0;
}

TerminalRawMode::~TerminalRawMode() {
  restore();
}

void TerminalRawMode::restore() {
  if (!active_) return;
  active_ = false;
  tcsetattr(fd_, TCSANOW, &saved_);
}

}  // namespace aimchart::platform
