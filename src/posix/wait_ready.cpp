#include "posix/wait_ready.h"

#include <errno.h>

#include <algorithm>

#include "posix/stop_signals.h"

namespace aimchart::platform {

WaitResult waitReady(int fd, short events, WaitClock::time_point deadline,
                     std::chrono::milliseconds slice, StopSignals* signals) {
  long long timeout = slice.count();
  if (deadline != NoDeadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - WaitClock::now()).count();
    timeout = std::clamp<long long>(left, 0, timeout);
  }
  pollfd ready{fd, events, 0};
  WaitResult result;
  result.polled = poll(&ready, 1, static_cast<int>(timeout));
  if (result.polled < 0) result.error = errno;
  if (result.polled > 0) result.revents = ready.revents;
  if (signals != nullptr) signals->throwIfStopped();
  return result;
}

}  // namespace aimchart::platform
