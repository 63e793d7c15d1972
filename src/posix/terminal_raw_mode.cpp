#include "posix/terminal_raw_mode.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace aimchart::platform {

termios rawSettings(const termios& original) {
  termios raw = original;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHOE | ECHOK | ECHONL | IEXTEN);
  raw.c_lflag |= ISIG | NOFLSH;
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  const cc_t disabled = static_cast<cc_t>(_POSIX_VDISABLE);
  raw.c_cc[VQUIT] = disabled;
#ifdef VDSUSP
  raw.c_cc[VDSUSP] = disabled;
#endif
  return raw;
}

TerminalRawMode::TerminalRawMode(int fd) : fd_(fd) {
  if (isatty(fd) != 1 || tcgetattr(fd, &saved_) != 0) return;
  const termios raw = rawSettings(saved_);
  active_ = tcsetattr(fd, TCSANOW, &raw) == 0;
  if (active_) noteTypedAhead();
}

void TerminalRawMode::noteTypedAhead() {
  int waiting = 0;
  typedAhead_ = ioctl(fd_, FIONREAD, &waiting) == 0 && waiting > 0
                    ? static_cast<std::size_t>(waiting)
                    : 0;
}

TerminalRawMode::~TerminalRawMode() {
  restore();
}

void TerminalRawMode::restore() {
  if (!active_) return;
  active_ = false;
  if (!suspended_) tcsetattr(fd_, TCSANOW, &saved_);
}

void TerminalRawMode::suspend() {
  if (!active_ || suspended_) return;
  suspended_ = true;
  tcsetattr(fd_, TCSANOW, &saved_);
}

void TerminalRawMode::resume() {
  if (!active_) return;
  // The shell may have changed the settings meanwhile; raw mode is made from
  // the ones found at the start, which are what the program gives back.
  const termios raw = rawSettings(saved_);
  suspended_ = tcsetattr(fd_, TCSANOW, &raw) != 0;
  if (!suspended_) noteTypedAhead();
}

}  // namespace aimchart::platform
