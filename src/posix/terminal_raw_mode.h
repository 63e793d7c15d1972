#pragma once

#include <termios.h>

namespace aimchart::platform {

// The keyboard terminal in a mode that hands over every key at once and
// without echo, for as long as the object lives. The settings are saved once
// on entry and put back on restore() or destruction, whichever comes first.
// Entering and leaving take effect at once and keep keys typed ahead: nothing
// waiting in the terminal's input is thrown away.
//
// Ctrl+C still makes the terminal send SIGINT, the stop the program looks
// for; the quit and suspend keys are turned into plain keys, since a core
// dump or a suspension would leave the terminal in this mode.
class TerminalRawMode {
 public:
  // Does nothing when fd is no terminal.
  explicit TerminalRawMode(int fd);
  ~TerminalRawMode();
  TerminalRawMode(const TerminalRawMode&) = delete;
  TerminalRawMode& operator=(const TerminalRawMode&) = delete;

  bool active() const { return active_; }
  void restore();

 private:
  int fd_;
  bool active_ = false;
  termios saved_{};
};

// The settings the program runs the terminal with, made from the ones it
// found: no line editing, no echo, carriage return kept as it is, no flow
// control keys, one byte at a time; signal keys other than Ctrl+C disabled.
termios rawSettings(const termios& original);

}  // namespace aimchart::platform
