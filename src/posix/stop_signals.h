#pragma once

#include <signal.h>

#include <optional>

namespace aimchart::platform {

// The signals that stop the program (Ctrl+C, SIGTERM, SIGHUP) are kept
// blocked for the whole run and looked for whenever the program waits, so a
// stop always unwinds through the normal path and the terminal is restored.
// A broken pipe to the printer is an error the printer reports, so SIGPIPE is
// ignored. One instance, created first and handed to whoever waits.
class StopSignals {
 public:
  StopSignals();
  // Takes back any stop signal still pending, then restores the signal mask
  // and the handling of SIGPIPE that were in force before.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The exit status, 128 plus the signal, once a stop signal has arrived;
  // looks without waiting. The first stop seen stays.
  std::optional<int> stopStatus();
  // Whether a stop has already been seen, without looking for a new one.
  bool stopSeen() const { return status_.has_value(); }
  // Throws ProgramStop with that status when a stop signal has arrived.
  void throwIfStopped();

  // Signals a started child gets back to their default handling.
  const sigset_t& changedDispositions() const { return changed_; }

 private:
  sigset_t stopSet_;
  sigset_t previousMask_;
  sigset_t changed_;
  struct sigaction previousPipe_ {};
  std::optional<int> status_;
};

}  // namespace aimchart::platform
