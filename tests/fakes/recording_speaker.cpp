#include "fakes/recording_speaker.h"

namespace aimchart::platform {

void RecordingSpeaker::startTone(double frequencyHz, double seconds) {
  tones_.push_back({frequencyHz, seconds});
}

void RecordingSpeaker::waitUntilQuiet() {
  ++waits_;
  tonesBeforeLastWait_ = tones_.size();
}

}  // namespace aimchart::platform
