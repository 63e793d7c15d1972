#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/program_stop.h"
#include "devices/keyboard.h"
#include "devices/printer_port.h"

namespace aimchart::bench {

// A printer that keeps the last pages it took in a fixed buffer, so that a
// benchmark can print for ever without the paper growing or allocating.
class PaperSink final : public platform::PrinterPort {
 public:
  static constexpr std::size_t Capacity = 16 * 1024;

  platform::PrinterWriteResult write(const unsigned char* bytes, std::size_t count) override {
    for (std::size_t done = 0; done < count;) {
      if (size_ == Capacity) size_ = 0;
      const std::size_t room = Capacity - size_;
      const std::size_t part = count - done < room ? count - done : room;
      std::memcpy(paper_.data() + size_, bytes + done, part);
      size_ += part;
      done += part;
    }
    total_ += count;
    return {count, platform::PrinterStatus::Taken};
  }

  // Bytes taken since the sink was made.
  std::size_t total() const { return total_; }

 private:
  std::array<unsigned char, Capacity> paper_{};
  std::size_t size_ = 0;
  std::size_t total_ = 0;
};

// A keyboard that plays the same keys again after each rewind; past the last
// key the input has ended.
class ReplayKeyboard final : public platform::Keyboard {
 public:
  explicit ReplayKeyboard(std::string_view keys) : keys_(keys) {}

  platform::Key waitKey() override {
    if (next_ == keys_.size()) throw ProgramStop{ExitEndOfInput};
    return {platform::KeyKind::Character, static_cast<unsigned char>(keys_[next_++])};
  }
  void rewind() { next_ = 0; }

 private:
  std::string_view keys_;
  std::size_t next_ = 0;
};

}  // namespace aimchart::bench
