#include "posix/transcript_screen.h"

namespace aimchart::platform {

TranscriptScreen::~TranscriptScreen() {
  restore();
}

void TranscriptScreen::lineEnd() {
  out_.append('\n');
  lineOpen_ = false;
}

void TranscriptScreen::clear() {
  if (lineOpen_) lineEnd();
  out_.append("\f\n");
  row_ = 1;
  column_ = 1;
}

void TranscriptScreen::putChar(char c) {
  out_.append(c);
  lineOpen_ = true;
  ++column_;
}

void TranscriptScreen::moveCursor(int row, int column) {
  if (row > row_ && column == 1) {
    // The text layer's line end; one line feed for each row it goes down.
    for (int i = row_; i < row; ++i) lineEnd();
  } else if (row == row_ && column < column_) {
    for (int i = column; i < column_; ++i) out_.append('\b');
  } else if (row == row_) {
    for (int i = column_; i < column; ++i) out_.append(' ');
  }
  // Any other move (back up into the row above) has no plain form; the
  // characters that follow are written where the transcript stands.
  row_ = row;
  column_ = column;
}

void TranscriptScreen::scrollUp() {
  // The cursor stays on the last row of the scrolling region; the text
  // layer moves it to column 1 next.
  lineEnd();
  column_ = 1;
}

void TranscriptScreen::restore() {
  if (restored_) return;
  restored_ = true;
  if (lineOpen_) lineEnd();
  out_.flush();
}

}  // namespace aimchart::platform
