#pragma once

#include <cstddef>
#include <vector>

#include "devices/speaker.h"

namespace aimchart::platform {

struct Tone {
  double frequencyHz = 0;
  double seconds = 0;
};

// A speaker that sounds nothing and keeps the tones it was asked for and the
// waits for quiet, in order.
class RecordingSpeaker final : public Speaker {
 public:
  void startTone(double frequencyHz, double seconds) override;
  void waitUntilQuiet() override;
  // Room for this many tones, so that recording them never allocates.
  void reserve(std::size_t tones) { tones_.reserve(tones); }

  const std::vector<Tone>& tones() const { return tones_; }
  int waitCount() const { return waits_; }
  // How many tones had been started when the program last waited for quiet.
  std::size_t tonesBeforeLastWait() const { return tonesBeforeLastWait_; }

 private:
  std::vector<Tone> tones_;
  int waits_ = 0;
  std::size_t tonesBeforeLastWait_ = 0;
};

}  // namespace aimchart::platform
