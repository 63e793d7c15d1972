#pragma once

#include "devices/speaker.h"
#include "posix/output_screen.h"

namespace aimchart::platform {

// A terminal offers no tone of a chosen pitch and length; its bell is the
// nearest alert sound. The bell goes out with the screen output around it and
// sounds on its own, so there is never anything to wait for.
class TerminalSpeaker final : public Speaker {
 public:
  explicit TerminalSpeaker(OutputScreen& screen) : screen_(screen) {}

  void startTone(double frequencyHz, double seconds) override;
  void waitUntilQuiet() override {}

 private:
  OutputScreen& screen_;
};

}  // namespace aimchart::platform
