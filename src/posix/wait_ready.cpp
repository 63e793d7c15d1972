#include "posix/wait_ready.h"

#include <errno.h>

#include <algorithm>
#include <array>
#include <climits>

#include "posix/stop_signals.h"

namespace aimchart::platform {

namespace {

int timeoutUntil(WaitClock::time_point deadline) {
  if (deadline == NoDeadline) return -1;
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - WaitClock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

}  // namespace

WaitResult waitReady(int fd, short events, WaitClock::time_point deadline, StopSignals* signals) {
  WaitResult result;
  if (signals != nullptr) {
    const bool acted = signals->takeArrived();
    signals->throwIfStopped();
    if (acted) return result;
  }
  std::array<pollfd, 2> watched{pollfd{fd, events, 0},
                                pollfd{signals != nullptr ? signals->descriptor() : -1, POLLIN, 0}};
  for (;;) {
    watched[0].revents = watched[1].revents = 0;
    const int polled = poll(watched.data(), watched.size(), timeoutUntil(deadline));
    if (polled < 0 && errno == EINTR) continue;
    if (polled < 0) {
      result.polled = -1;
      result.error = errno;
      return result;
    }
    if (watched[1].revents != 0 && signals != nullptr) {
      const bool acted = signals->takeArrived();
      signals->throwIfStopped();
      if (acted) return result;
    }
    if (watched[0].revents != 0) {
      result.polled = 1;
      result.revents = watched[0].revents;
      return result;
    }
    if (polled == 0 || (deadline != NoDeadline && WaitClock::now() >= deadline)) return result;
  }
}

}  // namespace aimchart::platform
