#pragma once

namespace aimchart::platform {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Starts a tone and returns at once; a tone asked for while another sounds
  // follows it.
  virtual void startTone(double frequencyHz, double seconds) = 0;
  // Returns when no tone is sounding any more.
  virtual void waitUntilQuiet() = 0;
};

}  // namespace aimchart::platform
