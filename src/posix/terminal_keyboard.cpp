#include "posix/terminal_keyboard.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "core/program_stop.h"
#include "posix/wait_ready.h"

namespace aimchart::platform {

TerminalKeyboard::TerminalKeyboard(int fd, StopSignals& signals)
    : fd_(fd),
      signals_(signals),
      rawMode_(fd),
      source_(rawMode_.active() ? KeySource::Terminal : KeySource::Script),
      decoder_(source_) {}

Key TerminalKeyboard::waitKey() {
  for (;;) {
    if (nextKey_ < keyCount_) return keys_[nextKey_++];
    signals_.throwIfStopped();
    if (nextByte_ < byteCount_) {
      take(decoder_.feed(bytes_[nextByte_++]));
      continue;
    }
    if (ended_) throw ProgramStop{ExitEndOfInput};
    if (decoder_.waiting() && std::chrono::steady_clock::now() >= escapeDeadline_) {
      take(decoder_.expire());
      continue;
    }
    readInput(decoder_.waiting());
  }
}

void TerminalKeyboard::take(const DecodedKeys& keys) {
  for (int i = 0; i < keys.count; ++i) keys_[i] = keys.keys[i];
  nextKey_ = 0;
  keyCount_ = keys.count;
}

void TerminalKeyboard::readInput(bool untilEscapeDeadline) {
  if (signals_.inputHeld()) {
    // Keys stay in the terminal until it can show what they do.
    waitReady(-1, 0, NoDeadline, &signals_);
    return;
  }
  if (const std::size_t typedAhead = rawMode_.takeTypedAhead(); typedAhead > 0) {
    decoder_.lineModeBytes(typedAhead);
  }
  const WaitResult wait =
      waitReady(fd_, POLLIN, untilEscapeDeadline ? escapeDeadline_ : NoDeadline, &signals_);
  if (wait.polled == 0 || (wait.polled < 0 && wait.error == EINTR)) return;
  if (wait.polled < 0 || (wait.revents & POLLNVAL) != 0) {
    // No input can ever come from a descriptor that cannot be polled.
    ended_ = true;
    take(decoder_.expire());
    return;
  }
  const ssize_t count = ::read(fd_, bytes_.data(), bytes_.size());
  if (count > 0) {
    nextByte_ = 0;
    byteCount_ = static_cast<std::size_t>(count);
    escapeDeadline_ = std::chrono::steady_clock::now() + EscapeWait;
    return;
  }
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // End of file, or a terminal that has gone away: a key half read (a lone
  // escape) still counts, then the input has ended.
  ended_ = true;
  take(decoder_.expire());
}

}  // namespace aimchart::platform
