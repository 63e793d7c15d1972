#include "posix/stop_signals.h"

#include <array>

#include "core/program_stop.h"

namespace aimchart::platform {

namespace {

constexpr std::array<int, 3> StopSignalNumbers = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

StopSignals::StopSignals() {
  sigemptyset(&stopSet_);
  for (int number : StopSignalNumbers) sigaddset(&stopSet_, number);
  sigprocmask(SIG_BLOCK, &stopSet_, &previousMask_);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previousPipe_);
  sigemptyset(&changed_);
  sigaddset(&changed_, SIGPIPE);
}

StopSignals::~StopSignals() {
  // Unblocking a pending stop signal would end the program on the spot, past
  // everything that still has to happen on the way out.
  sigset_t pending;
  while (sigpending(&pending) == 0) {
    int taken = 0;
    for (int number : StopSignalNumbers) {
      if (sigismember(&pending, number) == 1 && sigismember(&previousMask_, number) != 1) {
        taken = number;
        break;
      }
    }
    if (taken == 0) break;
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, taken);
    int received = 0;
    sigwait(&one, &received);
  }
  sigaction(SIGPIPE, &previousPipe_, nullptr);
  sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
}

std::optional<int> StopSignals::stopStatus() {
  if (status_) return status_;
  sigset_t pending;
  if (sigpending(&pending) != 0) return status_;
  for (int number : StopSignalNumbers) {
    if (sigismember(&pending, number) != 1) continue;
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, number);
    int received = 0;
    // The signal is pending, so this takes it at once.
    if (sigwait(&one, &received) == 0) {
      status_ = ExitSignalBase + received;
      break;
    }
  }
  return status_;
}

void StopSignals::throwIfStopped() {
  if (const std::optional<int> status = stopStatus()) throw ProgramStop{*status};
}

}  // namespace aimchart::platform
