#include "posix/screen_writer.h"

#include <errno.h>
#include <unistd.h>

#include <charconv>

#include "posix/stop_signals.h"
#include "posix/wait_ready.h"

namespace aimchart::platform {

namespace {

constexpr char EscapeByte = '\x1b';

bool isFinalByte(char c) {
  return c >= 0x40 && c <= 0x7E;
}

// Where the escape sequence that holds position `cut` ends (one past its last
// byte), or `cut` itself when no sequence is open there. The screen writes
// control sequences (escape, "[", parameters, a final byte) and two-byte
// escapes.
std::size_t sequenceEnd(std::string_view bytes, std::size_t cut) {
  const std::size_t start = bytes.substr(0, cut).rfind(EscapeByte);
  if (start == std::string_view::npos) return cut;
  std::size_t end = start + 1;
  if (end < bytes.size() && bytes[end] == '[') {
    ++end;
    while (end < bytes.size() && !isFinalByte(bytes[end])) ++end;
  }
  ++end;  // the final byte, or the second byte of a two-byte escape
  if (end > bytes.size()) end = bytes.size();
  return end > cut ? end : cut;
}

}  // namespace

void ScreenWriter::append(std::string_view text) {
  if (size_ + text.size() > buffer_.size()) flush();
  for (char c : text) buffer_[size_++] = c;
}

void ScreenWriter::append(char c) {
  if (size_ == buffer_.size()) flush();
  buffer_[size_++] = c;
}

void ScreenWriter::appendNumber(int value) {
  std::array<char, 12> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  append(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void ScreenWriter::flush() {
  while (sent_ < size_ && !gone_) {
    if (!stopping_ && signals_ != nullptr && signals_->stopSeen()) {
      stopping_ = true;
      stopDeadline_ = std::chrono::steady_clock::now() + LastWordsWait;
    }
    if (stopping_) {
      writeUntil(size_, stopDeadline_);
      break;
    }
    const ssize_t written = ::write(fd_, buffer_.data() + sent_, size_ - sent_);
    if (written > 0) {
      sent_ += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A suspension or a resize acted on in here may replace the buffer
      // with a repaint; the loop goes on with whatever it then holds.
      waitReady(fd_, POLLOUT, NoDeadline, signals_);
    } else {
      // The terminal has gone away; there is no one left to show anything to.
      gone_ = true;
    }
  }
  drop();
}

void ScreenWriter::flushBriefly() {
  writeUntil(size_, std::chrono::steady_clock::now() + LastWordsWait);
  drop();
}

void ScreenWriter::discardUnsent() {
  const std::size_t end = sequenceEnd(std::string_view(buffer_.data(), size_), sent_);
  if (end > sent_) writeUntil(end, std::chrono::steady_clock::now() + LastWordsWait);
  drop();
}

bool ScreenWriter::writeUntil(std::size_t end, std::chrono::steady_clock::time_point deadline) {
  while (sent_ < end && !gone_) {
    const ssize_t written = ::write(fd_, buffer_.data() + sent_, end - sent_);
    if (written > 0) {
      sent_ += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      waitReady(fd_, POLLOUT, deadline, nullptr);
    } else {
      gone_ = true;
    }
  }
  return !gone_;
}

}  // namespace aimchart::platform
