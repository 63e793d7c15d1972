#pragma once

#include <poll.h>

#include <chrono>

namespace aimchart::platform {

class StopSignals;

using WaitClock = std::chrono::steady_clock;

// What one wait saw, as poll() reports it.
struct WaitResult {
  int polled = 0;     // > 0: the descriptor has news (see revents); 0: none in time; < 0: failed
  short revents = 0;  // the descriptor's events when polled > 0
  int error = 0;      // errno when polled < 0
};

// The one wait of the program: every wait for a key, for the printer, for the
// spooler's ending and for the screen's own writes goes through here.
//
// Waits until `fd` is ready for `events` (POLLIN or POLLOUT) or until
// `deadline`; a deadline already passed makes it look without waiting. With
// fd < 0 it waits for the deadline alone. When `signals` is given it watches
// their descriptor too, so a signal acts the moment it arrives: once a stop
// signal has arrived it throws ProgramStop with its status, whatever the
// descriptor did meanwhile; after a job-control signal was acted on
// (suspension, resize) it returns with nothing to report, so the caller
// looks again at what it waits for.
WaitResult waitReady(int fd, short events, WaitClock::time_point deadline, StopSignals* signals);

// No deadline: only the descriptor or a signal ends the wait.
inline constexpr WaitClock::time_point NoDeadline = WaitClock::time_point::max();

}  // namespace aimchart::platform
