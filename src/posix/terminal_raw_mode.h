#pragma once

#include <termios.h>

#include <cstddef>

namespace aimchart::platform {

// The keyboard terminal in a mode that hands over every key at once and
// without echo, for as long as the object lives. The settings are saved once
// on entry and put back on restore() or destruction, whichever comes first.
// Entering and leaving take effect at once and keep keys typed ahead: nothing
// waiting in the terminal's input is thrown away.
//
// Ctrl+C still makes the terminal send SIGINT, the stop the program looks
// for, and Ctrl+Z SIGTSTP, which suspends it (the terminal is given back
// first, see StopSignals); the quit key is a plain key. The signal keys do
// not throw away what waits in the terminal's input or output.
class TerminalRawMode {
 public:
  // Does nothing when fd is no terminal.
  explicit TerminalRawMode(int fd);
  ~TerminalRawMode();
  TerminalRawMode(const TerminalRawMode&) = delete;
  TerminalRawMode& operator=(const TerminalRawMode&) = delete;

  bool active() const { return active_; }
  void restore();
  // The settings found on entry, for a while (the program is suspended);
  // resume() enters raw mode again. Both keep keys typed ahead.
  void suspend();
  void resume();
  // How many bytes were waiting in the terminal's input when raw mode was
  // last entered (typed while it still edited lines); taken once.
  std::size_t takeTypedAhead() {
    const std::size_t count = typedAhead_;
    typedAhead_ = 0;
    return count;
  }

 private:
  void noteTypedAhead();

  int fd_;
  bool active_ = false;
  bool suspended_ = false;
  std::size_t typedAhead_ = 0;
  termios saved_{};
};

// The settings the program runs the terminal with, made from the ones it
// found: no line editing, no echo, carriage return kept as it is, no flow
// control keys, one byte at a time; Ctrl+C and Ctrl+Z still signal, the quit
// key is disabled, and a signal key flushes no queue.
termios rawSettings(const termios& original);

}  // namespace aimchart::platform
