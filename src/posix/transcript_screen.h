#pragma once

#include "posix/output_screen.h"
#include "posix/screen_writer.h"

namespace aimchart::platform {

class StopSignals;

// The console as a plain transcript, for an output that is no terminal (a
// pipe, a file) or a terminal that takes no escape sequences (TERM dumb or
// unset): the characters the console receives and its line ends (a line
// feed each), a cleared screen as a form feed on a line of its own, a
// character taken back in a line as backspace, space, backspace. No escape
// sequence, no bell.
class TranscriptScreen final : public OutputScreen {
 public:
  TranscriptScreen(int fd, StopSignals* signals = nullptr) : out_(fd, signals) {}
  ~TranscriptScreen() override;
  TranscriptScreen(const TranscriptScreen&) = delete;
  TranscriptScreen& operator=(const TranscriptScreen&) = delete;

  void clear() override;
  void putChar(char c) override;
  void moveCursor(int row, int column) override;
  void setCursorVisible(bool) override {}
  void scrollUp() override;
  void flush() override { out_.flush(); }

  void bell() override {}
  // Ends a line left open, so that whatever follows starts on a line of its
  // own.
  void restore() override;

 private:
  void lineEnd();

  ScreenWriter out_;
  int row_ = 1;
  int column_ = 1;
  bool lineOpen_ = false;  // characters written since the last line end
  bool restored_ = false;
};

}  // namespace aimchart::platform
