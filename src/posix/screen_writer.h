#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string_view>

namespace aimchart::platform {

class StopSignals;

// The screen's bytes on their way to standard output: collected in one
// buffer, written without blocking, and waited for through the program's one
// wait, so a signal acts while the terminal takes nothing (a terminal nobody
// reads, a pipe that is full). Once the program has been told to stop, what
// the output does not take within a short while is given up, so a stop is
// never held by the screen.
class ScreenWriter {
 public:
  static constexpr std::size_t BufferSize = 8192;
  // How long the output may take to accept the last bytes after a stop, and
  // the terminal's set-up and give-back around a suspension.
  static constexpr std::chrono::milliseconds LastWordsWait{20};

  // fd: non-blocking (nonblocking_output.h); signals may be null (tests).
  ScreenWriter(int fd, StopSignals* signals) : fd_(fd), signals_(signals) {}

  void append(std::string_view text);
  void append(char c);
  void appendNumber(int value);
  // Hands the buffer to the output, waiting as long as it takes (unless the
  // program is stopping); a stop signal meanwhile throws ProgramStop with
  // the unsent bytes kept.
  void flush();
  // Writes what the buffer holds, waiting at most LastWordsWait and for no
  // signal; what is left is dropped.
  void flushBriefly();
  // Drops what is not yet written. An escape sequence already cut by a short
  // write is completed first, so what is written next is not taken as part
  // of it.
  void discardUnsent();
  // True once the output has failed for good (the terminal went away).
  bool gone() const { return gone_; }

 private:
  // Writes from sent_ up to `end`, waiting until `deadline` at most and for no
  // signal. Returns false when the deadline came first or the output failed.
  bool writeUntil(std::size_t end, std::chrono::steady_clock::time_point deadline);
  void drop() { sent_ = size_ = 0; }

  int fd_;
  StopSignals* signals_;
  std::array<char, BufferSize> buffer_{};
  std::size_t size_ = 0;
  std::size_t sent_ = 0;
  bool gone_ = false;
  bool stopping_ = false;
  std::chrono::steady_clock::time_point stopDeadline_{};
};

}  // namespace aimchart::platform
