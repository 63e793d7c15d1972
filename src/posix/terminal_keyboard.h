#pragma once

#include <array>
#include <chrono>
#include <cstddef>

#include "devices/keyboard.h"
#include "posix/key_decoder.h"
#include "posix/stop_signals.h"
#include "posix/terminal_raw_mode.h"

namespace aimchart::platform {

// The keyboard on standard input. On a terminal it runs the terminal in raw
// mode and decodes its escape sequences; otherwise it takes the input's bytes
// as keys, so a session can be scripted from a file. The wait for a key acts
// on a signal the moment it arrives; it never spins. While the terminal is
// too small to show the screen, keys are left unread.
class TerminalKeyboard final : public Keyboard {
 public:
  // How long an escape byte waits for the rest of a sequence before it
  // counts as the Escape key.
  static constexpr std::chrono::milliseconds EscapeWait{50};

  TerminalKeyboard(int fd, StopSignals& signals);
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  // Throws ProgramStop with ExitEndOfInput once the input has ended and every
  // key before the end has been handed out, and with 128 plus the signal
  // when a stop signal arrives.
  Key waitKey() override;

  // Leaves raw mode; done on destruction as well.
  void restore() { rawMode_.restore(); }
  TerminalRawMode& rawMode() { return rawMode_; }
  bool onTerminal() const { return source_ == KeySource::Terminal; }

 private:
  void take(const DecodedKeys& keys);
  // Waits for input until the deadline, or for a short while when there is
  // none; reads what came.
  void readInput(bool untilEscapeDeadline);

  int fd_;
  StopSignals& signals_;
  TerminalRawMode rawMode_;
  KeySource source_;
  KeyDecoder decoder_;
  std::array<unsigned char, 256> bytes_{};
  std::size_t nextByte_ = 0;
  std::size_t byteCount_ = 0;
  std::array<Key, 2> keys_{};
  int nextKey_ = 0;
  int keyCount_ = 0;
  bool ended_ = false;
  std::chrono::steady_clock::time_point escapeDeadline_{};
};

}  // namespace aimchart::platform
